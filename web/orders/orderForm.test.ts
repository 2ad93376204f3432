import type { InventoryItem } from '../inventory/inventoryRecords';
import type { OrderLine } from './orderRecords';
import {
  addLine,
  EMPTY_ORDER_FORM,
  findStockShortfall,
  groupItems,
  parseQuantityInput,
  searchItems,
  selectableItems,
  sheetDateTimeText,
  sheetNumber,
  stepQuantity,
  submitOrder,
  type OrderFormValues,
} from './orderForm';

const item = (fields: Partial<InventoryItem> & { id: string }): InventoryItem =>
  ({
    category: 'Audio',
    subCategory: 'Consolas',
    brand: 'Yamaha',
    model: 'CL5',
    serialNumber: 'SN-1',
    quantity: 4,
    available: 3,
    reserved: 1,
    status: 'Disponible',
    ...fields,
  }) as InventoryItem;

const CONSOLE = item({ id: 'CV-1001' });
const IN_REPAIR = item({ id: 'CV-1002', status: 'Mantenimiento', available: 4 });
const BARE = { id: 'CV-1003', available: 2, status: 'available' } as unknown as InventoryItem;
const INVENTORY = [CONSOLE, IN_REPAIR, BARE];

const line = (itemId: string, quantityOut: number): OrderLine => ({
  itemId,
  brand: 'B',
  model: 'M',
  serialNumber: 'N/A',
  category: 'Audio',
  subCategory: 'Consolas',
  quantityOut,
});

describe('the equipment list', () => {
  it('lists only items with units on hand and one of the two exact status words', () => {
    const odd = [
      item({ id: 'CV-2001', available: 0 }),
      item({ id: 'CV-2002', status: 'disponible' }),
      { id: 'CV-2003', status: 'Disponible' } as unknown as InventoryItem,
      item({ id: 'CV-2004', available: '2' as unknown as number }),
    ];
    expect(selectableItems([...INVENTORY, ...odd]).map((i) => i.id)).toEqual(['CV-1001', 'CV-1003', 'CV-2004']);
  });

  it.each([
    ['sn-1', ['CV-1001']],
    ['  YAMAHA ', ['CV-1001']],
    ['consolas', ['CV-1001']],
    ['', ['CV-1001', 'CV-1003']],
    ['nada', []],
  ])('search %j finds %j, missing fields never match', (text, ids) => {
    expect(searchItems([CONSOLE, BARE], text).map((i) => i.id)).toEqual(ids);
  });

  it('groups by category then subcategory in the order of first appearance', () => {
    const groups = groupItems([
      item({ id: 'a', category: 'Luces', subCategory: 'Luces' }),
      item({ id: 'b', category: 'Audio', subCategory: '' }),
      item({ id: 'c', category: 'Luces', subCategory: 'Splitters' }),
      { id: 'd' } as unknown as InventoryItem,
      item({ id: 'e', category: 'Luces', subCategory: 'Luces' }),
    ]);
    expect(
      groups.map((g) => [g.key, g.count, g.subGroups.map((s) => [s.key, s.items.map((i) => i.id).join('')])]),
    ).toEqual([
      [
        'Luces',
        3,
        [
          ['Luces', 'ae'],
          ['Splitters', 'c'],
        ],
      ],
      ['Audio', 1, [['General / Sin Subcategoría', 'b']]],
      ['Sin Categoría', 1, [['General / Sin Subcategoría', 'd']]],
    ]);
  });
});

describe('quantity', () => {
  it.each([
    ['1', 1],
    ['99', 99],
    [' 7 ', 7],
    ['07', 7],
    ['0', null],
    ['100', null],
    ['150', null],
    ['', null],
    ['2.5', null],
    ['-3', null],
    ['abc', null],
  ])('typed %j gives %j', (text, expected) => {
    expect(parseQuantityInput(text)).toBe(expected);
  });

  it.each([
    [1, -1, 1],
    [2, -1, 1],
    [98, 1, 99],
    [99, 1, 99],
  ] as const)('step from %i by %i gives %i', (from, delta, to) => {
    expect(stepQuantity(from, delta)).toBe(to);
  });
});

