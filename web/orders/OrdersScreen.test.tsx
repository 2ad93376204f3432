import { useState } from 'react';
import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { LanguageProvider } from '../i18n/LanguageContext';
import { AppConfigProvider } from '../services/AppConfigContext';
import { SimpleToastProvider } from '../services/SimpleToast';
import { TrashProvider } from '../services/TrashContext';
import { PDFConfigProvider } from '../services/PDFConfigContext';
import { LS_KEYS } from '../data/storageKeys';
import { OrdersView, OPEN_ORDER_MODAL_EVENT, CLOSE_ORDER_MODAL_EVENT } from './OrdersScreen';
import { insertOrderIfNew, moveStockForOrder } from './stockMovement';
import type { DispatchOrder } from './orderRecords';
import { dayKey } from './orderCalendar';
import { downloadBlob } from '../common/download';

vi.mock('../common/download', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../common/download')>()),
  downloadBlob: vi.fn(async () => ({ ok: true })),
}));
import type { InventoryItem } from '../inventory/inventoryRecords';

const item = (id: string, quantity: number, available: number) =>
  ({
    id,
    brand: `Marca ${id}`,
    model: 'M',
    category: 'Audio',
    subCategory: 'Consolas',
    quantity,
    available,
    reserved: quantity - available,
    status: 'Disponible',
  }) as unknown as InventoryItem;

const order = (id: string, over: Partial<DispatchOrder> = {}): DispatchOrder =>
  ({
    id,
    orderNumber: id,
    eventName: `Evento ${id}`,
    clientName: 'Sol',
    client: 'Sol',
    status: 'Activa',
    dispatchDate: '2025-03-10',
    dispatchDateTime: '2025-03-10T08:00',
    items: [
      {
        itemId: 'A',
        brand: 'Marca A',
        model: 'M',
        serialNumber: 'N/A',
        category: 'Audio',
        subCategory: 'General',
        quantityOut: 2,
      },
    ],
    itemsCount: 1,
    createdAt: '2025-03-01T12:00:00.000Z',
    ...over,
  }) as DispatchOrder;

function setup(initialOrders: DispatchOrder[], initialInventory: InventoryItem[] = [item('A', 4, 2)]) {
  const latest = { orders: initialOrders, inventory: initialInventory };
  const dispatched: Array<[string, string, string[]]> = [];
  function Harness() {
    const [orders, setOrders] = useState(initialOrders);
    const [inventory, setInventory] = useState(initialInventory);
    latest.orders = orders;
    latest.inventory = inventory;
    const onConfirmDispatch = (o: DispatchOrder, ids: string[]) => {
      dispatched.push([o.id, o.status, ids]);
      setInventory((list) => moveStockForOrder(list, o, ids));
      setOrders((list) => insertOrderIfNew(list, o));
    };
    return (
      <OrdersView
        inventory={inventory}
        onConfirmDispatch={onConfirmDispatch}
        orders={orders}
        setOrders={setOrders}
        clients={[]}
        onNavigateToClients={() => undefined}
      />
    );
  }
  render(
    <LanguageProvider>
      <AppConfigProvider>
        <TrashProvider>
          <PDFConfigProvider>
            <SimpleToastProvider>
              <Harness />
            </SimpleToastProvider>
          </PDFConfigProvider>
        </TrashProvider>
      </AppConfigProvider>
    </LanguageProvider>,
  );
  return { latest, dispatched, user: userEvent.setup() };
}

// jsdom's Blob has no arrayBuffer(); FileReader reads it.
const readBytes = (blob: Blob) =>
  new Promise<Uint8Array>((resolve) => {
    const reader = new FileReader();
    reader.onload = () => resolve(new Uint8Array(reader.result as ArrayBuffer));
    reader.readAsArrayBuffer(blob);
  });

const card = (text: string) => screen.getAllByTestId('order-card').find((c) => c.textContent?.includes(text))!;
const notice = () => screen.getByTestId('pdf-notification');

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
});
afterEach(() => {
  vi.restoreAllMocks();
  vi.mocked(downloadBlob).mockClear();
});

