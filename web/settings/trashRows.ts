// The record-bin screen's one list over both bins: rows, names, counts, filter and selection.

import { fieldText } from '../common/text';
import type { TrashEntry } from '../services/trashStore';
import type { PdfTrashEntry } from './documentBin';

/** A row of the list: a record-bin entry as it is, or a document-bin entry in the same shape. */
export interface BinRow {
  id: string;
  type: string;
  data: unknown;
  deletedAt: string;
  originalId: string;
  metadata: Record<string, unknown>;
}

export function pdfRow(entry: PdfTrashEntry): BinRow {
  const pdf: unknown = (entry as { pdfRecord?: unknown }).pdfRecord;
  return {
    id: fieldText(entry, 'id'),
    type: 'pdf',
    data: pdf,
    deletedAt: fieldText(entry, 'deletedAt'),
    originalId: fieldText(pdf, 'id'),
    metadata: { fileName: fieldText(pdf, 'fileName'), orderId: fieldText(pdf, 'orderId') },
  };
}

/** Record-bin entries in their stored order (newest first), then documents in theirs (oldest first). */
export function binRows(records: readonly TrashEntry[], documents: readonly PdfTrashEntry[]): BinRow[] {
  const rows: BinRow[] = records.map((entry) => ({
    id: fieldText(entry, 'id'),
    type: fieldText(entry, 'type'),
    data: entry.data,
    deletedAt: fieldText(entry, 'deletedAt'),
    originalId: fieldText(entry, 'originalId'),
    metadata: entry.metadata !== null && typeof entry.metadata === 'object' ? entry.metadata : {},
  }));
  return rows.concat(documents.map(pdfRow));
}

/** The name a row is shown and searched by; `noName` when the record offers none. */
export function displayName(row: BinRow, noName: string): string {
  if (row.type === 'pdf') return fieldText(row.data, 'fileName') || noName;
  const data = row.data;
  const eventName = fieldText(data, 'eventName');
  if (eventName !== '') return eventName;
  const brand = fieldText(data, 'brand');
  const model = fieldText(data, 'model');
  if (brand !== '' && model !== '') return `${brand} ${model}`;
  return fieldText(data, 'name') || fieldText(data, 'clientName') || noName;
}

export const TYPE_FILTERS = ['all', 'order', 'inventory', 'client', 'pdf'] as const;
export type TypeFilter = (typeof TYPE_FILTERS)[number];

export function typeCounts(rows: readonly BinRow[]): Record<TypeFilter, number> {
  const counts: Record<TypeFilter, number> = { all: rows.length, order: 0, inventory: 0, client: 0, pdf: 0 };
  for (const row of rows) {
    if (row.type === 'order' || row.type === 'inventory' || row.type === 'client' || row.type === 'pdf')
      counts[row.type] += 1;
  }
  return counts;
}

/** Rows whose name contains the search text (any case, not trimmed) and whose type passes the filter. */
export function filterRows(rows: readonly BinRow[], search: string, filter: TypeFilter, noName: string): BinRow[] {
  const wanted = search.toLowerCase();
  return rows.filter(
    (row) =>
      (filter === 'all' || row.type === filter) &&
      (wanted === '' || displayName(row, noName).toLowerCase().includes(wanted)),
  );
}

export function toggleId(selection: ReadonlySet<string>, id: string): Set<string> {
  const next = new Set(selection);
  if (next.has(id)) next.delete(id);
  else next.add(id);
  return next;
}

export function allShownSelected(selection: ReadonlySet<string>, shown: readonly BinRow[]): boolean {
  return shown.length > 0 && shown.every((row) => selection.has(row.id));
}

/** Select all works on the shown rows only; hidden selected rows stay selected. */
export function toggleAllShown(selection: ReadonlySet<string>, shown: readonly BinRow[]): Set<string> {
  const next = new Set(selection);
  if (allShownSelected(selection, shown)) for (const row of shown) next.delete(row.id);
  else for (const row of shown) next.add(row.id);
  return next;
}

/** The selected rows still in the bin, in list order. */
export function selectedRows(selection: ReadonlySet<string>, rows: readonly BinRow[]): BinRow[] {
  return rows.filter((row) => selection.has(row.id));
}
