// Dates are checked west of UTC, where a date-only text read as UTC midnight shows the day before.
const previousTimeZone = process.env.TZ;
process.env.TZ = 'America/Guatemala';
afterAll(() => {
  if (previousTimeZone === undefined) delete process.env.TZ;
  else process.env.TZ = previousTimeZone;
});

import { formatDateTime, formatLongDate, formatShortDate, formatStoredDate, getLocale } from './dateFormat';

// ICU separates time and day period with narrow or plain no-break spaces.
const plain = (text: string) => text.replace(/[\u00a0\u202f]/g, ' ');

it('runs in the Guatemala time zone (UTC-6)', () => {
  expect(new Date(2026, 2, 5).getTimezoneOffset()).toBe(360);
  expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe('America/Guatemala');
});

describe('getLocale', () => {
  it.each([
    ['es', 'es-GT'],
    ['en', 'en-US'],
    ['pt', 'pt-BR'],
    ['fr', 'es-GT'],
    ['', 'es-GT'],
    [undefined, 'es-GT'],
    ['constructor', 'es-GT'],
  ])('%s -> %s', (code, locale) => {
    expect(getLocale(code)).toBe(locale);
  });
});

describe('formatDateTime and formatShortDate', () => {
  it.each([undefined, null, '', 0])('no value (%o) gives "N/A"', (value) => {
    expect(formatDateTime(value, 'es')).toBe('N/A');
    expect(formatShortDate(value, 'es')).toBe('N/A');
  });

  it.each([
    ['local date-time, es', () => formatDateTime('2026-03-05T10:30', 'es'), '05/03/2026, 10:30 a. m.'],
    ['local date-time, en', () => formatDateTime('2026-03-05T10:30', 'en'), '03/05/2026, 10:30 AM'],
    ['local date-time, pt', () => formatDateTime('2026-03-05T10:30', 'pt'), '05/03/2026, 10:30'],
    ['local date-time with seconds', () => formatDateTime('2026-03-05T23:59:59.999', 'pt'), '05/03/2026, 23:59'],
    ['"Z" keeps its instant', () => formatDateTime('2026-03-05T02:15:00.000Z', 'pt'), '04/03/2026, 20:15'],
    ['offset keeps its instant', () => formatDateTime('2026-03-05T10:30:00+02:00', 'pt'), '05/03/2026, 02:30'],
    ['milliseconds since 1970', () => formatDateTime(Date.UTC(2026, 2, 5, 12), 'pt'), '05/03/2026, 06:00'],
    ['a Date', () => formatDateTime(new Date(2026, 0, 31, 8, 5), 'pt'), '31/01/2026, 08:05'],
    ['in a given zone', () => formatDateTime('2026-03-05T10:30', 'pt', 'UTC'), '05/03/2026, 16:30'],
    ['unknown code formats as Spanish', () => formatDateTime('2026-03-05T18:00', 'fr'), '05/03/2026, 06:00 p. m.'],
    ['date-only text shows its own day', () => formatShortDate('2026-03-05', 'es'), '05/03/2026'],
    ['date-only text, en', () => formatShortDate('2026-03-05', 'en'), '03/05/2026'],
    [
      'date-only text in formatDateTime is local midnight',
      () => formatDateTime('2026-03-05', 'pt'),
      '05/03/2026, 00:00',
    ],
    [
      'short date of a late UTC time is the local day',
      () => formatShortDate('2026-03-06T03:00:00Z', 'pt'),
      '05/03/2026',
    ],
  ])('%s', (_case, run, expected) => {
    expect(plain(run())).toBe(expected);
  });

  it.each([
    ['text that is no date', 'Por definir', 'Por definir'],
    ['impossible day', '2026-02-30', '2026-02-30'],
    ['blank text', '   ', '   '],
  ])('%s is returned unchanged', (_case, value, expected) => {
    expect(formatDateTime(value, 'es')).toBe(expected);
    expect(formatShortDate(value, 'es')).toBe(expected);
  });

  it.each([
    ['an object', {}, 'N/A'],
    ['NaN', Number.NaN, 'N/A'],
    ['an invalid Date', new Date('nope'), 'N/A'],
    ['true', true, 'true'],
  ])('%s is returned as text, never as the value', (_case, value, expected) => {
    expect(formatDateTime(value, 'es')).toBe(expected);
    expect(formatShortDate(value, 'es')).toBe(expected);
  });

  it.each([
    ['a text', '2026-03-05T10:30', '2026-03-05T10:30'],
    ['a number', 1772728200000, '1772728200000'],
    ['a Date', new Date(Date.UTC(2026, 2, 5, 16, 30)), '2026-03-05T16:30:00.000Z'],
  ])('an unknown time zone returns %s as text', (_case, value, expected) => {
    expect(formatDateTime(value, 'es', 'Mars/Olympus_Mons')).toBe(expected);
  });
});

