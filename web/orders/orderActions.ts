// The order actions as plain steps: each says what the collection becomes and which
// stock call (if any) goes to the main screen's dispatch callback. Whether an order
// holds its units is read from its current record, so a repeated click or a stale
// dialog never gives units back twice. Lines are matched to items by the one shared rule.

import { fieldText } from '../common/text';
import { lineItemId, orderItemIds, orderLines } from '../common/orderLines';
import type { TrashEntry } from '../services/trashStore';
import { availableUnits } from '../inventory/inventoryFilters';
import { NO_SERIAL } from '../inventory/inventoryRecords';
import {
  allocateOrderNumber,
  isActiveOrderStatus,
  localDateText,
  localDateTimeText,
  orderClientName,
  orderNumberOf,
  type DispatchOrder,
  type OrderLine,
} from './orderRecords';
import { orderQuantityFor } from './stockMovement';

/** One call of the dispatch callback. */
export interface StockCall {
  order: DispatchOrder;
  itemIds: string[];
}

export function holdsUnits(order: unknown): boolean {
  const status = order !== null && typeof order === 'object' ? (order as { status?: unknown }).status : undefined;
  return isActiveOrderStatus(status);
}

/** Units per item as the stock callback moves them: the first line naming an item decides. */
export function heldUnits(order: unknown): Map<string, number> {
  const units = new Map<string, number>();
  for (const id of orderItemIds(order)) {
    if (!units.has(id)) units.set(id, orderQuantityFor(order, id));
  }
  return units;
}

export function findOrder<T>(orders: readonly T[], id: string): T | undefined {
  return orders.find((o) => fieldText(o, 'id') === id);
}

export function replaceOrder<T>(orders: readonly T[], next: T): T[] {
  const id = fieldText(next, 'id');
  return orders.map((o) => (fieldText(o, 'id') === id ? next : o));
}

export function removeOrder<T>(orders: readonly T[], id: string): T[] {
  return orders.filter((o) => fieldText(o, 'id') !== id);
}

export interface Shortage {
  itemId: string;
  available: number;
}

/** The first item that has fewer available units than asked; null when all fit. */
export function findShortage(wanted: ReadonlyMap<string, number>, inventory: readonly unknown[]): Shortage | null {
  for (const [itemId, units] of wanted) {
    if (units <= 0) continue;
    const item = inventory.find((i) => fieldText(i, 'id') === itemId);
    // Items no longer in the inventory move nothing, so they cannot run short.
    if (item === undefined) continue;
    const available = availableUnits(item);
    if (units > available) return { itemId, available };
  }
  return null;
}

// ---------------------------------------------------------------- return, archive, restore, delete

export type ReturnPlan = { kind: 'noIds' } | { kind: 'done'; next: DispatchOrder; stock: StockCall | null };

export function planReturn(current: DispatchOrder, now: Date = new Date()): ReturnPlan {
  const ids = orderItemIds(current);
  if (ids.length === 0) return { kind: 'noIds' };
  const next: DispatchOrder = { ...current, status: 'archived', returnDate: localDateText(now) };
  return { kind: 'done', next, stock: holdsUnits(current) ? { order: next, itemIds: ids } : null };
}

export function planArchive(current: DispatchOrder): { next: DispatchOrder; stock: StockCall | null } {
  const next: DispatchOrder = { ...current, status: 'archived' };
  const ids = orderItemIds(current);
  return { next, stock: ids.length > 0 && holdsUnits(current) ? { order: next, itemIds: ids } : null };
}

export type RestorePlan =
  { kind: 'short'; shortage: Shortage } | { kind: 'done'; next: DispatchOrder; stock: StockCall | null };

/** Restoring takes the units again, refused when one line needs more than is available now. */
export function planRestore(current: DispatchOrder, inventory: readonly unknown[]): RestorePlan {
  const next: DispatchOrder = { ...current, status: 'Activa' };
  if (holdsUnits(current)) return { kind: 'done', next, stock: null };
  const shortage = findShortage(heldUnits(current), inventory);
  if (shortage) return { kind: 'short', shortage };
  const ids = orderItemIds(current);
  return { kind: 'done', next, stock: ids.length > 0 ? { order: next, itemIds: ids } : null };
}

