import { insertOrderIfNew, itemIdsToReserveOnRestore, moveStockForOrder } from './stockMovement';

interface Item {
  id: string;
  quantity: unknown;
  available: unknown;
  reserved: unknown;
  status: string;
  brand?: string;
}

const item = (over: Partial<Item> = {}): Item => ({
  id: 'CV-1000',
  quantity: 4,
  available: 4,
  reserved: 0,
  status: 'Disponible',
  ...over,
});

const order = (status: unknown, items: unknown, id = 'ORD-000001') => ({ id, status, items });
const line = (itemId: string, quantityOut?: unknown) => ({ itemId, quantityOut });

describe('moveStockForOrder', () => {
  it.each([
    // name, item, status, lines, ids, expected {available, reserved, status}
    ['take out within stock', item(), 'Activa', [line('CV-1000', 3)], ['CV-1000'], [1, 3, 'Disponible']],
    [
      'take out to zero',
      item({ available: 1, reserved: 3 }),
      'Activa',
      [line('CV-1000', 1)],
      ['CV-1000'],
      [0, 4, 'En Renta'],
    ],
    [
      'take out more than available still reserves all',
      item({ available: 1 }),
      'Activa',
      [line('CV-1000', 3)],
      ['CV-1000'],
      [0, 3, 'En Renta'],
    ],
    [
      'return up to the quantity ceiling',
      item({ available: 3, reserved: 3 }),
      'deleted',
      [line('CV-1000', 3)],
      ['CV-1000'],
      [4, 0, 'Disponible'],
    ],
    [
      'return never lowers reserved below 0',
      item({ available: 0, reserved: 1, status: 'En Renta' }),
      'archived',
      [line('CV-1000', 3)],
      ['CV-1000'],
      [3, 0, 'Disponible'],
    ],
    [
      'return leaving 0 keeps the old status',
      item({ quantity: 0, available: 0, reserved: 2, status: 'En Renta' }),
      'archived',
      [line('CV-1000', 2)],
      ['CV-1000'],
      [0, 0, 'En Renta'],
    ],
    ['older archived word takes out', item(), 'Archivado', [line('CV-1000', 1)], ['CV-1000'], [3, 1, 'Disponible']],
    ['older deleted word takes out', item(), 'Eliminada', [line('CV-1000', 1)], ['CV-1000'], [3, 1, 'Disponible']],
    ['missing status takes out', item(), undefined, [line('CV-1000', 1)], ['CV-1000'], [3, 1, 'Disponible']],
    [
      'maintenance item with units left becomes available',
      item({ status: 'Mantenimiento' }),
      'Activa',
      [line('CV-1000', 1)],
      ['CV-1000'],
      [3, 1, 'Disponible'],
    ],
    ['line without quantity moves 1', item(), 'Activa', [line('CV-1000')], ['CV-1000'], [3, 1, 'Disponible']],
    ['no line for the item moves 1', item(), 'Activa', [], ['CV-1000'], [3, 1, 'Disponible']],
    [
      'two lines: only the first quantity, once',
      item(),
      'Activa',
      [line('CV-1000', 2), line('CV-1000', 1)],
      ['CV-1000', 'CV-1000'],
      [2, 2, 'Disponible'],
    ],
    [
      'line matched by equipmentId',
      item(),
      'Activa',
      [{ equipmentId: 'CV-1000', quantityOut: 2 }],
      ['CV-1000'],
      [2, 2, 'Disponible'],
    ],
    [
      'text counters are numbers',
      item({ quantity: '4', available: '3', reserved: '1' }),
      'Activa',
      [line('CV-1000', '2')],
      ['CV-1000'],
      [1, 3, 'Disponible'],
    ],
    [
      'text counters on return',
      item({ quantity: '4', available: '1', reserved: '3' }),
      'archived',
      [line('CV-1000', 2)],
      ['CV-1000'],
      [3, 1, 'Disponible'],
    ],
    [
      'missing counters count 0',
      item({ available: undefined, reserved: undefined }),
      'Activa',
      [line('CV-1000', 2)],
      ['CV-1000'],
      [0, 2, 'En Renta'],
    ],
    ['unreadable quantity moves 1', item(), 'Activa', [line('CV-1000', 'many')], ['CV-1000'], [3, 1, 'Disponible']],
  ])('%s', (_name, start, status, lines, ids, [available, reserved, itemStatus]) => {
    const [moved] = moveStockForOrder([start], order(status, lines), ids);
    expect(moved).toEqual({ ...start, available, reserved, status: itemStatus });
  });

  it('changes only the named items and keeps the list order', () => {
    const list = [item({ id: 'CV-1' }), item({ id: 'CV-2' }), item({ id: 'CV-3' })];
    const next = moveStockForOrder(list, order('Activa', [line('CV-3', 2)]), ['CV-3', 'CV-9']);
    expect(next.map((i) => i.id)).toEqual(['CV-1', 'CV-2', 'CV-3']);
    expect(next[0]).toBe(list[0]);
    expect(next[1]).toBe(list[1]);
    expect(next[2]).toMatchObject({ available: 2, reserved: 2 });
  });

  it('follows the worked sequence of two orders on one item', () => {
    const a = order('Activa', [line('CV-1000', 3)], 'ORD-000001');
    const b = order('Activa', [line('CV-1000', 3)], 'ORD-000002');
    let inv = [item()];
    inv = moveStockForOrder(inv, a, ['CV-1000']);
    inv = moveStockForOrder(inv, b, ['CV-1000']);
    expect(inv[0]).toMatchObject({ available: 0, reserved: 6, status: 'En Renta' });
    inv = moveStockForOrder(inv, { ...a, status: 'archived' }, ['CV-1000']);
    expect(inv[0]).toMatchObject({ available: 3, reserved: 3, status: 'Disponible' });
    inv = moveStockForOrder(inv, { ...b, status: 'deleted' }, ['CV-1000']);
    expect(inv[0]).toMatchObject({ available: 4, reserved: 0 });
  });
});