describe('orders screen', () => {
  it('draws thousands of orders a slice at a time, more as the end of the list comes into view', () => {
    const observers: Array<(entries: Array<{ isIntersecting: boolean }>) => void> = [];
    vi.stubGlobal(
      'IntersectionObserver',
      class {
        constructor(callback: (entries: Array<{ isIntersecting: boolean }>) => void) {
          observers.push(callback);
        }
        observe() {}
        disconnect() {}
      },
    );
    try {
      const many = Array.from({ length: 3000 }, (_, i) => order(`ORD-${String(i).padStart(6, '0')}`));
      setup(many);
      expect(screen.getAllByTestId('order-card')).toHaveLength(25);
      act(() => observers.at(-1)!([{ isIntersecting: true }]));
      expect(screen.getAllByTestId('order-card')).toHaveLength(50);
      expect(screen.getByTestId('orders-more')).toBeInTheDocument();
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('saves, applies and deletes filters, stored under savedFilters', async () => {
    const { user } = setup([order('ORD-000001'), order('ORD-000002', { eventName: 'Boda', status: 'archived' })]);
    await user.type(screen.getByPlaceholderText('Buscar por evento, cliente, ID...'), 'evento');
    await user.click(screen.getByRole('button', { name: 'Filtros guardados' }));
    await user.click(screen.getByRole('button', { name: '+ Guardar filtros actuales' }));
    await user.type(screen.getByPlaceholderText('Nombre del filtro...'), '   {Enter}');
    expect(await screen.findByText('⚠️ Ingresa un nombre para el filtro')).toBeInTheDocument();
    await user.type(screen.getByPlaceholderText('Nombre del filtro...'), ' Eventos {Enter}');
    expect(await screen.findByText('✅ Filtro guardado: "Eventos"')).toBeInTheDocument();
    const stored = JSON.parse(localStorage.getItem('savedFilters')!);
    expect(stored).toMatchObject([
      { name: 'Eventos', filters: { searchQuery: 'evento', filterStatus: 'all', filterClient: '' } },
    ]);

    await user.clear(screen.getByPlaceholderText('Buscar por evento, cliente, ID...'));
    await user.click(screen.getByRole('button', { name: 'Filtros guardados' }));
    await user.click(screen.getByRole('button', { name: 'Eventos' }));
    expect(screen.getByPlaceholderText('Buscar por evento, cliente, ID...')).toHaveValue('evento');
    expect(screen.getByText('Filtro aplicado: Eventos')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Filtros guardados' }));
    expect(screen.getByRole('button', { name: 'Eventos ✓' })).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Eliminar: Eventos' }));
    expect(screen.queryByText('Filtro aplicado: Eventos')).toBeNull();
    expect(JSON.parse(localStorage.getItem('savedFilters')!)).toEqual([]);
  });

  it('a saved date range shows its indicator and hides later orders', async () => {
    localStorage.setItem(
      'savedFilters',
      JSON.stringify([
        { id: 'filter_1', name: 'Hasta marzo', filters: { dateRange: { start: '', end: '2025-03-10' } } },
      ]),
    );
    const { user } = setup([
      order('ORD-000001'),
      order('ORD-000002', { dispatchDate: '2025-03-11', eventName: 'Tarde' }),
    ]);
    expect(screen.getAllByTestId('order-card')).toHaveLength(2);
    await user.click(screen.getByRole('button', { name: 'Filtros guardados' }));
    await user.click(screen.getByRole('button', { name: 'Hasta marzo' }));
    expect(screen.getByTestId('date-indicator')).toHaveTextContent(/^Filtro de fecha: Hasta: 2025-03-10$/);
    expect(screen.getAllByTestId('order-card')).toHaveLength(1);
  });

  it('exports the shown list of the current tab, and no file for an empty tab', async () => {
    const { user } = setup([
      order('ORD-000001', { location: 'Teatro' }),
      order('ORD-000002', { eventName: 'Concierto "A"', status: 'archived', itemsCount: 3, totalWeightKg: 7 }),
    ]);
    await user.click(screen.getByRole('tab', { name: 'Historial (1)' }));
    await user.click(screen.getByRole('button', { name: 'Exportar a CSV' }));
    expect(downloadBlob).toHaveBeenCalledTimes(1);
    const [blob, name] = vi.mocked(downloadBlob).mock.calls[0];
    expect(name).toMatch(/^ordenes_\d{4}-\d{2}-\d{2}\.csv$/);
    expect(blob.type).toBe('text/csv;charset=utf-8');
    const bytes = await readBytes(blob);
    expect(Array.from(bytes.subarray(0, 3))).toEqual([0xef, 0xbb, 0xbf]);
    const text = new TextDecoder().decode(bytes.subarray(3));
    expect(text.split('\n')).toEqual([
      'ID,Evento,Cliente,Ubicación,Fecha Salida,Estado,Equipos,Peso (kg)',
      expect.stringMatching(/^ORD-000002,"Concierto ""A""","Sol","","10\/03\/2025, 08:00\sa\.\sm\.",archived,3,7$/),
    ]);
    expect(await screen.findByText('✅ 1 órdenes exportadas a CSV')).toBeInTheDocument();

    await user.type(screen.getByPlaceholderText('Filtrar por cliente...'), 'nadie');
    await user.click(screen.getByRole('button', { name: 'Exportar a CSV' }));
    expect(downloadBlob).toHaveBeenCalledTimes(1);
    expect(await screen.findByText('⚠️ No hay órdenes para exportar')).toBeInTheDocument();
  });

  it('a delivery note for an order without lines gives the no-equipment notice and no document', async () => {
    const { user } = setup([order('ORD-000001', { items: [], itemsCount: 0 })]);
    await user.click(within(card('ORD-000001')).getByRole('button', { name: 'Generar PDF' }));
    expect(notice()).toHaveTextContent(/^⚠️ Sin equipos✕Esta orden no tiene equipos asociados\.Cerrar$/);
    expect(notice()).toHaveAttribute('role', 'alert');
    expect(localStorage.getItem(LS_KEYS.pdfs)).toBeNull();
  });

  it('with the archive full, offers the delivery note it made for download and stores nothing of it', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { user } = setup([order('ORD-000001')]);
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key: string, value: string) {
      if (key.startsWith('pdf_') || key === LS_KEYS.pdfs) throw new DOMException('full', 'QuotaExceededError');
      setItem.call(this, key, value);
    });
    await user.click(within(card('ORD-000001')).getByRole('button', { name: 'Generar PDF' }));
    await waitFor(() => expect(notice()).toHaveTextContent('Almacenamiento de PDFs lleno'), { timeout: 10_000 });
    expect(notice()).toHaveTextContent('Descárgalo ahora');
    expect(notice()).toHaveTextContent(/orden_ORD-000001_\d{4}-\d{2}-\d{2}\.pdf/);
    expect(Object.keys(localStorage).filter((k) => k.startsWith('pdf_') || k === LS_KEYS.pdfs)).toEqual([]);
    await user.click(within(notice()).getByRole('button', { name: 'Descargar' }));
    await waitFor(() => expect(downloadBlob).toHaveBeenCalledTimes(1));
    const [blob, name] = vi.mocked(downloadBlob).mock.calls[0];
    expect(name).toMatch(/^orden_ORD-000001_/);
    expect(new TextDecoder().decode((await readBytes(blob)).subarray(0, 5))).toBe('%PDF-');
  }, 20_000);

  it('says a saved filter the full storage refused was not saved, and keeps it for the session', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { user } = setup([order('ORD-000001')]);
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key: string, value: string) {
      if (key === 'savedFilters') throw new DOMException('full', 'QuotaExceededError');
      setItem.call(this, key, value);
    });
    await user.click(screen.getByRole('button', { name: 'Filtros guardados' }));
    await user.click(screen.getByRole('button', { name: '+ Guardar filtros actuales' }));
    await user.type(screen.getByPlaceholderText('Nombre del filtro...'), 'Eventos{Enter}');
    expect(await screen.findByText(/^❌ No se pudo guardar el filtro.*: "Eventos"$/)).toBeInTheDocument();
    expect(screen.queryByText(/Filtro guardado/)).toBeNull();
    expect(localStorage.getItem('savedFilters')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Filtros guardados' }));
    expect(screen.getByRole('button', { name: 'Eventos' })).toBeInTheDocument();
  });

  it('shows the stored dispatch time on the card and in the table, and a day alone without one', async () => {
    const { user } = setup([
      order('ORD-000001', {
        dispatchDate: '2026-03-05',
        dispatchDateTime: '2026-03-05T08:15',
        returnDate: '2026-03-07',
      }),
      order('ORD-000002', { dispatchDate: '2026-03-06', dispatchDateTime: undefined }),
    ]);
    // es-GT writes "08:15 a. m.", with a no-break space before the day period.
    const timed = /^05\/03\/2026, 08:15\sa\.\sm\.$/;
    const first = within(card('ORD-000001'));
    expect(first.getByText(timed)).toBeInTheDocument();
    expect(within(card('ORD-000002')).getByText('06/03/2026')).toBeInTheDocument();
    await user.click(first.getByRole('button', { name: 'Expandir' }));
    expect(first.getAllByText(timed)).toHaveLength(2);
    expect(first.getByText('07/03/2026')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Vista de tabla' }));
    const [row1, row2] = screen.getAllByTestId('order-row');
    expect(within(row1).getByText(timed).closest('td')).toHaveAttribute('title', expect.stringMatching(timed));
    expect(within(row2).getByText('06/03/2026')).toBeInTheDocument();
  });

  it('shows imported records with odd fields in cards, table and preview without failing', async () => {
    const odd = {
      id: 7,
      eventName: 42,
      clientName: { name: 'x' },
      status: 3,
      items: 'none',
      itemsCount: {},
      receivedBy: 'Ana',
      dispatchDate: ['2025'],
      notes: null,
    } as unknown as DispatchOrder;
    const { user } = setup([odd]);
    expect(screen.getByTestId('order-card')).toHaveTextContent('42');
    await user.click(screen.getByRole('button', { name: 'Expandir' }));
    await user.click(screen.getByRole('button', { name: 'Vista de tabla' }));
    expect(screen.getByTestId('order-row')).toHaveTextContent('42');
    await user.click(screen.getByRole('button', { name: 'Cliente' }));
    await user.click(screen.getByRole('button', { name: 'Vista previa / PDF' }));
    expect(screen.getByTestId('order-preview')).toHaveTextContent('No hay equipos en esta orden');
  });

  it('opens and closes its modal on the tour events', () => {
    setup([]);
    act(() => void window.dispatchEvent(new Event(OPEN_ORDER_MODAL_EVENT)));
    expect(screen.getByTestId('order-modal')).toBeInTheDocument();
    act(() => void window.dispatchEvent(new Event(CLOSE_ORDER_MODAL_EVENT)));
    expect(screen.queryByTestId('order-modal')).toBeNull();
  });

  it('duplicates into a draft at the top without moving stock, then opens the order modal', async () => {
    const { user, latest, dispatched } = setup([order('ORD-000001')]);
    await user.click(within(card('ORD-000001')).getByRole('button', { name: 'Duplicar' }));
    await user.click(screen.getByRole('button', { name: 'Sí, Duplicar' }));
    expect(latest.orders).toHaveLength(2);
    expect(latest.orders[0]).toMatchObject({ status: 'draft', eventName: 'Evento ORD-000001 (Copia)' });
    expect(latest.orders[0].id).not.toBe('ORD-000001');
    expect(dispatched).toEqual([]);
    expect(screen.getByTestId('order-modal')).toBeInTheDocument();
    // Listed as active, not counted as active.
    expect(screen.getByRole('tab', { name: 'Activas (2)' })).toBeInTheDocument();
    expect(within(screen.getByTestId('orders-counters')).getByText('Activas').nextSibling).toHaveTextContent('1');
  });

  it('deletes into the record bin, giving the units back once', async () => {
    const { user, latest, dispatched } = setup([order('ORD-000001')]);
    await user.click(within(card('ORD-000001')).getByRole('button', { name: 'Eliminar' }));
    await user.click(screen.getByRole('button', { name: '¿Eliminar esta orden?' }));
    expect(latest.orders).toEqual([]);
    expect(dispatched).toEqual([['ORD-000001', 'deleted', ['A']]]);
    expect(latest.inventory[0]).toMatchObject({ available: 4, reserved: 0 });
    const bin = JSON.parse(localStorage.getItem(LS_KEYS.trash)!).items;
    expect(bin).toMatchObject([{ type: 'order', originalId: 'ORD-000001', data: { id: 'ORD-000001' } }]);
    expect(notice()).toHaveTextContent('Orden Enviada a Papelera');
  });

  it('keeps the order when the record bin cannot store it', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { user, latest, dispatched } = setup([order('ORD-000001')]);
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key: string, value: string) {
      if (key === LS_KEYS.trash) throw new DOMException('full', 'QuotaExceededError');
      setItem.call(this, key, value);
    });
    await user.click(within(card('ORD-000001')).getByRole('button', { name: 'Eliminar' }));
    await user.click(screen.getByRole('button', { name: '¿Eliminar esta orden?' }));
    expect(latest.orders).toHaveLength(1);
    expect(dispatched).toEqual([]);
    expect(notice()).toHaveAttribute('role', 'alert');
    expect(notice()).toHaveTextContent(
      'No se pudo mover la orden a la papelera (almacenamiento lleno); la orden se conserva: ORD-000001',
    );
  });

  it('refuses to restore an archived order whose units are no longer available', async () => {
    const { user, latest, dispatched } = setup([order('ORD-000001', { status: 'archived' })], [item('A', 4, 1)]);
    await user.click(screen.getByRole('tab', { name: 'Historial (1)' }));
    await user.click(within(card('ORD-000001')).getByRole('button', { name: 'Restaurar' }));
    expect(notice()).toHaveTextContent('No hay suficiente stock. Solo hay 1 unidades disponibles.');
    expect(latest.orders[0].status).toBe('archived');
    expect(dispatched).toEqual([]);
  });

  it('an edit that raises a line takes only the difference through the dispatch callback', async () => {
    const { user, latest, dispatched } = setup([order('ORD-000001')], [item('A', 4, 2)]);
    await user.click(within(card('ORD-000001')).getByRole('button', { name: 'Editar' }));
    const dialog = screen.getByTestId('order-edit-dialog');
    await user.click(within(dialog).getByRole('button', { name: '+ Agregar a la orden' }));
    const picker = screen.getByTestId('equipment-picker');
    await user.click(picker.querySelector('[data-item-id="A"]')!);
    await user.click(within(picker).getByRole('button', { name: '+ Agregar a la orden' }));
    expect(screen.queryByTestId('equipment-picker')).toBeNull();
    expect(within(dialog).getByText(/Cant\.: 3/)).toBeInTheDocument();
    await user.click(within(dialog).getByRole('button', { name: 'Guardar Cambios' }));
    expect(dispatched).toEqual([['ORD-000001', 'Activa', ['A']]]);
    expect(latest.inventory[0]).toMatchObject({ available: 1, reserved: 3 });
    expect(latest.orders).toHaveLength(1);
    expect(latest.orders[0].items[0].quantityOut).toBe(3);
  });
});