describe('adding a line', () => {
  it.each([
    ['within stock', [], 'CV-1001', 3, { kind: 'added' }],
    ['above stock', [], 'CV-1001', 5, { kind: 'insufficientStock', available: 3 }],
    ['already listed', [line('CV-1001', 1)], 'CV-1001', 2, { kind: 'alreadySelected' }],
    [
      'above stock and already listed: stock first',
      [line('CV-1001', 1)],
      'CV-1001',
      4,
      { kind: 'insufficientStock', available: 3 },
    ],
    ['not selectable', [], 'CV-1002', 1, { kind: 'none' }],
    ['unknown id', [], 'CV-9999', 1, { kind: 'none' }],
    ['nothing selected', [], null, 1, { kind: 'none' }],
  ] as const)('%s', (_name, lines, selected, quantity, expected) => {
    expect(addLine(lines, INVENTORY, selected, quantity)).toMatchObject(expected);
  });

  it('copies the item into a line, with the fixed words for missing fields', () => {
    const first = addLine([], INVENTORY, 'CV-1001', 2);
    const both = first.kind === 'added' ? addLine(first.lines, INVENTORY, 'CV-1003', 1) : first;
    expect(both).toEqual({
      kind: 'added',
      lines: [
        {
          itemId: 'CV-1001',
          brand: 'Yamaha',
          model: 'CL5',
          serialNumber: 'SN-1',
          category: 'Audio',
          subCategory: 'Consolas',
          quantityOut: 2,
        },
        {
          itemId: 'CV-1003',
          brand: 'Sin marca',
          model: 'Sin modelo',
          serialNumber: 'N/A',
          category: 'General',
          subCategory: 'General',
          quantityOut: 1,
        },
      ],
    });
  });
});

const FILLED: OrderFormValues = {
  ...EMPTY_ORDER_FORM,
  clientId: 'CL-000123',
  clientName: 'Producciones Sol',
  eventName: 'Concierto',
  location: 'Estadio',
  dispatchDateTime: '2025-03-14T09:30',
  expectedReturnDate: '2025-03-17',
  responsible: 'Luis',
  receiverName: 'Marta',
  receiverId: '1234',
  receiverPhone: '5555',
  notes: 'Frágil',
  lines: [line('CV-1001', 3), line('CV-1003', 2)],
};
// The clock's last six digits give the number.
const NOW = new Date(1734312345678);

