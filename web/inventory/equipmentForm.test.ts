import {
  brandOptions,
  buildSavedValues,
  chooseBrand,
  chooseCard,
  chooseCategory,
  chooseStandKind,
  formStateFromItem,
  newFormState,
  toggleCustomBrand,
  toggleCustomModel,
  type EquipmentFormState,
} from './equipmentForm';

const picked = (over: Partial<EquipmentFormState> = {}): EquipmentFormState => ({
  ...newFormState(),
  brand: 'Yamaha',
  model: 'CL5',
  ...over,
});

describe('opening an edit', () => {
  it.each([
    [{ category: 'Audio', subCategory: 'Poles / Extensiones' }, 'Audio', 'Pedestales', 'Poles / Extensiones'],
    [{ category: 'Audio', subCategory: 'Pedestales' }, 'Audio', 'Pedestales', 'Pedestales'],
    [{ category: 'Audio' }, 'Audio', 'Consolas', 'Consolas'],
    [{ category: 'Audio', subCategory: 'Altavoces' }, 'Audio', 'Altavoces', 'Altavoces'],
    [{ category: 'Video', subCategory: 'Pantallas & LED' }, 'Video', 'Pantallas & LED', 'Pantallas & LED'],
    [{ category: 'Trussing' }, 'Trussing', 'Truss & Estructuras', 'Truss & Estructuras'],
    [{ category: 'Iluminación', subCategory: 'Splitters' }, 'Luces', 'Splitters', 'Splitters'],
  ])('%j opens as %s with card %s and saves subcategory %s', (item, category, card, saved) => {
    const state = formStateFromItem({ brand: 'X', model: 'Y', ...item });
    expect(state.category).toBe(category);
    if (category === 'Audio' || category === 'Video' || category === 'Trussing' || category === 'Luces') {
      expect(state.cards[category]).toBe(card);
    }
    expect(buildSavedValues(state)?.subCategory).toBe(saved);
  });

  it.each([
    [
      { category: 'Sonido', subCategory: 'Mezcla' },
      { category: 'Sonido', subCategory: 'Mezcla' },
    ],
    [{ category: 'constructor' }, { category: 'constructor' }],
    [{}, { category: '' }],
  ])('keeps the unknown category of %j unchanged', (item, expected) => {
    const saved = buildSavedValues(formStateFromItem({ brand: 'Foo', model: 'Bar', ...item }));
    expect(saved).toMatchObject({ ...expected, brand: 'Foo', model: 'Bar' });
    if (!('subCategory' in expected)) expect(saved).not.toHaveProperty('subCategory');
  });

  it.each([
    // [item, brand selected, model selected, custom brand, custom model]
    [{ category: 'Audio', subCategory: 'Microfonía & RF', brand: 'Shure', model: 'SM58' }, 'Shure', 'SM58', null, null],
    [{ category: 'Audio', subCategory: 'Microfonía & RF', brand: 'Shure', model: 'SM86' }, 'Shure', '', null, 'SM86'],
    [{ category: 'Audio', subCategory: 'Consolas', brand: 'Shure', model: 'SM58' }, '', '', 'Shure', 'SM58'],
    [{ category: 'Audio', brand: 'Shure', model: 'PSM 300' }, 'Shure', 'PSM 300', null, null],
    [
      { category: 'Trussing', subCategory: 'Truss & Estructuras', brand: 'Prolyte', model: 'X30' },
      'Prolyte',
      'X30',
      null,
      null,
    ],
    [
      { category: 'Audio', subCategory: 'Pedestales de Bocina', brand: 'K&M', model: '21450' },
      'K&M',
      '21450',
      null,
      null,
    ],
    [{ category: 'Sonido', brand: 'Shure', model: 'SM58' }, '', '', 'Shure', 'SM58'],
    [{ category: 'Audio', subCategory: 'Consolas', brand: '', model: '' }, '', '', '', ''],
  ])('%j opens with the brand and model found in the catalogue', (item, brand, model, customBrand, customModel) => {
    const s = formStateFromItem(item);
    expect([s.brand, s.model]).toEqual([brand, model]);
    expect(s.customBrandMode ? s.customBrand : null).toBe(customBrand);
    expect(s.customModelMode ? s.customModel : null).toBe(customModel);
  });

  it('reads the cable lines of an Energía item with a subcategory only', () => {
    const notes = 'Funda\nMedida: 15m\nCalibre: 12 AWG';
    const energy = formStateFromItem({ category: 'Energía', subCategory: 'Cableado de Audio', notes });
    expect(energy.cableDetails).toMatchObject({ length: '15', gauge: '12 AWG' });
    expect(energy.notes).toBe('Funda');
    const noSub = formStateFromItem({ category: 'Energía', notes });
    expect(noSub.notes).toBe(notes);
    expect(buildSavedValues({ ...noSub, customBrand: 'Neutrik', customModel: 'NC3FX' })?.notes).toBe(notes);
  });

  it('fills what a garbled record lacks with the defaults', () => {
    const s = formStateFromItem({
      category: 'Audio',
      quantity: 'many',
      status: 5,
      location: null,
      serialNumber: 'SN-9',
    });
    expect(s).toMatchObject({
      quantity: 1,
      status: '5',
      condition: 'Excelente',
      location: 'Bodega Principal',
      serialNumber: 'SN-9',
      notes: '',
    });
    expect(formStateFromItem({ quantity: '7.9' }).quantity).toBe(7);
  });
});

