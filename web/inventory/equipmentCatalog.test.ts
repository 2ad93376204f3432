import { catalogKeyForCard, equipmentCatalog, getCatalogBrands } from './equipmentCatalog';
import { ITEM_CATEGORIES, ITEM_SUBCATEGORIES, STANDS_SUBCATEGORY } from './inventoryRecords';

const modelCount = (entries: readonly { models: readonly string[] }[]) =>
  entries.reduce((sum, e) => sum + e.models.length, 0);

describe('equipmentCatalog', () => {
  it('holds the fixed totals', () => {
    const lists = Object.values(equipmentCatalog).flatMap((byKey) => Object.values(byKey));
    const entries = lists.flat();
    expect(Object.keys(equipmentCatalog)).toEqual([...ITEM_CATEGORIES]);
    expect(lists).toHaveLength(27);
    expect(entries).toHaveLength(143);
    expect(new Set(entries.map((e) => e.brand)).size).toBe(123);
    expect(modelCount(entries)).toBe(864);
  });

  it.each([
    ['Audio', 'Consolas', 9, 48],
    ['Audio', 'Altavoces / PA', 15, 309],
    ['Audio', 'Microfonía & RF', 10, 69],
    ['Audio', 'Monitores & IEM', 6, 19],
    ['Audio', 'DSP & Procesamiento', 8, 29],
    ['Audio', 'Stagebox & Snakes Digitales', 6, 21],
    ['Audio', 'Pedestales', 10, 46],
    ['Luces', 'Luces', 11, 60],
    ['Luces', 'Splitters', 4, 20],
    ['Luces', 'Consolas de Luces', 9, 40],
    ['Video', 'Pantallas & LED', 3, 12],
    ['Video', 'Procesadores & Control', 3, 11],
    ['Video', 'Computadoras & Playback', 3, 8],
    ['Energía', 'Audio', 3, 12],
    ['Energía', 'Red / Datos', 2, 6],
    ['Energía', 'DMX / Control', 2, 5],
    ['Energía', 'Corriente / AC', 3, 7],
    ['Trussing', 'Truss & Tramos', 3, 13],
    ['Trussing', 'Tarimas & Escenario', 3, 7],
    ['Trussing', 'Motores & Elevación', 3, 11],
    ['Trussing', 'Rigging & Hardware', 2, 6],
    ['Backline', 'Guitarras Eléctricas', 5, 22],
    ['Backline', 'Guitarras Acústicas', 4, 16],
    ['Backline', 'Bajo Eléctrico', 3, 10],
    ['Backline', 'Teclados y Pianos', 4, 20],
    ['Backline', 'Baterías', 4, 16],
    ['Backline', 'Amplificadores', 5, 21],
  ])('%s / %s has %i brand entries and %i models', (category, key, entries, models) => {
    const list = getCatalogBrands(category, key);
    expect(list).toHaveLength(entries);
    expect(modelCount(list)).toBe(models);
  });

  it('never repeats a model or a brand inside one list', () => {
    for (const byKey of Object.values(equipmentCatalog)) {
      for (const list of Object.values(byKey)) {
        expect(new Set(list.map((e) => e.brand)).size).toBe(list.length);
        for (const entry of list) {
          expect(entry.brand.trim()).toBe(entry.brand);
          expect(new Set(entry.models).size).toBe(entry.models.length);
          for (const model of entry.models) expect(model.trim()).not.toBe('');
        }
      }
    }
  });

  it('keeps the fixed rows verbatim and in order', () => {
    const consoles = getCatalogBrands('Audio', 'Consolas');
    expect(consoles[0]).toEqual({
      brand: 'Yamaha',
      models: ['CL5', 'CL3', 'QL5', 'QL1', 'TF5', 'TF3', 'DM7', 'RIVAGE PM7', 'RIVAGE PM5'],
    });
    const qsc = getCatalogBrands('Audio', 'Altavoces / PA').find((e) => e.brand === 'QSC');
    expect(qsc?.models.slice(0, 5)).toEqual(['K.2 Series', 'K12.2', 'K10.2', 'K8.2', 'KW Series']);
    expect(qsc?.models).toHaveLength(24);
    expect(getCatalogBrands('Energía', 'Corriente / AC')).toEqual([
      { brand: 'PowerCON', models: ['PowerCON TRUE1', 'PowerCON TRUE1 TOP'] },
      { brand: 'Camlok', models: ['Cam-Lok', 'E1016', 'E1017'] },
      { brand: 'Socapex', models: ['Socapex 19-Pin', 'Socapex 37-Pin'] },
    ]);
  });
});

