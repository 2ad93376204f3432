import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Client } from '../clients/clientRecords';
import { OrderModal, type OrderModalProps } from './OrderModal';

const item = (fields: Partial<InventoryItem> & { id: string }): InventoryItem =>
  ({ serialNumber: 'N/A', quantity: 4, available: 3, reserved: 0, status: 'Disponible', ...fields }) as InventoryItem;

const CONSOLE = item({
  id: 'CV-1001',
  category: 'Audio',
  subCategory: 'Consolas',
  brand: 'Yamaha',
  model: 'CL5',
  serialNumber: 'SN-CL5-01',
});
const CABLE = item({
  id: 'CV-1002',
  category: 'Energía',
  subCategory: 'Cableado de Audio',
  brand: 'Proel',
  model: 'XLR 10m',
  quantity: 20,
  available: 20,
});
const REPAIR = item({
  id: 'CV-1003',
  category: 'Audio',
  subCategory: 'Altavoces / PA',
  brand: 'JBL',
  model: 'VRX',
  available: 4,
  status: 'Mantenimiento',
});
const OUT_STAGEBOX = item({
  id: 'CV-1004',
  category: 'Audio',
  subCategory: 'Stagebox & Snakes Digitales',
  brand: 'Yamaha',
  model: 'Rio',
  available: 2,
  status: 'En Renta',
});
const INVENTORY = [CONSOLE, CABLE, REPAIR, OUT_STAGEBOX];
const CLIENTS = [
  { id: 'CL-000001', name: 'Producciones Sol', company: 'Sol S.A.' },
  { id: 'CL-000002', name: 'ab' },
] as Client[];

const STOCK_3 = '⚠️ No hay suficiente stock. Solo hay 3 unidades disponibles.';
const ALREADY = 'Este equipo ya está en la lista de despacho.';
const MISSING = 'Por favor completa los datos obligatorios (Cliente, Evento, Al menos 1 Equipo y Receptor).';

function renderModal(overrides: Partial<OrderModalProps> = {}) {
  const props: OrderModalProps = {
    isOpen: true,
    onClose: vi.fn(),
    onConfirmDispatch: vi.fn(),
    inventory: INVENTORY,
    clients: CLIENTS,
    ...overrides,
  };
  const view = (p: OrderModalProps) => (
    <LanguageProvider>
      <OrderModal {...p} />
    </LanguageProvider>
  );
  const utils = render(view(props));
  return {
    props,
    rerender: (changes: Partial<OrderModalProps>) => {
      Object.assign(props, changes);
      utils.rerender(view(props));
    },
    unmount: utils.unmount,
  };
}

const pick = (id: string) => fireEvent.click(document.querySelector(`[data-item-id="${id}"]`)!);
const typeQuantity = (text: string) =>
  fireEvent.change(screen.getByTestId('order-quantity'), { target: { value: text } });
const addButton = () => screen.getByRole('button', { name: '+ Agregar a la orden' });
const message = () => screen.queryByTestId('order-message')?.textContent ?? null;
const lineRows = () => screen.queryAllByTestId('order-line');
const field = (label: string | RegExp) => screen.getByLabelText(label) as HTMLInputElement;
const confirm = () => fireEvent.click(document.getElementById('tour-order-submit')!);

