// What the orders screen shows: the filter test, the two tabs, the header counters and
// the table's sort. Records may come from imports, so every field is read as text.

import { asNumber, asText, fieldText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import { isActiveOrderStatus, normalizeOrderStatus, orderDateKey, orderItemsCount } from './orderRecords';
import type { OrderStatusFilter } from './orderRecords';

export interface OrderFilterState {
  searchQuery: string;
  filterStatus: OrderStatusFilter;
  filterClient: string;
  dateRange: { start: string; end: string };
}

export const EMPTY_ORDER_FILTERS: OrderFilterState = {
  searchQuery: '',
  filterStatus: 'all',
  filterClient: '',
  dateRange: { start: '', end: '' },
};

/** The status selector's values, in the order shown. */
export const ORDER_STATUS_FILTERS: readonly OrderStatusFilter[] = [
  'all',
  'Activa',
  'ready',
  'in_transit',
  'returned',
  'archived',
  'deleted',
  'draft',
];

export function isOrderStatusFilter(value: unknown): value is OrderStatusFilter {
  return typeof value === 'string' && (ORDER_STATUS_FILTERS as readonly string[]).includes(value);
}

const SEARCHED_FIELDS = ['eventName', 'clientName', 'client', 'id', 'orderNumber'] as const;

export function orderMatchesFilters(order: unknown, filters: OrderFilterState): boolean {
  const query = filters.searchQuery.toLowerCase().trim();
  if (query !== '' && !SEARCHED_FIELDS.some((key) => fieldText(order, key).toLowerCase().includes(query))) {
    return false;
  }
  if (
    filters.filterStatus !== 'all' &&
    normalizeOrderStatus(statusOf(order)) !== normalizeOrderStatus(filters.filterStatus)
  ) {
    return false;
  }
  // Not trimmed: a client filter is matched as typed.
  const client = filters.filterClient.toLowerCase();
  if (
    client !== '' &&
    !fieldText(order, 'clientName').toLowerCase().includes(client) &&
    !fieldText(order, 'client').toLowerCase().includes(client)
  ) {
    return false;
  }
  const day = orderDateKey(order);
  if (filters.dateRange.start !== '' && day < filters.dateRange.start) return false;
  if (filters.dateRange.end !== '' && day > filters.dateRange.end) return false;
  return true;
}

export interface OrderTabs<T> {
  active: T[];
  archived: T[];
}

/** Shown orders split into the two tabs, each in collection order. */
export function splitOrderTabs<T>(orders: readonly T[], filters: OrderFilterState): OrderTabs<T> {
  const active: T[] = [];
  const archived: T[] = [];
  for (const order of orders) {
    if (!orderMatchesFilters(order, filters)) continue;
    const status = normalizeOrderStatus(statusOf(order));
    if (status === 'archived') archived.push(order);
    else if (status !== 'deleted') active.push(order);
  }
  return { active, archived };
}

function statusOf(order: unknown): unknown {
  return order !== null && typeof order === 'object' && hasOwn(order, 'status')
    ? (order as { status?: unknown }).status
    : undefined;
}

export interface OrderCounters {
  total: number;
  active: number;
  archived: number;
  totalEquipment: number;
}

/** Header counters over the whole, unfiltered collection. */
export function countOrders(orders: readonly unknown[]): OrderCounters {
  const counters: OrderCounters = { total: orders.length, active: 0, archived: 0, totalEquipment: 0 };
  for (const order of orders) {
    const status = statusOf(order);
    if (isActiveOrderStatus(status)) counters.active += 1;
    if (normalizeOrderStatus(status) === 'archived') counters.archived += 1;
    counters.totalEquipment += orderItemsCount(order);
  }
  return counters;
}

export type OrderSortKey = 'orderNumber' | 'eventName' | 'clientName' | 'dispatchDate' | 'status' | 'itemsCount';
export type SortDirection = 'asc' | 'desc';

export interface OrderSort {
  key: OrderSortKey | null;
  direction: SortDirection;
}

/** A click on a heading: the same key turns the direction, another key sorts ascending. */
export function nextSort(current: OrderSort, key: OrderSortKey): OrderSort {
  if (current.key === key) return { key, direction: current.direction === 'asc' ? 'desc' : 'asc' };
  return { key, direction: 'asc' };
}

function rawField(order: unknown, key: string): unknown {
  if (order === null || typeof order !== 'object' || !hasOwn(order, key)) return undefined;
  return (order as Record<string, unknown>)[key];
}

function compareValues(a: unknown, b: unknown): number {
  if (typeof a === 'number' && typeof b === 'number') {
    return Number.isNaN(a) || Number.isNaN(b) ? 0 : a - b;
  }
  if (typeof a === 'boolean' && typeof b === 'boolean') return Number(a) - Number(b);
  // Texts, and any mix of kinds from imported records, by their lower-cased text.
  const x = asText(a).toLowerCase();
  const y = asText(b).toLowerCase();
  return x < y ? -1 : x > y ? 1 : 0;
}

/**
 * The table's order: missing values (absent or null) last in both directions; texts
 * lower-cased by code units; equal values keep their places. Without a key, unsorted.
 */
export function sortOrders<T>(orders: readonly T[], sort: OrderSort): T[] {
  const list = [...orders];
  const key = sort.key;
  if (key === null) return list;
  const sign = sort.direction === 'desc' ? -1 : 1;
  return list.sort((a, b) => {
    const x = rawField(a, key);
    const y = rawField(b, key);
    const xMissing = x === undefined || x === null;
    const yMissing = y === undefined || y === null;
    if (xMissing || yMissing) return Number(xMissing) - Number(yMissing);
    return sign * compareValues(x, y);
  });
}

/** Weight and power of an order as the cards show them; missing counts 0. */
export function orderWeightKg(order: unknown): number {
  return asNumber(rawField(order, 'totalWeightKg'), 0);
}

export function orderWatts(order: unknown): number {
  return asNumber(rawField(order, 'totalWatts'), 0);
}
