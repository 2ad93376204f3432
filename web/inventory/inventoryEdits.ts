// How the inventory screen changes the list: new items, edits, imports and deletes.
// The list is never edited in place; every function gives a new list.

import { asNumber, fieldText } from '../common/text';
import type { TrashEntry } from '../services/trashStore';
import { normalizeQuantity, type InventoryItem, type InventoryItemValues } from './inventoryRecords';
import { availableUnits } from './inventoryFilters';

/**
 * The record an edit refers to: the one the user picked when it is still in the list,
 * else the first with its id. Collections imports can bring two records with one id;
 * only the picked one is touched, so the other is never overwritten or lost.
 */
export function findTarget<T>(inventory: readonly T[], picked: T): number {
  const same = inventory.indexOf(picked);
  if (same !== -1) return same;
  const id = fieldText(picked, 'id');
  return id === '' ? -1 : inventory.findIndex((item) => fieldText(item, 'id') === id);
}

/**
 * The stored record with the form's values laid over it. Units out on dispatch stay in
 * `reserved`; a change of the total moves `available` by the same difference, kept between
 * 0 and the new total. With nothing out every unit is on hand.
 */
export function editedRecord(
  stored: InventoryItem,
  values: InventoryItemValues,
  now: Date = new Date(),
): InventoryItem {
  const reserved = Math.max(0, asNumber((stored as Partial<InventoryItem>).reserved, 0));
  const quantity = normalizeQuantity(values.quantity);
  let available = quantity;
  if (reserved > 0) {
    const previousQuantity = asNumber((stored as Partial<InventoryItem>).quantity, 0);
    available = Math.min(quantity, Math.max(0, availableUnits(stored) + quantity - previousQuantity));
  }
  return {
    ...stored,
    ...values,
    id: stored.id,
    createdAt: stored.createdAt,
    quantity,
    available,
    reserved,
    updatedAt: now.toISOString(),
  };
}

/** The list with the picked record edited; unchanged when it is gone. */
export function saveEdit(
  inventory: readonly InventoryItem[],
  picked: InventoryItem,
  values: InventoryItemValues,
  now: Date = new Date(),
): InventoryItem[] {
  const index = findTarget(inventory, picked);
  if (index === -1) return [...inventory];
  const next = [...inventory];
  next[index] = editedRecord(inventory[index], values, now);
  return next;
}

/** New records (from the form or an import) go in front, in their own order. */
export function prependItems<T>(inventory: readonly T[], created: readonly T[]): T[] {
  return [...created, ...inventory];
}

/** The list without the picked record. */
export function removeItem<T>(inventory: readonly T[], picked: T): T[] {
  const index = findTarget(inventory, picked);
  if (index === -1) return [...inventory];
  return [...inventory.slice(0, index), ...inventory.slice(index + 1)];
}

/** The record-bin entry of a deleted item. */
export function inventoryTrashEntry(item: InventoryItem, now: Date = new Date()): TrashEntry<InventoryItem> {
  const id = fieldText(item, 'id');
  return {
    id: `trash_${now.getTime()}_${id}`,
    type: 'inventory',
    data: item,
    deletedAt: now.toISOString(),
    originalId: id,
    metadata: { brand: fieldText(item, 'brand'), model: fieldText(item, 'model') },
  };
}