function fillForm({ client = 'CL-000001', quantity = '2' } = {}) {
  fireEvent.change(field('Cliente / Productora *'), { target: { value: client } });
  fireEvent.change(field('Nombre del Evento *'), { target: { value: 'Festival' } });
  fireEvent.change(field('Nombre Completo *'), { target: { value: 'Marta Ruiz' } });
  pick('CV-1001');
  typeQuantity(quantity);
  fireEvent.click(addButton());
}

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('equipment lines', () => {
  it('lists only selectable items, grouped, with the count in the heading', () => {
    renderModal();
    expect(screen.getByText('2. Selección de Equipo (Disponibles: 2)')).toBeInTheDocument();
    const listed = screen.getAllByTestId('order-equipment-item').map((b) => b.getAttribute('data-item-id'));
    expect(listed).toEqual(['CV-1001', 'CV-1002']);
    expect(screen.getAllByTestId('order-equipment-item')[0]).toHaveTextContent('Yamaha CL5(S/N: SN-CL5-01)3 / 4');
  });

  it.each([
    ['1', null, '1'],
    ['3', null, '3'],
    ['5', STOCK_3, null],
  ])(
    'adding %s units of an item with 3 on hand: message %j, line quantity %j',
    (quantity, expectedMessage, lineQty) => {
      renderModal();
      pick('CV-1001');
      typeQuantity(quantity);
      fireEvent.click(addButton());
      expect(message()).toBe(expectedMessage);
      if (lineQty === null) {
        expect(screen.getByText('No hay equipos agregados a la orden.')).toBeInTheDocument();
        return;
      }
      expect(lineRows()).toHaveLength(1);
      expect(
        within(lineRows()[0])
          .getAllByRole('cell')
          .map((c) => c.textContent),
      ).toEqual(['Audio', 'Consolas', 'Yamaha CL5', 'SN-CL5-01', lineQty, '']);
      // The selection is cleared and the quantity goes back to 1.
      expect(addButton()).toBeDisabled();
      expect(screen.getByText('Haz clic en un equipo de la lista para seleccionarlo.')).toBeInTheDocument();
      pick('CV-1001');
      expect(screen.getByTestId('order-quantity')).toHaveValue('1');
    },
  );

  it('refuses the same item twice and removes a line by its item', () => {
    renderModal();
    pick('CV-1001');
    fireEvent.click(addButton());
    pick('CV-1001');
    typeQuantity('2');
    fireEvent.click(addButton());
    expect(message()).toBe(ALREADY);
    expect(lineRows()).toHaveLength(1);
    fireEvent.click(within(lineRows()[0]).getByRole('button'));
    expect(lineRows()).toHaveLength(0);
  });

  it('keeps the quantity field a whole number from 1 to 99', () => {
    renderModal();
    pick('CV-1002');
    const input = screen.getByTestId('order-quantity');
    const minus = screen.getByRole('button', { name: '-1' });
    const plus = screen.getByRole('button', { name: '+1' });
    expect(minus).toBeDisabled();
    for (const [typed, shown] of [
      ['15', '15'],
      ['150', '15'],
      ['', '15'],
      ['abc', '15'],
      ['0', '15'],
      ['99', '99'],
    ]) {
      typeQuantity(typed);
      expect(input).toHaveValue(shown);
    }
    expect(plus).toBeDisabled();
    fireEvent.click(minus);
    expect(input).toHaveValue('98');
  });

  it('searches by serial number and says when nothing matches', () => {
    renderModal();
    const search = screen.getByRole('searchbox');
    fireEvent.change(search, { target: { value: 'sn-cl5' } });
    expect(screen.getAllByTestId('order-equipment-item')).toHaveLength(1);
    fireEvent.change(search, { target: { value: 'zzz' } });
    expect(screen.queryAllByTestId('order-equipment-item')).toHaveLength(0);
    expect(screen.getByText('No se encontraron coincidencias con el término de búsqueda.')).toBeInTheDocument();
  });

  it('offers accessories; the add button picks the first selectable candidate or is disabled', () => {
    renderModal();
    pick('CV-1001');
    fireEvent.click(addButton());
    const rows = screen.getAllByTestId('order-suggestion');
    expect(rows.map((r) => within(r).getByText(/^(Cables XLR|Stagebox)/).textContent)).toEqual([
      'Cables XLR',
      'Stagebox / Snakes Digitales',
    ]);
    expect(within(rows[0]).getByText('Proel XLR 10m')).toBeInTheDocument();
    expect(within(rows[1]).getByRole('button', { name: '+ Agregar' })).toBeDisabled();
    fireEvent.click(within(rows[0]).getByRole('button', { name: '+ Agregar' }));
    expect(document.querySelector('[data-item-id="CV-1002"]')).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByTestId('order-quantity')).toHaveValue('1');
    fireEvent.click(addButton());
    expect(screen.getAllByTestId('order-suggestion')).toHaveLength(1);
  });
});

