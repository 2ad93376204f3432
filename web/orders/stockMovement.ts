// Units move between `available` and `reserved` only here. The main screen's
// dispatch callback applies these as functional updates of its two collections:
//   setInventory((list) => moveStockForOrder(list, order, itemIds));
//   setOrders((list) => insertOrderIfNew(list, order));
// Counters are never recomputed from the orders, so each order must move its units
// exactly once in each direction; callers decide when (see `isActiveOrderStatus`).

import { asNumber, asText, fieldText } from '../common/text';
import { isActiveOrderStatus } from './orderRecords';
import { lineItemId, lineQuantity, orderItemIds, orderLines } from '../common/orderLines';

export const STATUS_AVAILABLE = 'Disponible';
export const STATUS_RENTED = 'En Renta';

/** Only these two exact words give units back; every other status takes them out. */
export function isReturningStatus(status: unknown): boolean {
  return status === 'archived' || status === 'deleted';
}

/** Units the order moves for one item: the first line naming it, else 1. */
export function orderQuantityFor(order: unknown, itemId: string): number {
  for (const line of orderLines(order)) {
    if (lineItemId(line) === itemId) return lineQuantity(line);
  }
  return 1;
}

// A stored counter as a whole number: text "3" counts 3, missing or unreadable counts 0.
function counter(item: object, key: string): number {
  return Math.floor(asNumber((item as Record<string, unknown>)[key], 0));
}

/**
 * The inventory after `order` moved the units of `itemIds`: each named item changes
 * once however often it is named; unknown ids are ignored; other items and the list
 * order stay as they are.
 */
export function moveStockForOrder<T extends object>(
  inventory: readonly T[],
  order: unknown,
  itemIds: readonly unknown[],
): T[] {
  const wanted = new Set<string>();
  for (const id of itemIds) {
    const text = asText(id);
    if (text !== '') wanted.add(text);
  }
  const returning = isReturningStatus(
    order !== null && typeof order === 'object' ? (order as { status?: unknown }).status : undefined,
  );
  return inventory.map((item) => {
    const id = fieldText(item, 'id');
    if (id === '' || !wanted.has(id)) return item;
    const q = orderQuantityFor(order, id);
    const available = counter(item, 'available');
    const reserved = counter(item, 'reserved');
    if (returning) {
      const quantity = counter(item, 'quantity');
      const nextAvailable = Math.max(0, Math.min(available + q, quantity));
      const status = nextAvailable > 0 ? STATUS_AVAILABLE : (item as { status?: unknown }).status;
      return { ...item, available: nextAvailable, reserved: Math.max(reserved - q, 0), status };
    }
    const nextAvailable = Math.max(available - q, 0);
    return {
      ...item,
      available: nextAvailable,
      reserved: Math.max(reserved + q, 0),
      status: nextAvailable === 0 ? STATUS_RENTED : STATUS_AVAILABLE,
    };
  });
}

/** The orders with `order` at the front, unless an order with its id is already there. */
export function insertOrderIfNew<T>(orders: readonly T[], order: T): T[] {
  const id = fieldText(order, 'id');
  if (orders.some((o) => fieldText(o, 'id') === id)) return orders as T[];
  return [order, ...orders];
}

/**
 * Item ids to take out again when a deleted order comes back from the record bin:
 * its deletion gave back the units of an order that held them, so such an order
 * reserves them again; any other order moves nothing.
 */
export function itemIdsToReserveOnRestore(order: unknown): string[] {
  const status = order !== null && typeof order === 'object' ? (order as { status?: unknown }).status : undefined;
  return isActiveOrderStatus(status) ? orderItemIds(order) : [];
}
