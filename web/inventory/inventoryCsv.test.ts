import {
  INVENTORY_CSV_EXAMPLE,
  INVENTORY_CSV_HEADER,
  buildInventoryCsv,
  buildInventoryJson,
  exportInventoryCsv,
  exportInventoryJson,
  inventoryCsvFileName,
  parseInventoryCsv,
} from './inventoryCsv';
import { downloadText } from '../common/download';
import { buildInventoryItem, createInventoryItems, type InventoryItem } from './inventoryRecords';

vi.mock('../common/download', () => ({ downloadText: vi.fn(), downloadBlob: vi.fn() }));

const speaker: InventoryItem = {
  id: 'CV-1234',
  category: 'Audio',
  subCategory: 'Altavoces / PA',
  brand: 'JBL "Pro"',
  model: 'SRX835',
  serialNumber: 'SN-1',
  quantity: 4,
  available: 3,
  reserved: 1,
  status: 'En Renta',
  condition: 'Excelente',
  location: 'Bodega Principal',
  notes: 'Cable: 10 m, "XLR"\nSegunda línea',
  createdAt: '2024-05-01T10:00:00.000Z',
  updatedAt: '2024-05-01T10:00:00.000Z',
};
// From an import of an older version: no subcategory, no counts, a number as model.
const oldRecord = {
  id: 'CV-2000',
  category: 'Luces',
  brand: 'Chauvet',
  model: 42,
  serialNumber: 'N/A',
  quantity: 2,
  status: 'Disponible',
  condition: 'Bueno',
  location: 'Taller',
};

describe('CSV export', () => {
  it('writes the exact bytes: header unquoted, numbers bare, quotes doubled, line breaks kept, no final newline', () => {
    expect(buildInventoryCsv([speaker, oldRecord])).toBe(
      'ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad Total,Disponible,Reservado,Estado,Condición,Ubicación,Notas\n' +
        '"CV-1234","JBL ""Pro""","SRX835","Audio","Altavoces / PA","SN-1",4,3,1,"En Renta","Excelente","Bodega Principal","Cable: 10 m, ""XLR""\nSegunda línea"\n' +
        '"CV-2000","Chauvet","42","Luces","","N/A",2,0,0,"Disponible","Bueno","Taller",""',
    );
    expect(buildInventoryCsv([])).toBe(INVENTORY_CSV_HEADER);
  });

  it('downloads through the shared helper under the dated names with their media types', () => {
    const now = new Date('2025-01-02T03:04:05Z');
    exportInventoryCsv([speaker], now);
    exportInventoryJson([oldRecord], now);
    expect(vi.mocked(downloadText).mock.calls).toEqual([
      [buildInventoryCsv([speaker]), 'Corvantis_Inventario_2025-01-02.csv', 'text/csv;charset=utf-8;'],
      [buildInventoryJson([oldRecord]), 'Corvantis_Backup_2025-01-02.json', 'application/json'],
    ]);
    expect(buildInventoryJson([oldRecord])).toBe(JSON.stringify([oldRecord], null, 2));
  });

  it('names the file by the UTC date', () => {
    expect(inventoryCsvFileName(new Date('2025-12-31T23:30:00-05:00'))).toBe('Corvantis_Inventario_2026-01-01.csv');
  });
});

