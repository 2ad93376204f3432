import {
  addPickedItem,
  duplicateOrder,
  editValuesOf,
  findOrder,
  heldUnits,
  holdsUnits,
  pickerItems,
  planArchive,
  planDelete,
  planEdit,
  planRestore,
  planReturn,
  removeLineAt,
  removeOrder,
  replaceOrder,
  trashEntryForOrder,
  type StockCall,
} from './orderActions';
import { insertOrderIfNew, itemIdsToReserveOnRestore, moveStockForOrder } from './stockMovement';
import { clockDigits, formatOrderNumber, type DispatchOrder, type OrderLine } from './orderRecords';

const item = (id: string, quantity: number) => ({
  id,
  brand: `Marca ${id}`,
  model: `Modelo ${id}`,
  quantity,
  available: quantity,
  reserved: 0,
  status: 'Disponible',
});

const line = (itemId: string, quantityOut: number): OrderLine => ({
  itemId,
  brand: 'b',
  model: 'm',
  serialNumber: 'N/A',
  category: 'Audio',
  subCategory: 'General',
  quantityOut,
});

const order = (id: string, lines: OrderLine[], status = 'Activa'): DispatchOrder =>
  ({
    id,
    orderNumber: id,
    eventName: `Evento ${id}`,
    status,
    items: lines,
    itemsCount: lines.length,
    dispatchDate: '2025-03-10',
    dispatchDateTime: '2025-03-10T08:00',
  }) as DispatchOrder;

// The main screen's side of the stock: the dispatch callback and the record bin's restore.
interface World {
  inventory: ReturnType<typeof item>[];
  orders: DispatchOrder[];
  bin: DispatchOrder[];
  refused: string[];
}

function dispatch(world: World, call: StockCall | null) {
  if (!call) return;
  world.inventory = moveStockForOrder(world.inventory, call.order, call.itemIds);
  world.orders = insertOrderIfNew(world.orders, call.order);
}

type Step =
  | ['create', string, OrderLine[]]
  | ['edit', string, (lines: OrderLine[]) => OrderLine[]]
  | ['return' | 'archive' | 'restore' | 'delete' | 'binRestore', string]
  | ['duplicate', string, string];

function run(world: World, step: Step) {
  const [action, id] = step;
  const current = findOrder(world.orders, id)!;
  switch (action) {
    case 'create': {
      const created = order(id, step[2] as OrderLine[]);
      world.orders = [created, ...world.orders];
      dispatch(world, { order: created, itemIds: created.items.map((l) => l.itemId) });
      break;
    }
    case 'edit': {
      const opened = editValuesOf(current);
      const values = { ...opened, items: (step[2] as (l: OrderLine[]) => OrderLine[])(opened.items) };
      const plan = planEdit(current, values, opened, world.inventory);
      if (plan.kind === 'short') world.refused.push(`edit ${id}`);
      else {
        world.orders = replaceOrder(world.orders, plan.next);
        plan.stock.forEach((call) => dispatch(world, call));
      }
      break;
    }
    case 'return': {
      const plan = planReturn(current);
      if (plan.kind === 'noIds') world.refused.push(`return ${id}`);
      else {
        world.orders = replaceOrder(world.orders, plan.next);
        dispatch(world, plan.stock);
      }
      break;
    }
    case 'archive': {
      const plan = planArchive(current);
      world.orders = replaceOrder(world.orders, plan.next);
      dispatch(world, plan.stock);
      break;
    }
    case 'restore': {
      const plan = planRestore(current, world.inventory);
      if (plan.kind === 'short') world.refused.push(`restore ${id}`);
      else {
        world.orders = replaceOrder(world.orders, plan.next);
        dispatch(world, plan.stock);
      }
      break;
    }
    case 'duplicate':
      world.orders = [{ ...duplicateOrder(current, world.orders, 'Copia'), id: step[2] as string }, ...world.orders];
      break;
    case 'delete':
      world.bin.push(current);
      dispatch(world, planDelete(current));
      world.orders = removeOrder(world.orders, id);
      break;
    case 'binRestore': {
      const back = world.bin.find((o) => o.id === id)!;
      world.orders = [back, ...world.orders];
      const ids = itemIdsToReserveOnRestore(back);
      if (ids.length > 0) world.inventory = moveStockForOrder(world.inventory, back, ids);
      break;
    }
  }
}

