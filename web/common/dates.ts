// The one reader of stored date texts.
// "YYYY-MM-DD" is local midnight of that day (not UTC midnight, which shows the
// previous day west of UTC); a date-time without zone is local; a zone or "Z" keeps its instant.

const DATE_ONLY = /^(\d{4})-(\d{2})-(\d{2})$/;
const BARE_DIGITS = /^[+-]?\d+$/;
const LOCAL_DATE_TIME = /^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3})\d*)?)?$/;

function validDate(d: Date): Date | null {
  return Number.isNaN(d.getTime()) ? null : d;
}

function build(y: string, mo: string, d: string, h = '0', mi = '0', s = '0', ms = '0'): Date | null {
  const year = Number(y),
    month = Number(mo),
    day = Number(d);
  const date = new Date(year, month - 1, day, Number(h), Number(mi), Number(s), Number(ms.padEnd(3, '0')));
  date.setFullYear(year); // years below 100 are not shifted into the 1900s
  // Reject rolled-over dates such as 2024-02-30.
  if (date.getFullYear() !== year || date.getMonth() !== month - 1 || date.getDate() !== day) return null;
  return validDate(date);
}

/** Reads a stored date value; null when it cannot be read as a date. */
export function parseDateValue(value: unknown): Date | null {
  if (value instanceof Date) return validDate(new Date(value.getTime()));
  if (typeof value === 'number') return Number.isFinite(value) ? validDate(new Date(value)) : null;
  if (typeof value !== 'string') return null;
  const text = value.trim();
  if (text === '') return null;
  let m = DATE_ONLY.exec(text);
  if (m) return build(m[1], m[2], m[3]);
  m = LOCAL_DATE_TIME.exec(text);
  if (m) return build(m[1], m[2], m[3], m[4], m[5], m[6] ?? '0', m[7] ?? '0');
  // The engine reads a bare run of digits as a year ("12345" → year 12345): not a date here.
  if (BARE_DIGITS.test(text)) return null;
  return validDate(new Date(text));
}

/** True for a readable date-only text "YYYY-MM-DD" (blanks around it allowed): a calendar day without a time. */
export function isDateOnlyText(value: unknown): boolean {
  if (typeof value !== 'string') return false;
  const m = DATE_ONLY.exec(value.trim());
  return m !== null && build(m[1], m[2], m[3]) !== null;
}

const pad = (n: number, width = 2) => String(n).padStart(width, '0');

/** Local calendar date as YYYY-MM-DD. */
export function toLocalDateKey(date: Date): string {
  return `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

/** Local date-time without zone as YYYY-MM-DDTHH:MM. */
export function toLocalDateTimeKey(date: Date): string {
  return `${toLocalDateKey(date)}T${pad(date.getHours())}:${pad(date.getMinutes())}`;
}

/** UTC date YYYY-MM-DD, as export file names carry it. */
export function utcDateStamp(date: Date = new Date()): string {
  return date.toISOString().slice(0, 10);
}