describe('a large inventory', () => {
  it('draws only the rows in view, and finds any item by search', () => {
    const many = Array.from({ length: 5000 }, (_, i) =>
      item({ id: `CV-${10_000 + i}`, category: 'Audio', subCategory: 'Consolas', brand: 'Yamaha', model: `M${i}` }),
    );
    renderModal({ inventory: many });
    expect(screen.getByText(/Disponibles: 5000/)).toBeInTheDocument();
    const drawn = screen.getAllByTestId('order-equipment-item').length;
    expect(drawn).toBeGreaterThan(0);
    expect(drawn).toBeLessThan(40);
    fireEvent.change(screen.getByRole('searchbox'), { target: { value: 'm4999' } });
    expect(screen.getAllByTestId('order-equipment-item').map((b) => b.getAttribute('data-item-id'))).toEqual([
      'CV-14999',
    ]);
  });
});

describe('clients', () => {
  it.each([
    ['with its own navigation', true],
    ['closing instead', false],
  ])('without clients shows the notices and the link, %s', (_name, withNavigation) => {
    const onNavigateToClients = vi.fn();
    const { props } = renderModal({
      clients: undefined,
      onNavigateToClients: withNavigation ? onNavigateToClients : undefined,
    });
    expect(screen.getByRole('option', { name: '⚠️ No hay clientes registrados' })).toBeDisabled();
    fireEvent.click(screen.getByRole('button', { name: 'Ir a Clientes' }));
    expect(onNavigateToClients).toHaveBeenCalledTimes(withNavigation ? 1 : 0);
    expect(props.onClose).toHaveBeenCalledTimes(withNavigation ? 0 : 1);
  });

  it('names each client with its company', () => {
    renderModal();
    expect(screen.getAllByRole('option').map((o) => o.textContent)).toEqual([
      '-- Seleccionar Cliente --',
      'Producciones Sol (Sol S.A.)',
      'ab',
    ]);
    expect(screen.getByText('✓ 2 clientes disponibles')).toBeInTheDocument();
  });
});

