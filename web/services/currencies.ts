import { ownValue } from '../common/ownKey';

export interface CurrencyInfo {
  /** ISO 4217 code. */
  code: string;
  symbol: string;
  /** Spanish name, as the settings list shows it. */
  name: string;
  /** Locale whose number conventions format this currency. */
  locale: string;
  country: string;
  /** Fraction digits; absent means 2. */
  decimals?: number;
}

// Key order is the order of the settings' currency list.
export const CURRENCIES = {
  USD: { code: 'USD', symbol: '$', name: 'US Dollar', locale: 'en-US', country: 'United States' },
  EUR: { code: 'EUR', symbol: '€', name: 'Euro', locale: 'de-DE', country: 'Europe' },
  GTQ: { code: 'GTQ', symbol: 'Q', name: 'Quetzal Guatemalteco', locale: 'es-GT', country: 'Guatemala' },
  HNL: { code: 'HNL', symbol: 'L', name: 'Lempira Hondureña', locale: 'es-HN', country: 'Honduras' },
  NIO: { code: 'NIO', symbol: 'C$', name: 'Córdoba Nicaragüense', locale: 'es-NI', country: 'Nicaragua' },
  CRC: { code: 'CRC', symbol: '₡', name: 'Colón Costarricense', locale: 'es-CR', country: 'Costa Rica' },
  PAB: { code: 'PAB', symbol: 'B/.', name: 'Balboa Panameño', locale: 'es-PA', country: 'Panamá' },
  BZD: { code: 'BZD', symbol: 'BZ$', name: 'Dólar Beliceño', locale: 'en-BZ', country: 'Belice' },
  MXN: { code: 'MXN', symbol: 'MX$', name: 'Peso Mexicano', locale: 'es-MX', country: 'México' },
  COP: { code: 'COP', symbol: 'COL$', name: 'Peso Colombiano', locale: 'es-CO', country: 'Colombia' },
  CLP: { code: 'CLP', symbol: 'CLP$', name: 'Peso Chileno', locale: 'es-CL', country: 'Chile', decimals: 0 },
  ARS: { code: 'ARS', symbol: 'AR$', name: 'Peso Argentino', locale: 'es-AR', country: 'Argentina' },
  PEN: { code: 'PEN', symbol: 'S/', name: 'Sol Peruano', locale: 'es-PE', country: 'Perú' },
  BRL: { code: 'BRL', symbol: 'R$', name: 'Real Brasileño', locale: 'pt-BR', country: 'Brasil' },
  UYU: { code: 'UYU', symbol: '$U', name: 'Peso Uruguayo', locale: 'es-UY', country: 'Uruguay' },
  PYG: { code: 'PYG', symbol: '₲', name: 'Guaraní Paraguayo', locale: 'es-PY', country: 'Paraguay', decimals: 0 },
  BOB: { code: 'BOB', symbol: 'Bs', name: 'Boliviano', locale: 'es-BO', country: 'Bolivia' },
  VES: { code: 'VES', symbol: 'Bs.S', name: 'Bolívar Venezolano', locale: 'es-VE', country: 'Venezuela', decimals: 0 },
  DOP: { code: 'DOP', symbol: 'RD$', name: 'Peso Dominicano', locale: 'es-DO', country: 'República Dominicana' },
  CUP: { code: 'CUP', symbol: '₱', name: 'Peso Cubano', locale: 'es-CU', country: 'Cuba' },
} as const satisfies Record<string, CurrencyInfo>;

export type CurrencyCode = keyof typeof CURRENCIES;

export const DEFAULT_CURRENCY: CurrencyCode = 'USD';

/** The info of a code; a code outside the table (or no code) gives the US dollar. */
export function getCurrencyInfo(code: unknown): CurrencyInfo {
  const info = typeof code === 'string' ? ownValue<CurrencyInfo>(CURRENCIES, code) : undefined;
  return info ?? CURRENCIES[DEFAULT_CURRENCY];
}

// Building a NumberFormat is costly and lists format hundreds of amounts.
const formatters = new Map<string, Intl.NumberFormat>();

/** `amount` in the currency `code` with its locale's conventions and its fixed fraction digits. */
export function formatCurrency(amount: number, code?: string): string {
  const info = getCurrencyInfo(code);
  let formatter = formatters.get(info.code);
  if (!formatter) {
    const digits = info.decimals ?? 2;
    formatter = new Intl.NumberFormat(info.locale, {
      style: 'currency',
      currency: info.code,
      minimumFractionDigits: digits,
      maximumFractionDigits: digits,
    });
    formatters.set(info.code, formatter);
  }
  return formatter.format(amount);
}
