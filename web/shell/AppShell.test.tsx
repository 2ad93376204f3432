import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';
import { clearStore, getAllRecords, replaceStoreRecords } from '../data/db';
import { AppProviders } from './App';
import { NAVIGATE_EVENT } from './AppShell';
import type { DashboardViewProps } from '../reports/Dashboard';
import type { OrdersViewProps } from '../orders/OrdersScreen';
import type { TrashViewProps } from '../settings/TrashScreen';
import type { QuoteGeneratorProps } from '../quotes/QuoteEditor';
import type { QuotesViewProps } from '../quotes/QuoteBoard';
import type { InventoryManagerProps } from '../inventory/InventoryManager';

// Views that report the props the main screen gives them.
const seen = vi.hoisted(() => ({
  dashboard: null as DashboardViewProps | null,
  orders: null as OrdersViewProps | null,
  trash: null as TrashViewProps | null,
  editor: null as QuoteGeneratorProps | null,
  board: null as QuotesViewProps | null,
  inventory: null as InventoryManagerProps | null,
}));

vi.mock('../reports/Dashboard', () => ({
  default: (props: DashboardViewProps) => {
    seen.dashboard = props;
    return <div data-testid="view-dashboard" />;
  },
}));
vi.mock('../orders/OrdersScreen', () => ({
  default: (props: OrdersViewProps) => {
    seen.orders = props;
    return <div data-testid="view-reports" />;
  },
}));
vi.mock('../settings/TrashScreen', () => ({
  default: (props: TrashViewProps) => {
    seen.trash = props;
    return <div data-testid="view-trash" />;
  },
}));
vi.mock('../quotes/QuoteEditor', () => ({
  default: (props: QuoteGeneratorProps) => {
    seen.editor = props;
    return <div data-testid="view-quotes">{props.initialData ? 'editing' : 'new'}</div>;
  },
}));
vi.mock('../inventory/InventoryManager', () => ({
  default: (props: InventoryManagerProps) => {
    seen.inventory = props;
    return <div data-testid="view-inventory" />;
  },
}));
vi.mock('../quotes/QuoteBoard', () => ({
  default: (props: QuotesViewProps) => {
    seen.board = props;
    return <div data-testid="view-quotesList" />;
  },
}));

const ITEM = {
  id: 'CV-0001',
  brand: 'Shure',
  model: 'SM58',
  quantity: 4,
  available: 4,
  reserved: 0,
  status: 'Disponible',
};
const CLIENT = { id: 'CL-000001', name: 'Ana' };
const ORDER = {
  id: 'ORD-000001',
  orderNumber: 'ORD-000001',
  status: 'Activa',
  items: [{ itemId: 'CV-0001', quantityOut: 3 }],
};

async function startMainScreen(stores: { inventory?: object[]; clients?: object[]; orders?: object[] } = {}) {
  for (const name of ['inventory', 'clients', 'orders', 'quotes'] as const) await clearStore(name);
  if (stores.inventory) await replaceStoreRecords('inventory', stores.inventory);
  if (stores.clients) await replaceStoreRecords('clients', stores.clients);
  if (stores.orders) await replaceStoreRecords('orders', stores.orders);
  localStorage.setItem(LS_KEYS.welcomeCompleted, 'true');
  render(<AppProviders />);
  await screen.findByTestId('view-dashboard');
  // Collections are read after the migration; wait until the seeded ones have arrived.
  await waitFor(() => {
    expect(seen.dashboard?.inventory).toHaveLength(stores.inventory?.length ?? 0);
    expect(seen.dashboard?.clients).toHaveLength(stores.clients?.length ?? 0);
    expect(seen.dashboard?.orders).toHaveLength(stores.orders?.length ?? 0);
  });
}

const navigate = (detail: unknown) => act(() => void window.dispatchEvent(new CustomEvent(NAVIGATE_EVENT, { detail })));
const openView = async (elementId: string, testId: string) => {
  fireEvent.click(document.getElementById(elementId)!);
  return screen.findByTestId(testId);
};