describe('getCatalogBrands merged lookup', () => {
  it('merges Audio into 54 brands and 538 models, each model once', () => {
    const audio = getCatalogBrands('Audio');
    expect(audio).toHaveLength(54);
    expect(modelCount(audio)).toBe(538);
    expect(audio.find((e) => e.brand === 'Shure')?.models).toEqual([
      'SM58',
      'SM57',
      'Beta 58A',
      'Beta 87A',
      'SM7B',
      'KSM9',
      'QLX-D',
      'ULX-D',
      'Axient Digital',
      'PSM 1000',
      'PSM 900',
      'PSM 300',
      'PSM 200',
    ]);
    expect(audio.find((e) => e.brand === 'Yamaha')?.models.slice(0, 10)).toEqual([
      'CL5',
      'CL3',
      'QL5',
      'QL1',
      'TF5',
      'TF3',
      'DM7',
      'RIVAGE PM7',
      'RIVAGE PM5',
      'DME7',
    ]);
  });

  it.each([
    ['Backline', 'Fender', 14],
    ['Backline', 'Yamaha', 13],
    ['Luces', 'ETC', 11],
    ['Luces', 'High End Systems', 8],
    ['Energía', 'Socapex', 2],
    ['Trussing', 'Global Truss', 7],
  ])('%s merges %s into %i models', (category, brand, models) => {
    const merged = getCatalogBrands(category, '');
    expect(merged.filter((e) => e.brand === brand)).toHaveLength(1);
    expect(merged.find((e) => e.brand === brand)?.models).toHaveLength(models);
  });

  it('keeps "DiGiCo" and "Digico" apart (exact names)', () => {
    const brands = getCatalogBrands('Audio').map((e) => e.brand);
    expect(brands).toContain('DiGiCo');
    expect(brands).toContain('Digico');
  });
});

describe('getCatalogBrands exact lookup', () => {
  it.each([
    ['Energía', 'Energía & Potencia'],
    ['Video', 'Pantallas & Módulos LED'],
    ['Audio', 'pedestales'],
    ['Iluminación', undefined],
    ['Iluminación', 'Luces'],
    ['', 'Consolas'],
    ['constructor', undefined],
    ['Audio', 'constructor'],
    ['Audio', '__proto__'],
    ['toString', 'valueOf'],
    [undefined, undefined],
    [42, 'Consolas'],
  ])('(%s, %s) gives no brands', (category, key) => {
    expect(getCatalogBrands(category, key)).toEqual([]);
  });

  it('never changes the catalogue', () => {
    const before = JSON.stringify(equipmentCatalog);
    const merged = getCatalogBrands('Audio') as { brand: string; models: string[] }[];
    merged[0].models.push('Changed');
    merged.pop();
    expect(() => (getCatalogBrands('Audio', 'Consolas')[0].models as string[]).push('X')).toThrow();
    expect(JSON.stringify(equipmentCatalog)).toBe(before);
    expect(getCatalogBrands('Audio')).toHaveLength(54);
    expect(getCatalogBrands('Audio')[0].models).not.toContain('Changed');
  });
});

describe('catalogKeyForCard', () => {
  const cards = ITEM_CATEGORIES.flatMap((category) =>
    ITEM_SUBCATEGORIES[category].map((card) => [category, card] as const),
  );

  it.each(cards)('the %s card "%s" offers a brand list', (category, card) => {
    expect(getCatalogBrands(category, catalogKeyForCard(category, card)).length).toBeGreaterThan(0);
  });

  it.each([
    ['Audio', 'Poles / Extensiones', STANDS_SUBCATEGORY],
    ['Energía', 'Cableado de Audio', 'Audio'],
    ['Trussing', 'Rigging & Herrajes', 'Rigging & Hardware'],
    ['Audio', 'Cableado de Audio', 'Cableado de Audio'],
    ['Video', 'constructor', 'constructor'],
    ['Sonido', 'Consolas', 'Consolas'],
  ])('(%s, %s) looks up "%s"', (category, card, key) => {
    expect(catalogKeyForCard(category, card)).toBe(key);
  });
});