export function planDelete(current: DispatchOrder): StockCall | null {
  const ids = orderItemIds(current);
  return ids.length > 0 && holdsUnits(current) ? { order: { ...current, status: 'deleted' }, itemIds: ids } : null;
}

export function trashEntryForOrder(order: DispatchOrder, now: Date = new Date()): TrashEntry<DispatchOrder> {
  const id = fieldText(order, 'id');
  return {
    id: `trash_${now.getTime()}_${id}`,
    type: 'order',
    data: order,
    deletedAt: now.toISOString(),
    originalId: id,
    metadata: {
      orderNumber: orderNumberOf(order),
      eventName: fieldText(order, 'eventName'),
      clientName: orderClientName(order),
    },
  };
}

/** A draft copy with a new number, dated now; it holds no units. Throws when no number is free. */
export function duplicateOrder(
  order: DispatchOrder,
  orders: readonly unknown[],
  copyWord: string,
  now: Date = new Date(),
): DispatchOrder {
  const number = allocateOrderNumber(orders, now.getTime());
  return {
    ...order,
    id: number,
    orderNumber: number,
    status: 'draft',
    createdAt: now.toISOString(),
    dispatchDate: localDateText(now),
    dispatchDateTime: localDateTimeText(now),
    eventName: `${fieldText(order, 'eventName')} (${copyWord})`,
    items: orderLines(order).map((line) => ({ ...(line as OrderLine) })),
  };
}

// ---------------------------------------------------------------- edit

export interface OrderEditValues {
  eventName: string;
  client: string;
  location: string;
  dispatchDateTime: string;
  expectedReturnDate: string;
  responsible: string;
  notes: string;
  items: OrderLine[];
}

export function editValuesOf(order: DispatchOrder): OrderEditValues {
  return {
    eventName: fieldText(order, 'eventName'),
    client: orderClientName(order),
    location: fieldText(order, 'location'),
    dispatchDateTime: fieldText(order, 'dispatchDateTime') || fieldText(order, 'dispatchDate'),
    expectedReturnDate: fieldText(order, 'expectedReturnDate') || fieldText(order, 'returnDate'),
    responsible: fieldText(order, 'assignedTech') || fieldText(order, 'dispatchedBy'),
    notes: fieldText(order, 'notes'),
    items: orderLines(order).map((line) => ({ ...(line as OrderLine) })),
  };
}

// A text left empty keeps what is stored: an edit cannot empty a field.
const kept = (edited: string, stored: unknown) => (edited.trim() !== '' ? edited : stored);

/** The stored order with the edited values; no status change. */
export function applyOrderEdit(order: DispatchOrder, values: OrderEditValues, opened: OrderEditValues): DispatchOrder {
  const dateChanged = values.dispatchDateTime !== opened.dispatchDateTime && values.dispatchDateTime.trim() !== '';
  return {
    ...order,
    eventName: kept(values.eventName, order.eventName) as string,
    clientName: kept(values.client, order.clientName) as string,
    client: kept(values.client, order.client) as string,
    location: kept(values.location, order.location) as string,
    dispatchDateTime: kept(values.dispatchDateTime, order.dispatchDateTime) as string,
    dispatchDate: dateChanged ? values.dispatchDateTime.split('T')[0] : order.dispatchDate,
    expectedReturnDate: kept(values.expectedReturnDate, order.expectedReturnDate) as string,
    returnDate: kept(values.expectedReturnDate, order.returnDate) as string,
    assignedTech: kept(values.responsible, order.assignedTech) as string,
    dispatchedBy: kept(values.responsible, order.dispatchedBy) as string,
    notes: kept(values.notes, order.notes) as string,
    items: values.items.map((line) => ({ ...line })),
    itemsCount: values.items.length,
  };
}

export interface EditStockPlan {
  /** Units to take out per item (more than the order held). */
  take: Map<string, number>;
  /** Units to give back per item (fewer than the order held). */
  give: Map<string, number>;
}

