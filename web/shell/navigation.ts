import { ownValue } from '../common/ownKey';

// The sidebar's entries and the language cycle. View ids are those of the view table;
// `reports` is the orders screen and `analytics` the reports page.

export type NavIconName =
  | 'layout-dashboard'
  | 'package'
  | 'users'
  | 'chart-column'
  | 'file-text'
  | 'layers'
  | 'calculator'
  | 'qr-code'
  | 'trash-2'
  | 'settings';

export interface NavEntry {
  id: string;
  /** Translation key of the label. */
  label: string;
  icon: NavIconName;
  /** Element id of the entry's button, highlighted by the guided tour. */
  tourId: string;
}

export const NAV_ENTRIES: readonly NavEntry[] = [
  { id: 'dashboard', label: 'nav.dashboard', icon: 'layout-dashboard', tourId: 'tour-dashboard' },
  { id: 'inventory', label: 'nav.inventory', icon: 'package', tourId: 'tour-inventory' },
  { id: 'clients', label: 'nav.clients', icon: 'users', tourId: 'tour-clients' },
  { id: 'analytics', label: 'nav.analytics', icon: 'chart-column', tourId: 'tour-analytics' },
  { id: 'reports', label: 'nav.reports', icon: 'file-text', tourId: 'tour-orders' },
  { id: 'pdfs', label: 'nav.pdfs', icon: 'file-text', tourId: 'tour-pdfs' },
  { id: 'calculators', label: 'nav.calculators', icon: 'layers', tourId: 'tour-quick-calculator' },
  { id: 'bulk', label: 'nav.bulk', icon: 'calculator', tourId: 'tour-led-calculator' },
  { id: 'qr', label: 'nav.qr', icon: 'qr-code', tourId: 'tour-qr-generator' },
  { id: 'quotes', label: 'nav.newQuote', icon: 'file-text', tourId: 'tour-quotes' },
  { id: 'quotesList', label: 'nav.quotesList', icon: 'file-text', tourId: 'tour-quotes-list' },
  { id: 'trash', label: 'nav.trash', icon: 'trash-2', tourId: 'tour-trash' },
];

export const SETTINGS_ENTRY: NavEntry = {
  id: 'settings',
  label: 'nav.settings',
  icon: 'settings',
  tourId: 'tour-settings',
};

export const LANGUAGE_CYCLE = ['es', 'en', 'pt'] as const;
export type CycleLanguage = (typeof LANGUAGE_CYCLE)[number];

/** The language after `current`; a code outside the cycle is followed by Spanish. */
export function nextLanguage(current: string): CycleLanguage {
  const position = (LANGUAGE_CYCLE as readonly string[]).indexOf(current);
  return LANGUAGE_CYCLE[(position + 1) % LANGUAGE_CYCLE.length];
}

const LANGUAGE_NAMES: Readonly<Record<string, string>> = { es: 'Español', en: 'English', pt: 'Português' };

/** Native name of a language; the code itself when it has none. */
export function languageName(code: string): string {
  return ownValue(LANGUAGE_NAMES, code) ?? code;
}

export function languageFlag(code: string): string {
  if (code === 'es') return '🇪🇸';
  if (code === 'en') return '🇺🇸';
  return '🇧🇷';
}