describe('insertOrderIfNew', () => {
  const stored = [{ id: 'ORD-000001', eventName: 'stored' }];

  it.each(['Activa', 'archived', 'deleted'])('puts a new %s order at the front', (status) => {
    const next = insertOrderIfNew<object>(stored, { id: 'ORD-000002', status });
    expect(next.map((o) => (o as { id: string }).id)).toEqual(['ORD-000002', 'ORD-000001']);
  });

  it('leaves the list unchanged when the id is already there', () => {
    const next = insertOrderIfNew(stored, { id: 'ORD-000001', eventName: 'passed' });
    expect(next).toEqual(stored);
  });
});

describe('restore from the record bin', () => {
  it.each([
    ['Activa', ['CV-1']],
    ['Listo', ['CV-1']],
    ['in_transit', ['CV-1']],
    ['draft', []],
    ['archived', []],
    ['Retornado', []],
  ])('a %s order reserves %j again', (status, ids) => {
    expect(itemIdsToReserveOnRestore(order(status, [line('CV-1', 2)]))).toEqual(ids);
  });

  it('delete, restore, return moves the units back exactly once', () => {
    // Two orders share the item, so neither the ceiling nor the floor hides a double return.
    const a = order('Activa', [line('CV-1000', 3)], 'ORD-000001');
    const b = order('Activa', [line('CV-1000', 4)], 'ORD-000002');
    let inv = [item({ quantity: 10, available: 10 })];
    inv = moveStockForOrder(inv, a, ['CV-1000']);
    inv = moveStockForOrder(inv, b, ['CV-1000']);
    const beforeDelete = { ...inv[0] };
    expect(beforeDelete).toMatchObject({ available: 3, reserved: 7 });

    inv = moveStockForOrder(inv, { ...a, status: 'deleted' }, ['CV-1000']);
    const afterDelete = { ...inv[0] };
    expect(afterDelete).toMatchObject({ available: 6, reserved: 4 });

    // The record bin hands back the order as it stood: still "Activa".
    inv = moveStockForOrder(inv, a, itemIdsToReserveOnRestore(a));
    expect(inv[0]).toEqual(beforeDelete);

    inv = moveStockForOrder(inv, { ...a, status: 'archived' }, ['CV-1000']);
    expect(inv[0]).toEqual(afterDelete);
  });
});