describe('choices', () => {
  it.each([
    ['Trussing', 'Motores & Elevación', true],
    ['Video', 'Computadoras & Playback', true],
    ['Energía', 'Cableado de Audio', true],
    ['Audio', 'Altavoces / PA', false],
    ['Luces', 'Splitters', false],
    ['Backline', 'Baterías', false],
  ] as const)('a %s card %s keeps the brand: %s', (category, card, keeps) => {
    const s = chooseCard({ ...chooseCategory(newFormState(), category), brand: 'B', model: 'M' }, card);
    expect(s.cards[category]).toBe(card);
    expect(s.brand !== '').toBe(keeps);
  });

  it('clears the brand choice on a category or stand kind', () => {
    expect(chooseCategory(picked(), 'Video')).toMatchObject({ category: 'Video', brand: '', model: '' });
    expect(chooseStandKind(picked(), 'Poles / Extensiones')).toMatchObject({
      standKind: 'Poles / Extensiones',
      brand: '',
    });
    expect(chooseBrand(picked({ customModelMode: true, customModel: 'x' }), 'Midas')).toMatchObject({
      brand: 'Midas',
      model: '',
      customModel: '',
      customModelMode: false,
    });
  });

  it('carries the choice into custom mode and clears everything on the way back', () => {
    const custom = toggleCustomBrand(picked({ brand: 'Shure', model: 'SM58' }));
    expect(custom).toMatchObject({
      customBrandMode: true,
      customBrand: 'Shure',
      customModelMode: true,
      customModel: 'SM58',
      brand: '',
      model: '',
    });
    expect(toggleCustomBrand(custom)).toMatchObject({
      customBrandMode: false,
      customBrand: '',
      customModelMode: false,
      customModel: '',
    });
    const model = toggleCustomModel(picked());
    expect(model).toMatchObject({ customModelMode: true, customModel: 'CL5', model: '', brand: 'Yamaha' });
    expect(toggleCustomModel(model)).toMatchObject({ customModelMode: false, customModel: '', model: '' });
  });

  it('offers the catalogue brands of stand kinds and renamed cards', () => {
    const stands = chooseCard(newFormState(), 'Pedestales');
    expect(brandOptions(stands).map((b) => b.brand)).toContain('K&M');
    const video = chooseCategory(newFormState(), 'Video');
    expect(brandOptions(video).map((b) => b.brand)).toEqual(['ROE Visual', 'Absen', 'Leyard']);
    expect(brandOptions({ ...newFormState(), category: 'Sonido' })).toEqual([]);
  });
});

describe('saved values', () => {
  it.each([
    [{ customBrandMode: true, customBrand: '   ', customModelMode: true, customModel: 'X' }],
    [{ customModelMode: true, customModel: '  ' }],
    [{ brand: '' }],
    [{ model: '' }],
  ])('refuses a missing brand or model: %j', (over) => {
    expect(buildSavedValues(picked(over))).toBeNull();
  });

  it('trims custom texts, serial and location, and keeps whole units', () => {
    const values = buildSavedValues(
      picked({
        customBrandMode: true,
        customBrand: ' d&b ',
        customModelMode: true,
        customModel: ' KSL8 ',
        serialNumber: ' SN-1 ',
        location: '  ',
        quantity: 2.7,
      }),
    );
    expect(values).toMatchObject({
      brand: 'd&b',
      model: 'KSL8',
      serialNumber: 'SN-1',
      location: 'Bodega Principal',
      quantity: 2,
      available: 2,
      reserved: 0,
    });
  });

  it('writes the cable lines back after a switch to another category', () => {
    const opened = formStateFromItem({
      category: 'Energía',
      subCategory: 'Energía & Potencia',
      brand: 'PowerCON',
      model: 'PowerCON TRUE1',
      notes: 'Nota\nMedida: 30m',
    });
    const moved = { ...chooseCategory(opened, 'Audio'), brand: 'Yamaha', model: 'CL5' };
    expect(buildSavedValues(moved)).toMatchObject({
      category: 'Audio',
      subCategory: 'Consolas',
      notes: 'Nota\nMedida: 30m',
    });
  });
});
