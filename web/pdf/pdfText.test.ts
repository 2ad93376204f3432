import { describe, expect, it } from 'vitest';
import { pdfSafeText } from './pdfText';

describe('text for the standard fonts', () => {
  it.each([
    ['📝 OBSERVACIONES', 'OBSERVACIONES'],
    ['Fiesta 🎉 Año', 'Fiesta Año'],
    ['Total 💰', 'Total'],
    ['👨‍👩‍👧 familia 👍🏽', 'familia'],
    ['₡1 500', 'CRC1 500'],
    ['₲ 20.000 y ₱ 5', 'PYG 20.000 y PHP 5'],
    ['€ 10 · £ 5 · ¥ 3 · Q 7', '€ 10 · £ 5 · ¥ 3 · Q 7'],
    ['1\u202f000\u00a0Q', '1 000 Q'],
    ['“Cañón” – señal…', '“Cañón” – señal…'],
    ['Ω ≥ 8 → ok ✓', 'Ohm >= 8 -> ok v'],
    ['Łódź Ștefan', 'Lódz Stefan'],
    ['中文', '??'],
    [undefined, ''],
    [42, '42'],
  ])('%s -> %s', (input, expected) => {
    expect(pdfSafeText(input)).toBe(expected);
  });
});