/** Per item, the difference between the units `before` and `after` hold. */
export function editStockDifference(before: unknown, after: unknown): EditStockPlan {
  const old = heldUnits(before);
  const now = heldUnits(after);
  const take = new Map<string, number>();
  const give = new Map<string, number>();
  for (const [id, units] of now) {
    const delta = units - (old.get(id) ?? 0);
    if (delta > 0) take.set(id, delta);
    else if (delta < 0) give.set(id, -delta);
  }
  for (const [id, units] of old) if (!now.has(id)) give.set(id, units);
  return { take, give };
}

// The callback reads each item's units from the order's lines, so the differences go
// out as lines of a copy of the order; its id is already stored, so nothing is inserted.
function differenceCall(order: DispatchOrder, status: 'Activa' | 'archived', units: Map<string, number>): StockCall {
  const items = [...units].map(([itemId, quantityOut]) => ({ itemId, quantityOut }) as OrderLine);
  return { order: { ...order, status, items }, itemIds: [...units.keys()] };
}

export type EditPlan =
  { kind: 'short'; shortage: Shortage } | { kind: 'done'; next: DispatchOrder; stock: StockCall[] };

/**
 * Saving an edit: an order that still holds its units takes out or gives back the
 * difference of its lines, the increases checked against what is available first.
 */
export function planEdit(
  current: DispatchOrder,
  values: OrderEditValues,
  opened: OrderEditValues,
  inventory: readonly unknown[],
): EditPlan {
  const next = applyOrderEdit(current, values, opened);
  if (!holdsUnits(current)) return { kind: 'done', next, stock: [] };
  const { take, give } = editStockDifference(current, next);
  const shortage = findShortage(take, inventory);
  if (shortage) return { kind: 'short', shortage };
  const stock: StockCall[] = [];
  if (give.size > 0) stock.push(differenceCall(next, 'archived', give));
  if (take.size > 0) stock.push(differenceCall(next, 'Activa', take));
  return { kind: 'done', next, stock };
}

// ---------------------------------------------------------------- equipment picker

export const PICKER_LIMIT = 20;

/** Items of any status whose brand or model holds the search; the first 20. */
export function pickerItems<T>(inventory: readonly T[], search: string): T[] {
  const query = search.trim().toLowerCase();
  const found: T[] = [];
  for (const item of inventory) {
    if (found.length >= PICKER_LIMIT) break;
    if (
      query === '' ||
      fieldText(item, 'brand').toLowerCase().includes(query) ||
      fieldText(item, 'model').toLowerCase().includes(query)
    ) {
      found.push(item);
    }
  }
  return found;
}

export type PickResult =
  | { kind: 'short'; available: number }
  | { kind: 'raised'; lines: OrderLine[] }
  | { kind: 'added'; lines: OrderLine[]; line: OrderLine };

/** Adds `quantity` units of `item` to the dialog's lines: a line already naming it grows. */
export function addPickedItem(lines: readonly OrderLine[], item: unknown, quantity: number): PickResult {
  const available = availableUnits(item);
  if (quantity > available) return { kind: 'short', available };
  const id = fieldText(item, 'id');
  const index = lines.findIndex((line) => lineItemId(line) === id);
  if (index >= 0) {
    const next = lines.map((line, i) =>
      i === index ? { ...line, quantityOut: (Number(line.quantityOut) || 0) + quantity } : line,
    );
    return { kind: 'raised', lines: next };
  }
  const line: OrderLine = {
    itemId: id,
    equipmentId: id,
    brand: fieldText(item, 'brand') || 'Sin marca',
    model: fieldText(item, 'model') || 'Sin modelo',
    serialNumber: fieldText(item, 'serialNumber') || NO_SERIAL,
    category: fieldText(item, 'category') || 'General',
    subCategory: fieldText(item, 'subCategory') || 'General',
    quantityOut: quantity,
  };
  return { kind: 'added', lines: [...lines, line], line };
}

/** Removes the line at its place in the dialog's list. */
export function removeLineAt<T>(lines: readonly T[], index: number): T[] {
  return lines.filter((_, i) => i !== index);
}
