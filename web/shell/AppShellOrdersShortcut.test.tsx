import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';
import { clearStore, replaceStoreRecords } from '../data/db';
import { AppProviders } from './App';
import { CLOSE_ORDER_MODAL_EVENT } from '../orders/OrdersScreen';

const ORDER = {
  id: 'ORD-000001',
  orderNumber: 'ORD-000001',
  eventName: 'Gala',
  status: 'Activa',
  dispatchDate: '2025-03-10',
  items: [],
  itemsCount: 0,
};

afterEach(() => localStorage.clear());

describe('new order shortcut on the main screen', () => {
  it('Ctrl+N on the orders screen opens exactly one order modal, the screen’s own', async () => {
    for (const name of ['inventory', 'clients', 'orders', 'quotes'] as const) await clearStore(name);
    await replaceStoreRecords('orders', [ORDER]);
    localStorage.setItem(LS_KEYS.welcomeCompleted, 'true');
    localStorage.setItem(LS_KEYS.onboardingCompleted, 'true');
    localStorage.setItem(LS_KEYS.tourCompleted, 'true');
    const view = render(<AppProviders />);
    await waitFor(() => expect(view.container.querySelector('#tour-orders')).not.toBeNull());
    fireEvent.click(view.container.querySelector('#tour-orders')!);
    await screen.findByText('Órdenes de Salida', undefined, { timeout: 5000 });
    await waitFor(() => expect(screen.getAllByTestId('order-card')).toHaveLength(1));
    fireEvent.keyDown(window, { key: 'n', ctrlKey: true });
    expect(screen.getAllByTestId('order-modal')).toHaveLength(1);
    // Closing it leaves none behind: it was this screen's own.
    act(() => void window.dispatchEvent(new Event(CLOSE_ORDER_MODAL_EVENT)));
    expect(screen.queryAllByTestId('order-modal')).toHaveLength(0);
  }, 30_000);
});
