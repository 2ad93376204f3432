import { CURRENCIES, formatCurrency } from './currencies';

const intl = (locale: string, currency: string, digits: number, amount: number) =>
  new Intl.NumberFormat(locale, {
    style: 'currency',
    currency,
    minimumFractionDigits: digits,
    maximumFractionDigits: digits,
  }).format(amount);

describe('formatCurrency', () => {
  it.each([
    ['USD', 1234.5, intl('en-US', 'USD', 2, 1234.5)],
    ['CLP', 1234.56, intl('es-CL', 'CLP', 0, 1234.56)],
    ['PYG', 1000, intl('es-PY', 'PYG', 0, 1000)],
    ['EUR', 1000, intl('de-DE', 'EUR', 2, 1000)],
    ['BRL', -0.005, intl('pt-BR', 'BRL', 2, -0.005)],
    ['XYZ', 1234.5, intl('en-US', 'USD', 2, 1234.5)],
    [undefined, 2, intl('en-US', 'USD', 2, 2)],
    ['constructor', 2, intl('en-US', 'USD', 2, 2)],
  ])('%s %d', (code, amount, expected) => {
    expect(formatCurrency(amount, code)).toBe(expected);
  });

  it('follows each locale: dollar sign in front for USD, euro sign after a German amount, no CLP decimals', () => {
    expect(formatCurrency(1234.5, 'USD')).toBe('$1,234.50');
    expect(formatCurrency(1000, 'EUR')).toMatch(/^1\.000,00\s€$/);
    expect(formatCurrency(1000.4, 'CLP')).not.toMatch(/[.,]\d{1,2}$/);
  });
});

describe('CURRENCIES', () => {
  it('holds the 20 codes in the order of the settings list, with 0 decimals only for CLP, PYG and VES', () => {
    expect(Object.keys(CURRENCIES)).toEqual([
      'USD',
      'EUR',
      'GTQ',
      'HNL',
      'NIO',
      'CRC',
      'PAB',
      'BZD',
      'MXN',
      'COP',
      'CLP',
      'ARS',
      'PEN',
      'BRL',
      'UYU',
      'PYG',
      'BOB',
      'VES',
      'DOP',
      'CUP',
    ]);
    const withDecimals = Object.values(CURRENCIES).filter((info) => 'decimals' in info);
    expect(withDecimals.map((info) => [info.code, info.decimals])).toEqual([
      ['CLP', 0],
      ['PYG', 0],
      ['VES', 0],
    ]);
    for (const [code, info] of Object.entries(CURRENCIES)) {
      expect(info.code).toBe(code);
      expect(() => formatCurrency(1, code)).not.toThrow();
    }
  });
});