describe('order preview, history and calendar', () => {
  it('preview shows the stored status word and leaves out an empty weight and receiver', async () => {
    const { user } = setup([order('ORD-000001', { status: 'Activo' as never, totalWeightKg: 0 })]);
    await user.click(within(card('ORD-000001')).getByRole('button', { name: 'Vista previa / PDF' }));
    const preview = screen.getByTestId('order-preview');
    expect(within(preview).getByTestId('order-status-pill')).toHaveTextContent(/^Activo$/);
    expect(within(preview).queryByText(/ kg$/)).toBeNull();
    expect(within(preview).queryByTestId('preview-receiver')).toBeNull();
  });

  it('history without entries shows the creation time; a non-list history counts as none', async () => {
    const { user } = setup([order('ORD-000001', { changeHistory: 'roto' as never })]);
    await user.click(within(card('ORD-000001')).getByRole('button', { name: 'Historial' }));
    const history = screen.getByTestId('order-history');
    expect(history).toHaveTextContent('No hay cambios registrados');
    expect(history).toHaveTextContent('01/03/2025');
  });

  it('calendar marks at most three dots, counts events and closes only on the backdrop', async () => {
    // Two days of the current month, so the calendar opens on them.
    const now = new Date();
    const key = (d: number) => dayKey(new Date(now.getFullYear(), now.getMonth(), d));
    const day = key(now.getDate());
    const other = key(now.getDate() === 1 ? 2 : 1);
    const five = ['1', '2', '3', '4', '5'].map((n) => order(`ORD-00000${n}`, { dispatchDate: day }));
    const { user } = setup([...five, order('ORD-000009', { dispatchDate: other, status: 'draft' })]);
    await user.click(screen.getByRole('button', { name: 'Calendario' }));
    const calendar = screen.getByTestId('events-calendar');
    const tile = calendar.querySelector(`[data-day="${day}"]`)!;
    expect(tile.querySelectorAll('[data-testid="day-dot"]')).toHaveLength(3);
    expect(within(calendar).getByTestId('calendar-count')).toHaveTextContent('5 eventos');
    expect(within(calendar).getAllByTestId('calendar-order')).toHaveLength(5);
    await user.click(calendar.querySelector(`[data-day="${other}"]`) as HTMLElement);
    expect(within(calendar).getByTestId('calendar-count')).toHaveTextContent('1 evento');
    expect(within(calendar).getByTestId('calendar-order')).toHaveTextContent('Activas');

    await user.click(within(calendar).getByText('Calendario de Eventos'));
    expect(screen.getByTestId('events-calendar')).toBeInTheDocument();
    fireEvent.click(calendar);
    expect(screen.queryByTestId('events-calendar')).toBeNull();
  });
});
