import { isDateOnlyText, parseDateValue, toLocalDateKey, toLocalDateTimeKey } from './dates';

describe('parseDateValue', () => {
  it.each([
    ['2026-03-01', '2026-03-01T00:00'],
    ['2026-03-01T18:30', '2026-03-01T18:30'],
    ['2026-03-01 18:30:15', '2026-03-01T18:30'],
    [new Date(2026, 2, 1, 9, 5), '2026-03-01T09:05'],
  ])('reads %j as local %s', (value, expected) => {
    expect(toLocalDateTimeKey(parseDateValue(value)!)).toBe(expected);
  });

  it.each([['2024-02-30'], [''], ['   '], ['mañana'], ['12345'], ['2026'], ['-7'], [null], [{}], [Number.NaN]])(
    'reads %j as no date',
    (value) => {
      expect(parseDateValue(value)).toBeNull();
    },
  );

  it('keeps the instant of a text with a zone, and reads numbers as epoch milliseconds', () => {
    expect(parseDateValue('2026-03-01T05:00:00.000Z')!.toISOString()).toBe('2026-03-01T05:00:00.000Z');
    expect(toLocalDateKey(parseDateValue(Date.UTC(2026, 2, 1, 12))!)).toMatch(/^2026-03-0[12]$/);
  });
});

describe('isDateOnlyText', () => {
  it.each([
    ['2026-03-05', true],
    [' 2026-03-05 ', true],
    ['2026-03-05T08:15', false],
    ['2026-03-05T00:00', false],
    ['2026-02-30', false],
    ['05/03/2026', false],
    ['', false],
    [null, false],
    [20260305, false],
    [new Date(2026, 2, 5), false],
  ])('%j -> %s', (value, expected) => {
    expect(isDateOnlyText(value)).toBe(expected);
  });
});
