// The document archive in localStorage: the record list, one data entry per document and
// the archive's own bin. Writes are ordered so that a full store never leaves a listed
// document without data, nor loses a document on its way to the bin.

import { LS_KEYS, LS_PREFIXES } from '../data/storageKeys';
import { fieldText } from '../common/text';
import { assertLanded, downloadBlob } from '../common/download';
import { hasHostBridge, save, writeFile } from '../services/native';
import { isStorageFullError } from '../common/safeStorage';
import { withoutPdfExtension } from './pdfNaming';
import { getSavedPDFs, readListStrict } from './pdfList';
import type { PdfDocumentType, PdfTrashEntry, SavedPDF } from './pdfTypes';

export const PDF_DATA_PREFIX = 'data:application/pdf;base64,';
export const RESTORED_EVENT_NAME = 'PDF Restaurado';

function storage(): Storage {
  return globalThis.localStorage;
}

export function pdfDataKey(id: string): string {
  return LS_PREFIXES.pdfData + id;
}

export function bytesToBase64(bytes: Uint8Array): string {
  let binary = '';
  const CHUNK = 0x8000;
  for (let i = 0; i < bytes.length; i += CHUNK) {
    binary += String.fromCharCode(...bytes.subarray(i, i + CHUNK));
  }
  return btoa(binary);
}

/** The bytes of a stored data URL (the Base64 text after its first comma). */
export function dataUrlToBytes(dataUrl: string): Uint8Array {
  const comma = dataUrl.indexOf(',');
  const binary = atob(comma >= 0 ? dataUrl.slice(comma + 1) : dataUrl);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

/** The bytes of a binary object (through a FileReader where Blob lacks arrayBuffer). */
export async function blobBytes(blob: Blob): Promise<Uint8Array> {
  if (typeof blob.arrayBuffer === 'function') return new Uint8Array(await blob.arrayBuffer());
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(new Uint8Array(reader.result as ArrayBuffer));
    reader.onerror = () => reject(reader.error ?? new Error('read failed'));
    reader.readAsArrayBuffer(blob);
  });
}

/**
 * A document that was made but did not fit in the store. It carries the document's bytes
 * and name, so the user can still have the file; nothing of it stays in the archive.
 */
export class ArchiveFullError extends Error {
  readonly bytes: Uint8Array;
  readonly fileName: string;
  constructor(bytes: Uint8Array, fileName: string, cause: unknown) {
    super(cause instanceof Error ? cause.message : 'El archivo de PDFs está lleno', { cause });
    // Still reads as the storage's own quota failure to code that only looks at the name.
    this.name = cause instanceof Error ? cause.name : 'QuotaExceededError';
    this.bytes = bytes;
    this.fileName = fileName;
  }
}

/** The unstored document a generation failure carries, or null for any other failure. */
export function unstoredDocument(error: unknown): ArchiveFullError | null {
  return error instanceof ArchiveFullError ? error : null;
}

let lastClock = 0;

/** A millisecond clock that never repeats within this page, and skips values already in use. */
function uniqueClock(taken: (ms: number) => boolean): number {
  let ms = Math.max(Date.now(), lastClock + 1);
  while (taken(ms)) ms++;
  lastClock = ms;
  return ms;
}

export function getPDFsByType(type: PdfDocumentType): SavedPDF[] {
  return getSavedPDFs().filter((pdf) => fieldText(pdf, 'type') === type);
}

function writeList(list: readonly unknown[]): void {
  storage().setItem(LS_KEYS.pdfs, JSON.stringify(list));
}

/**
 * Stores a document: its data first, then its record. When the record cannot be written the
 * data entry is removed again, so the archive never lists a document it could not store.
 */
export async function savePDFToStorage(
  blob: Blob,
  fileName: string,
  orderId: string,
  eventName: string,
  type: PdfDocumentType = 'order',
): Promise<SavedPDF> {
  let bytes: Uint8Array | null = null;
  try {
    bytes = await blobBytes(blob);
    const list = readListStrict();
    const ids = new Set(list.map((pdf) => fieldText(pdf, 'id')));
    const ms = uniqueClock((n) => ids.has(`PDF-${n}`) || storage().getItem(pdfDataKey(`PDF-${n}`)) !== null);
    const record: SavedPDF = {
      id: `PDF-${ms}`,
      orderId,
      orderNumber: withoutPdfExtension(fileName),
      eventName,
      fileName,
      createdAt: new Date().toISOString(),
      size: bytes.byteLength,
      type,
    };
    const key = pdfDataKey(record.id);
    storage().setItem(key, PDF_DATA_PREFIX + bytesToBase64(bytes));
    try {
      writeList([...list, record]);
    } catch (error) {
      storage().removeItem(key);
      throw error;
    }
    return record;
  } catch (error) {
    console.error('❌ Error al guardar PDF:', error);
    if (bytes !== null && isStorageFullError(error)) throw new ArchiveFullError(bytes, fileName, error);
    throw error;
  }
}