describe('confirmation', () => {
  it.each([
    ['client', { clientName: '' }],
    ['event', { eventName: '' }],
    ['receiver', { receiverName: '' }],
    ['lines', { lines: [] }],
  ])('refuses without %s', (_name, change) => {
    expect(submitOrder({ ...FILLED, ...change }, INVENTORY, NOW)).toEqual({ kind: 'missingFields' });
  });

  it('builds the order with its fields in stored order and hands over the line ids', () => {
    const result = submitOrder(FILLED, INVENTORY, NOW);
    expect(result.kind).toBe('confirmed');
    if (result.kind !== 'confirmed') return;
    expect(Object.keys(result.order)).toEqual([
      'id',
      'orderNumber',
      'clientId',
      'client',
      'clientName',
      'eventName',
      'location',
      'dispatchDate',
      'returnDate',
      'dispatchDateTime',
      'expectedReturnDate',
      'assignedTech',
      'dispatchedBy',
      'receivedBy',
      'items',
      'itemsCount',
      'notes',
      'status',
      'createdAt',
    ]);
    expect(result.order).toEqual({
      id: 'ORD-345678',
      orderNumber: 'ORD-345678',
      clientId: 'CL-000123',
      client: 'Producciones Sol',
      clientName: 'Producciones Sol',
      eventName: 'Concierto',
      location: 'Estadio',
      dispatchDate: '2025-03-14',
      returnDate: '2025-03-17',
      dispatchDateTime: '2025-03-14T09:30',
      expectedReturnDate: '2025-03-17',
      assignedTech: 'Luis',
      dispatchedBy: 'Luis',
      receivedBy: { name: 'Marta', idNumber: '1234', phone: '5555' },
      items: FILLED.lines,
      itemsCount: 2,
      notes: 'Frágil',
      status: 'Activa',
      createdAt: '2024-12-16T01:25:45.678Z',
    });
    expect(result.itemIds).toEqual(['CV-1001', 'CV-1003']);
  });

  it('fills the fallbacks: unknown client, no responsible, return on the dispatch day; blanks count as text', () => {
    const result = submitOrder(
      { ...FILLED, clientId: '', responsible: '', expectedReturnDate: '', eventName: '   ' },
      INVENTORY,
      NOW,
    );
    expect(result).toMatchObject({
      kind: 'confirmed',
      order: {
        clientId: 'unknown',
        assignedTech: 'No asignado',
        dispatchedBy: 'No asignado',
        returnDate: '2025-03-14',
        expectedReturnDate: '',
        eventName: '   ',
      },
    });
  });

  it('takes a cleared dispatch date-time as empty dates', () => {
    const result = submitOrder({ ...FILLED, dispatchDateTime: '', expectedReturnDate: '' }, INVENTORY, NOW);
    expect(result).toMatchObject({
      kind: 'confirmed',
      order: { dispatchDate: '', dispatchDateTime: '', returnDate: '' },
    });
  });

  it.each([
    ['still in stock', INVENTORY, null],
    ['fewer units now', [item({ id: 'CV-1001', available: 2 }), BARE], { itemId: 'CV-1001', available: 2 }],
    ['item gone', [CONSOLE], { itemId: 'CV-1003', available: 0 }],
    [
      'item now in repair',
      [item({ id: 'CV-1001', status: 'Mantenimiento' }), BARE],
      { itemId: 'CV-1001', available: 0 },
    ],
    [
      'item now rented out',
      [item({ id: 'CV-1001', available: 0, status: 'En Renta' }), BARE],
      { itemId: 'CV-1001', available: 0 },
    ],
  ])('checks the stock again: %s', (_name, inventory, shortfall) => {
    expect(findStockShortfall(FILLED.lines, inventory)).toEqual(shortfall);
    const result = submitOrder(FILLED, inventory, NOW);
    expect(result.kind).toBe(shortfall ? 'insufficientStock' : 'confirmed');
    if (shortfall) expect(result).toEqual({ kind: 'insufficientStock', ...shortfall });
  });
});

describe('dispatch sheet values', () => {
  it.each([
    ['ab', 0.5, 'N° AB-550'],
    ['ándres', 0, 'N° ÁND-100'],
    ['producciones', 0.999999, 'N° PRO-999'],
    ['😀ab', 0.25, 'N° 😀AB-325'],
    ['x', Number.NaN, 'N° X-100'],
  ])('client %j with draw %f gives %j', (name, draw, expected) => {
    expect(sheetNumber(name, () => draw)).toBe(expected);
  });

  it('draws each number afresh, always three digits', () => {
    const numbers = Array.from({ length: 200 }, () => sheetNumber('Sol'));
    for (const n of numbers) expect(n).toMatch(/^N° SOL-[1-9]\d{2}$/);
    expect(new Set(numbers).size).toBeGreaterThan(1);
  });

  it.each([
    ['', 'N/A'],
    ['pronto', 'pronto'],
    ['2025-02-30T10:00', '2025-02-30T10:00'],
    ['2025-03-14T09:30', new Date(2025, 2, 14, 9, 30).toLocaleString('es-GT')],
  ])('dispatch time %j prints as %j', (value, expected) => {
    expect(sheetDateTimeText(value, 'es-GT')).toBe(expected);
  });
});