function expectStockInvariant(world: World) {
  for (const it of world.inventory) {
    const held = world.orders.filter((o) => holdsUnits(o)).reduce((sum, o) => sum + (heldUnits(o).get(it.id) ?? 0), 0);
    expect({ id: it.id, total: it.available + held, reserved: it.reserved }).toEqual({
      id: it.id,
      total: it.quantity,
      reserved: held,
    });
    expect(it.available).toBeGreaterThanOrEqual(0);
    expect(it.available).toBeLessThanOrEqual(it.quantity);
  }
}

const raise = (index: number, by: number) => (lines: OrderLine[]) =>
  lines.map((l, i) => (i === index ? { ...l, quantityOut: l.quantityOut + by } : l));

describe('stock invariants over action sequences', () => {
  it.each<[string, Step[], string[]]>([
    ['create', [['create', 'O1', [line('A', 3), line('B', 2)]]], []],
    [
      'edit up then down',
      [
        ['create', 'O1', [line('A', 3)]],
        ['edit', 'O1', raise(0, 1)],
        ['edit', 'O1', raise(0, -3)],
      ],
      [],
    ],
    [
      'edit up beyond stock is refused',
      [
        ['create', 'O1', [line('A', 3)]],
        ['edit', 'O1', raise(0, 3)],
      ],
      ['edit O1'],
    ],
    [
      'add a line and remove one in an edit',
      [
        ['create', 'O1', [line('A', 1), line('B', 2)]],
        ['edit', 'O1', (l) => [...removeLineAt(l, 0), line('C', 1)]],
      ],
      [],
    ],
    [
      'remove every line, then return',
      [
        ['create', 'O1', [line('A', 2)]],
        ['edit', 'O1', () => []],
        ['return', 'O1'],
      ],
      ['return O1'],
    ],
    [
      'return twice gives back once',
      [
        ['create', 'O1', [line('A', 2)]],
        ['create', 'O2', [line('A', 2)]],
        ['return', 'O1'],
        ['return', 'O1'],
        ['archive', 'O1'],
        ['delete', 'O1'],
      ],
      [],
    ],
    [
      'archive then restore',
      [
        ['create', 'O1', [line('A', 2), line('B', 5)]],
        ['archive', 'O1'],
        ['restore', 'O1'],
        ['restore', 'O1'],
      ],
      [],
    ],
    [
      'restore refused when units went elsewhere',
      [
        ['create', 'O1', [line('A', 4)]],
        ['archive', 'O1'],
        ['create', 'O2', [line('A', 3)]],
        ['restore', 'O1'],
      ],
      ['restore O1'],
    ],
    [
      'duplicate holds nothing; its archive and restore move once',
      [
        ['create', 'O1', [line('A', 2)]],
        ['duplicate', 'O1', 'O2'],
        ['archive', 'O2'],
        ['restore', 'O2'],
        ['return', 'O2'],
      ],
      [],
    ],
    [
      'edit of a draft moves nothing',
      [
        ['create', 'O1', [line('A', 1)]],
        ['duplicate', 'O1', 'O2'],
        ['edit', 'O2', raise(0, 1)],
      ],
      [],
    ],
    [
      'delete an active order, restore it from the bin, return it',
      [
        ['create', 'O1', [line('A', 2), line('B', 1)]],
        ['delete', 'O1'],
        ['binRestore', 'O1'],
        ['return', 'O1'],
      ],
      [],
    ],
    [
      'delete an archived order moves nothing',
      [
        ['create', 'O1', [line('A', 2)]],
        ['archive', 'O1'],
        ['delete', 'O1'],
        ['binRestore', 'O1'],
      ],
      [],
    ],
  ])('%s', (_name, steps, refused) => {
    const world: World = { inventory: [item('A', 4), item('B', 5), item('C', 1)], orders: [], bin: [], refused: [] };
    for (const step of steps) {
      run(world, step);
      expectStockInvariant(world);
    }
    expect(world.refused).toEqual(refused);
  });

  it('an edit down gives back only the difference through an order with the same id', () => {
    const current = order('O1', [line('A', 3), line('B', 1)]);
    const opened = editValuesOf(current);
    const plan = planEdit(current, { ...opened, items: [line('A', 1)] }, opened, []);
    expect(
      plan.kind === 'done' && plan.stock.map((c) => [c.order.id, c.order.status, c.itemIds, c.order.items]),
    ).toEqual([
      [
        'O1',
        'archived',
        ['A', 'B'],
        [
          { itemId: 'A', quantityOut: 2 },
          { itemId: 'B', quantityOut: 1 },
        ],
      ],
    ]);
  });
});

