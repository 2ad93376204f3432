import { act, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { LanguageProvider } from '../i18n/LanguageContext';
import { EquipmentModal } from './EquipmentModal';
import type { InventoryItem, InventoryItemValues } from './inventoryRecords';

const BANNER = 'Por favor, selecciona o ingresa una marca y un modelo válidos.';

function item(over: Partial<InventoryItem>): InventoryItem {
  return {
    id: 'CV-1234',
    category: 'Audio',
    subCategory: 'Consolas',
    brand: 'Yamaha',
    model: 'CL5',
    serialNumber: 'SN-1',
    quantity: 2,
    available: 2,
    reserved: 0,
    status: 'Disponible',
    condition: 'Bueno',
    location: 'Rack A',
    notes: '',
    createdAt: '2026-01-01T00:00:00.000Z',
    updatedAt: '2026-01-01T00:00:00.000Z',
    ...over,
  };
}

function open(initialItem?: InventoryItem) {
  const onSaveItem = vi.fn<(values: InventoryItemValues) => void>();
  const onClose = vi.fn();
  const view = render(
    <LanguageProvider>
      <EquipmentModal isOpen initialItem={initialItem} onSaveItem={onSaveItem} onClose={onClose} />
    </LanguageProvider>,
  );
  const saved = () => onSaveItem.mock.calls.at(-1)?.[0];
  return { ...view, onSaveItem, onClose, saved };
}

const brand = () => screen.getByLabelText('Marca / Fabricante') as HTMLSelectElement | HTMLInputElement;
const model = () => screen.getByLabelText('Modelo / Especificación Exacta') as HTMLSelectElement | HTMLInputElement;
const card = (name: RegExp | string) => screen.getByRole('button', { name });

beforeEach(() => localStorage.clear());
afterEach(() => vi.useRealTimers());

describe('EquipmentModal', () => {
  it('shows nothing while closed', () => {
    render(
      <LanguageProvider>
        <EquipmentModal isOpen={false} onSaveItem={() => {}} onClose={() => {}} />
      </LanguageProvider>,
    );
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('saves a new item with its defaults, then closes', async () => {
    const user = userEvent.setup();
    const { saved, onClose } = open();
    for (const id of ['category', 'subcategory', 'brand', 'serial', 'location', 'status', 'submit']) {
      expect(document.getElementById(`tour-eq-${id}`)).not.toBeNull();
    }
    expect(model()).toBeDisabled();
    await user.selectOptions(brand(), 'Yamaha');
    await user.selectOptions(model(), 'QL5');
    await user.click(screen.getByRole('button', { name: 'Registrar en Inventario' }));
    expect(saved()).toEqual({
      category: 'Audio',
      subCategory: 'Consolas',
      brand: 'Yamaha',
      model: 'QL5',
      serialNumber: 'N/A',
      quantity: 1,
      available: 1,
      reserved: 0,
      status: 'Disponible',
      condition: 'Excelente',
      location: 'Bodega Principal',
      notes: '',
    });
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['nothing chosen', async () => {}],
    [
      'a custom brand of blanks',
      async () => {
        fireEvent.click(screen.getByRole('button', { name: '+ Marca personalizada' }));
        fireEvent.change(brand(), { target: { value: '   ' } });
        fireEvent.change(model(), { target: { value: 'X1' } });
      },
    ],
  ])('with %s shows the banner for 3 s and saves nothing', async (_case, fill) => {
    vi.useFakeTimers();
    const { onSaveItem, onClose } = open();
    await fill();
    fireEvent.submit(brand().closest('form')!);
    expect(screen.getByRole('alert')).toHaveTextContent(BANNER);
    expect(onSaveItem).not.toHaveBeenCalled();
    expect(onClose).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(2999));
    expect(screen.getByRole('alert')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('drops the banner timer when the form closes', () => {
    vi.useFakeTimers();
    const { rerender } = open();
    const before = vi.getTimerCount();
    fireEvent.submit(brand().closest('form')!);
    expect(vi.getTimerCount()).toBe(before + 1);
    rerender(
      <LanguageProvider>
        <EquipmentModal isOpen={false} onSaveItem={() => {}} onClose={() => {}} />
      </LanguageProvider>,
    );
    expect(vi.getTimerCount()).toBe(before);
  });

  it('carries a catalogue choice into custom brand and model and saves the typed texts', async () => {
    const user = userEvent.setup();
    const { saved } = open();
    await user.click(card(/^Microfonía & RF/));
    await user.selectOptions(brand(), 'Shure');
    await user.selectOptions(model(), 'SM58');
    await user.click(screen.getByRole('button', { name: '+ Marca personalizada' }));
    expect(brand()).toHaveValue('Shure');
    expect(model()).toHaveValue('SM58');
    expect(screen.queryByRole('button', { name: '+ Modelo personalizado' })).toBeNull();

    await user.click(screen.getByRole('button', { name: '← Ver catálogo de marcas' }));
    expect(brand()).toHaveValue('');
    expect(model()).toHaveValue('');
    expect(model()).toBeDisabled();

    await user.click(screen.getByRole('button', { name: '+ Marca personalizada' }));
    await user.type(brand(), '  Telefunken ');
    await user.type(model(), 'M80 ');
    await user.click(screen.getByRole('button', { name: 'Registrar en Inventario' }));
    expect(saved()).toMatchObject({ brand: 'Telefunken', model: 'M80', subCategory: 'Microfonía & RF' });
  });

  it('offers catalogue brands for stand kinds and saves the kind; editing reopens on it', async () => {
    const user = userEvent.setup();
    const { saved, unmount } = open();
    await user.click(card(/^Pedestales(?! de)/));
    await user.click(card(/^Poles \/ Extensiones/));
    await user.selectOptions(brand(), 'Manfrotto');
    await user.selectOptions(model(), '035 Super Clamp');
    await user.click(screen.getByRole('button', { name: 'Registrar en Inventario' }));
    const values = saved()!;
    expect(values.subCategory).toBe('Poles / Extensiones');
    unmount();

    open(item({ ...values }));
    expect(card(/^Pedestales(?! de)/)).toHaveAttribute('aria-pressed', 'true');
    expect(card(/^Poles \/ Extensiones/)).toHaveAttribute('aria-pressed', 'true');
    expect(brand()).toHaveValue('Manfrotto');
    expect(model()).toHaveValue('035 Super Clamp');
  });

  it('round trips the cable fields through the notes, also across a category switch', async () => {
    const user = userEvent.setup();
    const first = open();
    await user.click(card('Cableado & Energía'));
    await user.click(card(/^Cableado de Audio/));
    await user.selectOptions(brand(), 'Mogami');
    await user.selectOptions(model(), '2534');
    await user.type(screen.getByLabelText('Medida (metros)'), '15 metros');
    await user.type(screen.getByLabelText('Calibre / AWG'), '12 AWG');
    await user.type(screen.getByLabelText('Observaciones / Medidas / Incluye'), 'Con funda');
    await user.click(screen.getByRole('button', { name: 'Registrar en Inventario' }));
    const created = first.saved()!;
    expect(created.notes).toBe('Con funda\nMedida: 15 metrosm\nCalibre: 12 AWG');
    first.unmount();

    // Reopened: the fields hold the values, the notes only the free text; saved again unchanged.
    const second = open(item({ ...created }));
    expect(screen.getByLabelText('Medida (metros)')).toHaveValue('15 metros');
    expect(screen.getByLabelText('Calibre / AWG')).toHaveValue('12 AWG');
    expect(screen.getByLabelText('Observaciones / Medidas / Incluye')).toHaveValue('Con funda');
    expect(brand()).toHaveValue('Mogami');
    await user.clear(screen.getByLabelText('Calibre / AWG'));
    await user.type(screen.getByLabelText('Calibre / AWG'), '10 AWG');
    await user.click(screen.getByRole('button', { name: 'Guardar Cambios' }));
    const edited = second.saved()!;
    expect(edited.notes).toBe('Con funda\nMedida: 15 metrosm\nCalibre: 10 AWG');
    second.unmount();

    // Moved to another category: the lines stay, once each.
    const third = open(item({ ...edited }));
    await user.click(card('Trussing'));
    await user.selectOptions(brand(), 'Prolyte');
    await user.selectOptions(model(), 'X30');
    await user.click(screen.getByRole('button', { name: 'Guardar Cambios' }));
    expect(third.saved()).toMatchObject({
      category: 'Trussing',
      subCategory: 'Truss & Estructuras',
      notes: 'Con funda\nMedida: 15 metrosm\nCalibre: 10 AWG',
    });
  });

  it('saves the typed serial and location and the one condition and availability pressed', async () => {
    const user = userEvent.setup();
    const { saved } = open(item({}));
    const condition = within(screen.getByRole('group', { name: 'Condición Física' }));
    const availability = within(screen.getByRole('group', { name: 'Estado de Disponibilidad' }));
    await user.click(condition.getByRole('button', { name: 'Regular / Wear' }));
    await user.click(availability.getByRole('button', { name: 'Mantenimiento' }));
    const pressed = (group: typeof condition) =>
      group
        .getAllByRole('button')
        .filter((b) => b.getAttribute('aria-pressed') === 'true')
        .map((b) => b.textContent);
    expect(pressed(condition)).toEqual(['Regular / Wear']);
    expect(pressed(availability)).toEqual(['Mantenimiento']);
    await user.clear(screen.getByLabelText('N° Serie / Código Asset'));
    await user.type(screen.getByLabelText('N° Serie / Código Asset'), 'SN-9');
    await user.clear(screen.getByLabelText('Ubicación en Bodega'));
    await user.type(screen.getByLabelText('Ubicación en Bodega'), 'Rack B');
    await user.click(screen.getByRole('button', { name: 'Guardar Cambios' }));
    expect(saved()).toMatchObject({
      condition: 'Regular',
      status: 'Mantenimiento',
      serialNumber: 'SN-9',
      location: 'Rack B',
    });
  });

  it('edits an item of an unknown category and keeps category, subcategory and texts', async () => {
    const user = userEvent.setup();
    const { saved } = open(
      item({ category: 'Sonido', subCategory: 'Mezcla', brand: 'Foo', model: 'Bar', notes: 'Medida: 5m' }),
    );
    const section1 = document.getElementById('tour-eq-category')!;
    expect(
      within(section1)
        .getAllByRole('button')
        .every((b) => b.getAttribute('aria-pressed') === 'false'),
    ).toBe(true);
    expect(brand()).toHaveValue('Foo');
    expect(model()).toHaveValue('Bar');
    await user.click(screen.getByRole('button', { name: 'Guardar Cambios' }));
    expect(saved()).toMatchObject({
      category: 'Sonido',
      subCategory: 'Mezcla',
      brand: 'Foo',
      model: 'Bar',
      serialNumber: 'SN-1',
      quantity: 2,
      condition: 'Bueno',
      location: 'Rack A',
      notes: 'Medida: 5m',
    });
  });

  it('opens an "Iluminación" item as "Luces" with its brand and model chosen', () => {
    open(item({ category: 'Iluminación', subCategory: 'Luces', brand: 'Robe', model: 'Esprite' }));
    expect(card('Luces')).toHaveAttribute('aria-pressed', 'true');
    expect(brand()).toHaveValue('Robe');
    expect(model()).toHaveValue('Esprite');
  });

  it('keeps the brand on a Trussing card and clears it on an Audio card', async () => {
    const user = userEvent.setup();
    open();
    await user.selectOptions(brand(), 'Midas');
    await user.click(card(/^Altavoces \/ PA/));
    expect(brand()).toHaveValue('');
    await user.click(card('Trussing'));
    await user.selectOptions(brand(), 'Global Truss');
    await user.click(card(/^Tarimas & Escenario/));
    expect(brand()).toHaveValue('Global Truss');
  });
});