describe('confirmation', () => {
  it.each([
    ['client', () => fireEvent.change(field('Cliente / Productora *'), { target: { value: '' } })],
    ['event', () => fireEvent.change(field('Nombre del Evento *'), { target: { value: '' } })],
    ['receiver', () => fireEvent.change(field('Nombre Completo *'), { target: { value: '' } })],
    ['lines', () => fireEvent.click(within(lineRows()[0]).getByRole('button'))],
  ])('without %s makes no call and shows the message', (_name, clear) => {
    const { props } = renderModal();
    fillForm();
    clear();
    confirm();
    expect(props.onConfirmDispatch).not.toHaveBeenCalled();
    expect(message()).toBe(MISSING);
    expect(screen.queryByTestId('dispatch-sheet')).toBeNull();
  });

  it('hands over one order with its ids, then shows the sheet until closed and opens empty again', () => {
    vi.useFakeTimers({ now: new Date(2025, 5, 2, 8, 15) });
    const { props, rerender } = renderModal();
    fillForm();
    fireEvent.change(field('Responsable de Despacho (Opcional)'), { target: { value: 'Luis' } });
    pick('CV-1002');
    typeQuantity('10');
    fireEvent.click(addButton());
    confirm();

    expect(props.onConfirmDispatch).toHaveBeenCalledTimes(1);
    const [order, ids] = vi.mocked(props.onConfirmDispatch).mock.calls[0];
    expect(ids).toEqual(['CV-1001', 'CV-1002']);
    expect(order).toMatchObject({
      clientId: 'CL-000001',
      clientName: 'Producciones Sol',
      dispatchDateTime: '2025-06-02T08:15',
      dispatchDate: '2025-06-02',
      expectedReturnDate: '2025-06-05',
      returnDate: '2025-06-05',
      assignedTech: 'Luis',
      itemsCount: 2,
      status: 'Activa',
    });
    expect(order.items.map((l) => [l.itemId, l.quantityOut])).toEqual([
      ['CV-1001', 2],
      ['CV-1002', 10],
    ]);
    expect(order.id).toMatch(/^ORD-\d{6}$/);
    expect(screen.getByText('Documento de Salida Generado')).toBeInTheDocument();
    expect(screen.getByTestId('dispatch-sheet')).toHaveTextContent('Producciones Sol — Festival');

    // Closing ends the sheet; the next opening shows the emptied form.
    fireEvent.click(within(screen.getByTestId('dispatch-sheet')).getByRole('button', { name: 'Cerrar' }));
    expect(props.onClose).toHaveBeenCalledTimes(1);
    rerender({ isOpen: false });
    rerender({ isOpen: true });
    expect(screen.queryByTestId('dispatch-sheet')).toBeNull();
    expect(field('Nombre del Evento *')).toHaveValue('');
    expect(field('Cliente / Productora *')).toHaveValue('');
    expect(lineRows()).toHaveLength(0);
  });

  it('keeps the form and shows no sheet when the order is refused', () => {
    const { props } = renderModal({ onConfirmDispatch: vi.fn(() => false) });
    fillForm();
    confirm();
    expect(props.onConfirmDispatch).toHaveBeenCalledTimes(1);
    expect(screen.queryByTestId('dispatch-sheet')).toBeNull();
    expect(field('Nombre del Evento *')).toHaveValue('Festival');
    expect(lineRows()).toHaveLength(1);
  });

  it('checks the stock again: units taken since the line was added block the order', () => {
    const { props, rerender } = renderModal();
    fillForm({ quantity: '3' });
    rerender({ inventory: [{ ...CONSOLE, available: 1 }, CABLE] });
    confirm();
    expect(props.onConfirmDispatch).not.toHaveBeenCalled();
    expect(message()).toBe('⚠️ No hay suficiente stock. Solo hay 1 unidades disponibles.');
    rerender({ inventory: [CABLE] });
    confirm();
    expect(message()).toBe('⚠️ No hay suficiente stock. Solo hay 0 unidades disponibles.');
    expect(props.onConfirmDispatch).not.toHaveBeenCalled();
  });

  it('keeps the entries across a cancel and takes the new current time on reopening', () => {
    vi.useFakeTimers({ now: new Date(2025, 0, 10, 9, 0) });
    const { props, rerender } = renderModal();
    fireEvent.change(field('Nombre del Evento *'), { target: { value: 'Boda' } });
    fireEvent.change(field('Fecha Estimada de Retorno'), { target: { value: '2025-01-20' } });
    expect(field(/Fecha y Hora de Salida/)).toHaveValue('2025-01-10T09:00');
    fireEvent.click(screen.getByRole('button', { name: 'Cancelar' }));
    expect(props.onClose).toHaveBeenCalledTimes(1);
    rerender({ isOpen: false });
    expect(screen.queryByTestId('order-modal')).toBeNull();
    act(() => void vi.advanceTimersByTime(65 * 60 * 1000));
    rerender({ isOpen: true });
    expect(field('Nombre del Evento *')).toHaveValue('Boda');
    expect(field('Fecha Estimada de Retorno')).toHaveValue('2025-01-20');
    expect(field(/Fecha y Hora de Salida/)).toHaveValue('2025-01-10T10:05');
  });
});

