import type { InventoryItem } from '../inventory/inventoryRecords';
import { getAccessorySuggestions } from './accessorySuggestions';

let next = 0;
const item = (category: string, subCategory: string, available = 2, status = 'Disponible'): InventoryItem =>
  ({
    id: `CV-${1000 + ++next}`,
    category,
    subCategory,
    brand: `B${next}`,
    model: `M${next}`,
    available,
    status,
  }) as unknown as InventoryItem;
const lineOf = (i: InventoryItem) => ({ itemId: i.id, quantityOut: 1 });

const consoleItem = item('Audio', 'Consolas');
const speaker = item('Audio', 'Altavoces / PA');
const mic = item('Audio', 'Microfonía & RF');
const wash = item('Luces', 'Luces');
const ledWall = item('Video', 'Pantallas & Módulos LED'); // as the equipment form stores it
const xlrOld = item('Energía', 'Audio');
const xlrForm = item('Energía', 'Cableado de Audio');
const xlrEmpty = item('Energía', 'Audio', 0);
const standOld = item('Audio', 'Pedestales', 1, 'Mantenimiento');
const standForm = item('Audio', 'Pedestales de Bocina');
const stagebox = item('Audio', 'Stagebox & Snakes Digitales');
const dmxCable = item('Energía', 'DMX & Iluminación');
const processor = item('Video', 'Procesadores & Switchers');
const truss = item('Trussing', 'Truss & Estructuras');

const INVENTORY = [
  consoleItem,
  speaker,
  mic,
  wash,
  ledWall,
  xlrOld,
  xlrForm,
  xlrEmpty,
  standOld,
  standForm,
  stagebox,
  dmxCable,
  processor,
  truss,
];

const summary = (lines: object[], inventory = INVENTORY) =>
  getAccessorySuggestions(lines, inventory).map((s) => [
    s.labelKey.split('.').pop(),
    s.availableItems.map((i) => i.id),
  ]);

describe('accessory suggestions', () => {
  it.each([
    ['nothing on the order', [], []],
    ['a line whose item left the inventory', [{ itemId: 'CV-0000' }], []],
    [
      'a console: cables (old and form words, in inventory order, none without units) and a stagebox',
      [lineOf(consoleItem)],
      [
        ['cablesXLR', [xlrOld.id, xlrForm.id]],
        ['stagebox', [stagebox.id]],
      ],
    ],
    [
      'speakers and microphones: one stand suggestion, with the speakers\u2019 label',
      [lineOf(speaker), lineOf(mic)],
      [
        ['pedestalesBocina', [standOld.id, standForm.id]],
        ['cablesSpeakon', [xlrOld.id, xlrForm.id]],
      ],
    ],
    [
      'console and speakers: the cable kind once, as the console rule names it',
      [lineOf(consoleItem), lineOf(speaker)],
      [
        ['cablesXLR', [xlrOld.id, xlrForm.id]],
        ['stagebox', [stagebox.id]],
        ['pedestalesBocina', [standOld.id, standForm.id]],
      ],
    ],
    [
      'a form-made cable already on the order removes the cable suggestion',
      [lineOf(consoleItem), lineOf(xlrForm)],
      [['stagebox', [stagebox.id]]],
    ],
    ['a form-made stand already on the order removes the stand suggestion', [lineOf(mic), lineOf(standForm)], []],
    [
      'lights: no lighting console in stock, DMX cable through the form word',
      [lineOf(wash)],
      [['cablesDMX', [dmxCable.id]]],
    ],
    [
      'a form-made LED wall fires the screen rule',
      [lineOf(ledWall)],
      [
        ['procesadorLED', [processor.id]],
        ['estructuraLED', [truss.id]],
      ],
    ],
  ])('%s', (_name, lines, expected) => {
    expect(summary(lines)).toEqual(expected);
  });

  it('compares categories exactly and carries label, reason, sign and help key', () => {
    const lower = { ...consoleItem, id: 'CV-7777', category: 'audio' } as InventoryItem;
    expect(getAccessorySuggestions([lineOf(lower)], [lower, ...INVENTORY])).toEqual([]);
    const [stageboxHint] = getAccessorySuggestions([lineOf(consoleItem)], [consoleItem, stagebox]);
    expect(stageboxHint).toEqual({
      category: 'Audio',
      subCategory: 'Stagebox & Snakes Digitales',
      labelKey: 'orderModal.suggestions.stagebox',
      reasonKey: 'orderModal.suggestions.stageboxReason',
      icon: '📦',
      glossaryKey: 'glossary.stagebox',
      availableItems: [stagebox],
    });
  });
});
