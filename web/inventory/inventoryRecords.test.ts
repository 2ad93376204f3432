import { translate } from '../i18n/translate';
import {
  allocateInventoryId,
  allocateInventoryIds,
  buildInventoryItem,
  categoryMatches,
  collectTakenInventoryIds,
  createInventoryItem,
  createInventoryItems,
  getCategoryLabel,
  getConditionLabel,
  getStatusKey,
  getStatusLabel,
  getSubCategoryLabel,
  normalizeQuantity,
  subCategoryMatches,
  type InventoryItemValues,
} from './inventoryRecords';

const tFor = (language: string) => (key: string) => translate(language, key);

describe('label functions', () => {
  it.each([
    // [function, stored value, es, en, pt]
    [getCategoryLabel, 'Luces', 'Iluminación', 'Lighting', 'Iluminação'],
    [getCategoryLabel, 'Iluminación', 'Iluminación', 'Lighting', 'Iluminação'],
    [getCategoryLabel, 'Todas las Categorías', 'Todas', 'All', 'Todas'],
    [getCategoryLabel, 'Pantallas & Video', 'Video', 'Video', 'Vídeo'],
    [getCategoryLabel, 'Energía', 'Energía', 'Energy', 'Energia'],
    [
      getCategoryLabel,
      'Estructuras / Rigging',
      'Estructuras / Rigging',
      'Estructuras / Rigging',
      'Estructuras / Rigging',
    ],
    [getCategoryLabel, 'Sonido en vivo', 'Sonido en vivo', 'Sonido en vivo', 'Sonido en vivo'],
    [getCategoryLabel, 'constructor', 'constructor', 'constructor', 'constructor'],
    [getCategoryLabel, '__proto__', '__proto__', '__proto__', '__proto__'],
    [getCategoryLabel, undefined, '', '', ''],
    [getSubCategoryLabel, '', 'Todas', 'All', 'Todas'],
    [getSubCategoryLabel, undefined, 'Todas', 'All', 'Todas'],
    [getSubCategoryLabel, 'Pedestales', 'Pedestales', 'Stands', 'Pedestais'],
    [getSubCategoryLabel, 'Pantallas & LED', 'Pantallas & LED', 'Screens & LED', 'Telas & LED'],
    [getSubCategoryLabel, 'Energía & Potencia', 'Energía & Potencia', 'Power & Energy', 'Energia & Potência'],
    [getSubCategoryLabel, 'Cableado de Audio', 'Cableado de Audio', 'Cableado de Audio', 'Cableado de Audio'],
    [getSubCategoryLabel, 'hasOwnProperty', 'hasOwnProperty', 'hasOwnProperty', 'hasOwnProperty'],
    [getStatusLabel, 'Disponible', 'Disponible', 'Available', 'Disponível'],
    [getStatusLabel, 'available', 'Disponible', 'Available', 'Disponível'],
    [getStatusLabel, 'Reservado', 'Reservado', 'Reserved', 'Reservado'],
    [getStatusLabel, 'En Renta', 'En Renta', 'Rented', 'Alugado'],
    [getStatusLabel, 'Baja', 'Baja', 'Baja', 'Baja'],
    [getStatusLabel, 'toString', 'toString', 'toString', 'toString'],
    [getStatusLabel, 7, '7', '7', '7'],
    [getConditionLabel, 'Regular', 'Regular / Wear', 'Regular / Wear', 'Regular / Desgaste'],
    [getConditionLabel, 'Excelente', 'Excelente / Nuevo', 'Excellent / New', 'Excelente / Novo'],
    [getConditionLabel, 'regular', 'regular', 'regular', 'regular'],
    [getConditionLabel, 'Usado', 'Usado', 'Usado', 'Usado'],
    [getConditionLabel, 'constructor', 'constructor', 'constructor', 'constructor'],
    [getConditionLabel, null, '', '', ''],
  ])('%o(%o) → %s / %s / %s', (label, value, es, en, pt) => {
    expect([label(value, tFor('es')), label(value, tFor('en')), label(value, tFor('pt'))]).toEqual([es, en, pt]);
  });

  it.each([
    ['Disponible', 'available'],
    ['available', 'available'],
    ['En Evento', 'event'],
    ['rented', 'rented'],
    ['Baja', undefined],
    ['constructor', undefined],
    [undefined, undefined],
  ])('getStatusKey(%o) is %o', (status, key) => {
    expect(getStatusKey(status)).toBe(key);
  });
});