describe('timers', () => {
  it('gives each message its own 4 s, cancelling the previous one, and clears everything on unmount', () => {
    vi.useFakeTimers();
    const { unmount } = renderModal();
    confirm();
    expect(message()).toBe(MISSING);
    act(() => void vi.advanceTimersByTime(3000));
    pick('CV-1001');
    typeQuantity('9');
    fireEvent.click(addButton());
    expect(message()).toBe(STOCK_3);
    act(() => void vi.advanceTimersByTime(1500)); // the first message's 4 s are over
    expect(message()).toBe(STOCK_3);
    act(() => void vi.advanceTimersByTime(2500));
    expect(message()).toBeNull();
    confirm();
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('runs the one-second clock only while the modal is open', () => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date(2025, 0, 10, 10, 0, 0));
    const { rerender } = renderModal({ isOpen: false });
    expect(vi.getTimerCount()).toBe(0);
    rerender({ isOpen: true });
    expect(vi.getTimerCount()).toBe(1);
    const shown = screen.getByTestId('order-clock').textContent;
    act(() => void vi.advanceTimersByTime(2000));
    expect(screen.getByTestId('order-clock').textContent).not.toBe(shown);
    rerender({ isOpen: false });
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('dispatch sheet', () => {
  it('keeps its number through clock ticks and prints, and draws afresh for the next order', () => {
    vi.useFakeTimers();
    const print = vi.spyOn(window, 'print').mockImplementation(() => {});
    const random = vi.spyOn(Math, 'random').mockReturnValueOnce(0.1).mockReturnValueOnce(0.7);
    const { rerender } = renderModal();
    fillForm({ client: 'CL-000002' });
    confirm();
    const number = () => screen.getByTestId('sheet-number').textContent;
    expect(number()).toBe('N° AB-190');
    const printButton = screen.getByRole('button', { name: 'Imprimir / Guardar como PDF' });
    fireEvent.click(printButton);
    act(() => void vi.advanceTimersByTime(5000));
    fireEvent.click(printButton);
    expect(print).toHaveBeenCalledTimes(2);
    expect(number()).toBe('N° AB-190');
    expect(random).toHaveBeenCalledTimes(1);

    rerender({ isOpen: false });
    rerender({ isOpen: true, inventory: [{ ...CONSOLE, available: 1 }, CABLE] });
    fillForm({ client: 'CL-000001', quantity: '1' });
    confirm();
    expect(number()).toBe('N° PRO-730');
  });

  it.each([
    [
      'everything entered',
      { responsible: 'Luis', receiverId: '2456', returnDate: '2025-07-01', notes: 'Frágil', location: 'Teatro' },
      [
        'Despachado Por: Luis',
        'Receptor: Marta Ruiz (DPI: 2456)',
        'Fecha Retorno Est.: 2025-07-01',
        'Ubicación: Teatro',
      ],
      true,
    ],
    [
      'the optional fields left empty',
      { responsible: '', receiverId: '', returnDate: '', notes: '', location: '' },
      [
        'Despachado Por: No especificado',
        'Receptor: Marta Ruiz (DPI: N/A)',
        'Fecha Retorno Est.: Por coordinar',
        'Ubicación: N/A',
      ],
      false,
    ],
  ])('shows %s', (_name, entries, texts, hasNotes) => {
    renderModal();
    fillForm();
    fireEvent.change(field('Responsable de Despacho (Opcional)'), { target: { value: entries.responsible } });
    fireEvent.change(field('DPI / Documento'), { target: { value: entries.receiverId } });
    fireEvent.change(field('Fecha Estimada de Retorno'), { target: { value: entries.returnDate } });
    fireEvent.change(field('Observaciones'), { target: { value: entries.notes } });
    fireEvent.change(field('Ubicación / Venue'), { target: { value: entries.location } });
    confirm();
    const info = screen.getByTestId('sheet-info');
    for (const text of texts) expect(info).toHaveTextContent(text);
    expect(screen.getByTestId('sheet-signature-responsible')).toHaveTextContent(
      entries.responsible || 'No especificado',
    );
    if (hasNotes) expect(screen.getByTestId('sheet-notes')).toHaveTextContent('Observaciones: Frágil');
    else expect(screen.queryByTestId('sheet-notes')).toBeNull();
    expect(screen.getAllByTestId('sheet-line').map((row) => row.textContent)).toEqual([
      '1AudioConsolasYamaha CL5SN-CL5-012',
    ]);
    expect(screen.getByTestId('dispatch-sheet')).toHaveClass('print-document');
    expect(screen.getByRole('button', { name: 'Imprimir / Guardar como PDF' }).parentElement).toHaveClass('no-print');
  });
});
