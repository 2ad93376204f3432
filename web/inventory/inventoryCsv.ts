// The inventory's own CSV file (fixed Spanish headers in every language) and the JSON
// export. The reader takes any text: it never fails, it skips what it cannot use.

import { asNumber, fieldText } from '../common/text';
import { utcDateStamp } from '../common/dates';
import { assertLanded, downloadText, type LandedDownload } from '../common/download';
import {
  DEFAULT_LOCATION,
  DEFAULT_STATUS,
  IMPORT_DEFAULT_CONDITION,
  MAX_QUANTITY,
  MIN_QUANTITY,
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

/** Settles with where the file landed; rejects when it could not be saved. */
export async function exportInventoryCsv(items: readonly unknown[], now: Date = new Date()): Promise<LandedDownload> {
  return assertLanded(await downloadText(buildInventoryCsv(items), inventoryCsvFileName(now), CSV_MIME_TYPE));
}

export async function exportInventoryJson(items: readonly unknown[], now: Date = new Date()): Promise<LandedDownload> {
  return assertLanded(await downloadText(buildInventoryJson(items), inventoryJsonFileName(now), JSON_MIME_TYPE));
}

// ---------------------------------------------------------------------------
// Reading

/**
 * The records of CSV text one by one, each with the position where it ends. Quoted fields
 * may hold commas, line breaks and doubled quotes; a line ends at LF, CRLF or a lone CR; a
 * leading byte-order mark is dropped. A quote left open takes the rest of the text.
 */
export function* csvRecords(text: string): Generator<{ fields: string[]; end: number }> {
  const source = text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
  let fields: string[] = [];
  let field = '';
  let i = 0;
  const n = source.length;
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
      fields.push(field);
      field = '';
      i += 1;
      if (i >= n) break;
    } else {
      fields.push(field);
      field = '';
      i += c === '\r' && source[i + 1] === '\n' ? 2 : 1;
      yield { fields, end: i };
      fields = [];
    }
  }
  if (field !== '' || fields.length > 0) {
    fields.push(field);
    yield { fields, end: n };
  }
}

/** Splits CSV text into records of fields (see `csvRecords`). */
export function splitCsvRecords(text: string): string[][] {
  const records: string[][] = [];
  for (const record of csvRecords(text)) records.push(record.fields);
  return records;
}

/** The integer at the start of a field, NaN when there is none. */
function leadingInteger(text: string | undefined): number {
  return text === undefined ? Number.NaN : Number.parseInt(text, 10);
}

function orDefault(text: string | undefined, fallback: string): string {
  return text === undefined || text === '' ? fallback : text;
}

/** Fields of a record trimmed; null when every field is blank (the record is skipped). */
function trimmedFields(fields: string[]): string[] | null {
  const trimmed = fields.map((field) => field.trim());
  return trimmed.some((field) => field !== '') ? trimmed : null;
}

/** A quantity as the equipment form allows it: a whole number from 1 to 9999. */
function boundedCount(parsed: number, fallback: number): number {
  if (Number.isNaN(parsed) || parsed < MIN_QUANTITY) return fallback;
  return Math.min(parsed, MAX_QUANTITY);
}

/** The row a data record stands for; null for a record with fewer than four fields. */
function rowFromFields(fields: string[]): InventoryCsvRow | null {
  if (fields.length < MIN_FIELDS) return null;
  const quantity = boundedCount(leadingInteger(fields[6]), 1);
  const parsedReserved = leadingInteger(fields[8]);
  const row: InventoryCsvRow = {
    brand: orDefault(fields[1], 'Generica'),
    model: orDefault(fields[2], 'Modelo General'),
    category: orDefault(fields[3], 'Audio'),
    serialNumber: orDefault(fields[5], NO_SERIAL),
    quantity,
    available: boundedCount(leadingInteger(fields[7]), quantity),
    reserved: Number.isNaN(parsedReserved) || parsedReserved < 0 ? 0 : Math.min(parsedReserved, MAX_QUANTITY),
    status: orDefault(fields[9], DEFAULT_STATUS),
    condition: orDefault(fields[10], IMPORT_DEFAULT_CONDITION),
    location: orDefault(fields[11], DEFAULT_LOCATION),
    notes: fields[12] ?? '',
  };
  if (fields[4] !== undefined && fields[4] !== '') row.subCategory = fields[4];
  return row;
}

