// Number reading and writing shared by the calculators.

const DECIMAL = /^[+-]?(?:\d+\.?\d*|\.\d+)$/;

/** A field's text as a decimal number with a point; anything else (empty, "85,5", "1e3") is NaN. */
export function readDecimal(text: string): number {
  const trimmed = text.trim();
  return DECIMAL.test(trimmed) ? Number(trimmed) : Number.NaN;
}

/**
 * Fixed-point text with halves rounded up, free of the binary drift of toFixed
 * (1.005 gives "1.01", 17.15 stays "17.15").
 */
export function fixedHalfUp(value: number, decimals: number): string {
  if (!Number.isFinite(value)) return String(value);
  // Shifting the decimal point in the text keeps the value exact (1.005e2 is 100.5).
  if (String(value).includes('e')) return value.toFixed(decimals);
  const rounded = Math.round(Number(`${value}e${decimals}`));
  const result = Number(`${rounded}e-${decimals}`);
  return (Object.is(result, -0) ? 0 : result).toFixed(decimals);
}

/** Whole number with halves rounded up. */
export function roundHalfUp(value: number): number {
  return Math.round(value);
}
