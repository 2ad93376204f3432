// Restore and purge of bin rows. An entry leaves its bin only after its record is safely
// back: the type is checked first, the collection's callback must accept the record, and
// only then is the entry removed. Whatever fails keeps its entry.

import { fieldText } from '../common/text';
import type { Translate } from '../i18n/types';
import type { TrashEntry } from '../services/trashStore';
import type { DocumentBin, SavedPDF } from './documentBin';
import type { BinRow } from './trashRows';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Client } from '../clients/clientRecords';
import type { DispatchOrder } from '../orders/orderRecords';

export interface RecordBinAccess {
  /** The entry as the bin holds it now. */
  getItem: (id: string) => TrashEntry | undefined;
  removeFromTrash: (id: string) => void;
}

export interface RestoreCallbacks {
  /** Each returns false when the record was not put back (its id is already taken). */
  onRestoreInventory: (item: InventoryItem) => boolean;
  onRestoreClient: (client: Client) => boolean;
  onRestoreOrder: (order: DispatchOrder) => boolean;
}

export interface BinAccess {
  records: RecordBinAccess;
  documents: Pick<DocumentBin, 'getTrash' | 'restoreFromTrash' | 'deleteFromTrashPermanent'>;
  callbacks: RestoreCallbacks;
}

export type RestoreOutcome =
  | { kind: 'restored'; type: 'inventory' | 'client' | 'order'; record: unknown }
  | { kind: 'documentRestored'; document: SavedPDF }
  /** The entry is no longer in its bin (restored or purged meanwhile), or the archive refused it. */
  | { kind: 'missing' }
  /** The storage is full: the document could not be listed again and stays in its bin. */
  | { kind: 'storageFull' }
  | { kind: 'unknownType' }
  /** The collection refused the record: its id is already taken. */
  | { kind: 'refused' }
  | { kind: 'failed'; error: unknown };

const CALLBACK_OF = {
  inventory: 'onRestoreInventory',
  client: 'onRestoreClient',
  order: 'onRestoreOrder',
} as const;

const isRecordType = (type: string): type is keyof typeof CALLBACK_OF =>
  type === 'inventory' || type === 'client' || type === 'order';

export function restoreRow(row: BinRow, bin: BinAccess): RestoreOutcome {
  try {
    if (row.type === 'pdf') {
      const result = bin.documents.restoreFromTrash(row.id);
      if (result.ok) return { kind: 'documentRestored', document: result.pdf };
      return result.reason === 'storage-full' ? { kind: 'storageFull' } : { kind: 'missing' };
    }
    const entry = bin.records.getItem(row.id);
    if (!entry) return { kind: 'missing' };
    const type = fieldText(entry, 'type');
    if (!isRecordType(type)) return { kind: 'unknownType' };
    const accepted = (bin.callbacks[CALLBACK_OF[type]] as (record: unknown) => boolean)(entry.data);
    if (accepted !== true) return { kind: 'refused' };
    bin.records.removeFromTrash(row.id);
    return { kind: 'restored', type, record: entry.data };
  } catch (error) {
    return { kind: 'failed', error };
  }
}

export interface BulkResult {
  /** Rows asked for. */
  total: number;
  /** Rows that really went back. */
  done: number;
  documentsTouched: boolean;
}

/** Restores every row in turn; one failure never stops the others, and only successes count. */
export function restoreRows(
  rows: readonly BinRow[],
  bin: BinAccess,
  onDocument?: (document: SavedPDF) => void,
): BulkResult {
  let done = 0;
  let documentsTouched = false;
  for (const row of rows) {
    const outcome = restoreRow(row, bin);
    if (outcome.kind === 'restored') done += 1;
    else if (outcome.kind === 'documentRestored') {
      done += 1;
      documentsTouched = true;
      try {
        onDocument?.(outcome.document);
      } catch (error) {
        console.error('Error restaurando item', row.id, error);
      }
    } else if (outcome.kind === 'failed') console.error('Error restaurando item', row.id, outcome.error);
  }
  return { total: rows.length, done, documentsTouched };
}

/** Purges every row in turn; a row counts only when it is really gone from its bin. */
export function deleteRows(rows: readonly BinRow[], bin: Omit<BinAccess, 'callbacks'>): BulkResult {
  let done = 0;
  let documentsTouched = false;
  for (const row of rows) {
    try {
      if (row.type === 'pdf') {
        documentsTouched = true;
        bin.documents.deleteFromTrashPermanent(row.id);
        if (!bin.documents.getTrash().some((entry) => fieldText(entry, 'id') === row.id)) done += 1;
      } else {
        bin.records.removeFromTrash(row.id);
        if (!bin.records.getItem(row.id)) done += 1;
      }
    } catch (error) {
      console.error('Error borrando item', row.id, error);
    }
  }
  return { total: rows.length, done, documentsTouched };
}

export interface ToastText {
  message: string;
  kind: 'success' | 'error' | 'warning' | 'info';
}

/** What the user is told after restoring one row. */
export function restoreToast(outcome: RestoreOutcome, t: Translate): ToastText {
  switch (outcome.kind) {
    case 'documentRestored':
      return { message: `✅ PDF "${outcome.document.fileName}" ${t('trash.restored')}`, kind: 'success' };
    case 'restored': {
      const record = outcome.record;
      if (outcome.type === 'client')
        return { message: `✅ ${t('trash.clientRestored')}: "${fieldText(record, 'name')}"`, kind: 'success' };
      if (outcome.type === 'order')
        return { message: `✅ ${t('trash.orderRestored')}: "${fieldText(record, 'eventName')}"`, kind: 'success' };
      return {
        message: `✅ ${t('trash.equipmentRestored')}: "${fieldText(record, 'brand')} ${fieldText(record, 'model')}"`,
        kind: 'success',
      };
    }
    case 'unknownType':
      return { message: `⚠️ ${t('trash.unknownType')}`, kind: 'warning' };
    case 'refused':
      return { message: `⚠️ ${t('trash.cannotRestore')}`, kind: 'warning' };
    case 'storageFull':
      return { message: `❌ ${t('trash.restoreError')}: ${t('trash.restoreStorageFull')}`, kind: 'error' };
    default:
      return { message: `❌ ${t('trash.restoreError')}`, kind: 'error' };
  }
}

export function bulkRestoreToast(result: BulkResult, t: Translate): ToastText {
  return result.done === result.total
    ? { message: `♻️ ${result.done} ${t('trash.itemsRestoredPlural')}`, kind: 'success' }
    : { message: `⚠️ ${result.done}/${result.total} ${t('trash.itemsRestoredPartial')}`, kind: 'info' };
}

export function bulkDeleteToast(result: BulkResult, t: Translate): ToastText {
  return result.done === result.total
    ? { message: `🗑️ ${result.done} ${t('trash.itemsDeletedPlural')}`, kind: 'success' }
    : { message: `⚠️ ${result.done}/${result.total} ${t('trash.itemsDeletedPartial')}`, kind: 'info' };
}