describe('older subcategory words', () => {
  it.each([
    ['Audio', 'Pedestales de Bocina', 'Pedestales', true],
    ['Audio', 'Pedestales', 'Pedestales', true],
    ['Audio', 'Consolas', 'Pedestales', false],
    ['Audio', 'Pedestales', 'Pedestales de Bocina', false],
    ['Energía', 'Cableado de Audio', 'Audio', true],
    ['Energía', 'DMX & Iluminación', 'DMX / Control', true],
    ['Energía', 'Energía & Potencia', 'DMX / Control', false],
    ['Video', 'Pantallas & Módulos LED', 'Pantallas & LED', true],
    ['Video', 'Procesadores & Switchers', 'Procesadores & Control', true],
    ['Trussing', 'Truss & Estructuras', 'Truss & Tramos', true],
    ['Trussing', 'Truss & Tramos', 'Truss & Estructuras', true],
    ['Audio', 'Cableado de Audio', 'Audio', false],
    ['Luces', 'Luces', 'Luces', true],
    ['Iluminación', 'Splitters', 'Splitters', true],
    ['Audio', 'constructor', 'constructor', true],
    ['Audio', undefined, 'Consolas', false],
  ])('%s item "%s" counts as "%s": %s', (category, stored, wanted, expected) => {
    expect(subCategoryMatches(category, stored, wanted)).toBe(expected);
  });

  it('treats "Iluminación" and "Luces" as one category', () => {
    expect(categoryMatches('Iluminación', 'Luces')).toBe(true);
    expect(categoryMatches('Luces', 'Iluminación')).toBe(true);
    expect(categoryMatches('Video', 'Luces')).toBe(false);
  });
});

const ALL_IDS = Array.from({ length: 9000 }, (_, n) => `CV-${1000 + n}`);

describe('inventory id allocation', () => {
  it.each([
    [0, 'CV-1000'],
    [0.5, 'CV-5500'],
    [0.999999999, 'CV-9999'],
    [1, 'CV-9999'],
  ])('draws 1000 + floor(random × 9000): %s → %s', (r, id) => {
    expect(allocateInventoryId(new Set(), () => r)).toBe(id);
  });

  it('collects the ids of the inventory and of the binned inventory entries', () => {
    const taken = collectTakenInventoryIds(
      [{ id: 'CV-1000' }, { id: 1234 }, null, { name: 'no id' }],
      [
        { id: 'trash_1_CV-2000', type: 'inventory', originalId: 'CV-2000', data: { id: 'CV-2000' } },
        { id: 'trash_2_CV-3000', type: 'inventory', data: { id: 'CV-3000' } },
        { id: 'trash_3', type: 'client', originalId: 'CV-4000', data: { id: 'CV-4000' } },
        'junk',
      ],
    );
    expect([...taken].sort()).toEqual(['1234', 'CV-1000', 'CV-2000', 'CV-3000']);
  });

  it('also holds the item ids that lines of stored and binned orders name', () => {
    const taken = collectTakenInventoryIds(
      [],
      [
        {
          type: 'order',
          originalId: 'ORD-000002',
          data: { id: 'ORD-000002', items: [{ equipment: { id: 'CV-5000' } }] },
        },
        { type: 'order', originalId: 'ORD-000003', data: { items: 'junk' } },
        { type: 'order' },
      ],
      [
        { id: 'ORD-000001', items: [{ itemId: 'CV-4000' }, { id: 'CV-4001' }, { brand: 'no id' }] },
        null,
        { items: null },
      ],
    );
    expect([...taken].sort()).toEqual(['CV-4000', 'CV-4001', 'CV-5000']);
  });

  it('never hands out a taken or binned id, whatever the draw', () => {
    const taken = collectTakenInventoryIds(
      [{ id: 'CV-1000' }],
      [{ type: 'inventory', originalId: 'CV-1001', data: { id: 'CV-1001' } }],
    );
    expect(allocateInventoryId(taken, () => 0)).not.toMatch(/^CV-100[01]$/);
    const almostFull = new Set(ALL_IDS.filter((id) => id !== 'CV-7777'));
    for (const r of [0, 0.3, 0.9999]) expect(allocateInventoryId(almostFull, () => r)).toBe('CV-7777');
  });

  it('refuses when every id is taken, without looping', () => {
    const full = new Set(ALL_IDS);
    expect(allocateInventoryId(full, () => 0.5)).toBeNull();
    expect(createInventoryItem(values(), full)).toBeNull();
  });

  it('gives a batch distinct free ids, or none at all', () => {
    const taken = new Set(ALL_IDS.slice(0, 8997));
    const ids = allocateInventoryIds(3, taken, () => 0);
    expect(new Set(ids).size).toBe(3);
    for (const id of ids ?? []) expect(taken.has(id)).toBe(false);
    expect(allocateInventoryIds(4, taken, () => 0)).toBeNull();
    expect(createInventoryItems([values(), values(), values(), values()], taken)).toBeNull();
  });
});