export function deletePDF(id: string): void {
  try {
    const list = readListStrict();
    if (!list.some((pdf) => fieldText(pdf, 'id') === id)) {
      console.warn('⚠️ PDF no encontrado', id);
      return;
    }
    writeList(list.filter((pdf) => fieldText(pdf, 'id') !== id));
    storage().removeItem(pdfDataKey(id));
  } catch (error) {
    console.error('❌ Error al eliminar:', error);
  }
}

export function getPdfData(id: string): string | null {
  try {
    return storage().getItem(pdfDataKey(id));
  } catch {
    return null;
  }
}

export type PdfDownloadOutcome = 'saved' | 'cancelled' | 'unavailable' | 'failed';

/** Hands the bytes to the user: the save dialog and a file write in the host, an anchor download in a browser. */
export async function downloadPdfBytes(bytes: Uint8Array, fileName: string): Promise<'saved' | 'cancelled'> {
  if (hasHostBridge()) {
    const path = await save({ defaultPath: fileName, filters: [{ name: 'PDF', extensions: ['pdf'] }] });
    if (path === null || path === undefined || path === '') return 'cancelled';
    await writeFile(path, bytes);
    return 'saved';
  }
  assertLanded(await downloadBlob(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'application/pdf' }), fileName));
  return 'saved';
}

/** Hands over a document the archive could not store. */
export function downloadUnstoredPDF(document: ArchiveFullError): Promise<'saved' | 'cancelled'> {
  return downloadPdfBytes(document.bytes, document.fileName || 'documento.pdf');
}

/** Never rejects; the outcome says whether a file was written. */
export async function downloadSavedPDF(id: string): Promise<PdfDownloadOutcome> {
  try {
    const record = getSavedPDFs().find((pdf) => fieldText(pdf, 'id') === id);
    if (!record) {
      console.error('❌ PDF no encontrado', id);
      return 'unavailable';
    }
    const data = getPdfData(id);
    if (data === null) {
      console.error('❌ PDF no disponible', id);
      return 'unavailable';
    }
    return await downloadPdfBytes(dataUrlToBytes(data), fieldText(record, 'fileName') || 'documento.pdf');
  } catch (error) {
    console.error('❌ Error al descargar:', error);
    return 'failed';
  }
}

function readTrashStrict(): PdfTrashEntry[] {
  const raw = storage().getItem(LS_KEYS.pdfsTrash);
  if (raw === null || raw === '') return [];
  const parsed = JSON.parse(raw) as unknown;
  if (!Array.isArray(parsed)) throw new Error('La papelera de PDFs no es válida');
  return parsed as PdfTrashEntry[];
}

export function getTrash(): PdfTrashEntry[] {
  try {
    return readTrashStrict();
  } catch {
    return [];
  }
}

/**
 * Copies a document into the bin. Its data entry is freed first, so a nearly full store can
 * still take the bin entry; it is put back when the bin cannot be written, and the failure
 * reaches the caller, which then keeps the document listed.
 */
export function saveToTrash(pdf: SavedPDF): void {
  moveIntoBin(pdf, false);
}

/**
 * Moves a listed document into the bin: its data entry and its record are freed before the
 * bin entry is written, so the move needs no room beyond what the document already takes
 * (its data moves, it is not copied). When the bin still cannot be written, everything is
 * put back and the failure reaches the caller. A document without data just leaves the list.
 */
export function movePDFToTrash(pdf: SavedPDF): void {
  moveIntoBin(pdf, true);
}

