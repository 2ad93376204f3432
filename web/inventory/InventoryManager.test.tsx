import { useState } from 'react';
import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { LanguageProvider } from '../i18n/LanguageContext';
import { translate } from '../i18n/translate';
import { AppConfigProvider } from '../services/AppConfigContext';
import { SimpleToastProvider } from '../services/SimpleToast';
import { TrashProvider } from '../services/TrashContext';
import { clearStore, getConfigValue, setConfigValue } from '../data/db';
import { CONFIG_KEYS, LS_KEYS } from '../data/storageKeys';
import { InventoryManager } from './InventoryManager';
import { buildInventoryItem, type InventoryItem } from './inventoryRecords';
import { INVENTORY_CSV_EXAMPLE } from './inventoryCsv';

const es = (key: string) => translate('es', key);

const item = (id: string, over: Partial<InventoryItem> = {}): InventoryItem => ({
  ...buildInventoryItem(
    {
      category: 'Audio',
      subCategory: 'Consolas',
      brand: 'Yamaha',
      model: 'QL5',
      serialNumber: 'Y-1',
      quantity: 2,
      status: 'Disponible',
      condition: 'Excelente',
      location: 'Bodega Principal',
      notes: '',
    },
    id,
    new Date('2024-01-01T00:00:00.000Z'),
  ),
  ...over,
});

const fixture = () => [
  item('CV-1001', { brand: 'JBL', model: 'SRX835', available: 1, quantity: 1 }),
  item('CV-1002', {
    brand: 'Shure',
    model: 'SM58',
    category: 'Luces',
    status: 'En Renta',
    available: 5,
    quantity: 8,
    reserved: 3,
  }),
];

function setup(initial: InventoryItem[], orders?: readonly unknown[]) {
  const latest = { inventory: initial };
  function Harness() {
    const [inventory, setInventory] = useState(initial);
    latest.inventory = inventory;
    return <InventoryManager inventory={inventory} setInventory={setInventory} orders={orders} />;
  }
  const ui = (
    <LanguageProvider>
      <AppConfigProvider>
        <TrashProvider>
          <SimpleToastProvider>
            <Harness />
          </SimpleToastProvider>
        </TrashProvider>
      </AppConfigProvider>
    </LanguageProvider>
  );
  const user = userEvent.setup();
  const view = render(ui);
  const listedIds = () =>
    screen.queryAllByTestId('inventory-row').map((row) => row.querySelector('td')!.firstChild!.textContent);
  return { user, latest, view, listedIds };
}

const storedBin = () => JSON.parse(localStorage.getItem(LS_KEYS.trash) ?? '{"items":[]}').items;

beforeEach(async () => {
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
  await setConfigValue(CONFIG_KEYS.savedFilters, null);
});

afterEach(() => {
  vi.restoreAllMocks();
});

afterAll(async () => {
  await clearStore('config');
});

describe('deleting an item', () => {
  it('moves the whole record into the bin and removes it from the list', async () => {
    const { user, latest, listedIds } = setup(fixture());
    const row = screen.getAllByTestId('inventory-row')[1];
    await user.click(within(row).getByRole('button', { name: es('inventory.delete') }));
    const dialog = screen.getByTestId('delete-dialog');
    expect(dialog).toHaveTextContent('Shure SM58');
    expect(dialog).toHaveTextContent('(CV-1002).');
    await user.click(within(dialog).getByRole('button', { name: es('inventory.confirm') }));

    expect(listedIds()).toEqual(['CV-1001']);
    expect(latest.inventory.map((entry) => entry.id)).toEqual(['CV-1001']);
    const [entry] = storedBin();
    expect(entry).toMatchObject({
      type: 'inventory',
      originalId: 'CV-1002',
      data: fixture()[1],
      metadata: { brand: 'Shure', model: 'SM58' },
    });
    expect(entry.id).toMatch(/^trash_\d+_CV-1002$/);
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('keeps the record and shows an error when the bin cannot store it', async () => {
    const { user, latest, listedIds } = setup(fixture());
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key: string, value: string) {
      if (key === LS_KEYS.trash) throw new DOMException('full', 'QuotaExceededError');
      setItem.call(this, key, value);
    });
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await user.click(
      within(screen.getAllByTestId('inventory-row')[0]).getByRole('button', { name: es('inventory.delete') }),
    );
    await user.click(screen.getByRole('button', { name: es('inventory.confirm') }));

    expect(listedIds()).toEqual(['CV-1001', 'CV-1002']);
    expect(latest.inventory).toHaveLength(2);
    expect(screen.getByRole('status')).toHaveTextContent(
      '❌ No se pudo mover el equipo a la papelera (almacenamiento lleno); el equipo se conserva: JBL SRX835',
    );
    expect(screen.getByRole('status')).toHaveAttribute('data-toast-type', 'error');
  });
});

