// Rules of the new-order form: which items can go out, search and grouping of the equipment
// list, the quantity field, adding lines, and building the order at confirmation. Items may
// come from imports and older versions, so every field is read as text.

import { codePointPrefix, fieldText } from '../common/text';
import { parseDateValue } from '../common/dates';
import { availableUnits } from '../inventory/inventoryFilters';
import { NO_SERIAL, type InventoryItem } from '../inventory/inventoryRecords';
import { orderNumberFromClock, UNKNOWN_CLIENT_ID, type DispatchOrder, type OrderLine } from './orderRecords';

/** Only items with one of these exact status words can be put on an order. */
export const SELECTABLE_STATUSES: readonly string[] = ['Disponible', 'available'];

export const MIN_LINE_QUANTITY = 1;
export const MAX_LINE_QUANTITY = 99;
export const SUGGESTED_RETURN_DAYS = 3;
/** How long a form message stays. */
export const MESSAGE_MS = 4000;
export const CLOCK_TICK_MS = 1000;

// Fixed texts written into lines and orders.
export const NO_BRAND = 'Sin marca';
export const NO_MODEL = 'Sin modelo';
export const NO_GROUP = 'General';
export const NOT_ASSIGNED = 'No asignado';
export const NEW_ORDER_STATUS = 'Activa';

// Group keys of the equipment list for items that name no category or subcategory.
export const NO_CATEGORY_KEY = 'Sin Categoría';
export const NO_SUBCATEGORY_KEY = 'General / Sin Subcategoría';

// ---------------------------------------------------------------- the equipment list

export function isSelectableItem(item: unknown): boolean {
  return availableUnits(item) > 0 && SELECTABLE_STATUSES.includes(fieldText(item, 'status'));
}

export function selectableItems(inventory: readonly InventoryItem[]): InventoryItem[] {
  return inventory.filter(isSelectableItem);
}

const SEARCH_FIELDS = ['brand', 'model', 'category', 'subCategory', 'serialNumber'];

/** Items whose brand, model, category, subcategory or serial contains the trimmed text, any case. */
export function searchItems(items: readonly InventoryItem[], text: string): InventoryItem[] {
  const needle = text.trim().toLowerCase();
  if (needle === '') return [...items];
  return items.filter((item) => SEARCH_FIELDS.some((key) => fieldText(item, key).toLowerCase().includes(needle)));
}

export interface SubCategoryGroup {
  key: string;
  items: InventoryItem[];
}

export interface CategoryGroup {
  key: string;
  count: number;
  subGroups: SubCategoryGroup[];
}

/** Items by category, then subcategory; groups in the order of their first item. */
export function groupItems(items: readonly InventoryItem[]): CategoryGroup[] {
  const groups = new Map<string, { count: number; subGroups: Map<string, InventoryItem[]> }>();
  for (const item of items) {
    const categoryKey = fieldText(item, 'category') || NO_CATEGORY_KEY;
    const subKey = fieldText(item, 'subCategory') || NO_SUBCATEGORY_KEY;
    let group = groups.get(categoryKey);
    if (!group) {
      group = { count: 0, subGroups: new Map() };
      groups.set(categoryKey, group);
    }
    group.count += 1;
    const list = group.subGroups.get(subKey);
    if (list) list.push(item);
    else group.subGroups.set(subKey, [item]);
  }
  return Array.from(groups, ([key, group]) => ({
    key,
    count: group.count,
    subGroups: Array.from(group.subGroups, ([subKey, list]) => ({ key: subKey, items: list })),
  }));
}

// ---------------------------------------------------------------- quantity

/** The quantity a typed text gives: a whole number from 1 to 99, else null (the field keeps its value). */
export function parseQuantityInput(text: string): number | null {
  if (!/^\s*\d+\s*$/.test(text)) return null;
  const n = Number(text);
  return n >= MIN_LINE_QUANTITY && n <= MAX_LINE_QUANTITY ? n : null;
}

export function stepQuantity(quantity: number, delta: 1 | -1): number {
  return Math.min(MAX_LINE_QUANTITY, Math.max(MIN_LINE_QUANTITY, quantity + delta));
}

// ---------------------------------------------------------------- lines

export type AddLineResult =
  | { kind: 'added'; lines: OrderLine[] }
  | { kind: 'insufficientStock'; available: number }
  | { kind: 'alreadySelected' }
  | { kind: 'none' };

/** A line copying the item as it stands now. */
export function lineFromItem(item: InventoryItem, quantityOut: number): OrderLine {
  return {
    itemId: fieldText(item, 'id'),
    brand: fieldText(item, 'brand') || NO_BRAND,
    model: fieldText(item, 'model') || NO_MODEL,
    serialNumber: fieldText(item, 'serialNumber') || NO_SERIAL,
    category: fieldText(item, 'category') || NO_GROUP,
    subCategory: fieldText(item, 'subCategory') || NO_GROUP,
    quantityOut,
  };
}

/** Adds `quantity` units of the selected item, checking its stock and that it is not listed yet. */
export function addLine(
  lines: readonly OrderLine[],
  inventory: readonly InventoryItem[],
  selectedId: string | null,
  quantity: number,
): AddLineResult {
  if (selectedId === null || selectedId === '') return { kind: 'none' };
  const item = inventory.find((candidate) => isSelectableItem(candidate) && fieldText(candidate, 'id') === selectedId);
  if (!item) return { kind: 'none' };
  const available = availableUnits(item);
  if (quantity > available) return { kind: 'insufficientStock', available };
  if (lines.some((line) => fieldText(line, 'itemId') === selectedId)) return { kind: 'alreadySelected' };
  return { kind: 'added', lines: [...lines, lineFromItem(item, Math.min(quantity, available))] };
}

