// Long file names cut in the middle: generated names share their beginning ("quote_COT-…")
// and differ near the end (name, date), so the end stays whole.

/** Lines a text takes in `width` when it may break after any character. */
export function lineCount(text: string, width: number, measure: (s: string) => number): number {
  let lines = 1;
  let used = 0;
  for (const ch of text) {
    const w = measure(ch);
    if (used > 0 && used + w > width) {
      lines++;
      used = 0;
    }
    used += w;
  }
  return lines;
}

/**
 * The text itself when it fits in `lines` lines of `width`, else its beginning and its end
 * around an ellipsis. The end gets three quarters: the beginning names the kind of document, which
 * every name of that kind shares, the end its own name and date.
 */
export function middleCut(text: string, width: number, lines: number, measure: (s: string) => number): string {
  const fits = (s: string) => lineCount(s, width, measure) <= lines;
  if (!(width > 0) || fits(text)) return text;
  const chars = Array.from(text);
  const cut = (keep: number) => {
    const head = Math.floor(keep * 0.25);
    return `${chars.slice(0, head).join('')}…${chars.slice(chars.length - (keep - head)).join('')}`;
  };
  let low = 0;
  let high = chars.length - 1;
  while (low < high) {
    const mid = Math.ceil((low + high) / 2);
    if (fits(cut(mid))) low = mid;
    else high = mid - 1;
  }
  return cut(low);
}