describe('saved filters', () => {
  it('are stored, listed again after a remount and applied', async () => {
    const first = setup(fixture());
    await first.user.click(screen.getByRole('button', { name: es('inventory.advancedFilters') }));
    await first.user.selectOptions(screen.getByLabelText(es('inventory.brand')), 'Shure');
    expect(first.listedIds()).toEqual(['CV-1002']);
    await first.user.click(screen.getByRole('button', { name: es('inventory.saveFilter') }));
    const dialog = screen.getByTestId('save-filter-dialog');
    await first.user.click(within(dialog).getByRole('button', { name: es('inventory.saveFilter') }));
    expect(screen.getByTestId('save-filter-dialog')).toBeInTheDocument(); // blank name: nothing saved
    await first.user.type(within(dialog).getByPlaceholderText(es('inventory.filterName')), ' Micros ');
    await first.user.click(within(dialog).getByRole('button', { name: es('inventory.saveFilter') }));
    expect(screen.queryByTestId('save-filter-dialog')).toBeNull();
    await waitFor(async () => expect(await getConfigValue(CONFIG_KEYS.savedFilters)).toHaveLength(1));
    expect(await getConfigValue(CONFIG_KEYS.savedFilters)).toEqual([
      expect.objectContaining({
        name: ' Micros ',
        filters: expect.objectContaining({ brand: 'Shure', maxStock: null }),
      }),
    ]);
    first.view.unmount();

    const second = setup(fixture());
    expect(second.listedIds()).toEqual(['CV-1001', 'CV-1002']);
    const chip = await screen.findByRole('button', { name: 'Micros' });
    await second.user.click(chip);
    expect(second.listedIds()).toEqual(['CV-1002']);

    await second.user.click(screen.getByRole('button', { name: '× Micros' }));
    expect(screen.queryByTestId('saved-filters')).toBeNull();
    await waitFor(async () => expect(await getConfigValue(CONFIG_KEYS.savedFilters)).toEqual([]));
  });

  it('× removes its own filter, also when two go before the list is drawn again', async () => {
    // Stored copies can share an id; each × still removes only the filter it stands by.
    const stored = ['A', 'B', 'C'].map((name) => ({ id: 'filter-1', name, filters: { brand: name } }));
    await setConfigValue(CONFIG_KEYS.savedFilters, stored);
    setup(fixture());
    await screen.findByRole('button', { name: 'C' });
    act(() => {
      fireEvent.click(screen.getByRole('button', { name: '× A' }));
      fireEvent.click(screen.getByRole('button', { name: '× B' }));
    });
    expect(
      within(screen.getByTestId('saved-filters'))
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['C', '×']);
    await waitFor(async () =>
      expect(await getConfigValue(CONFIG_KEYS.savedFilters)).toEqual([expect.objectContaining({ name: 'C' })]),
    );
  });

  it('ignores a stored value that is not a list and does not overwrite it unchanged', async () => {
    await setConfigValue(CONFIG_KEYS.savedFilters, { broken: true });
    setup(fixture());
    await act(() => new Promise((resolve) => setTimeout(resolve, 20)));
    expect(screen.queryByTestId('saved-filters')).toBeNull();
    expect(await getConfigValue(CONFIG_KEYS.savedFilters)).toEqual({ broken: true });
  });
});

