// Records reach the screens from imports and older versions with missing or odd fields.
// Screens read every displayed field through these helpers so they never fail on one.

/** A field as text: strings as they are, numbers and booleans written out, anything else "". */
export function asText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number') return Number.isFinite(value) ? String(value) : '';
  if (typeof value === 'boolean' || typeof value === 'bigint') return String(value);
  return '';
}

/** Field `key` of a record as text; a non-object record gives "". */
export function fieldText(record: unknown, key: string): string {
  if (record === null || typeof record !== 'object') return '';
  if (!Object.prototype.hasOwnProperty.call(record, key)) return '';
  return asText((record as Record<string, unknown>)[key]);
}

/** A count read from a stored record: numeric text counts, anything unreadable gives `fallback`. */
export function asNumber(value: unknown, fallback = 0): number {
  if (typeof value === 'number') return Number.isFinite(value) ? value : fallback;
  if (typeof value === 'string' && value.trim() !== '') {
    const n = Number(value);
    return Number.isFinite(n) ? n : fallback;
  }
  return fallback;
}

/** First character by code point, so an emoji is never cut in half. */
export function firstCodePoint(value: string): string {
  const it = value[Symbol.iterator]().next();
  return it.done ? '' : it.value;
}

/** First `n` characters by code point. */
export function codePointPrefix(value: string, n: number): string {
  return Array.from(value).slice(0, n).join('');
}
