import {
  DEFAULT_FILTERS,
  applyQuickFilter,
  brandOptions,
  categoryOptions,
  countQuickFilters,
  countTabs,
  filterInventory,
  matchesSearch,
  narrowingInventoryFilter,
  makeSavedFilter,
  parseMaxStock,
  parseMinStock,
  readSavedFilters,
  subCategoryOptions,
  withCategory,
  type InventoryFilters,
} from './inventoryFilters';

// Small inventory covering every field the filters read, plus records from imports
// and older versions with missing or non-text fields.
const items = [
  {
    id: 'CV-1234',
    brand: 'JBL',
    model: 'SRX835',
    serialNumber: 'SN-A1',
    category: 'Audio',
    subCategory: 'Altavoces / PA',
    status: 'Disponible',
    condition: 'Excelente',
    location: 'Bodega Principal',
    available: 3,
    quantity: 3,
  },
  {
    id: 'CV-2001',
    brand: 'Shure',
    model: 'SLXD24',
    serialNumber: 'N/A',
    category: 'Audio',
    subCategory: 'Microfonía & RF',
    status: 'En Renta',
    condition: 'Bueno',
    location: 'Stand 3',
    available: 4,
    quantity: 6,
  },
  {
    id: 'CV-3001',
    brand: 'Chauvet',
    model: 'Rogue R2',
    serialNumber: 'CH-77',
    category: 'Luces',
    subCategory: 'Luces',
    status: 'Mantenimiento',
    condition: 'Regular',
    location: 'Taller',
    available: 0,
    quantity: 2,
  },
  {
    id: 'CV-3002',
    brand: 'Martin',
    model: 'MAC Aura',
    serialNumber: 'MA-1',
    category: 'Iluminación',
    status: 'Disponible',
    condition: 'Bueno',
    location: 'Bodega Norte',
    available: 1,
    quantity: 1,
  },
  {
    id: 'CV-4001',
    brand: 'Novastar',
    model: 'VX1000',
    serialNumber: 'NV-9',
    category: 'Video',
    subCategory: 'Procesadores & Switchers',
    status: 'Disponible',
    condition: 'Excelente',
    location: 'Rack B',
    available: 1200,
    quantity: 1200,
  },
  // imported: numbers where text belongs, no available count, no subcategory
  {
    id: 'CV-5001',
    brand: 1234,
    model: 'Truss 3m',
    serialNumber: 42,
    category: 'Trussing',
    status: 'Baja',
    condition: 'Bueno',
    location: 'Patio',
  },
  // older version: missing brand and location, count stored as text
  {
    id: 'CV-6001',
    model: 'Fender Twin',
    category: 'Backline',
    subCategory: 'Amplificadores',
    status: 'Disponible',
    condition: 'Excelente',
    available: '2',
  },
];

const ids = (list: readonly unknown[]) => list.map((item) => (item as { id: string }).id);
const f = (over: Partial<InventoryFilters> = {}): InventoryFilters => ({ ...DEFAULT_FILTERS, ...over });
const savedLowStockAudio = readSavedFilters([
  { id: 'filter-1', name: ' Audio bajo ', filters: { category: 'Audio', minStock: 1, maxStock: 3 } },
])[0].filters;