describe('order actions', () => {
  it('return archives with today and reports an order without item ids', () => {
    const now = new Date(2025, 2, 11, 23, 59);
    const plan = planReturn(order('O1', [line('A', 1)]), now);
    expect(plan.kind === 'done' && [plan.next.status, plan.next.returnDate]).toEqual(['archived', '2025-03-11']);
    expect(planReturn(order('O2', [])).kind).toBe('noIds');
    // A draft is archived without a stock call.
    const draft = planReturn(order('O3', [line('A', 1)], 'draft'));
    expect(draft.kind === 'done' && draft.stock).toBeNull();
  });

  it('duplicate is a dated draft with a free number and copied lines', () => {
    const now = new Date(2025, 5, 1, 9, 5, 0, 100);
    const start = clockDigits(now.getTime());
    const source = order(formatOrderNumber(start), [line('A', 2)]);
    const copy = duplicateOrder(source, [source, { orderNumber: formatOrderNumber(start + 1) }], 'Copia', now);
    expect(copy).toMatchObject({
      id: formatOrderNumber(start + 2),
      orderNumber: formatOrderNumber(start + 2),
      status: 'draft',
      eventName: `Evento ${source.id} (Copia)`,
      dispatchDate: '2025-06-01',
      dispatchDateTime: '2025-06-01T09:05',
    });
    expect(copy.items).toEqual(source.items);
    expect(copy.items[0]).not.toBe(source.items[0]);
  });

  it('an edit keeps stored texts for emptied fields and sets the date from a changed date-time', () => {
    const current = { ...order('O1', [line('A', 1)]), location: 'Teatro', clientName: 'Sol', client: 'Sol' };
    const opened = editValuesOf(current);
    const plan = planEdit(
      current,
      { ...opened, location: '', dispatchDateTime: '2025-03-12T10:00', items: [] },
      opened,
      [],
    );
    expect(plan.kind === 'done' && plan.next).toMatchObject({
      location: 'Teatro',
      dispatchDate: '2025-03-12',
      dispatchDateTime: '2025-03-12T10:00',
      items: [],
      itemsCount: 0,
    });
  });

  it('the picker raises a line already naming the item, adds a new one, and refuses beyond stock', () => {
    const speaker = { ...item('A', 5), available: 3 };
    const raised = addPickedItem([{ ...line('A', 1), itemId: '', equipmentId: 'A' }], speaker, 2);
    expect(raised.kind === 'raised' && raised.lines.map((l) => l.quantityOut)).toEqual([3]);
    const added = addPickedItem([], { id: 'B', available: 1 }, 1);
    expect(added.kind === 'added' && added.line).toEqual({
      itemId: 'B',
      equipmentId: 'B',
      brand: 'Sin marca',
      model: 'Sin modelo',
      serialNumber: 'N/A',
      category: 'General',
      subCategory: 'General',
      quantityOut: 1,
    });
    expect(addPickedItem([], speaker, 4)).toEqual({ kind: 'short', available: 3 });
  });

  it('the picker searches brand and model of any status, at most 20, never failing on odd fields', () => {
    const many = Array.from({ length: 25 }, (_, i) => ({ id: `I${i}`, brand: 'Shure', model: `SM${i}` }));
    expect(pickerItems(many, '')).toHaveLength(20);
    expect(pickerItems([...many, { id: 'X', brand: 7, model: null }], ' sm24 ').map((i) => i.id)).toEqual(['I24']);
    expect(pickerItems([{ id: 'X', brand: 7 }], '7')).toHaveLength(1);
  });

  it('the trash entry keeps the whole order with its number, event and client', () => {
    const o = { ...order('ORD-000007', []), orderNumber: '', client: 'Luna' } as DispatchOrder;
    expect(trashEntryForOrder(o, new Date(1700000000000))).toEqual({
      id: 'trash_1700000000000_ORD-000007',
      type: 'order',
      data: o,
      deletedAt: new Date(1700000000000).toISOString(),
      originalId: 'ORD-000007',
      metadata: { orderNumber: 'ORD-000007', eventName: 'Evento ORD-000007', clientName: 'Luna' },
    });
  });
});
