import { hasOwn } from '../common/ownKey';
import { addTable, hasTable, type TableNode } from './translate';

// The English and Portuguese tables are large and most starts need neither: each is a
// chunk of its own, fetched before the language that reads it comes into force.
const LOADERS: Readonly<Record<string, () => Promise<TableNode>>> = {
  en: () => import('./locales/en').then((module) => module.en),
  pt: () => import('./locales/pt').then((module) => module.pt),
};

/**
 * Tables a language needs fetched: its own, when it is not part of the page. The one-step
 * fallback is not fetched: every table holds the same keys (the locale tests check it), so
 * a fallback never answers, and fetching it would add a second table to the start.
 */
export function tablesFor(code: string): string[] {
  return hasOwn(LOADERS, code) ? [code] : [];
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

/** Fetches the table the language reads; rejects when it cannot be fetched. */
export async function loadLanguage(code: string): Promise<void> {
  await Promise.all(
    tablesFor(code)
      .filter((name) => !hasTable(name))
      .map(loadTable),
  );
}
