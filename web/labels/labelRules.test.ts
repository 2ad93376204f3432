import { labelContent } from '../common/labelContent';
import {
  allListedSelected,
  buildQrPayload,
  categoryOptions,
  filterLabelItems,
  onlyAvailable,
  previewSizes,
  selectAllToggle,
  selectedItems,
  toggleId,
} from './labelRules';

const items = [
  { id: 'CV-1', brand: 'Shure', model: 'SM58', serialNumber: 'SN-1', category: 'Audio', status: 'Disponible' },
  { id: 'CV-2', brand: 'Chauvet', model: 'Rogue', serialNumber: 'N/A', category: 'Luces', status: 'En Renta' },
  { id: 'CV-3', brand: 'Yamaha', model: 'QL5', serialNumber: '', category: 'Audio', status: 'Baja' },
  { id: 'CV-4', brand: 12, model: null, category: 'Video', status: 'Disponible' },
];

describe('label content', () => {
  it.each([
    [{ id: 'CV-1', serialNumber: 'SN-9' }, 'SN-9'],
    [{ id: 'CV-2', serialNumber: 'N/A' }, 'CV-2'],
    [{ id: 'CV-3', serialNumber: '' }, 'CV-3'],
    [{ id: 'CV-4' }, 'CV-4'],
    [{ id: 'CV-5', serialNumber: 7 }, '7'],
  ])('%j holds %s', (item, expected) => {
    expect(labelContent(item)).toBe(expected);
  });
});

describe('filters', () => {
  const ids = (list: unknown[]) => list.map((i) => (i as { id: string }).id);
  it.each([
    [{ search: '', category: 'all', status: 'all' }, ['CV-1', 'CV-2', 'CV-3', 'CV-4']],
    [{ search: 'sm5', category: 'all', status: 'all' }, ['CV-1']],
    [{ search: 'cv-3', category: 'all', status: 'all' }, ['CV-3']],
    [{ search: '12', category: 'all', status: 'all' }, ['CV-4']],
    [{ search: '', category: 'Audio', status: 'all' }, ['CV-1', 'CV-3']],
    [{ search: '', category: 'Audio', status: 'Baja' }, ['CV-3']],
    [{ search: 'rogue', category: 'Audio', status: 'all' }, []],
  ])('%j lists %j', (filters, expected) => {
    expect(ids(filterLabelItems(items, filters))).toEqual(expected);
  });

  it('offers each stored category once, in order of first appearance', () => {
    expect(categoryOptions(items)).toEqual(['Audio', 'Luces', 'Video']);
  });
});

describe('selection', () => {
  const listed = items.slice(0, 2);
  it('select all compares the sets, not their sizes', () => {
    // Two selected, two listed, but not the same two: the button selects the listed ones.
    const other = new Set(['CV-3', 'CV-4']);
    expect(allListedSelected(other, listed)).toBe(false);
    expect([...selectAllToggle(other, listed)]).toEqual(['CV-1', 'CV-2']);
    expect(selectAllToggle(new Set(['CV-2', 'CV-1']), listed).size).toBe(0);
    expect(allListedSelected(new Set(), [])).toBe(false);
  });

  it('only available takes hidden items too; toggling adds and removes', () => {
    expect([...onlyAvailable(items)]).toEqual(['CV-1', 'CV-4']);
    const once = toggleId(new Set(['CV-1']), 'CV-2');
    expect([...once]).toEqual(['CV-1', 'CV-2']);
    expect([...toggleId(once, 'CV-1')]).toEqual(['CV-2']);
  });

  it('sends the selected items in inventory order with their stored fields as text', () => {
    const picked = selectedItems(items, new Set(['CV-4', 'CV-1', 'CV-gone']));
    const payload = buildQrPayload(picked, 'both', 'A4', {
      includeBrand: true,
      includeSerial: false,
      includeStatus: true,
    });
    expect(payload.items.map((i) => i.id)).toEqual(['CV-1', 'CV-4']);
    expect(payload.items[1]).toEqual({
      id: 'CV-4',
      brand: '12',
      model: '',
      serialNumber: '',
      status: 'Disponible',
      category: 'Video',
    });
    expect(payload).toMatchObject({ codeType: 'both', preset: 'a4-grid', includeSerial: false });
  });
});

describe('preview sizes', () => {
  it.each([
    ['4x6', 'qr', 120, null],
    ['4x6', 'both', 70, 30],
    ['4x4', 'both', 60, 30],
    ['2x2', 'both', 36, 30],
    ['A4', 'both', 48, 30],
    ['A4', 'barcode', null, 50],
  ] as const)('%s with %s: QR %s px, bars %s high', (size, type, qr, bars) => {
    const sizes = previewSizes(size, type);
    expect(sizes.qr).toBe(qr);
    expect(sizes.barcode?.height ?? null).toBe(bars);
  });
});
