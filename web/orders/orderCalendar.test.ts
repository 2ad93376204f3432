const previousTimeZone = process.env.TZ;
process.env.TZ = 'America/Guatemala';
afterAll(() => {
  if (previousTimeZone === undefined) delete process.env.TZ;
  else process.env.TZ = previousTimeZone;
});

import { dayKey, monthWeeks, ordersByDay, shiftMonth } from './orderCalendar';

describe('events calendar in America/Guatemala', () => {
  const orders = [
    { id: 'a', dispatchDateTime: '2025-11-30T23:30' },
    { id: 'b', dispatchDate: '2025-12-01', dispatchDateTime: '2025-12-01T00:15' },
    { id: 'c', dispatchDateTime: '2025-12-05T23:30' },
    { id: 'd' },
    { id: 'e', dispatchDate: '2025-11-30' },
  ];

  it('lists orders on their own local day on both sides of a month boundary', () => {
    const days = ordersByDay(orders);
    expect(days.get('2025-11-30')?.map((o) => o.id)).toEqual(['a', 'e']);
    expect(days.get('2025-12-01')?.map((o) => o.id)).toEqual(['b']);
    expect(days.get('2025-12-05')?.map((o) => o.id)).toEqual(['c']);
    expect([...days.keys()]).not.toContain('');
  });

  it('lays out a month in whole weeks whose tiles carry the local day keys', () => {
    const weeks = monthWeeks(new Date(2025, 11, 15), 1);
    const keys = weeks.flat().map(dayKey);
    expect(weeks.every((w) => w.length === 7)).toBe(true);
    // December 2025 starts on a Monday: no leading days; the last week runs into January.
    expect(keys[0]).toBe('2025-12-01');
    expect(keys).toContain('2025-12-31');
    expect(keys.at(-1)).toBe('2026-01-04');
    // Starting weeks on Sunday, November 30 leads the first week.
    expect(dayKey(monthWeeks(new Date(2025, 11, 1), 0)[0][0])).toBe('2025-11-30');
    expect(dayKey(shiftMonth(new Date(2025, 11, 31), 1))).toBe('2026-01-01');
    expect(dayKey(shiftMonth(new Date(2026, 0, 31), -1))).toBe('2025-12-01');
  });

  it('the day key of a late-evening instant is still the local day', () => {
    // 23:30 local on November 30 is already December 1 in UTC.
    const late = new Date('2025-12-01T05:30:00Z');
    expect(dayKey(late)).toBe('2025-11-30');
  });
});
