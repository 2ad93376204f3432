// Rounding of shown figures, shared by the dashboard and the reports page.

/**
 * `value` rounded to `decimals` places, halves up, on its decimal digits rather than on
 * the binary double: 1.45 gives 1.5 at one place, where `Math.round(1.45 * 10)` gives 1.4.
 */
export function roundHalfUp(value: number, decimals = 0): number {
  if (!Number.isFinite(value)) return 0;
  const [mantissa, exponent = '0'] = String(value).split('e');
  const shifted = Math.round(Number(`${mantissa}e${Number(exponent) + decimals}`));
  const [m2, e2 = '0'] = String(shifted).split('e');
  const result = Number(`${m2}e${Number(e2) - decimals}`);
  return Object.is(result, -0) ? 0 : result;
}

/** One decimal with a point, halves up, no thousands separators. */
export function oneDecimal(value: number): string {
  return roundHalfUp(value, 1).toFixed(1);
}
