import { hasOwn } from '../common/ownKey';
import { addTable, fallbackLanguage, hasTable, type TableNode } from './translate';
import { DEFAULT_LANGUAGE } from './types';

// The English and Portuguese tables are large and most starts need neither: each is a
// chunk of its own, fetched before the language that reads it comes into force.
const LOADERS: Readonly<Record<string, () => Promise<TableNode>>> = {
  en: () => import('./locales/en').then((module) => module.en),
  pt: () => import('./locales/pt').then((module) => module.pt),
};

/**
 * Tables a language reads that are not part of the page: its own and its one fallback.
 * Spanish holds every key (all tables share one key set), so its fallback never answers
 * and is not fetched.
 */
export function tablesFor(code: string): string[] {
  const codes = code === DEFAULT_LANGUAGE ? [code] : [code, fallbackLanguage(code)];
  return codes.filter((name) => hasOwn(LOADERS, name));
}

/** True when every table the language reads is in place, so it can switch at once. */
export function languageReady(code: string): boolean {
  return tablesFor(code).every(hasTable);
}

const loading = new Map<string, Promise<void>>();

function loadTable(code: string): Promise<void> {
  let pending = loading.get(code);
  if (!pending) {
    pending = LOADERS[code]().then((table) => addTable(code, table));
    // A failed fetch is not remembered: the next choice of the language tries again.
    pending.catch(() => loading.delete(code));
    loading.set(code, pending);
  }
  return pending;
}

/** Fetches the tables the language reads; rejects when one cannot be fetched. */
export async function loadLanguage(code: string): Promise<void> {
  await Promise.all(
    tablesFor(code)
      .filter((name) => !hasTable(name))
      .map(loadTable),
  );
}
