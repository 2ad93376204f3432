import {
  INVENTORY_CSV_EXAMPLE,
  INVENTORY_CSV_HEADER,
  buildInventoryCsv,
  buildInventoryJson,
  exportInventoryCsv,
  exportInventoryJson,
  checkInventoryCsv,
  decodeCsvBytes,
  inventoryCsvFileName,
  parseInventoryCsv,
} from './inventoryCsv';
import { downloadText } from '../common/download';
import { buildInventoryItem, createInventoryItems, type InventoryItem } from './inventoryRecords';

vi.mock('../common/download', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../common/download')>()),
  downloadText: vi.fn(async () => ({ ok: true })),
  downloadBlob: vi.fn(async () => ({ ok: true })),
}));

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

describe('reading a file: decoding and refusals', () => {
  const header = INVENTORY_CSV_HEADER;
  const utf8 = (text: string) => new TextEncoder().encode(text);
  /** Latin-1 covers every character used here, and Windows-1252 agrees with it on them. */
  const windows1252 = (text: string) => Uint8Array.from(text, (c) => c.charCodeAt(0));
  const utf16 = (text: string, order: 'le' | 'be') => {
    const bytes = new Uint8Array(2 + text.length * 2);
    bytes.set(order === 'le' ? [0xff, 0xfe] : [0xfe, 0xff]);
    for (let i = 0; i < text.length; i++) {
      const code = text.charCodeAt(i);
      bytes[2 + i * 2 + (order === 'le' ? 0 : 1)] = code & 0xff;
      bytes[2 + i * 2 + (order === 'le' ? 1 : 0)] = code >> 8;
    }
    return bytes;
  };
  const randomBytes = (length: number) => {
    let seed = 12345;
    return Uint8Array.from({ length }, () => {
      seed = (seed * 1103515245 + 12345) % 2 ** 31;
      return seed >> 16;
    });
  };
  const accented = `${header}\n"","Señor","Iluminación","Luces","","",2`;
  // A backup in JSON: one of its lines splits into four comma-separated pieces.
  const backupJson = JSON.stringify(
    { inventory: [{ id: 'CV-1000', brand: 'a', notes: 'b, c, d, e' }], clients: [] },
    null,
    2,
  );

  it.each<[string, Uint8Array, 'binary' | 'noColumns' | null, Array<Record<string, unknown>>]>([
    ['64 KiB of random bytes', randomBytes(64 * 1024), 'binary', []],
    ['text with NUL bytes', utf8(`${header}\n"","A\0","B","Audio"`), 'binary', []],
    [
      'text full of control characters',
      utf8(`${header}\n${'"","A\u0001\u0002\u0003","B","Audio"\n'.repeat(20)}`),
      'binary',
      [],
    ],
    ['a JSON backup', utf8(backupJson), 'noColumns', []],
    ['UTF-8', utf8(accented), null, [{ brand: 'Señor', model: 'Iluminación' }]],
    ['UTF-8 with its byte-order mark', utf8(`\uFEFF${accented}`), null, [{ brand: 'Señor' }]],
    ['Windows-1252', windows1252(accented), null, [{ brand: 'Señor', model: 'Iluminación' }]],
    ['UTF-16 LE with its byte-order mark', utf16(accented, 'le'), null, [{ brand: 'Señor', model: 'Iluminación' }]],
    ['UTF-16 BE with its byte-order mark', utf16(accented, 'be'), null, [{ brand: 'Señor', model: 'Iluminación' }]],
    [
      'quantities held to 1-9999 like the form',
      utf8(`${header}\nX,A,B,C,,,99999999999\nX,A,B,C,,,10000\nX,A,B,C,,,9999\nX,A,B,C,,,0\nX,A,B,C,,,-3`),
      null,
      [{ quantity: 9999 }, { quantity: 9999 }, { quantity: 9999 }, { quantity: 1 }, { quantity: 1 }],
    ],
    ['no line with four fields', utf8(`${header}\nX,A,B\nY,C`), null, []],
  ])('%s', async (_name, bytes, problem, rows) => {
    const result = await checkInventoryCsv(decodeCsvBytes(bytes));
    expect(result?.problem).toBe(problem);
    expect(result?.rows).toHaveLength(rows.length);
    result?.rows.forEach((row, i) => expect(row).toMatchObject(rows[i]));
  });

  it('reads a large text in slices, telling its progress, and stops when cancelled', async () => {
    const text = [header, ...Array.from({ length: 20_000 }, (_, i) => `X,Marca ${i},Modelo,Audio,,,3`)].join('\n');
    const shares: number[] = [];
    const result = await checkInventoryCsv(text, { sliceMs: 1, onProgress: (share) => shares.push(share) });
    expect(result?.rows).toHaveLength(20_000);
    expect(shares.length).toBeGreaterThan(2);
    expect(shares).toEqual([...shares].sort((a, b) => a - b));
    expect(shares.at(-1)).toBe(1);

    let turns = 0;
    const stopped = await checkInventoryCsv(text, { sliceMs: 1, cancelled: () => ++turns > 1 });
    expect(stopped).toBeNull();
  });
});
