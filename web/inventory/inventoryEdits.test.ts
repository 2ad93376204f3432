import { editedRecord, inventoryTrashEntry, prependItems, removeItem, saveEdit } from './inventoryEdits';
import {
  buildInventoryItem,
  createInventoryItems,
  type InventoryItem,
  type InventoryItemValues,
} from './inventoryRecords';

const values = (over: Partial<InventoryItemValues> = {}): InventoryItemValues => ({
  category: 'Audio',
  subCategory: 'Consolas',
  brand: 'Yamaha',
  model: 'QL5',
  serialNumber: 'Y-1',
  quantity: 5,
  status: 'Disponible',
  condition: 'Excelente',
  location: 'Bodega Principal',
  notes: '',
  ...over,
});
const created = new Date('2024-01-01T00:00:00.000Z');
const later = new Date('2024-02-01T12:00:00.000Z');
const stock = (quantity: number, available: number, reserved: number): InventoryItem => ({
  ...buildInventoryItem(values({ quantity }), 'CV-1111', created),
  available,
  reserved,
});

describe('editing an item', () => {
  it.each<[string, InventoryItem, Partial<InventoryItemValues>, number, number]>([
    ['location edit with 2 of 5 out keeps the stock', stock(5, 3, 2), { quantity: 5, location: 'Camión' }, 3, 2],
    ['nothing out: every unit of the new total on hand', stock(5, 5, 0), { quantity: 8 }, 8, 0],
    ['units out, total raised: available moves by the difference', stock(5, 3, 2), { quantity: 8 }, 6, 2],
    ['units out, total lowered: available moves by the difference', stock(5, 3, 2), { quantity: 4 }, 2, 2],
    ['units out, total lowered below what is out: available stops at 0', stock(5, 3, 2), { quantity: 1 }, 0, 2],
    [
      'units out, available read from text',
      { ...stock(5, 0, 2), available: '3' as unknown as number },
      { quantity: 6 },
      4,
      2,
    ],
  ])('%s', (_name, stored, change, available, reserved) => {
    const edited = editedRecord(stored, values(change), later);
    expect(edited).toMatchObject({
      available,
      reserved,
      id: 'CV-1111',
      createdAt: created.toISOString(),
      updatedAt: later.toISOString(),
    });
    expect(edited.available).toBeLessThanOrEqual(edited.quantity);
  });

  it('the form cannot overwrite id, creation time or the units out', () => {
    const edited = editedRecord(
      stock(5, 3, 2),
      { ...values(), id: 'CV-9', reserved: 0, available: 5, createdAt: 'x' } as InventoryItemValues,
      later,
    );
    expect(edited).toMatchObject({ id: 'CV-1111', reserved: 2, available: 3, createdAt: created.toISOString() });
  });

  it('changes only the picked record when two share an id', () => {
    const a = stock(5, 5, 0);
    const b = { ...stock(2, 2, 0), brand: 'Otra' };
    const next = saveEdit([a, b], b, values({ brand: 'Nueva', quantity: 2 }), later);
    expect(next.map((item) => item.brand)).toEqual(['Yamaha', 'Nueva']);
  });
});

describe('new items, imports and deletes', () => {
  it('imports rows in file order in front, with fresh ids and the file counts dropped', () => {
    const existing = stock(1, 1, 0);
    const rows = [values({ brand: 'A', quantity: 4, available: 1, reserved: 3 }), values({ brand: 'B' })];
    const next = prependItems([existing], createInventoryItems(rows, new Set(['CV-1111']), later)!);
    expect(next.map((item) => item.brand)).toEqual(['A', 'B', 'Yamaha']);
    expect(next[0]).toMatchObject({ quantity: 4, available: 4, reserved: 0, createdAt: later.toISOString() });
    expect(new Set(next.map((item) => item.id)).size).toBe(3);
  });

  it('removes only the picked record and builds its bin entry', () => {
    const a = stock(1, 1, 0);
    const b = { ...stock(1, 1, 0), model: 'Copia' };
    expect(removeItem([a, b], b)).toEqual([a]);
    expect(removeItem([a], { ...a })).toEqual([]);
    expect(inventoryTrashEntry(a, later)).toEqual({
      id: `trash_${later.getTime()}_CV-1111`,
      type: 'inventory',
      data: a,
      deletedAt: later.toISOString(),
      originalId: 'CV-1111',
      metadata: { brand: 'Yamaha', model: 'QL5' },
    });
  });
});