describe('filterInventory', () => {
  it.each<[string, string, InventoryFilters, string[]]>([
    ['defaults list everything, 1,200 units included', 'Todas', f(), ids(items)],
    ['Audio tab', 'Audio', f(), ['CV-1234', 'CV-2001']],
    ['lighting tab takes the older and the current name', 'Iluminación', f(), ['CV-3001', 'CV-3002']],
    ['Video tab', 'Video', f(), ['CV-4001']],
    ['Trussing tab', 'Trussing', f(), ['CV-5001']],
    ['Backline tab', 'Backline', f(), ['CV-6001']],
    ['Energía tab with nothing in it', 'Energía', f(), []],
    ['search brand, case and blanks ignored', 'Todas', f({ searchQuery: '  jbl ' }), ['CV-1234']],
    ['search model', 'Todas', f({ searchQuery: 'aura' }), ['CV-3002']],
    ['search serial', 'Todas', f({ searchQuery: 'ch-77' }), ['CV-3001']],
    ['search id prefix in lower case', 'Todas', f({ searchQuery: 'cv-12' }), ['CV-1234']],
    ['search location word', 'Todas', f({ searchQuery: 'bodega' }), ['CV-1234', 'CV-3002']],
    ['search category', 'Todas', f({ searchQuery: 'backline' }), ['CV-6001']],
    ['search subcategory', 'Todas', f({ searchQuery: 'switchers' }), ['CV-4001']],
    ['search numeric fields of an import', 'Todas', f({ searchQuery: '1234' }), ['CV-1234', 'CV-5001']],
    ['search within a tab', 'Audio', f({ searchQuery: 'stand' }), ['CV-2001']],
    ['advanced category is exact, no alias', 'Todas', f({ category: 'Luces' }), ['CV-3001']],
    ['subcategory filter', 'Todas', f({ subCategory: 'Amplificadores' }), ['CV-6001']],
    ['condition filter', 'Todas', f({ condition: 'Regular' }), ['CV-3001']],
    ['brand filter', 'Todas', f({ brand: 'Shure' }), ['CV-2001']],
    ['status outside the value set', 'Todas', f({ status: 'Baja' }), ['CV-5001']],
    ['available chip', 'Todas', applyQuickFilter(f(), 'available'), ['CV-1234', 'CV-3002', 'CV-4001', 'CV-6001']],
    ['rented chip', 'Todas', applyQuickFilter(f(), 'rented'), ['CV-2001']],
    ['maintenance chip', 'Todas', applyQuickFilter(f(), 'maintenance'), ['CV-3001']],
    [
      'low stock: 1 to 3, 4 is out, text count read',
      'Todas',
      applyQuickFilter(f(), 'lowStock'),
      ['CV-1234', 'CV-3002', 'CV-6001'],
    ],
    ['out of stock: 0 or missing', 'Todas', applyQuickFilter(f(), 'outOfStock'), ['CV-3001', 'CV-5001']],
    [
      'chips add up: low stock then available',
      'Todas',
      applyQuickFilter(applyQuickFilter(f(), 'lowStock'), 'available'),
      ['CV-1234', 'CV-3002', 'CV-6001'],
    ],
    ['all chip changes nothing', 'Audio', applyQuickFilter(f({ brand: 'JBL' }), 'all'), ['CV-1234']],
    ['typed upper bound applies', 'Todas', f({ maxStock: 2 }), ['CV-3001', 'CV-3002', 'CV-5001', 'CV-6001']],
    ['typed lower bound applies', 'Todas', f({ minStock: 4 }), ['CV-2001', 'CV-4001']],
    ['saved filter applied', 'Todas', savedLowStockAudio, ['CV-1234']],
  ])('%s', (_name, tab, filters, expected) => {
    expect(ids(filterInventory(items, tab, filters))).toEqual(expected);
  });

  it('never fails on entries that are not records', () => {
    const odd = [null, 7, 'text', { id: 'CV-7000' }] as unknown[];
    expect(filterInventory(odd, 'Todas', f())).toHaveLength(4);
    expect(filterInventory(odd, 'Audio', f({ searchQuery: 'x' }))).toEqual([]);
  });
});

describe('search across fields', () => {
  it('matches within one field only, never across two', () => {
    const item = { id: 'CV-1', brand: 'jbl', model: 'eon' };
    expect(matchesSearch(item, 'jbl')).toBe(true);
    expect(matchesSearch(item, 'bleo')).toBe(false);
    expect(matchesSearch(item, 'jbl\u0000eon')).toBe(false);
  });
});

