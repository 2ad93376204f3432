// The standard PDF fonts only hold the Windows-1252 characters; anything else prints as
// garbage. Every drawn text passes through here first.

const WIN_ANSI_EXTRAS = '€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ';

/** Currency signs the fonts lack, written as their code. */
const CURRENCY_CODES: Readonly<Record<string, string>> = {
  '₡': 'CRC',
  '₲': 'PYG',
  '₱': 'PHP',
  '₹': 'INR',
  '₩': 'KRW',
  '₦': 'NGN',
  '₺': 'TRY',
  '₽': 'RUB',
  '₴': 'UAH',
  '₫': 'VND',
  '₪': 'ILS',
  '₭': 'LAK',
  '₮': 'MNT',
  '₸': 'KZT',
  '₵': 'GHS',
  '₼': 'AZN',
  '₾': 'GEL',
  '₿': 'BTC',
};

const REPLACEMENTS: Readonly<Record<string, string>> = {
  '→': '->',
  '←': '<-',
  '↔': '<->',
  '≥': '>=',
  '≤': '<=',
  '≈': '~',
  '≠': '!=',
  '−': '-',
  '‐': '-',
  '‑': '-',
  '‒': '-',
  '√': 'sqrt',
  Ω: 'Ohm',
  μ: 'µ',
  '∞': 'inf',
  '✓': 'v',
  '✔': 'v',
  '✕': 'x',
  '✖': 'x',
  '✗': 'x',
  Ł: 'L',
  ł: 'l',
  Đ: 'D',
  đ: 'd',
  ı: 'i',
  ħ: 'h',
  '″': '"',
  '′': "'",
};

// Zero-width joiners, variation selectors and skin-tone modifiers that travel with emoji.
// eslint-disable-next-line no-misleading-character-class -- each of these is removed on its own
const INVISIBLE = /[\u200B-\u200D\u2060\uFE00-\uFE0F\u{1F3FB}-\u{1F3FF}\u{E0020}-\u{E007F}]/u;
const PICTOGRAPHIC = /[\p{Extended_Pictographic}\p{Regional_Indicator}]/u;
const SPACES = /[\u00A0\u1680\u2000-\u200A\u202F\u205F\u3000\t]/u;

function drawable(ch: string): boolean {
  const code = ch.codePointAt(0) ?? 0;
  if (code >= 0x20 && code <= 0x7e) return true;
  if (code >= 0xa1 && code <= 0xff) return true;
  return WIN_ANSI_EXTRAS.includes(ch);
}

function mapChar(ch: string): string {
  if (drawable(ch)) return ch;
  if (ch === '\n' || ch === '\r') return ch;
  if (SPACES.test(ch)) return ' ';
  const code = Object.prototype.hasOwnProperty.call(CURRENCY_CODES, ch) ? CURRENCY_CODES[ch] : undefined;
  if (code !== undefined) return code;
  const replacement = Object.prototype.hasOwnProperty.call(REPLACEMENTS, ch) ? REPLACEMENTS[ch] : undefined;
  if (replacement !== undefined) return replacement;
  if (INVISIBLE.test(ch) || PICTOGRAPHIC.test(ch)) return '';
  // Letters with marks the fonts lack (ā, ő, ș) keep their base letter.
  const base = ch.normalize('NFKD').replace(/\p{M}/gu, '');
  if (base !== '' && Array.from(base).every(drawable)) return base;
  return '?';
}

/** A text the standard fonts can draw: emoji dropped, missing currency signs as codes, odd spaces as spaces. */
export function pdfSafeText(value: unknown): string {
  const text = typeof value === 'string' ? value : value === undefined || value === null ? '' : String(value);
  let out = '';
  let droppedPictograph = false;
  for (const ch of text) {
    const mapped = mapChar(ch);
    // "📝 OBSERVACIONES" loses the emoji and the blank that followed it.
    if (mapped === '' && PICTOGRAPHIC.test(ch)) {
      droppedPictograph = true;
      continue;
    }
    if (droppedPictograph && mapped === ' ' && (out === '' || out.endsWith(' '))) {
      droppedPictograph = false;
      continue;
    }
    droppedPictograph = mapped === '' ? droppedPictograph : false;
    out += mapped;
  }
  // "Total 💰" loses the blank that only led to the emoji.
  return droppedPictograph ? out.replace(/ +$/, '') : out;
}
