// The inventory's own CSV file (fixed Spanish headers in every language) and the JSON
// export. The reader takes any text: it never fails, it skips what it cannot use.

import { asNumber, fieldText } from '../common/text';
import { utcDateStamp } from '../common/dates';
import { downloadText } from '../common/download';
import {
  DEFAULT_LOCATION,
  DEFAULT_STATUS,
  IMPORT_DEFAULT_CONDITION,
  NO_SERIAL,
  type InventoryItemValues,
} from './inventoryRecords';

export const INVENTORY_CSV_HEADER =
  'ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad Total,Disponible,Reservado,Estado,Condición,Ubicación,Notas';

export const CSV_MIME_TYPE = 'text/csv;charset=utf-8;';
export const JSON_MIME_TYPE = 'application/json';

export const INVENTORY_CSV_EXAMPLE = [
  INVENTORY_CSV_HEADER,
  '"CV-1234","JBL","SRX835","Audio","Altavoces","123456",2,2,0,"Disponible","Excelente","Bodega Principal",""',
  '"CV-1235","Shure","SLXD24","Audio","Microfonía","789012",1,1,0,"Disponible","Bueno","Stand 3","Incluye micrófono"',
].join('\n');

/** A row of the file as the inventory screen receives it; the file's ID is not kept. */
export interface InventoryCsvRow extends InventoryItemValues {
  available: number;
  reserved: number;
}

// ---------------------------------------------------------------------------
// Writing

/** The value between double quotes, every quote inside written twice. */
export function quoteCsvField(value: string): string {
  return `"${value.replace(/"/g, '""')}"`;
}

function bareNumber(item: unknown, field: string): string {
  const record = item !== null && typeof item === 'object' ? (item as Record<string, unknown>) : {};
  return String(asNumber(Object.prototype.hasOwnProperty.call(record, field) ? record[field] : undefined, 0));
}

/** One line per item, newest first as held; lines joined by a line feed, none after the last. */
export function buildInventoryCsv(items: readonly unknown[]): string {
  const lines = [INVENTORY_CSV_HEADER];
  for (const item of items) {
    const text = (field: string) => quoteCsvField(fieldText(item, field));
    lines.push(
      [
        text('id'),
        text('brand'),
        text('model'),
        text('category'),
        text('subCategory'),
        text('serialNumber'),
        bareNumber(item, 'quantity'),
        bareNumber(item, 'available'),
        bareNumber(item, 'reserved'),
        text('status'),
        text('condition'),
        text('location'),
        text('notes'),
      ].join(','),
    );
  }
  return lines.join('\n');
}

/** The whole inventory exactly as held, two-space indented. */
export function buildInventoryJson(items: readonly unknown[]): string {
  return JSON.stringify(items, null, 2);
}

export function inventoryCsvFileName(now: Date = new Date()): string {
  return `Corvantis_Inventario_${utcDateStamp(now)}.csv`;
}

export function inventoryJsonFileName(now: Date = new Date()): string {
  return `Corvantis_Backup_${utcDateStamp(now)}.json`;
}

export function exportInventoryCsv(items: readonly unknown[], now: Date = new Date()): void {
  downloadText(buildInventoryCsv(items), inventoryCsvFileName(now), CSV_MIME_TYPE);
}

export function exportInventoryJson(items: readonly unknown[], now: Date = new Date()): void {
  downloadText(buildInventoryJson(items), inventoryJsonFileName(now), JSON_MIME_TYPE);
}

// ---------------------------------------------------------------------------
// Reading

/**
 * Splits CSV text into records of fields. Quoted fields may hold commas, line breaks and
 * doubled quotes; a line ends at LF, CRLF or a lone CR; a leading byte-order mark is dropped.
 * A quote left open takes the rest of the text.
 */
export function splitCsvRecords(text: string): string[][] {
  const source = text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
  const records: string[][] = [];
  let fields: string[] = [];
  let field = '';
  let i = 0;
  const n = source.length;
  const endField = () => {
    fields.push(field);
    field = '';
  };
  const endRecord = () => {
    endField();
    records.push(fields);
    fields = [];
  };
  while (i < n) {
    // Start of a field: blanks before an opening quote are not part of it.
    let j = i;
    while (j < n && (source[j] === ' ' || source[j] === '\t')) j += 1;
    if (source[j] === '"') {
      i = j + 1;
      for (;;) {
        const close = source.indexOf('"', i);
        if (close === -1) {
          field += source.slice(i);
          i = n;
          break;
        }
        field += source.slice(i, close);
        if (source[close + 1] === '"') {
          field += '"';
          i = close + 2;
        } else {
          i = close + 1;
          break;
        }
      }
    }
    // Unquoted text, or whatever follows a closing quote, up to the separator.
    const start = i;
    while (i < n) {
      const c = source.charCodeAt(i);
      if (c === 44 /* , */ || c === 10 /* LF */ || c === 13 /* CR */) break;
      i += 1;
    }
    if (i > start) field += source.slice(start, i);
    if (i >= n) break;
    const c = source[i];
    if (c === ',') {
      endField();
      i += 1;
      if (i >= n) break;
    } else {
      endRecord();
      i += c === '\r' && source[i + 1] === '\n' ? 2 : 1;
    }
  }
  if (field !== '' || fields.length > 0) endRecord();
  return records;
}

/** The integer at the start of a field, NaN when there is none. */
function leadingInteger(text: string | undefined): number {
  return text === undefined ? Number.NaN : Number.parseInt(text, 10);
}

function orDefault(text: string | undefined, fallback: string): string {
  return text === undefined || text === '' ? fallback : text;
}

/** Rows of the file by column position; the header line is skipped unread. */
export function parseInventoryCsv(text: string): InventoryCsvRow[] {
  if (typeof text !== 'string') return [];
  const records = splitCsvRecords(text)
    .map((fields) => fields.map((field) => field.trim()))
    .filter((fields) => fields.some((field) => field !== ''));
  if (records.length < 2) return [];
  const rows: InventoryCsvRow[] = [];
  for (const fields of records.slice(1)) {
    if (fields.length < 4) continue;
    const parsedQuantity = leadingInteger(fields[6]);
    const quantity = Number.isNaN(parsedQuantity) || parsedQuantity < 1 ? 1 : parsedQuantity;
    const parsedAvailable = leadingInteger(fields[7]);
    const parsedReserved = leadingInteger(fields[8]);
    const row: InventoryCsvRow = {
      brand: orDefault(fields[1], 'Generica'),
      model: orDefault(fields[2], 'Modelo General'),
      category: orDefault(fields[3], 'Audio'),
      serialNumber: orDefault(fields[5], NO_SERIAL),
      quantity,
      available: Number.isNaN(parsedAvailable) || parsedAvailable < 1 ? quantity : parsedAvailable,
      reserved: Number.isNaN(parsedReserved) || parsedReserved < 0 ? 0 : parsedReserved,
      status: orDefault(fields[9], DEFAULT_STATUS),
      condition: orDefault(fields[10], IMPORT_DEFAULT_CONDITION),
      location: orDefault(fields[11], DEFAULT_LOCATION),
      notes: fields[12] ?? '',
    };
    if (fields[4] !== undefined && fields[4] !== '') row.subCategory = fields[4];
    rows.push(row);
  }
  return rows;
}
