import {
  countOrders,
  EMPTY_ORDER_FILTERS,
  nextSort,
  orderMatchesFilters,
  sortOrders,
  splitOrderTabs,
  type OrderFilterState,
  type OrderSort,
} from './orderFilters';

const filters = (over: Partial<OrderFilterState>): OrderFilterState => ({ ...EMPTY_ORDER_FILTERS, ...over });

const ORDERS = [
  {
    id: 'ORD-000001',
    eventName: 'Boda Pérez',
    clientName: 'Sol S.A.',
    status: 'Activa',
    dispatchDate: '2025-03-10',
    itemsCount: 2,
  },
  {
    id: 'ORD-000002',
    orderNumber: 'ORD-000002',
    eventName: 'Feria',
    client: 'Luna',
    status: 'Activo',
    dispatchDateTime: '2025-03-12T09:00',
    itemsCount: '3',
  },
  {
    id: 'ORD-000003',
    eventName: 'Gala',
    clientName: 'sol eventos',
    status: 'archived',
    dispatchDate: '2025-02-01',
    itemsCount: 1,
  },
  { id: 'ORD-000004', eventName: 'Copia', status: 'draft', itemsCount: 4 },
  { id: 'ORD-000005', eventName: 42, clientName: { name: 'x' }, status: 'active', dispatchDate: '2025-04-01' },
  { id: 'ORD-000006', eventName: 'Borrada', status: 'Eliminada', dispatchDate: '2025-03-11' },
];

const shownIds = (f: OrderFilterState) => ORDERS.filter((o) => orderMatchesFilters(o, f)).map((o) => o.id.slice(-1));

describe('order filters', () => {
  it.each([
    ['empty filters show all', {}, '123456'],
    ['search in event name, lower-cased and trimmed', { searchQuery: '  GALA ' }, '3'],
    ['search in client when clientName is missing', { searchQuery: 'luna' }, '2'],
    ['search in the number', { searchQuery: 'ord-000004' }, '4'],
    ['search reads a numeric event name as text', { searchQuery: '42' }, '5'],
    ['status Activa takes every active spelling', { filterStatus: 'Activa' }, '125'],
    ['status draft takes drafts', { filterStatus: 'draft' }, '4'],
    ['status deleted takes the Spanish word', { filterStatus: 'deleted' }, '6'],
    ['client filter is not trimmed', { filterClient: 'eventos ' }, ''],
    ['client filter matches either field', { filterClient: 'SOL' }, '13'],
    ['a start hides earlier and undated orders', { dateRange: { start: '2025-03-11', end: '' } }, '256'],
    ['an end alone keeps undated orders', { dateRange: { start: '', end: '2025-03-10' } }, '134'],
    ['both bounds', { dateRange: { start: '2025-03-10', end: '2025-03-11' } }, '16'],
  ] as const)('%s', (_name, over, expected) => {
    expect(shownIds(filters(over as Partial<OrderFilterState>)).join('')).toBe(expected);
  });

  it('splits shown orders into tabs in collection order, dropping deleted ones', () => {
    const tabs = splitOrderTabs(ORDERS, EMPTY_ORDER_FILTERS);
    expect(tabs.active.map((o) => o.id.slice(-1)).join('')).toBe('1245');
    expect(tabs.archived.map((o) => o.id.slice(-1)).join('')).toBe('3');
    // "Activa" on the archived tab shows nothing.
    expect(splitOrderTabs(ORDERS, filters({ filterStatus: 'Activa' })).archived).toEqual([]);
  });

  it('counts the whole collection: drafts are listed but not counted as active', () => {
    expect(countOrders(ORDERS)).toEqual({ total: 6, active: 3, archived: 1, totalEquipment: 10 });
  });
});

describe('order sorting', () => {
  const rows = [
    { id: 'a', clientName: 'beta', itemsCount: 3 },
    { id: 'b', itemsCount: 10 },
    { id: 'c', clientName: 'Alfa', itemsCount: null },
    { id: 'd', clientName: 'alfa', itemsCount: 2 },
    { id: 'e', clientName: 'Zeta' },
  ];
  const order = (sort: OrderSort) =>
    sortOrders(rows, sort)
      .map((r) => r.id)
      .join('');

  it.each([
    ['no key keeps the collection order', { key: null, direction: 'asc' }, 'abcde'],
    ['client ascending, lower-cased, ties stable, missing last', { key: 'clientName', direction: 'asc' }, 'cdaeb'],
    ['client descending keeps missing last', { key: 'clientName', direction: 'desc' }, 'eacdb'],
    ['numbers by value, null and absent last', { key: 'itemsCount', direction: 'asc' }, 'dabce'],
    ['numbers descending', { key: 'itemsCount', direction: 'desc' }, 'badce'],
  ] as const)('%s', (_name, sort, expected) => {
    expect(order(sort as OrderSort)).toBe(expected);
  });

  it('never fails on mixed kinds from imports', () => {
    const mixed = [{ status: 3 }, { status: 'Activa' }, { status: { x: 1 } }, { status: true }];
    expect(() => sortOrders(mixed, { key: 'status', direction: 'asc' })).not.toThrow();
  });

  it('a click on the same heading turns the direction; another heading starts ascending', () => {
    const first = nextSort({ key: null, direction: 'asc' }, 'eventName');
    expect(first).toEqual({ key: 'eventName', direction: 'asc' });
    expect(nextSort(first, 'eventName')).toEqual({ key: 'eventName', direction: 'desc' });
    expect(nextSort({ key: 'eventName', direction: 'desc' }, 'status')).toEqual({ key: 'status', direction: 'asc' });
  });
});