describe('formatStoredDate', () => {
  // What a stored order date shows: a date-time keeps its time, a day never gains one.
  it.each([
    ['es', '2026-03-05T08:15', undefined, '05/03/2026, 08:15 a. m.'],
    ['en', '2026-03-05T08:15', undefined, '03/05/2026, 08:15 AM'],
    ['pt', '2026-03-05T08:15', undefined, '05/03/2026, 08:15'],
    ['pt', '2026-03-05T08:15', 'America/Guatemala', '05/03/2026, 08:15'],
    ['pt', '2026-03-05T00:00', undefined, '05/03/2026, 00:00'],
    ['pt', '2026-03-05T02:15:00.000Z', undefined, '04/03/2026, 20:15'],
    ['es', '2026-03-05', undefined, '05/03/2026'],
    ['en', '2026-03-05', undefined, '03/05/2026'],
    ['pt', '2026-03-05', undefined, '05/03/2026'],
    ['pt', ' 2026-03-05 ', undefined, '05/03/2026'],
    // A day is no instant: a zone east of here does not move it to the next day.
    ['pt', '2026-03-05', 'Asia/Tokyo', '05/03/2026'],
    ['pt', '2026-03-05T20:00', 'Asia/Tokyo', '06/03/2026, 11:00'],
    ['fr', '2026-03-05', undefined, '05/03/2026'],
  ])('%s %j (zone %s) -> %s', (code, value, zone, expected) => {
    expect(plain(formatStoredDate(value, code, zone))).toBe(expected);
  });

  it.each([
    ['no value', undefined, undefined, 'N/A'],
    ['null', null, undefined, 'N/A'],
    ['the empty text', '', undefined, 'N/A'],
    ['zero', 0, undefined, 'N/A'],
    ['an object', {}, undefined, 'N/A'],
    ['a list', ['2026-03-05'], undefined, 'N/A'],
    ['text that is no date', 'Por definir', undefined, 'Por definir'],
    ['an impossible day', '2026-02-30', undefined, '2026-02-30'],
    ['a date-time in an unknown zone', '2026-03-05T08:15', 'Mars/Olympus_Mons', '2026-03-05T08:15'],
  ])('%s never fails and gives text', (_case, value, zone, expected) => {
    for (const code of ['es', 'en', 'pt']) expect(formatStoredDate(value, code, zone)).toBe(expected);
  });
});

describe('formatLongDate', () => {
  it.each([
    ['es', new Date(2026, 2, 5, 23, 30), undefined, 'jueves, 5 de marzo'],
    ['en', new Date(2026, 2, 5, 23, 30), undefined, 'Thursday, March 5'],
    ['pt', new Date(2026, 2, 5, 23, 30), undefined, 'quinta-feira, 5 de março'],
    ['es', new Date(2026, 2, 5, 23, 30), 'Asia/Tokyo', 'viernes, 6 de marzo'],
    ['en', '2026-03-05', undefined, 'Thursday, March 5'],
  ])('%s %o in %s', (code, date, zone, expected) => {
    expect(formatLongDate(date, code, zone)).toBe(expected);
  });
});