beforeEach(() => {
  for (const key of Object.keys(seen) as Array<keyof typeof seen>) seen[key] = null;
});
afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('view table', () => {
  it('loads a view on first use behind the loading view', async () => {
    await startMainScreen();
    fireEvent.click(document.getElementById('tour-quick-calculator')!);
    expect(screen.getByText('Cargando...')).toBeInTheDocument();
    expect(await screen.findByTestId('view-calculators')).toBeInTheDocument();
    expect(screen.queryByText('Cargando...')).not.toBeInTheDocument();
  });

  it.each([
    ['an unknown id', { tab: 'no-such-view' }],
    ['an inherited name', { tab: 'constructor' }],
  ])('shows the dashboard for %s, with no entry highlighted', async (_case, detail) => {
    await startMainScreen();
    await openView('tour-trash', 'view-trash');
    navigate(detail);
    expect(await screen.findByTestId('view-dashboard')).toBeInTheDocument();
    expect(document.querySelector('[aria-current="page"]')).toBeNull();
  });

  it.each([
    ['no detail', undefined],
    ['no tab', {}],
    ['an empty tab', { tab: '' }],
    ['a tab that is not text', { tab: 3 }],
  ])('ignores a navigation request with %s', async (_case, detail) => {
    await startMainScreen();
    await openView('tour-trash', 'view-trash');
    navigate(detail);
    expect(screen.getByTestId('view-trash')).toBeInTheDocument();
    expect(document.getElementById('tour-trash')).toHaveAttribute('aria-current', 'page');
  });

  it.each([
    ['the sidebar', () => fireEvent.click(document.getElementById('tour-trash')!)],
    ['the guided tour', () => navigate({ tab: 'trash' })],
    ['the dashboard', () => act(() => seen.dashboard!.onNavigateTo('trash'))],
  ])('opens a view chosen through %s at its top, not where the view before was left', async (_case, choose) => {
    await startMainScreen();
    const main = screen.getByTestId('main-area');
    main.scrollTop = 900;
    await choose();
    await screen.findByTestId('view-trash');
    expect(main.scrollTop).toBe(0);
  });

  it('follows a navigation request of the guided tour', async () => {
    await startMainScreen();
    navigate({ tab: 'reports' });
    expect(await screen.findByTestId('view-reports')).toBeInTheDocument();
    expect(document.getElementById('tour-orders')).toHaveAttribute('aria-current', 'page');
  });

  it('hands the dashboard its navigation, and the quote board and editor the editing callbacks', async () => {
    await startMainScreen();
    act(() => seen.dashboard!.onNavigateTo('quotesList'));
    await screen.findByTestId('view-quotesList');
    act(() => seen.board!.onEditQuote({ id: 'Q-1' }));
    expect(await screen.findByTestId('view-quotes')).toHaveTextContent('editing');
    expect(seen.editor!.initialData).toEqual({ id: 'Q-1' });
    act(() => seen.editor!.onCancelEdit());
    await screen.findByTestId('view-quotesList');
    // Choosing a quote and then the sidebar's new-quote entry opens an empty editor.
    act(() => seen.board!.onEditQuote({ id: 'Q-2' }));
    await screen.findByTestId('view-quotes');
    await openView('tour-quotes-list', 'view-quotesList');
    fireEvent.click(document.getElementById('tour-quotes')!);
    expect(await screen.findByTestId('view-quotes')).toHaveTextContent('new');
  });
});

