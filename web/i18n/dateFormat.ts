import { isDateOnlyText, parseDateValue } from '../common/dates';
import { asText } from '../common/text';
import { hasOwn } from '../common/ownKey';

const LOCALES: Readonly<Record<string, string>> = { es: 'es-GT', en: 'en-US', pt: 'pt-BR' };

/** Locale of an interface language; any other code, or none, is Spanish (Guatemala). */
export function getLocale(code?: string | null): string {
  return typeof code === 'string' && hasOwn(LOCALES, code) ? LOCALES[code] : LOCALES.es;
}

const NOT_AVAILABLE = 'N/A';

function isAbsent(value: unknown): boolean {
  return value === undefined || value === null || value === '' || value === 0;
}

/** What the view gets back when a value cannot be shown as a date: always text. */
function unchanged(value: unknown): string {
  if (typeof value === 'string') return value;
  if (value instanceof Date) return Number.isNaN(value.getTime()) ? NOT_AVAILABLE : value.toISOString();
  return asText(value) || NOT_AVAILABLE;
}

function format(value: unknown, locale: string, options: Intl.DateTimeFormatOptions, timeZone?: string): string {
  const date = parseDateValue(value);
  if (!date) return unchanged(value);
  try {
    // An empty zone name means the local zone, like no name at all.
    const zone = timeZone ? { timeZone } : {};
    return new Intl.DateTimeFormat(locale, { ...options, ...zone }).format(date);
  } catch {
    // Unknown zone names end up here.
    return unchanged(value);
  }
}

/** Date and time of a stored value; "N/A" for no value. */
export function formatDateTime(value: unknown, code?: string | null, timeZone?: string): string {
  if (isAbsent(value)) return NOT_AVAILABLE;
  return format(
    value,
    getLocale(code),
    { year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit' },
    timeZone,
  );
}

/** Date of a stored value in the local zone; "N/A" for no value. */
export function formatShortDate(value: unknown, code?: string | null): string {
  if (isAbsent(value)) return NOT_AVAILABLE;
  return format(value, getLocale(code), { year: 'numeric', month: '2-digit', day: '2-digit' });
}

/**
 * A stored date as it was stored: a date-time shows date and time, a date-only text
 * ("YYYY-MM-DD") shows its own calendar day alone. A day has no instant, so the zone
 * applies only to date-times; a time of 00:00 is never made up for a day.
 */
export function formatStoredDate(value: unknown, code?: string | null, timeZone?: string): string {
  return isDateOnlyText(value) ? formatShortDate(value, code) : formatDateTime(value, code, timeZone);
}

/** Weekday, day and month name, without year (headers, calendar days). */
export function formatLongDate(date: Date | string | number, code?: string | null, timeZone?: string): string {
  return format(date, getLocale(code), { weekday: 'long', day: 'numeric', month: 'long' }, timeZone);
}