function values(over: Partial<InventoryItemValues> = {}): InventoryItemValues {
  return {
    category: 'Audio',
    subCategory: 'Consolas',
    brand: 'Yamaha',
    model: 'CL5',
    serialNumber: 'SN-1',
    quantity: 4,
    status: 'Disponible',
    condition: 'Excelente',
    location: 'Rack A',
    notes: '',
    ...over,
  };
}

describe('record factory', () => {
  const now = new Date('2026-03-05T10:30:00.000Z');

  it('creates every unit on hand, none out, both timestamps now', () => {
    const item = createInventoryItem(values({ available: 1, reserved: 3 }), new Set(), now, () => 0.25);
    expect(item).toEqual({
      id: 'CV-3250',
      category: 'Audio',
      subCategory: 'Consolas',
      brand: 'Yamaha',
      model: 'CL5',
      serialNumber: 'SN-1',
      quantity: 4,
      available: 4,
      reserved: 0,
      status: 'Disponible',
      condition: 'Excelente',
      location: 'Rack A',
      notes: '',
      createdAt: '2026-03-05T10:30:00.000Z',
      updatedAt: '2026-03-05T10:30:00.000Z',
    });
  });

  it('fills the defaults of blank fields and leaves out an empty subcategory', () => {
    const item = buildInventoryItem(
      values({ serialNumber: '  ', location: '', subCategory: '', status: '', condition: '' }),
      'CV-1234',
      now,
    );
    expect(item).toMatchObject({
      serialNumber: 'N/A',
      location: 'Bodega Principal',
      status: 'Disponible',
      condition: 'Excelente',
    });
    expect('subCategory' in item).toBe(false);
  });

  it.each([
    [4, 4],
    [2.7, 2],
    [0, 1],
    [-3, 1],
    [Number.NaN, 1],
    ['12', 12],
    ['abc', 1],
    [undefined, 1],
  ])('keeps the quantity %o as %i whole units', (raw, expected) => {
    expect(normalizeQuantity(raw)).toBe(expected);
  });

  it('gives each row of a batch its own id', () => {
    const items = createInventoryItems([values(), values({ model: 'CL3' })], new Set(['CV-1000']), now, () => 0);
    expect(items?.map((i) => i.id)).toHaveLength(2);
    expect(new Set(items?.map((i) => i.id)).size).toBe(2);
    expect(items?.map((i) => i.id)).not.toContain('CV-1000');
  });
});