describe('collections', () => {
  it('moves stock and inserts the order through the dispatch callback, then stores both', async () => {
    await startMainScreen({ inventory: [ITEM] });
    await openView('tour-orders', 'view-reports');
    act(() => seen.orders!.onConfirmDispatch(ORDER as never, ['CV-0001']));
    await waitFor(() => expect(seen.orders!.orders.map((o) => o.id)).toEqual(['ORD-000001']));
    expect(seen.orders!.inventory[0]).toMatchObject({ available: 1, reserved: 3, status: 'Disponible' });
    await waitFor(async () => {
      expect(await getAllRecords('orders')).toHaveLength(1);
      expect(await getAllRecords('inventory')).toEqual([expect.objectContaining({ available: 1, reserved: 3 })]);
    });
  });

  it('hands the inventory view the stored orders, whose line item ids a new item must not take', async () => {
    await startMainScreen({ inventory: [ITEM], orders: [ORDER] });
    await openView('tour-inventory', 'view-inventory');
    expect(seen.inventory!.orders).toEqual([ORDER]);
  });

  it('refuses to restore a record whose id is taken, and puts a free one in front', async () => {
    await startMainScreen({ clients: [CLIENT] });
    await openView('tour-trash', 'view-trash');
    let results: boolean[] = [];
    act(() => {
      results = [
        seen.trash!.onRestoreClient({ ...CLIENT, name: 'Otra Ana' } as never),
        seen.trash!.onRestoreClient({ id: 'CL-000002', name: 'Luis' } as never),
        // The same record twice in one action: the second would be a duplicate.
        seen.trash!.onRestoreClient({ id: 'CL-000002', name: 'Luis' } as never),
        seen.trash!.onRestoreClient({ name: 'Sin id' } as never),
      ];
    });
    expect(results).toEqual([false, true, false, false]);
    await openView('tour-dashboard', 'view-dashboard');
    expect(seen.dashboard!.clients).toEqual([{ id: 'CL-000002', name: 'Luis' }, CLIENT]);
  });

  it.each([
    ['an order that held its units takes them out again', 'Activa', { available: 1, reserved: 3 }],
    ['an archived order moves nothing', 'archived', { available: 4, reserved: 0 }],
  ])('restoring %s', async (_case, status, stock) => {
    await startMainScreen({ inventory: [ITEM] });
    await openView('tour-trash', 'view-trash');
    let restored = false;
    act(() => {
      restored = seen.trash!.onRestoreOrder({ ...ORDER, status } as never);
    });
    expect(restored).toBe(true);
    await openView('tour-dashboard', 'view-dashboard');
    expect(seen.dashboard!.orders.map((o) => o.id)).toEqual(['ORD-000001']);
    expect(seen.dashboard!.inventory[0]).toMatchObject(stock);
  });

  it.each([
    ['an item', 'inventory', 'onRestoreInventory', ITEM],
    ['a client', 'clients', 'onRestoreClient', CLIENT],
    ['an order', 'orders', 'onRestoreOrder', ORDER],
    ['an order that would move stock', 'inventory', 'onRestoreOrder', ORDER],
  ] as const)('refuses to restore %s when the %s could not be read', async (_case, store, callback, record) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const getAll = IDBObjectStore.prototype.getAll;
    vi.spyOn(IDBObjectStore.prototype, 'getAll').mockImplementation(function (this: IDBObjectStore, ...args) {
      if (this.name === store) throw new DOMException('read failed', 'UnknownError');
      return getAll.apply(this, args);
    });
    await startMainScreen();
    await waitFor(() => expect(error).toHaveBeenCalledWith(`Error cargando ${store}:`, expect.any(DOMException)));
    await openView('tour-trash', 'view-trash');
    let restored = true;
    act(() => {
      restored = seen.trash![callback](record as never);
    });
    expect(restored).toBe(false);
    await openView('tour-dashboard', 'view-dashboard');
    expect([seen.dashboard!.inventory, seen.dashboard!.clients, seen.dashboard!.orders]).toEqual([[], [], []]);
  });

  it('refuses to restore an item whose id is taken, leaving stock and list as they are', async () => {
    await startMainScreen({ inventory: [ITEM] });
    await openView('tour-trash', 'view-trash');
    let restored = true;
    act(() => {
      restored = seen.trash!.onRestoreInventory({ ...ITEM, available: 0 } as never);
    });
    expect(restored).toBe(false);
    await openView('tour-dashboard', 'view-dashboard');
    expect(seen.dashboard!.inventory).toEqual([ITEM]);
  });
});
