// How an order's lines name their items and units. Inventory (taken ids) and orders
// (stock movement) both match lines by these readers, so they sit below both.

import { asNumber, fieldText } from './text';
import { hasOwn } from './ownKey';

/**
 * The inventory id a line refers to: the first non-empty of `itemId`, `id`,
 * `equipmentId`, `equipment.id`, `_id`, as text; "" when the line names none.
 * Every stock call and every line look-up matches lines by this one rule.
 */
export function lineItemId(line: unknown): string {
  if (line === null || typeof line !== 'object') return '';
  for (const key of ['itemId', 'id', 'equipmentId']) {
    const value = fieldText(line, key);
    if (value !== '') return value;
  }
  const equipment = hasOwn(line, 'equipment') ? (line as Record<string, unknown>).equipment : undefined;
  const nested = fieldText(equipment, 'id');
  if (nested !== '') return nested;
  return fieldText(line, '_id');
}

/** The lines of an order; anything but a list gives none. */
export function orderLines(order: unknown): readonly unknown[] {
  if (order === null || typeof order !== 'object' || !hasOwn(order, 'items')) return [];
  const items = (order as Record<string, unknown>).items;
  return Array.isArray(items) ? items : [];
}

/** The item ids of an order's lines, in line order; lines that name no item are dropped. */
export function orderItemIds(order: unknown): string[] {
  const ids: string[] = [];
  for (const line of orderLines(order)) {
    const id = lineItemId(line);
    if (id !== '') ids.push(id);
  }
  return ids;
}

/** Units of a line: a whole number of at least 1 (text "3" counts 3; missing or below 1 counts 1). */
export function lineQuantity(line: unknown): number {
  const raw = Math.floor(asNumber(fieldText(line, 'quantityOut'), 1));
  return raw >= 1 ? raw : 1;
}