describe('CSV import', () => {
  it('reads an export back unchanged: comma, quote and line break in the notes', () => {
    const [row] = parseInventoryCsv(buildInventoryCsv([speaker]));
    expect(row).toEqual({
      brand: 'JBL "Pro"',
      model: 'SRX835',
      category: 'Audio',
      subCategory: 'Altavoces / PA',
      serialNumber: 'SN-1',
      quantity: 4,
      available: 3,
      reserved: 1,
      status: 'En Renta',
      condition: 'Excelente',
      location: 'Bodega Principal',
      notes: 'Cable: 10 m, "XLR"\nSegunda línea',
    });
    const again = buildInventoryItem(row, 'CV-1234', new Date(speaker.createdAt));
    expect(buildInventoryCsv([{ ...again, available: 3, reserved: 1 }])).toBe(buildInventoryCsv([speaker]));
  });

  it('reads the example: two rows, file ids not kept', () => {
    const rows = parseInventoryCsv(INVENTORY_CSV_EXAMPLE);
    expect(rows.map((row) => [row.brand, row.subCategory, row.quantity, row.location, row.notes])).toEqual([
      ['JBL', 'Altavoces', 2, 'Bodega Principal', ''],
      ['Shure', 'Microfonía', 1, 'Stand 3', 'Incluye micrófono'],
    ]);
    expect(rows[0]).not.toHaveProperty('id');
  });

  const header = INVENTORY_CSV_HEADER;
  it.each<[string, string, Array<Partial<Record<string, unknown>>>]>([
    [
      'byte-order mark and CRLF',
      `\uFEFF${header}\r\n"CV-1","Yamaha","QL5","Audio"\r\n`,
      [{ brand: 'Yamaha', model: 'QL5' }],
    ],
    [
      'lone CR line ends',
      `${header}\r"CV-1","A","B","Video"\r"CV-2","C","D","Video"`,
      [{ brand: 'A' }, { brand: 'C' }],
    ],
    [
      'blank lines and all-blank rows skipped',
      `\n${header}\n\n  \n,,,,\n"","","",""\nX,Marca,Modelo,Video\n`,
      [{ brand: 'Marca', category: 'Video' }],
    ],
    [
      'negative, zero, empty and text quantity become 1',
      `${header}\nX,A,B,C,,,-4\nX,A,B,C,,,0\nX,A,B,C,,,\nX,A,B,C,,,abc`,
      [{ quantity: 1 }, { quantity: 1 }, { quantity: 1 }, { quantity: 1 }],
    ],
    [
      'integer at the start of the quantity',
      `${header}\nX,A,B,C,,,12 ud,5,2`,
      [{ quantity: 12, available: 5, reserved: 2 }],
    ],
    [
      'missing available takes the quantity, missing reserved 0',
      `${header}\nX,A,B,C,,,7`,
      [{ quantity: 7, available: 7, reserved: 0 }],
    ],
    ['too few fields skipped', `${header}\nX,A,B\nX,A,B,Luces`, [{ brand: 'A', category: 'Luces' }]],
    [
      'four fields: defaults after the category',
      `${header}\nX, , ,Audio`,
      [
        {
          brand: 'Generica',
          model: 'Modelo General',
          category: 'Audio',
          serialNumber: 'N/A',
          quantity: 1,
          status: 'Disponible',
          condition: 'Bueno',
          location: 'Bodega Principal',
          notes: '',
        },
      ],
    ],
    [
      'texts outside the value sets stay as read',
      `${header}\nX,A,B,Efectos,Humo,S1,1,1,0,Baja,Rota,Patio,ok`,
      [{ category: 'Efectos', subCategory: 'Humo', status: 'Baja', condition: 'Rota' }],
    ],
    [
      'blanks around unquoted and quoted fields trimmed',
      `${header}\n X , Shure ,  "SM58, vocal" , Audio `,
      [{ brand: 'Shure', model: 'SM58, vocal', category: 'Audio' }],
    ],
    ['a quote left open takes the rest', `${header}\nX,A,"B\nC,Audio`, []],
  ])('%s', (_name, text, expected) => {
    const rows = parseInventoryCsv(text);
    expect(rows).toHaveLength(expected.length);
    rows.forEach((row, i) => expect(row).toMatchObject(expected[i]));
  });

  it.each([[''], [header], ['"CV-1","A","B","Audio"'], ['\n\n  \n']])('%j gives no rows', (text) => {
    expect(parseInventoryCsv(text)).toEqual([]);
  });

  it('creates nothing when the rows exceed the free ids', () => {
    const rows = parseInventoryCsv(INVENTORY_CSV_EXAMPLE);
    const taken = new Set(Array.from({ length: 8999 }, (_, n) => `CV-${1000 + n}`));
    expect(createInventoryItems(rows, taken)).toBeNull();
    expect(createInventoryItems(rows.slice(0, 1), taken)!.map((item) => item.id)).toEqual(['CV-9999']);
  });
});
