// Dispatch order records: stored shape, status words, order numbers and the small
// readers every order screen shares. Stored records may come from imports or older
// versions, so every reader here accepts anything and never throws.

import { asNumber, fieldText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import { toLocalDateKey, toLocalDateTimeKey } from '../common/dates';

/** Status texts as stored. Only "Activa", "draft" and "archived" are written by this system. */
export type OrderStatus =
  | 'Activa'
  | 'draft'
  | 'archived'
  | 'deleted'
  | 'active'
  | 'ready'
  | 'in_transit'
  | 'returned'
  | 'Activo'
  | 'Borrador'
  | 'Listo'
  | 'En Ruta'
  | 'Retornado'
  | 'Archivado'
  | 'Archivada'
  | 'Eliminado'
  | 'Eliminada';

export type CanonicalOrderStatus = 'draft' | 'active' | 'ready' | 'in_transit' | 'returned' | 'archived' | 'deleted';

export const CANONICAL_ORDER_STATUSES: readonly CanonicalOrderStatus[] = [
  'draft',
  'active',
  'ready',
  'in_transit',
  'returned',
  'archived',
  'deleted',
];

export interface OrderLine {
  itemId: string;
  /** Only on lines added while editing an order; equal to `itemId`. */
  equipmentId?: string;
  brand: string;
  model: string;
  serialNumber: string;
  category: string;
  subCategory: string;
  quantityOut: number;
}

export interface OrderReceiver {
  name: string;
  idNumber: string;
  phone: string;
}

export interface OrderChangeEntry {
  action: string;
  timestamp: string;
  details: string;
  user?: string;
}

export interface DispatchOrder {
  id: string;
  orderNumber: string;
  clientId: string;
  client: string;
  clientName: string;
  eventName: string;
  location: string;
  dispatchDate: string;
  returnDate: string;
  dispatchDateTime: string;
  expectedReturnDate: string;
  assignedTech: string;
  dispatchedBy: string;
  receivedBy: OrderReceiver;
  items: OrderLine[];
  itemsCount: number;
  notes: string;
  status: OrderStatus;
  createdAt: string;
  // Read when present (backups of older versions); never written here.
  updatedAt?: string;
  totalWeightKg?: number;
  totalWatts?: number;
  changeHistory?: OrderChangeEntry[];
}

/** Values of the orders screen's status selector. */
export type OrderStatusFilter =
  'all' | 'Activa' | 'ready' | 'in_transit' | 'returned' | 'archived' | 'deleted' | 'draft';

export interface SavedOrderFilter {
  id: string;
  name: string;
  filters: {
    searchQuery: string;
    filterStatus: OrderStatusFilter;
    filterClient: string;
    dateRange: { start: string; end: string };
  };
  createdAt: string;
}

/** Client id written when an order was made without a chosen client. */
export const UNKNOWN_CLIENT_ID = 'unknown';

// ---------------------------------------------------------------- statuses

const STATUS_WORDS: Readonly<Record<string, CanonicalOrderStatus>> = {
  Activa: 'active',
  Activo: 'active',
  active: 'active',
  Borrador: 'draft',
  draft: 'draft',
  Listo: 'ready',
  ready: 'ready',
  'En Ruta': 'in_transit',
  in_transit: 'in_transit',
  Retornado: 'returned',
  returned: 'returned',
  Archivado: 'archived',
  Archivada: 'archived',
  archived: 'archived',
  Eliminado: 'deleted',
  Eliminada: 'deleted',
  deleted: 'deleted',
};

/** Canonical status of a stored value: exact, case-sensitive; anything unknown is a draft. */
export function normalizeOrderStatus(value: unknown): CanonicalOrderStatus {
  if (typeof value !== 'string' || !hasOwn(STATUS_WORDS, value)) return 'draft';
  return STATUS_WORDS[value];
}

const HOLDING_STATUSES: ReadonlySet<CanonicalOrderStatus> = new Set(['active', 'ready', 'in_transit']);

/** Whether an order with this status still holds its units out of stock. */
export function isActiveOrderStatus(value: unknown): boolean {
  return HOLDING_STATUSES.has(normalizeOrderStatus(value));
}

export const ORDER_STATUS_LABEL_KEYS: Readonly<Record<CanonicalOrderStatus, string>> = {
  draft: 'orders.statuses.draft',
  active: 'orders.statuses.active',
  ready: 'orders.statuses.ready',
  in_transit: 'orders.statuses.in_transit',
  returned: 'orders.statuses.returned',
  archived: 'orders.statuses.archived',
  deleted: 'orders.statuses.deleted',
};

/** Display label of a stored status in the current language. */
export function getOrderStatusLabel(value: unknown, t: (key: string) => string): string {
  return t(ORDER_STATUS_LABEL_KEYS[normalizeOrderStatus(value)]);
}

// ---------------------------------------------------------------- order numbers

export const ORDER_NUMBER_PREFIX = 'ORD-';
const NUMBER_SPACE = 1_000_000;
const ORDER_NUMBER_PATTERN = /^ORD-(\d{6})$/;

/** "ORD-" and the six digits of a value in 0..999999, leading zeros kept. */
export function formatOrderNumber(value: number): string {
  return ORDER_NUMBER_PREFIX + String(value).padStart(6, '0');
}

/** The clock's last six decimal digits as a number. */
export function clockDigits(nowMs: number = Date.now()): number {
  const whole = Math.floor(nowMs);
  return ((whole % NUMBER_SPACE) + NUMBER_SPACE) % NUMBER_SPACE;
}

/** The number a new order draws from the clock before allocation. */
export function orderNumberFromClock(nowMs: number = Date.now()): string {
  return formatOrderNumber(clockDigits(nowMs));
}

function startValue(start: number | string | undefined): number {
  if (typeof start === 'string') {
    const m = /^(?:ORD-)?(\d{1,6})$/.exec(start.trim());
    return m ? Number(m[1]) : clockDigits();
  }
  if (typeof start === 'number' && Number.isFinite(start)) return clockDigits(start);
  return clockDigits();
}

/**
 * First order number, from `start` upwards with wrap-around after 999999, that no
 * order holds as `id` or `orderNumber`. `start` is the six-digit value (or a drawn
 * "ORD-" number); the clock when absent. Throws when every number is taken.
 */
export function allocateOrderNumber(orders: readonly unknown[], start?: number | string): string {
  const taken = new Set<number>();
  for (const order of orders) {
    for (const key of ['id', 'orderNumber']) {
      const m = ORDER_NUMBER_PATTERN.exec(fieldText(order, key));
      if (m) taken.add(Number(m[1]));
    }
  }
  let candidate = startValue(start);
  for (let tried = 0; tried < NUMBER_SPACE; tried++) {
    if (!taken.has(candidate)) return formatOrderNumber(candidate);
    candidate = (candidate + 1) % NUMBER_SPACE;
  }
  throw new Error('No quedan números de orden libres: todos los números ORD-000000 a ORD-999999 están en uso.');
}

// ---------------------------------------------------------------- readers

/** The order's number: `orderNumber`, else `id`. */
export function orderNumberOf(order: unknown): string {
  return fieldText(order, 'orderNumber') || fieldText(order, 'id');
}

/** The client's name on an order: `clientName`, else `client`, else "". */
export function orderClientName(order: unknown): string {
  return fieldText(order, 'clientName') || fieldText(order, 'client');
}

/** The order's calendar day YYYY-MM-DD: `dispatchDate`, else the date part of `dispatchDateTime`, else "". */
export function orderDateKey(order: unknown): string {
  const date = fieldText(order, 'dispatchDate');
  if (date !== '') return date;
  return fieldText(order, 'dispatchDateTime').split('T')[0];
}

/** `itemsCount` as a number; missing counts 0. */
export function orderItemsCount(order: unknown): number {
  return asNumber(
    order !== null && typeof order === 'object' ? (order as Record<string, unknown>).itemsCount : undefined,
    0,
  );
}

/** Today's local date, YYYY-MM-DD. */
export function localDateText(now: Date = new Date()): string {
  return toLocalDateKey(now);
}

/** The current local date-time without zone, YYYY-MM-DDTHH:MM. */
export function localDateTimeText(now: Date = new Date()): string {
  return toLocalDateTimeKey(now);
}

/** The local date `days` calendar days after `now`, YYYY-MM-DD. */
export function localDateDaysAhead(days: number, now: Date = new Date()): string {
  const d = new Date(now.getFullYear(), now.getMonth(), now.getDate() + days);
  return toLocalDateKey(d);
}
