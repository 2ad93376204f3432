// Which items the inventory screen lists: category tabs, quick filter chips, search and
// the advanced filters, plus the counts shown beside them. Items may come from imports
// and older versions, so every field is read as text and a missing one simply never matches.

import { asNumber, asText, fieldText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import { ITEM_CONDITIONS, ITEM_STATUSES, LEGACY_LIGHTING_CATEGORY } from './inventoryRecords';

/** The words that lift a restriction; compared literally. */
export const ALL_WORD = 'Todas';
export const ALL_STATUS_WORD = 'Todos';

export interface InventoryFilters {
  searchQuery: string;
  category: string;
  subCategory: string;
  status: string;
  condition: string;
  brand: string;
  /** Lowest number of units available. */
  minStock: number;
  /** Highest number of units available; null is no upper bound (an empty field). */
  maxStock: number | null;
}

export interface InventorySavedFilter {
  /** "filter-" and the millisecond clock. */
  id: string;
  /** As typed, blanks included. */
  name: string;
  filters: InventoryFilters;
}

// No upper bound by default: a fixed bound would hide items holding more units.
export const DEFAULT_FILTERS: Readonly<InventoryFilters> = Object.freeze({
  searchQuery: '',
  category: ALL_WORD,
  subCategory: ALL_WORD,
  status: ALL_STATUS_WORD,
  condition: ALL_WORD,
  brand: ALL_WORD,
  minStock: 0,
  maxStock: null,
});

// ---------------------------------------------------------------------------
// Category tabs

export type CategoryTabIcon = 'package' | 'volume-2' | 'sparkles' | 'tv' | 'cable' | 'layers' | 'music';
export type TabColour = 'indigo' | 'blue' | 'amber' | 'cyan' | 'emerald' | 'rose' | 'violet';

export interface CategoryTab {
  id: string;
  /** Passed to the category label function. */
  labelName: string;
  icon: CategoryTabIcon;
  colour: TabColour;
  /** Stored categories the tab lists; empty for every item. */
  matches: readonly string[];
}

export const ALL_TAB_ID = ALL_WORD;

export const CATEGORY_TABS: readonly CategoryTab[] = [
  { id: ALL_TAB_ID, labelName: 'Todas las Categorías', icon: 'package', colour: 'indigo', matches: [] },
  { id: 'Audio', labelName: 'Audio', icon: 'volume-2', colour: 'blue', matches: ['Audio'] },
  {
    id: LEGACY_LIGHTING_CATEGORY,
    labelName: LEGACY_LIGHTING_CATEGORY,
    icon: 'sparkles',
    colour: 'amber',
    matches: [LEGACY_LIGHTING_CATEGORY, 'Luces'],
  },
  { id: 'Video', labelName: 'Pantallas & Video', icon: 'tv', colour: 'cyan', matches: ['Video'] },
  { id: 'Energía', labelName: 'Cableado & Energía', icon: 'cable', colour: 'emerald', matches: ['Energía'] },
  { id: 'Trussing', labelName: 'Truss & Estructuras', icon: 'layers', colour: 'rose', matches: ['Trussing'] },
  { id: 'Backline', labelName: 'Backline', icon: 'music', colour: 'violet', matches: ['Backline'] },
];

function tabOf(tabId: string): CategoryTab | undefined {
  return CATEGORY_TABS.find((tab) => tab.id === tabId);
}

/** Whether an item belongs under the tab; an unknown tab lists everything. */
export function matchesTab(item: unknown, tabId: string): boolean {
  const tab = tabOf(tabId);
  if (!tab || tab.matches.length === 0) return true;
  return tab.matches.includes(fieldText(item, 'category'));
}

// ---------------------------------------------------------------------------
// Quick filter chips

export type QuickFilterId = 'all' | 'available' | 'rented' | 'lowStock' | 'outOfStock' | 'maintenance';

export interface QuickFilter {
  id: QuickFilterId;
  labelKey: string;
  colour: 'indigo' | 'emerald' | 'blue' | 'amber' | 'red' | 'purple';
  /** The fields the chip sets; the others stay as they were. */
  sets: Partial<InventoryFilters>;
}

export const LOW_STOCK_MIN = 1;
export const LOW_STOCK_MAX = 3;

export const QUICK_FILTERS: readonly QuickFilter[] = [
  { id: 'all', labelKey: 'inventory.allCategories', colour: 'indigo', sets: {} },
  { id: 'available', labelKey: 'inventory.available', colour: 'emerald', sets: { status: 'Disponible' } },
  { id: 'rented', labelKey: 'inventory.rented', colour: 'blue', sets: { status: 'En Renta' } },
  {
    id: 'lowStock',
    labelKey: 'inventory.lowStock',
    colour: 'amber',
    sets: { minStock: LOW_STOCK_MIN, maxStock: LOW_STOCK_MAX },
  },
  { id: 'outOfStock', labelKey: 'inventory.outOfStock', colour: 'red', sets: { minStock: 0, maxStock: 0 } },
  { id: 'maintenance', labelKey: 'inventory.maintenance', colour: 'purple', sets: { status: 'Mantenimiento' } },
];

/** Chips add up: the chip's fields are laid over the current filters. */
export function applyQuickFilter(filters: InventoryFilters, chip: QuickFilterId): InventoryFilters {
  const quick = QUICK_FILTERS.find((entry) => entry.id === chip);
  return quick ? { ...filters, ...quick.sets } : filters;
}

/** Units on hand; a missing or unreadable count is 0. */
export function availableUnits(item: unknown): number {
  if (item === null || typeof item !== 'object' || !hasOwn(item, 'available')) return 0;
  return asNumber((item as { available?: unknown }).available, 0);
}

export type QuickFilterCounts = Record<QuickFilterId, number>;

/** What each chip shows, over the whole inventory. */
export function countQuickFilters(inventory: readonly unknown[]): QuickFilterCounts {
  const counts: QuickFilterCounts = {
    all: inventory.length,
    available: 0,
    rented: 0,
    lowStock: 0,
    outOfStock: 0,
    maintenance: 0,
  };
  for (const item of inventory) {
    const status = fieldText(item, 'status');
    if (status === 'Disponible') counts.available += 1;
    else if (status === 'En Renta') counts.rented += 1;
    else if (status === 'Mantenimiento') counts.maintenance += 1;
    const units = availableUnits(item);
    if (units >= LOW_STOCK_MIN && units <= LOW_STOCK_MAX) counts.lowStock += 1;
    else if (units === 0) counts.outOfStock += 1;
  }
  return counts;
}

/** Items under each tab, over the whole inventory. */
export function countTabs(inventory: readonly unknown[]): Record<string, number> {
  const counts: Record<string, number> = {};
  for (const tab of CATEGORY_TABS) counts[tab.id] = 0;
  for (const item of inventory) {
    const category = fieldText(item, 'category');
    counts[ALL_TAB_ID] += 1;
    for (const tab of CATEGORY_TABS) {
      if (tab.matches.includes(category)) counts[tab.id] += 1;
    }
  }
  return counts;
}

// ---------------------------------------------------------------------------
// Filtering

const SEARCH_FIELDS = ['brand', 'model', 'serialNumber', 'id', 'location', 'category', 'subCategory'] as const;

// Lower-cased search fields per record, joined by a character no typed query holds, so
// one `includes` looks through all of them. Records are replaced, never edited in place, so
// a cached entry stays right for as long as its record is alive.
const FIELD_SEPARATOR = '\u0000';
const searchTexts = new WeakMap<object, string>();

function searchTextOf(item: object): string {
  let text = searchTexts.get(item);
  if (text === undefined) {
    text = SEARCH_FIELDS.map((field) => fieldText(item, field).toLowerCase())
      .filter((field) => field !== '')
      .join(FIELD_SEPARATOR);
    searchTexts.set(item, text);
  }
  return text;
}

/**
 * Prepares the search texts of `items` a slice at a time between frames, so the first
 * keystroke of a search finds them ready. Returns a function that stops it.
 */
export function warmSearchTexts(items: readonly unknown[], sliceSize = 2000): () => void {
  let next = 0;
  let timer: ReturnType<typeof setTimeout> | null = null;
  const step = () => {
    const end = Math.min(items.length, next + sliceSize);
    for (; next < end; next++) {
      const item = items[next];
      if (item !== null && typeof item === 'object') searchTextOf(item);
    }
    timer = next < items.length ? setTimeout(step, 0) : null;
  };
  timer = setTimeout(step, 0);
  return () => {
    if (timer !== null) clearTimeout(timer);
  };
}

/** The search text as it is compared: lower case, surrounding blanks removed. */
export function normalizeSearch(query: unknown): string {
  return asText(query).trim().toLowerCase();
}

export function matchesSearch(item: unknown, normalizedQuery: string): boolean {
  if (normalizedQuery === '') return true;
  if (item === null || typeof item !== 'object') return false;
  const text = searchTextOf(item);
  // A query holding the separator must not match across two fields.
  if (normalizedQuery.includes(FIELD_SEPARATOR)) {
    return text.split(FIELD_SEPARATOR).some((field) => field.includes(normalizedQuery));
  }
  return text.includes(normalizedQuery);
}

/** The items listed, in inventory order. */
export function filterInventory<T>(inventory: readonly T[], tabId: string, filters: InventoryFilters): T[] {
  const query = normalizeSearch(filters.searchQuery);
  const tab = tabOf(tabId);
  const tabMatches = tab && tab.matches.length > 0 ? tab.matches : null;
  const { category, subCategory, status, condition, brand, minStock, maxStock } = filters;
  // Only the fields a filter actually narrows are read: a large inventory is filtered on
  // every keystroke.
  const exact: Array<[field: string, wanted: string]> = [];
  if (category !== ALL_WORD) exact.push(['category', category]);
  if (subCategory !== ALL_WORD) exact.push(['subCategory', subCategory]);
  if (status !== ALL_STATUS_WORD) exact.push(['status', status]);
  if (condition !== ALL_WORD) exact.push(['condition', condition]);
  if (brand !== ALL_WORD) exact.push(['brand', brand]);
  return inventory.filter((item) => {
    if (!matchesSearch(item, query)) return false;
    if (tabMatches && !tabMatches.includes(fieldText(item, 'category'))) return false;
    for (const [field, wanted] of exact) if (fieldText(item, field) !== wanted) return false;
    const units = availableUnits(item);
    if (units < minStock) return false;
    return maxStock === null || units <= maxStock;
  });
}

/**
 * `filterInventory` that remembers its last answer: when only the search text grew (the
 * user typed on), it looks through the last result instead of the whole inventory, since
 * a longer query can only keep fewer items.
 */
export function narrowingInventoryFilter() {
  let last: { inventory: readonly unknown[]; tabId: string; filters: InventoryFilters; result: unknown[] } | null =
    null;
  return function filter<T>(inventory: readonly T[], tabId: string, filters: InventoryFilters): T[] {
    const query = normalizeSearch(filters.searchQuery);
    let result: T[];
    if (
      last !== null &&
      last.inventory === inventory &&
      last.tabId === tabId &&
      sameFiltersBesidesSearch(last.filters, filters) &&
      query.startsWith(normalizeSearch(last.filters.searchQuery))
    ) {
      result = (last.result as T[]).filter((item) => matchesSearch(item, query));
    } else {
      result = filterInventory(inventory, tabId, filters);
    }
    last = { inventory, tabId, filters, result };
    return result;
  };
}

function sameFiltersBesidesSearch(a: InventoryFilters, b: InventoryFilters): boolean {
  return (
    a.category === b.category &&
    a.subCategory === b.subCategory &&
    a.status === b.status &&
    a.condition === b.condition &&
    a.brand === b.brand &&
    a.minStock === b.minStock &&
    a.maxStock === b.maxStock
  );
}

// ---------------------------------------------------------------------------
// Options of the advanced selects

function distinctTexts(
  inventory: readonly unknown[],
  field: string,
  keep: (item: unknown) => boolean = () => true,
): string[] {
  const seen = new Set<string>();
  for (const item of inventory) {
    if (!keep(item)) continue;
    const text = fieldText(item, field);
    if (text !== '') seen.add(text);
  }
  return [...seen];
}

/** Categories exactly as stored, in order of first appearance. */
export function categoryOptions(inventory: readonly unknown[]): string[] {
  return distinctTexts(inventory, 'category');
}

/** Subcategories of the items of the chosen category (all items for "Todas"). */
export function subCategoryOptions(inventory: readonly unknown[], category: string): string[] {
  return distinctTexts(
    inventory,
    'subCategory',
    (item) => category === ALL_WORD || fieldText(item, 'category') === category,
  );
}

export function brandOptions(inventory: readonly unknown[]): string[] {
  return distinctTexts(inventory, 'brand');
}

export const STATUS_OPTIONS: readonly string[] = ITEM_STATUSES;
export const CONDITION_OPTIONS: readonly string[] = ITEM_CONDITIONS;

// ---------------------------------------------------------------------------
// Editing by hand

/** Choosing a category resets the subcategory, whose options depend on it. */
export function withCategory(filters: InventoryFilters, category: string): InventoryFilters {
  return { ...filters, category, subCategory: ALL_WORD };
}

/** Text of a stock field as a bound; an empty or unreadable field counts as 0. */
export function parseMinStock(text: string): number {
  return asNumber(text, 0);
}

/** An empty field lifts the upper bound, as it shows by default. */
export function parseMaxStock(text: string): number | null {
  return text.trim() === '' ? null : asNumber(text, 0);
}

export function stockFieldText(value: number | null): string {
  return value === null ? '' : String(value);
}

// ---------------------------------------------------------------------------
// Saved filters

function readMinStock(value: unknown): number {
  return asNumber(value, 0);
}

// Stored by older versions as a number (999 by default); null or a blank lifts the bound.
function readMaxStock(value: unknown): number | null {
  if (value === null || value === undefined || value === '') return null;
  const bound = asNumber(value, Number.NaN);
  return Number.isNaN(bound) ? null : bound;
}

/** A stored filter set laid over the defaults, every field of its own type. */
export function readStoredFilters(stored: unknown): InventoryFilters {
  const source = stored !== null && typeof stored === 'object' ? (stored as Record<string, unknown>) : {};
  const own = (key: keyof InventoryFilters): unknown => (hasOwn(source, key) ? source[key] : undefined);
  const text = (key: keyof InventoryFilters, fallback: string) => {
    const value = own(key);
    return value === null || value === undefined ? fallback : asText(value);
  };
  return {
    searchQuery: text('searchQuery', DEFAULT_FILTERS.searchQuery),
    category: text('category', DEFAULT_FILTERS.category),
    subCategory: text('subCategory', DEFAULT_FILTERS.subCategory),
    status: text('status', DEFAULT_FILTERS.status),
    condition: text('condition', DEFAULT_FILTERS.condition),
    brand: text('brand', DEFAULT_FILTERS.brand),
    minStock: readMinStock(own('minStock')),
    maxStock: readMaxStock(own('maxStock')),
  };
}

/**
 * The saved-filter list read from storage: a value that is not a list gives none, and
 * entries without a filter object are skipped.
 */
export function readSavedFilters(stored: unknown): InventorySavedFilter[] {
  if (!Array.isArray(stored)) return [];
  const list: InventorySavedFilter[] = [];
  for (const entry of stored) {
    if (entry === null || typeof entry !== 'object') continue;
    const filters = hasOwn(entry, 'filters') ? (entry as { filters: unknown }).filters : undefined;
    if (filters === null || typeof filters !== 'object' || Array.isArray(filters)) continue;
    list.push({ id: fieldText(entry, 'id'), name: fieldText(entry, 'name'), filters: readStoredFilters(filters) });
  }
  return list;
}

/**
 * A new saved filter, or null when the name is blank. Its id is the clock, stepped on
 * when a filter saved within the same millisecond already holds it.
 */
export function makeSavedFilter(
  name: string,
  filters: InventoryFilters,
  existing: readonly InventorySavedFilter[] = [],
  now: number = Date.now(),
): InventorySavedFilter | null {
  if (name.trim() === '') return null;
  const taken = new Set(existing.map((entry) => entry.id));
  let stamp = now;
  while (taken.has(`filter-${stamp}`)) stamp += 1;
  return { id: `filter-${stamp}`, name, filters: { ...filters } };
}