function moveIntoBin(pdf: SavedPDF, unlist: boolean): void {
  const id = fieldText(pdf, 'id');
  const key = pdfDataKey(id);
  const list = unlist ? readListStrict() : [];
  const rest = list.filter((item) => fieldText(item, 'id') !== id);
  const data = getPdfData(id);
  if (data === null) {
    console.error('❌ No se encontraron datos del PDF', id);
    if (rest.length !== list.length) writeList(rest);
    return;
  }
  const bin = getTrash();
  const ids = new Set(bin.map((entry) => fieldText(entry, 'id')));
  const ms = uniqueClock((n) => ids.has(`pdf_trash_${n}`));
  const entry: PdfTrashEntry = {
    id: `pdf_trash_${ms}`,
    pdfRecord: {
      id,
      orderId: fieldText(pdf, 'orderId'),
      fileName: fieldText(pdf, 'fileName'),
      pdfData: data,
      createdAt: fieldText(pdf, 'createdAt'),
    },
    deletedAt: new Date().toISOString(),
  };
  let dataFreed = false;
  let listShrunk = false;
  try {
    storage().removeItem(key);
    dataFreed = true;
    if (rest.length !== list.length) {
      writeList(rest);
      listShrunk = true;
    }
    storage().setItem(LS_KEYS.pdfsTrash, JSON.stringify([...bin, entry]));
  } catch (error) {
    // Both writes below only take back the room freed above.
    try {
      if (listShrunk) writeList(list);
      if (dataFreed) storage().setItem(key, data);
    } catch (restoreError) {
      console.error('❌ Error al guardar PDF en papelera:', restoreError);
    }
    console.error('❌ Error al guardar PDF en papelera:', error);
    throw error;
  }
}

/** A restore's result: the document listed again, or why it was not. */
export type PdfRestoreResult =
  { ok: true; pdf: SavedPDF } | { ok: false; reason: 'missing' | 'storage-full' | 'failed' };

const restoreFailure = (error: unknown): PdfRestoreResult => {
  console.error('❌ Error al restaurar PDF:', error);
  return { ok: false, reason: isStorageFullError(error) ? 'storage-full' : 'failed' };
};

/** Lists a bin entry again (type "order", event "PDF Restaurado"); null when it is not in the bin or cannot be written. */
export function restoreFromTrash(trashId: string): SavedPDF | null {
  const result = restorePdfFromTrash(trashId);
  return result.ok ? result.pdf : null;
}

/** As restoreFromTrash, saying why a document was not listed again; the entry then stays in the bin. */
export function restorePdfFromTrash(trashId: string): PdfRestoreResult {
  const bin = getTrash();
  const entry = bin.find((e) => fieldText(e, 'id') === trashId);
  if (!entry) return { ok: false, reason: 'missing' };
  const pdfRecord: unknown = entry.pdfRecord;
  const id = fieldText(pdfRecord, 'id');
  const pdfData = fieldText(pdfRecord, 'pdfData');
  const fileName = fieldText(pdfRecord, 'fileName');
  const record: SavedPDF = {
    id,
    orderId: fieldText(pdfRecord, 'orderId'),
    orderNumber: withoutPdfExtension(fileName),
    eventName: RESTORED_EVENT_NAME,
    fileName,
    createdAt: fieldText(pdfRecord, 'createdAt'),
    size: pdfData.length,
    type: 'order',
  };
  const key = pdfDataKey(id);
  let dataWritten = false;
  let listed: SavedPDF[];
  try {
    listed = readListStrict();
    storage().setItem(key, pdfData);
    dataWritten = true;
    writeList([...listed, record]);
  } catch (error) {
    if (dataWritten) storage().removeItem(key);
    return restoreFailure(error);
  }
  try {
    storage().setItem(LS_KEYS.pdfsTrash, JSON.stringify(bin.filter((e) => e !== entry)));
  } catch (error) {
    // The document is listed again; without this write it would be both listed and in the bin.
    try {
      writeList(listed);
      storage().removeItem(key);
    } catch {
      // The list write just succeeded with more data; this smaller one does not fail for space.
    }
    return restoreFailure(error);
  }
  return { ok: true, pdf: record };
}

export function deleteFromTrashPermanent(trashId: string): void {
  try {
    const bin = getTrash();
    storage().setItem(LS_KEYS.pdfsTrash, JSON.stringify(bin.filter((e) => fieldText(e, 'id') !== trashId)));
  } catch (error) {
    console.error('❌ Error al eliminar PDF de papelera:', error);
  }
}

export function clearTrash(): void {
  try {
    storage().removeItem(LS_KEYS.pdfsTrash);
  } catch (error) {
    console.error('❌ Error al vaciar papelera de PDFs:', error);
  }
}