describe('filter bar', () => {
  it('chips add up, a hand edit makes "all" the active chip again, Clear keeps the tab', async () => {
    const items = [
      ...fixture(),
      item('CV-1003', { category: 'Luces', available: 2 }),
      item('CV-1004', { available: 4, quantity: 4 }),
    ];
    const { user, listedIds } = setup(items);
    const chip = (id: string) => document.querySelector(`[data-chip="${id}"]`) as HTMLElement;
    expect(chip('lowStock')).toHaveTextContent('(2)');
    await user.click(chip('lowStock'));
    await user.click(chip('available'));
    expect(listedIds()).toEqual(['CV-1001', 'CV-1003']);
    expect(chip('available')).toHaveAttribute('aria-pressed', 'true');
    await user.type(screen.getByPlaceholderText(es('inventory.search')), 'cv-100');
    expect(chip('all')).toHaveAttribute('aria-pressed', 'true');
    expect(listedIds()).toEqual(['CV-1001', 'CV-1003']);
    expect(screen.getByTestId('inventory-count')).toHaveTextContent('2 de 4 equipos • Resultados para "cv-100"');

    await user.click(screen.getByRole('tab', { name: /Iluminación/ }));
    expect(listedIds()).toEqual(['CV-1003']);
    await user.click(screen.getByRole('button', { name: es('inventory.clear') }));
    expect(listedIds()).toEqual(['CV-1002', 'CV-1003']);
  });

  it.each(['es', 'en', 'pt'])('Ctrl+F focuses the search field and selects its text (%s)', async (language) => {
    localStorage.setItem(LS_KEYS.language, language);
    const { user } = setup(fixture());
    const search = screen.getByPlaceholderText(translate(language, 'inventory.search')) as HTMLInputElement;
    await user.type(search, 'jbl');
    search.blur();
    const event = new KeyboardEvent('keydown', { key: 'f', ctrlKey: true, cancelable: true });
    act(() => {
      window.dispatchEvent(event);
    });
    expect(event.defaultPrevented).toBe(true);
    expect(document.activeElement).toBe(search);
    expect([search.selectionStart, search.selectionEnd]).toEqual([0, 3]);
  });
});

describe('form and import', () => {
  it('opens and closes the form on the tour events and edits keep the units out', async () => {
    const { user, latest } = setup(fixture());
    act(() => {
      window.dispatchEvent(new Event('corvantis:open-inventory-modal'));
    });
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    act(() => {
      window.dispatchEvent(new Event('corvantis:close-inventory-modal'));
    });
    expect(screen.queryByRole('dialog')).toBeNull();

    await user.click(
      within(screen.getAllByTestId('inventory-row')[1]).getByRole('button', { name: es('inventory.edit') }),
    );
    const form = screen.getByRole('dialog');
    const submit = within(form)
      .getAllByRole('button')
      .find((button) => button.getAttribute('type') === 'submit')!;
    await user.click(submit);
    expect(latest.inventory[1]).toMatchObject({ id: 'CV-1002', quantity: 8, available: 5, reserved: 3 });
    expect(latest.inventory[1].updatedAt).not.toBe(fixture()[1].updatedAt);
  });

  it('imports the example in front of the existing items with fresh ids', async () => {
    const { user, latest } = setup(fixture());
    await user.click(screen.getByRole('button', { name: es('inventory.importExport') }));
    await user.click(screen.getByRole('tab', { name: es('importExport.import') }));
    await user.click(screen.getByRole('button', { name: `📋 ${es('importExport.loadExample')}` }));
    expect(screen.getByRole('textbox')).toHaveValue(INVENTORY_CSV_EXAMPLE);
    await user.click(screen.getByRole('button', { name: /Importar 2 equipos/ }));
    await screen.findByText(`✅ 2 ${es('importExport.imported')}`);

    const ids = latest.inventory.map((entry) => entry.id);
    expect(ids.slice(2)).toEqual(['CV-1001', 'CV-1002']);
    expect(latest.inventory.slice(0, 2).map((entry) => [entry.brand, entry.available, entry.reserved])).toEqual([
      ['JBL', 2, 0],
      ['Shure', 1, 0],
    ]);
    expect(ids).not.toContain('CV-1234');
    expect(new Set(ids).size).toBe(4);
  });

  it('cards: a status outside the value set on a slate badge, the bar never past 100 %, red at 30 % or less', async () => {
    const { user } = setup([
      item('CV-1001', { status: 'Baja', quantity: 4, available: 12 }),
      item('CV-1002', { status: 'rented', quantity: 4, available: 1, reserved: 3 }),
      item('CV-1003', { quantity: 0, available: 0 }),
    ]);
    await user.click(screen.getByRole('button', { name: es('inventory.cards') }));
    const cards = screen.getAllByTestId('inventory-card');
    const badge = (i: number) => within(cards[i]).getByTestId('status-badge');
    const bar = (i: number) => within(cards[i]).getByTestId('availability-bar').style;
    expect(badge(0)).toHaveTextContent('Baja');
    expect(badge(0).className).toContain('slate');
    expect(badge(1)).toHaveTextContent('En Renta');
    expect(badge(1).className).toContain('blue');
    expect([bar(0).width, bar(1).width, bar(2).width]).toEqual(['100%', '25%', '0%']);
    expect([bar(0).backgroundColor, bar(1).backgroundColor]).toEqual(['rgb(16, 185, 129)', 'rgb(239, 68, 68)']);
    expect(cards[1]).toHaveTextContent(`🔸 3 ${es('inventory.unitsRented')}`);
  });

  it('shows the empty panel with its own add button', () => {
    setup([]);
    expect(screen.getByText(es('inventory.empty'))).toBeInTheDocument();
    expect(screen.getAllByRole('button', { name: es('inventory.addEquipment') })).toHaveLength(2);
    expect(document.querySelectorAll('#tour-add-inventory')).toHaveLength(1);
    fireEvent.click(screen.getAllByRole('button', { name: es('inventory.addEquipment') })[1]);
    expect(screen.getByRole('dialog')).toBeInTheDocument();
  });
});

