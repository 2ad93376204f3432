// What the quote editor's number fields accept while typing and what they hold afterwards.

const DIGITS = /^\d*$/;
const DECIMAL = /^\d*\.?\d*$/;

/** Quantity: digits only; anything else typed is refused. */
export function acceptsQuantity(text: string): boolean {
  return DIGITS.test(text);
}

/** Price and rate: digits with at most one decimal point; a minus sign is refused. */
export function acceptsDecimal(text: string): boolean {
  return DECIMAL.test(text);
}

/** The value of an accepted text: empty, or a lone ".", counts 0. */
export function decimalValue(text: string): number {
  if (text === '' || text === '.') return 0;
  const n = Number(text);
  return Number.isFinite(n) ? n : 0;
}

/** Leaving a field: a value that is not a number or is negative becomes 0. */
export function settledValue(value: number): number {
  return Number.isFinite(value) && value >= 0 ? value : 0;
}

/** Leaving a rate field: as above, and at most 100. */
export function settledRate(value: number): number {
  return Math.min(100, settledValue(value));
}

/** 0 shows as an empty field. */
export function fieldTextOf(value: number): string {
  return value === 0 || !Number.isFinite(value) ? '' : String(value);
}
