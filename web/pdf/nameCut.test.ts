import { describe, expect, it } from 'vitest';
import { lineCount, middleCut } from './nameCut';

// One unit per character (two for "W") keeps the cases readable.
const measure = (s: string) => Array.from(s).reduce((n, ch) => n + (ch === 'W' ? 2 : 1), 0);

describe('file names cut in the middle', () => {
  it.each([
    ['abcdefghij', 10, 1],
    ['abcdefghij', 4, 3],
    ['abcWWdefgh', 4, 4],
    ['', 4, 1],
  ])('%s takes in width %i %i lines', (text, width, lines) => {
    expect(lineCount(text, width, measure)).toBe(lines);
  });

  it.each([
    ['quote_COT-511896_2026-12-16.pdf', 31, 1],
    ['quote_COT-511896_2026-12-16.pdf', 16, 2],
    ['short.pdf', 0, 2],
  ])('%s is left whole when it fits in %i x %i (or nothing is measured)', (text, width, lines) => {
    expect(middleCut(text, width, lines, measure)).toBe(text);
  });

  it.each([
    ['quote_COT-511896_2026-12-16.pdf', 12, 2],
    ['quote_COT-511896_2026-12-16.pdf', 20, 1],
    ['etiquetas_qr_Generador_de_Etiquetas_QR_40_equipos_2026-12-16.pdf', 22, 2],
    ['WWWWWWWWWWWWWWWWWWWWWWWWW_2026-12-16.pdf', 15, 2],
  ])('%s in %i x %i: beginning and a longer end around one ellipsis, as much as fits', (text, width, lines) => {
    const cut = middleCut(text, width, lines, measure);
    const [head, tail, ...rest] = cut.split('…');
    expect(rest).toEqual([]);
    expect(text.startsWith(head) && text.endsWith(tail)).toBe(true);
    expect(tail.length).toBeGreaterThan(head.length);
    expect(lineCount(cut, width, measure)).toBeLessThanOrEqual(lines);
    // One more character of the name would no longer fit.
    expect(lineCount(`${head}…${text.slice(text.length - tail.length - 1)}`, width, measure)).toBeGreaterThan(lines);
  });

  it('keeps apart two names that differ only near their end', () => {
    const a = middleCut('quote_COT-511896_2026-12-16.pdf', 10, 2, measure);
    const b = middleCut('quote_COT-511896_2026-12-17.pdf', 10, 2, measure);
    expect(a).not.toBe(b);
    const c = middleCut('etiquetas_qr_Generador_de_Etiquetas_QR_40_equipos_2026-12-16.pdf', 22, 2, measure);
    const d = middleCut('etiquetas_qr_Generador_de_Etiquetas_QR_41_equipos_2026-12-16.pdf', 22, 2, measure);
    expect(c).not.toBe(d);
  });
});
