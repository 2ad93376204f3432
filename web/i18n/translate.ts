import { hasOwn } from '../common/ownKey';
import type { TranslationParams } from './types';
import { es } from './locales/es';

// A table is a tree of plain objects whose leaves are texts.
export type TableNode = string | { readonly [name: string]: TableNode };
export type TableSet = Readonly<Record<string, TableNode>>;

// Spanish is part of the page; the other tables join when a language first needs them
// (see tableLoader.ts).
const TABLES: Record<string, TableNode> = { es };

export function hasTable(code: string): boolean {
  return hasOwn(TABLES, code);
}

export function addTable(code: string, table: TableNode): void {
  TABLES[code] = table;
}

/** One step only: a text missing in the current table is looked for in this one. */
const FALLBACK: Readonly<Record<string, string>> = { es: 'en', en: 'pt' };

export function fallbackLanguage(code: string): string {
  return hasOwn(FALLBACK, code) ? FALLBACK[code] : 'es';
}

/** Entry names of a key: split at every "." followed by more text, so a final "." stays in the last name. */
export function splitKey(key: string): string[] {
  return key.split(/\.(?=[\s\S])/);
}

type Walk = { found: true; node: TableNode } | { found: false };

function walk(tables: TableSet, code: string, names: readonly string[]): Walk {
  if (!hasOwn(tables, code)) return { found: false };
  let node: TableNode = tables[code];
  for (const name of names) {
    if (typeof node === 'string' || !hasOwn(node, name)) return { found: false };
    node = node[name];
  }
  return { found: true, node };
}

// "{{name}}" belongs to the guided tour's own filler and is left alone.
const PLACEHOLDER = /(?<!\{)\{([A-Za-z0-9_]+)\}(?!\})/g;

export function fillPlaceholders(text: string, params: TranslationParams): string {
  return text.replace(PLACEHOLDER, (whole, name: string) => (hasOwn(params, name) ? String(params[name]) : whole));
}

/**
 * Text of `key` in `language`, else in its one fallback language, else the key itself.
 * A key that names a group gives the key back. With `params`, `{name}` placeholders are filled.
 */
export function lookupText(tables: TableSet, language: string, key: string, params?: TranslationParams): string {
  if (key === '') return '';
  const names = splitKey(key);
  let result = walk(tables, language, names);
  if (!result.found) result = walk(tables, fallbackLanguage(language), names);
  if (!result.found || typeof result.node !== 'string') return key;
  return params ? fillPlaceholders(result.node, params) : result.node;
}

/** Lookup in the interface's own tables. */
export function translate(language: string, key: string, params?: TranslationParams): string {
  return lookupText(TABLES, language, key, params);
}
