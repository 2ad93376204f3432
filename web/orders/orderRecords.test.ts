import {
  allocateOrderNumber,
  formatOrderNumber,
  isActiveOrderStatus,
  localDateDaysAhead,
  localDateTimeText,
  normalizeOrderStatus,
  orderClientName,
  orderDateKey,
  orderNumberFromClock,
  orderNumberOf,
} from './orderRecords';
import { lineItemId, lineQuantity, orderItemIds } from '../common/orderLines';

describe('normalizeOrderStatus', () => {
  it.each([
    ['Activa', 'active'],
    ['Activo', 'active'],
    ['active', 'active'],
    ['Borrador', 'draft'],
    ['draft', 'draft'],
    ['Listo', 'ready'],
    ['ready', 'ready'],
    ['En Ruta', 'in_transit'],
    ['in_transit', 'in_transit'],
    ['Retornado', 'returned'],
    ['returned', 'returned'],
    ['Archivado', 'archived'],
    ['Archivada', 'archived'],
    ['archived', 'archived'],
    ['Eliminado', 'deleted'],
    ['Eliminada', 'deleted'],
    ['deleted', 'deleted'],
    // wrong case, spacing and unknown words
    ['activa', 'draft'],
    ['ARCHIVED', 'draft'],
    ['en ruta', 'draft'],
    [' Activa', 'draft'],
    ['', 'draft'],
    ['whatever', 'draft'],
    // inherited names never reach the table's prototype
    ['constructor', 'draft'],
    ['__proto__', 'draft'],
    // non-text values
    [undefined, 'draft'],
    [null, 'draft'],
    [1, 'draft'],
    [true, 'draft'],
    [{}, 'draft'],
    [['Activa'], 'draft'],
  ])('%j -> %s', (stored, canonical) => {
    expect(normalizeOrderStatus(stored)).toBe(canonical);
  });
});

describe('isActiveOrderStatus', () => {
  it.each([
    ['Activa', true],
    ['Listo', true],
    ['in_transit', true],
    ['En Ruta', true],
    ['draft', false],
    ['Retornado', false],
    ['archived', false],
    ['deleted', false],
    ['activa', false],
    [undefined, false],
  ])('%j -> %s', (stored, active) => {
    expect(isActiveOrderStatus(stored)).toBe(active);
  });
});

describe('order numbers', () => {
  it('takes the last six clock digits with leading zeros', () => {
    expect(orderNumberFromClock(1734312000042)).toBe('ORD-000042');
    expect(orderNumberFromClock(1734312345678)).toBe('ORD-345678');
  });

  it.each([
    ['free number taken as is', [{ id: 'ORD-111111', orderNumber: 'ORD-111111' }], 345678, 'ORD-345678'],
    ['taken as id', [{ id: 'ORD-345678' }], 345678, 'ORD-345679'],
    ['taken as orderNumber only', [{ id: 'x', orderNumber: 'ORD-345678' }], 345678, 'ORD-345679'],
    [
      'steps over a run of taken numbers',
      [{ id: 'ORD-345678' }, { orderNumber: 'ORD-345679' }, { id: 'ORD-345680' }],
      345678,
      'ORD-345681',
    ],
    ['wraps after 999999', [{ id: 'ORD-999999' }], 999999, 'ORD-000000'],
    ['wraps and keeps stepping', [{ id: 'ORD-999999' }, { id: 'ORD-000000' }], 999999, 'ORD-000001'],
    ['accepts a drawn number as start', [{ id: 'ORD-000042' }], 'ORD-000042', 'ORD-000043'],
    ['ignores malformed records', [null, 7, { id: 345678 }, { id: 'ORD-345678x' }], 345678, 'ORD-345678'],
  ])('%s', (_name, orders, start, expected) => {
    expect(allocateOrderNumber(orders, start)).toBe(expected);
  });

  it('starts at the clock when no start is given', () => {
    vi.useFakeTimers();
    try {
      vi.setSystemTime(1734312345678);
      expect(allocateOrderNumber([{ id: 'ORD-345678' }])).toBe('ORD-345679');
    } finally {
      vi.useRealTimers();
    }
  });

  // A million stored numbers take a few seconds on a loaded machine.
  it('raises a clear error once every number is taken', { timeout: 60_000 }, () => {
    // Half the orders hold the number as id, half as orderNumber.
    const orders = Array.from({ length: 500_000 }, (_, i) => ({
      id: formatOrderNumber(2 * i),
      orderNumber: formatOrderNumber(2 * i + 1),
    }));
    expect(() => allocateOrderNumber(orders, 123456)).toThrow(/números de orden/);
    orders.pop();
    expect(allocateOrderNumber(orders, 123456)).toBe('ORD-999998');
  });
});

describe('line readers', () => {
  it.each([
    ['itemId first', { itemId: 'CV-1', id: 'CV-2', equipmentId: 'CV-3' }, 'CV-1'],
    ['id when itemId empty', { itemId: '', id: 'CV-2' }, 'CV-2'],
    ['equipmentId', { equipmentId: 'CV-3' }, 'CV-3'],
    ['nested equipment id', { equipment: { id: 'CV-4' }, _id: 'CV-5' }, 'CV-4'],
    ['_id last', { equipment: {}, _id: 'CV-5' }, 'CV-5'],
    ['numeric id as text', { itemId: 1234 }, '1234'],
    ['nothing', { brand: 'x' }, ''],
    ['not a record', 'CV-1', ''],
  ])('lineItemId: %s', (_name, line, expected) => {
    expect(lineItemId(line)).toBe(expected);
  });

  it.each([
    [3, 3],
    ['3', 3],
    [2.7, 2],
    [0, 1],
    [-4, 1],
    [undefined, 1],
    ['abc', 1],
    [null, 1],
  ])('lineQuantity(%j) = %d', (quantityOut, expected) => {
    expect(lineQuantity({ itemId: 'CV-1', quantityOut })).toBe(expected);
  });

  it('orderItemIds drops lines without an id and survives a missing list', () => {
    expect(orderItemIds({ items: [{ itemId: 'CV-1' }, { brand: 'x' }, { id: 'CV-2' }] })).toEqual(['CV-1', 'CV-2']);
    expect(orderItemIds({ items: 'oops' })).toEqual([]);
    expect(orderItemIds(null)).toEqual([]);
  });
});

describe('order readers', () => {
  it.each([
    [{ dispatchDate: '2024-12-05', dispatchDateTime: '2024-12-06T10:00' }, '2024-12-05'],
    [{ dispatchDateTime: '2024-12-05T23:30' }, '2024-12-05'],
    [{}, ''],
  ])('orderDateKey(%j) = %s', (order, expected) => {
    expect(orderDateKey(order)).toBe(expected);
  });

  it('falls back from clientName to client and from orderNumber to id', () => {
    expect(orderClientName({ clientName: '', client: 'Ana' })).toBe('Ana');
    expect(orderClientName({ clientName: 'Bea', client: 'Ana' })).toBe('Bea');
    expect(orderNumberOf({ id: 'ORD-000001' })).toBe('ORD-000001');
  });

  it('local date texts follow the local calendar across month ends', () => {
    const now = new Date(2024, 0, 30, 23, 5);
    expect(localDateTimeText(now)).toBe('2024-01-30T23:05');
    expect(localDateDaysAhead(3, now)).toBe('2024-02-02');
  });
});