/** Rows of the file by column position; the header line is skipped unread. */
export function parseInventoryCsv(text: string): InventoryCsvRow[] {
  if (typeof text !== 'string') return [];
  const rows: InventoryCsvRow[] = [];
  let header = true;
  for (const record of csvRecords(text)) {
    const fields = trimmedFields(record.fields);
    if (!fields) continue;
    if (header) {
      header = false;
      continue;
    }
    const row = rowFromFields(fields);
    if (row) rows.push(row);
  }
  return rows;
}

// ---------------------------------------------------------------------------
// Checking a file before it is taken in

/** Largest file the import reads: far above 9,000 rows (every free id) of real equipment. */
export const MAX_IMPORT_BYTES = 8 * 1024 * 1024;
/** Fields up to the category: fewer and a line is not a row of this file. */
const MIN_FIELDS = 4;
/** Share of control characters above which a text is taken for binary data. */
const MAX_CONTROL_SHARE = 0.01;

/**
 * Text of the bytes of a file: UTF-8, or UTF-16 with its byte-order mark; bytes that are not
 * valid UTF-8 are read as Windows-1252, the usual spreadsheet export here.
 */
export function decodeCsvBytes(bytes: Uint8Array): string {
  if (bytes[0] === 0xff && bytes[1] === 0xfe) return new TextDecoder('utf-16le').decode(bytes.subarray(2));
  if (bytes[0] === 0xfe && bytes[1] === 0xff) return new TextDecoder('utf-16be').decode(bytes.subarray(2));
  try {
    return new TextDecoder('utf-8', { fatal: true, ignoreBOM: false }).decode(bytes);
  } catch {
    return new TextDecoder('windows-1252').decode(bytes);
  }
}

/** true when the text holds a NUL or more control characters than text ever has. */
export function looksBinary(text: string): boolean {
  if (text.includes('\0')) return true;
  // eslint-disable-next-line no-control-regex
  const controls = text.match(/[\x01-\x08\x0B\x0C\x0E-\x1F\x7F-\x9F]/g);
  return controls !== null && controls.length > text.length * MAX_CONTROL_SHARE;
}

export type CsvProblem = 'binary' | 'noColumns';

export interface CsvCheck {
  rows: InventoryCsvRow[];
  /** Why nothing may be imported although the text is not empty; null when the rows can be used. */
  problem: CsvProblem | null;
}

export interface CheckOptions {
  /** Told the share of the text read so far, from 0 to 1. */
  onProgress?: (share: number) => void;
  /** Checked between slices; when it returns true the check stops and resolves null. */
  cancelled?: () => boolean;
  /** Longest stretch of work between two turns of the event loop. */
  sliceMs?: number;
}

const nextTurn = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * Reads and checks the text in slices, giving the window a turn between them: refused as
 * binary (NUL or many control characters), or as not this file when its first line has
 * fewer than four fields; otherwise its rows (none when no line has four fields).
 */
export async function checkInventoryCsv(text: string, options: CheckOptions = {}): Promise<CsvCheck | null> {
  const { onProgress, cancelled = () => false, sliceMs = 12 } = options;
  const total = Math.max(text.length, 1);
  const SLICE = 1 << 20;
  for (let from = 0; from < text.length; from += SLICE) {
    if (looksBinary(text.slice(from, from + SLICE))) return { rows: [], problem: 'binary' };
    if (from + SLICE < text.length) {
      await nextTurn();
      if (cancelled()) return null;
    }
  }
  const rows: InventoryCsvRow[] = [];
  let headerFields = -1;
  let sliceStart = performance.now();
  for (const record of csvRecords(text)) {
    const fields = trimmedFields(record.fields);
    if (fields) {
      if (headerFields < 0) headerFields = fields.length;
      else {
        const row = rowFromFields(fields);
        if (row) rows.push(row);
      }
    }
    if (performance.now() - sliceStart > sliceMs) {
      onProgress?.(record.end / total);
      await nextTurn();
      if (cancelled()) return null;
      sliceStart = performance.now();
    }
  }
  onProgress?.(1);
  if (rows.length > 0 && headerFields < MIN_FIELDS) return { rows: [], problem: 'noColumns' };
  return { rows, problem: null };
}