describe('ids of new items', () => {
  // Every draw at 0 asks for CV-1000 first; an order's line names CV-1000 and a binned
  // order's line CV-1001, so returning either order must never touch a new item.
  const orders = [{ id: 'ORD-000001', status: 'Activa', items: [{ itemId: 'CV-1000', quantityOut: 1 }] }];
  const binnedOrder = {
    id: 'trash_1_ORD-000002',
    type: 'order',
    data: { id: 'ORD-000002', items: [{ itemId: 'CV-1001' }] },
    deletedAt: '',
    originalId: 'ORD-000002',
    metadata: {},
  };

  it.each([
    [
      'the form',
      async (user: ReturnType<typeof userEvent.setup>) => {
        await user.click(document.getElementById('tour-add-inventory')!);
        await user.selectOptions(screen.getByLabelText('Marca / Fabricante'), 'Yamaha');
        await user.selectOptions(screen.getByLabelText('Modelo / Especificación Exacta'), 'QL5');
        await user.click(screen.getByRole('button', { name: 'Registrar en Inventario' }));
      },
      1,
    ],
    [
      'an import',
      async (user: ReturnType<typeof userEvent.setup>) => {
        await user.click(screen.getByRole('button', { name: es('inventory.importExport') }));
        await user.click(screen.getByRole('tab', { name: es('importExport.import') }));
        await user.click(screen.getByRole('button', { name: `📋 ${es('importExport.loadExample')}` }));
        await user.click(screen.getByRole('button', { name: /Importar 2 equipos/ }));
        await screen.findByText(`✅ 2 ${es('importExport.imported')}`);
      },
      2,
    ],
  ])('%s skips the ids that order lines name', async (_case, add, count) => {
    localStorage.setItem(LS_KEYS.trash, JSON.stringify({ items: [binnedOrder] }));
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const { user, latest } = setup([], orders);
    await add(user);
    const ids = latest.inventory.map((entry) => entry.id);
    expect(ids).toHaveLength(count);
    expect(ids[0]).toBe('CV-1002');
    expect(ids).not.toContain('CV-1000');
    expect(ids).not.toContain('CV-1001');
  });

  it('a new item refused for want of a free id keeps the form open with what was typed', async () => {
    const everyId = Array.from({ length: 9000 }, (_, n) => ({ itemId: `CV-${1000 + n}` }));
    const { user, latest } = setup([], [{ id: 'ORD-000001', items: everyId }]);
    await user.click(document.getElementById('tour-add-inventory')!);
    await user.selectOptions(screen.getByLabelText('Marca / Fabricante'), 'Yamaha');
    await user.selectOptions(screen.getByLabelText('Modelo / Especificación Exacta'), 'QL5');
    await user.click(screen.getByRole('button', { name: 'Registrar en Inventario' }));

    expect(latest.inventory).toEqual([]);
    expect(screen.getByRole('status')).toHaveTextContent('No quedan códigos de equipo libres');
    expect(screen.getByRole('status')).toHaveAttribute('data-toast-type', 'error');
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    expect(screen.getByLabelText('Modelo / Especificación Exacta')).toHaveValue('QL5');
  });
});
