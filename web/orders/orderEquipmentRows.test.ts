import type { InventoryItem } from '../inventory/inventoryRecords';
import { groupItems } from './orderForm';
import { equipmentRows, ROW_HEIGHT, rowOffsets, scrollToShow, visibleRows } from './orderEquipmentRows';

const item = (id: string, category: string, subCategory: string) =>
  ({ id, category, subCategory, brand: 'B', model: id, quantity: 1, available: 1 }) as unknown as InventoryItem;

describe('equipment rows', () => {
  const rows = equipmentRows(
    groupItems([
      item('A1', 'Audio', 'Consolas'),
      item('L1', 'Iluminación', 'Robóticas'),
      item('A2', 'Audio', 'Consolas'),
    ]),
  );

  it('flattens groups into heading, subheading and item rows in the grouped order', () => {
    expect(rows.map((r) => (r.kind === 'item' ? r.id : `${r.kind}:${r.group}:${r.count}`))).toEqual([
      'category:Audio:2',
      'subCategory:Consolas:2',
      'A1',
      'A2',
      'category:Iluminación:1',
      'subCategory:Robóticas:1',
      'L1',
    ]);
    expect(new Set(rows.map((r) => r.key)).size).toBe(rows.length);
  });

  it('sums the fixed heights into offsets', () => {
    const offsets = rowOffsets(rows);
    expect(offsets).toHaveLength(rows.length + 1);
    expect(offsets[2]).toBe(ROW_HEIGHT.category + ROW_HEIGHT.subCategory);
    expect(offsets.at(-1)).toBe(rows.reduce((sum, r) => sum + ROW_HEIGHT[r.kind], 0));
  });
});

describe('visible rows', () => {
  // 10,000 rows of 44 px.
  const offsets = Array.from({ length: 10_001 }, (_, i) => i * 44);

  it.each([
    ['the top', 0, 300, 0, { start: 0, end: 7 }],
    ['the middle', 44 * 5000 + 10, 300, 0, { start: 5000, end: 5008 }],
    ['with a margin', 44 * 5000, 300, 88, { start: 4998, end: 5009 }],
    ['the very end', 44 * 10_000 - 300, 300, 0, { start: 9993, end: 10_000 }],
    ['past the end', 44 * 20_000, 300, 0, { start: 10_000, end: 10_000 }],
  ])('draws only the rows meeting the band at %s', (_case, top, height, margin, expected) => {
    expect(visibleRows(offsets, top, height, margin)).toEqual(expected);
  });

  it('handles an empty list', () => {
    expect(visibleRows([0], 0, 300, 100)).toEqual({ start: 0, end: 0 });
  });

  it.each([
    ['above the band', 2, 440, 88],
    ['below the band', 20, 0, 21 * 44 - 300],
    ['inside the band', 3, 0, 0],
  ])('scrolls a chosen row into view when it lies %s', (_case, index, top, expected) => {
    expect(scrollToShow(offsets, index, top, 300)).toBe(expected);
  });
});
