// The order modal's equipment list as flat rows of fixed heights, so only the rows in view
// need to be drawn: a store of 20,000 items would otherwise mean thousands of buttons.
import { fieldText } from '../common/text';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { CategoryGroup } from './orderForm';

export type EquipmentRow =
  | { kind: 'category'; key: string; group: string; count: number }
  | { kind: 'subCategory'; key: string; group: string; count: number }
  | { kind: 'item'; key: string; id: string; item: InventoryItem };

/** Pixel heights of the rows; the list draws each row at exactly this height. */
export const ROW_HEIGHT: Record<EquipmentRow['kind'], number> = { category: 32, subCategory: 26, item: 44 };

export function equipmentRows(groups: readonly CategoryGroup[]): EquipmentRow[] {
  const rows: EquipmentRow[] = [];
  for (const group of groups) {
    rows.push({ kind: 'category', key: `c|${group.key}`, group: group.key, count: group.count });
    for (const sub of group.subGroups) {
      rows.push({ kind: 'subCategory', key: `s|${group.key}|${sub.key}`, group: sub.key, count: sub.items.length });
      sub.items.forEach((item, index) => {
        const id = fieldText(item, 'id');
        rows.push({ kind: 'item', key: `i|${group.key}|${sub.key}|${id}|${index}`, id, item });
      });
    }
  }
  return rows;
}

/** Top of every row, and the total height as the last entry. */
export function rowOffsets(rows: readonly EquipmentRow[]): number[] {
  const offsets = new Array<number>(rows.length + 1);
  offsets[0] = 0;
  for (let i = 0; i < rows.length; i++) offsets[i + 1] = offsets[i] + ROW_HEIGHT[rows[i].kind];
  return offsets;
}

/** The rows [start, end) that meet the band from `top` to `top + height`, widened by `margin` px. */
export function visibleRows(offsets: readonly number[], top: number, height: number, margin: number) {
  const count = offsets.length - 1;
  const from = Math.max(0, top - margin);
  const to = top + height + margin;
  // First row whose bottom lies below `from`.
  let low = 0;
  let high = count;
  while (low < high) {
    const mid = (low + high) >> 1;
    if (offsets[mid + 1] <= from) low = mid + 1;
    else high = mid;
  }
  let end = low;
  while (end < count && offsets[end] < to) end++;
  return { start: low, end };
}

/** The scroll position that shows row `index` whole, or `top` when it already is. */
export function scrollToShow(offsets: readonly number[], index: number, top: number, height: number): number {
  const rowTop = offsets[index];
  const rowBottom = offsets[index + 1];
  if (rowTop < top) return rowTop;
  if (rowBottom > top + height) return rowBottom - height;
  return top;
}
