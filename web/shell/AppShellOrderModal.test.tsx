import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';
import { clearStore, getAllRecords, replaceStoreRecords } from '../data/db';
import { AppProviders } from './App';
import { NAVIGATE_EVENT } from './AppShell';
import type { OrderModalProps } from '../orders/OrderModal';
import type { DashboardViewProps } from '../reports/Dashboard';
import { allocateOrderNumber } from '../orders/orderRecords';

// The main screen's own order modal, seen through the props it is given.
const seen = vi.hoisted(() => ({
  modal: null as OrderModalProps | null,
  dashboard: null as DashboardViewProps | null,
}));

vi.mock('../orders/OrderModal', () => ({
  OrderModal: (props: OrderModalProps) => {
    seen.modal = props;
    return props.isOpen ? <div data-testid="order-modal" /> : null;
  },
}));
vi.mock('../reports/Dashboard', () => ({
  default: (props: DashboardViewProps) => {
    seen.dashboard = props;
    return <div data-testid="view-dashboard" />;
  },
}));
vi.mock('../orders/orderRecords', async (importOriginal) => {
  const actual = await importOriginal<typeof import('../orders/orderRecords')>();
  return { ...actual, allocateOrderNumber: vi.fn(actual.allocateOrderNumber) };
});
vi.mock('../orders/OrdersScreen', () => ({ default: () => <div data-testid="view-reports" /> }));

const ITEM = {
  id: 'CV-0001',
  brand: 'Shure',
  model: 'SM58',
  quantity: 4,
  available: 4,
  reserved: 0,
  status: 'Disponible',
};
const STORED = { id: 'ORD-000041', orderNumber: 'ORD-000042', status: 'archived', items: [] };
const NEW_ORDER = {
  id: 'ORD-000041',
  orderNumber: 'ORD-000041',
  status: 'Activa',
  items: [{ itemId: 'CV-0001', quantityOut: 3 }],
};

async function startMainScreen() {
  for (const name of ['inventory', 'clients', 'orders', 'quotes'] as const) await clearStore(name);
  await replaceStoreRecords('inventory', [ITEM]);
  await replaceStoreRecords('orders', [STORED]);
  localStorage.setItem(LS_KEYS.welcomeCompleted, 'true');
  render(<AppProviders />);
  await screen.findByTestId('view-dashboard');
  await waitFor(() => expect(seen.dashboard?.orders).toHaveLength(1));
}

const pressModN = () => fireEvent.keyDown(window, { key: 'n', ctrlKey: true });

beforeEach(() => {
  seen.modal = null;
  seen.dashboard = null;
});
afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe("the main screen's order modal", () => {
  it('opens on Mod+N only on the orders view, and closes on navigating to the clients', async () => {
    await startMainScreen();
    pressModN();
    expect(screen.queryByTestId('order-modal')).toBeNull();
    act(() => void window.dispatchEvent(new CustomEvent(NAVIGATE_EVENT, { detail: { tab: 'reports' } })));
    await screen.findByTestId('view-reports');
    pressModN();
    expect(screen.getByTestId('order-modal')).toBeInTheDocument();
    act(() => seen.modal!.onNavigateToClients!());
    expect(screen.queryByTestId('order-modal')).toBeNull();
  });

  it('gives a confirmed order the first free number before reserving its units', async () => {
    await startMainScreen();
    expect(seen.modal!.inventory).toEqual([ITEM]);
    act(() => seen.modal!.onConfirmDispatch(NEW_ORDER as never, ['CV-0001']));
    await waitFor(() =>
      expect(seen.dashboard!.orders.map((o) => [o.id, o.orderNumber])).toEqual([
        ['ORD-000043', 'ORD-000043'],
        ['ORD-000041', 'ORD-000042'],
      ]),
    );
    expect(seen.dashboard!.inventory[0]).toMatchObject({ available: 1, reserved: 3 });
    await waitFor(async () => expect(await getAllRecords('orders')).toHaveLength(2));
  });

  it('with every number taken moves nothing, refuses the order and shows an error', async () => {
    await startMainScreen();
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const full = new Error('No quedan números de orden libres');
    vi.mocked(allocateOrderNumber).mockImplementationOnce(() => {
      throw full;
    });
    let accepted: boolean | void = true;
    act(() => {
      accepted = seen.modal!.onConfirmDispatch(NEW_ORDER as never, ['CV-0001']);
    });
    expect(accepted).toBe(false);
    expect(error).toHaveBeenCalledWith('Error al asignar número de orden:', full);
    expect(screen.getByRole('status')).toHaveTextContent('❌');
    expect(screen.getByRole('status')).toHaveAttribute('data-toast-type', 'error');
    expect(seen.dashboard!.orders).toEqual([STORED]);
    expect(seen.dashboard!.inventory).toEqual([ITEM]);
  });
});