export function removeLine(lines: readonly OrderLine[], itemId: string): OrderLine[] {
  return lines.filter((line) => fieldText(line, 'itemId') !== itemId);
}

// ---------------------------------------------------------------- confirmation

export interface OrderFormValues {
  clientId: string;
  clientName: string;
  eventName: string;
  location: string;
  /** YYYY-MM-DDTHH:MM as the input gives it. */
  dispatchDateTime: string;
  /** YYYY-MM-DD or empty. */
  expectedReturnDate: string;
  responsible: string;
  receiverName: string;
  receiverId: string;
  receiverPhone: string;
  notes: string;
  lines: OrderLine[];
}

export const EMPTY_ORDER_FORM: OrderFormValues = {
  clientId: '',
  clientName: '',
  eventName: '',
  location: '',
  dispatchDateTime: '',
  expectedReturnDate: '',
  responsible: '',
  receiverName: '',
  receiverId: '',
  receiverPhone: '',
  notes: '',
  lines: [],
};

/** Client, event, receiver and at least one line; texts are taken as typed (blanks count). */
export function hasRequiredFields(form: OrderFormValues): boolean {
  return form.clientName !== '' && form.eventName !== '' && form.receiverName !== '' && form.lines.length > 0;
}

/**
 * The first line the inventory can no longer serve: its item is gone or not selectable, or
 * it asks for more units than are on hand now (other orders may have taken some since the
 * line was added). `available` is what could be ordered now.
 */
export function findStockShortfall(
  lines: readonly OrderLine[],
  inventory: readonly InventoryItem[],
): { itemId: string; available: number } | null {
  for (const line of lines) {
    const itemId = fieldText(line, 'itemId');
    const item = inventory.find((candidate) => fieldText(candidate, 'id') === itemId);
    const available = item && isSelectableItem(item) ? availableUnits(item) : 0;
    if (available === 0 || line.quantityOut > available) return { itemId, available };
  }
  return null;
}

/** The new order, fields in their stored order; its number is drawn from the clock. */
export function buildDispatchOrder(form: OrderFormValues, now: Date = new Date()): DispatchOrder {
  const number = orderNumberFromClock(now.getTime());
  const dispatchDate = form.dispatchDateTime.split('T')[0];
  const responsible = form.responsible === '' ? NOT_ASSIGNED : form.responsible;
  return {
    id: number,
    orderNumber: number,
    clientId: form.clientId === '' ? UNKNOWN_CLIENT_ID : form.clientId,
    client: form.clientName,
    clientName: form.clientName,
    eventName: form.eventName,
    location: form.location,
    dispatchDate,
    returnDate: form.expectedReturnDate === '' ? dispatchDate : form.expectedReturnDate,
    dispatchDateTime: form.dispatchDateTime,
    expectedReturnDate: form.expectedReturnDate,
    assignedTech: responsible,
    dispatchedBy: responsible,
    receivedBy: { name: form.receiverName, idNumber: form.receiverId, phone: form.receiverPhone },
    items: form.lines.map((line) => ({ ...line })),
    itemsCount: form.lines.length,
    notes: form.notes,
    status: NEW_ORDER_STATUS,
    createdAt: now.toISOString(),
  };
}

export type SubmitResult =
  | { kind: 'missingFields' }
  | { kind: 'insufficientStock'; itemId: string; available: number }
  | { kind: 'confirmed'; order: DispatchOrder; itemIds: string[] };

/** Checks the form and the current stock; builds the order only when both pass. */
export function submitOrder(
  form: OrderFormValues,
  inventory: readonly InventoryItem[],
  now: Date = new Date(),
): SubmitResult {
  if (!hasRequiredFields(form)) return { kind: 'missingFields' };
  const shortfall = findStockShortfall(form.lines, inventory);
  if (shortfall) return { kind: 'insufficientStock', ...shortfall };
  const order = buildDispatchOrder(form, now);
  return { kind: 'confirmed', order, itemIds: order.items.map((line) => line.itemId) };
}

// ---------------------------------------------------------------- dispatch sheet

/**
 * "N° " + the client's first three letters in capitals + "-" + a number from 100 to 999.
 * Letters are taken by code point, so an emoji or accented letter is never cut in half.
 */
export function sheetNumber(clientName: string, random: () => number = Math.random): string {
  const r = random();
  const n = Math.min(899, Math.max(0, Math.floor((Number.isFinite(r) ? r : 0) * 900)));
  return `N° ${codePointPrefix(clientName, 3).toUpperCase()}-${100 + n}`;
}

export const SHEET_NONE = 'N/A';
export const SHEET_NO_RESPONSIBLE = 'No especificado';
export const SHEET_RETURN_OPEN = 'Por coordinar';

/** The dispatch date-time as a local date-and-time text; unreadable as written, empty "N/A". */
export function sheetDateTimeText(value: string, locale?: string): string {
  if (value === '') return SHEET_NONE;
  const date = parseDateValue(value);
  return date ? date.toLocaleString(locale) : value;
}