describe('narrowingInventoryFilter', () => {
  it('answers as filterInventory through typing on, deleting, and changes of tab, filters and inventory', () => {
    const filter = narrowingInventoryFilter();
    const more = [...items, { id: 'CV-9001', brand: 'JBL', model: 'VRX', category: 'Audio', available: 1 }];
    const steps: Array<[readonly unknown[], string, InventoryFilters]> = [
      [items, 'Todas', f({ searchQuery: 'b' })],
      [items, 'Todas', f({ searchQuery: 'bo' })],
      [items, 'Todas', f({ searchQuery: 'bodega' })],
      [items, 'Todas', f({ searchQuery: 'bo' })],
      [items, 'Audio', f({ searchQuery: 'bod' })],
      [items, 'Audio', f({ searchQuery: 'bode', brand: 'Shure' })],
      [more, 'Audio', f({ searchQuery: 'j' })],
      [more, 'Audio', f({ searchQuery: 'jb' })],
      [items, 'Audio', f({ searchQuery: 'jbl' })],
      [items, 'Todas', f({ searchQuery: 'jbl ' })],
      [items, 'Todas', f()],
    ];
    for (const [inventory, tab, filters] of steps) {
      expect(ids(filter(inventory, tab, filters))).toEqual(ids(filterInventory(inventory, tab, filters)));
    }
  });
});

describe('counts and options', () => {
  it('counts chips and tabs over the whole inventory', () => {
    expect(countQuickFilters(items)).toEqual({
      all: 7,
      available: 4,
      rented: 1,
      lowStock: 3,
      outOfStock: 2,
      maintenance: 1,
    });
    expect(countTabs(items)).toEqual({
      Todas: 7,
      Audio: 2,
      Iluminación: 2,
      Video: 1,
      Energía: 0,
      Trussing: 1,
      Backline: 1,
    });
  });

  it('offers stored values in order of first appearance, subcategories of the chosen category', () => {
    expect(categoryOptions(items)).toEqual(['Audio', 'Luces', 'Iluminación', 'Video', 'Trussing', 'Backline']);
    expect(subCategoryOptions(items, 'Audio')).toEqual(['Altavoces / PA', 'Microfonía & RF']);
    expect(subCategoryOptions(items, 'Todas')).toEqual([
      'Altavoces / PA',
      'Microfonía & RF',
      'Luces',
      'Procesadores & Switchers',
      'Amplificadores',
    ]);
    expect(brandOptions(items)).toEqual(['JBL', 'Shure', 'Chauvet', 'Martin', 'Novastar', '1234']);
  });

  it('choosing a category resets the subcategory', () => {
    expect(withCategory(f({ subCategory: 'Luces' }), 'Audio')).toMatchObject({
      category: 'Audio',
      subCategory: 'Todas',
    });
  });

  it.each([
    ['', 0, null],
    ['7', 7, 7],
    ['0', 0, 0],
    ['abc', 0, 0],
  ])('stock field %j gives min %j, max %j', (text, min, max) => {
    expect(parseMinStock(text)).toBe(min);
    expect(parseMaxStock(text)).toBe(max);
  });
});

describe('saved filters', () => {
  it('reads a stored list: non-lists give none, entries without filters are skipped, fields over the defaults', () => {
    expect(readSavedFilters({ items: [] })).toEqual([]);
    const list = readSavedFilters([
      null,
      { id: 'filter-1', name: 'sin filtros' },
      { id: 'filter-2', name: 'lista', filters: [] },
      { id: 'filter-3', name: 'Viejo', filters: { status: 'En Renta', maxStock: 999, brand: null } },
      { id: 'filter-4', name: 'Raro', filters: { minStock: 'x', maxStock: '' } },
    ]);
    expect(list.map((entry) => entry.id)).toEqual(['filter-3', 'filter-4']);
    expect(list[0].filters).toEqual(f({ status: 'En Renta', maxStock: 999 }));
    expect(list[1].filters).toEqual(f());
  });

  it('keeps the name as typed, refuses a blank one and never repeats an id', () => {
    expect(makeSavedFilter('   ', f(), [], 5)).toBeNull();
    const first = makeSavedFilter('  Luces  ', f({ category: 'Luces' }), [], 5)!;
    expect(first).toEqual({ id: 'filter-5', name: '  Luces  ', filters: f({ category: 'Luces' }) });
    expect(makeSavedFilter('Otra', f(), [first], 5)!.id).toBe('filter-6');
  });
});
