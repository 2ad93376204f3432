// Saved filters of the orders screen, kept in localStorage under `savedFilters`.
// Stored values may be hand-edited or from older versions: unreadable entries are
// dropped, missing members take their defaults, and a failed write is only logged.

import { LS_KEYS } from '../data/storageKeys';
import { safeGetJSON, safeSetItem } from '../common/safeStorage';
import { fieldText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import type { SavedOrderFilter } from './orderRecords';
import { isOrderStatusFilter, type OrderFilterState } from './orderFilters';

export const SAVED_ORDER_FILTERS_KEY = LS_KEYS.orderSavedFilters;

function member(record: unknown, key: string): unknown {
  return record !== null && typeof record === 'object' && hasOwn(record, key)
    ? (record as Record<string, unknown>)[key]
    : undefined;
}

/** The filters of a stored entry, defaults for whatever is missing or of the wrong kind. */
export function readFilterState(stored: unknown): OrderFilterState {
  const status = member(stored, 'filterStatus');
  const range = member(stored, 'dateRange');
  return {
    searchQuery: fieldText(stored, 'searchQuery'),
    filterStatus: isOrderStatusFilter(status) ? status : 'all',
    filterClient: fieldText(stored, 'filterClient'),
    dateRange: { start: fieldText(range, 'start'), end: fieldText(range, 'end') },
  };
}

/** Saved filters from a parsed stored value: entries need a text `id` and a non-empty text `name`. */
export function readSavedOrderFilters(stored: unknown): SavedOrderFilter[] {
  if (!Array.isArray(stored)) return [];
  const list: SavedOrderFilter[] = [];
  for (const entry of stored) {
    const id = member(entry, 'id');
    const name = member(entry, 'name');
    if (typeof id !== 'string' || typeof name !== 'string' || name === '') continue;
    list.push({
      id,
      name,
      filters: readFilterState(member(entry, 'filters')),
      createdAt: fieldText(entry, 'createdAt'),
    });
  }
  return list;
}

export function loadSavedOrderFilters(): SavedOrderFilter[] {
  return readSavedOrderFilters(safeGetJSON(SAVED_ORDER_FILTERS_KEY));
}

/** true when stored; the caller tells the user when not. */
export function storeSavedOrderFilters(filters: readonly SavedOrderFilter[]): boolean {
  return safeSetItem(SAVED_ORDER_FILTERS_KEY, JSON.stringify(filters), false);
}

/**
 * A new saved filter of the current filters; null when the name is blank. Two saves in
 * one millisecond would share an id (and a delete would take both), so the clock value
 * steps past ids already in `existing`.
 */
export function makeSavedOrderFilter(
  name: string,
  filters: OrderFilterState,
  existing: readonly SavedOrderFilter[] = [],
  now: Date = new Date(),
): SavedOrderFilter | null {
  const trimmed = name.trim();
  if (trimmed === '') return null;
  const taken = new Set(existing.map((f) => f.id));
  let stamp = now.getTime();
  while (taken.has(`filter_${stamp}`)) stamp += 1;
  return {
    id: `filter_${stamp}`,
    name: trimmed,
    filters: { ...filters, dateRange: { ...filters.dateRange } },
    createdAt: now.toISOString(),
  };
}
