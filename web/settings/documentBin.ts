// The record-bin screen's only way to the document archive's own bin. Every read and
// write of stored documents belongs to the archive; this module keeps the screen's use of
// it in one place.

import { LS_KEYS, LS_PREFIXES } from '../data/storageKeys';
import { fieldText } from '../common/text';

/** A document in the bin, with its data. */
export interface PdfTrashEntry {
  id: string;
  pdfRecord: { id: string; orderId: string; fileName: string; pdfData: string; createdAt: string };
  deletedAt: string;
}

/** A document listed again in the archive. */
export interface RestoredPdf {
  id: string;
  orderId: string;
  orderNumber: string;
  eventName: string;
  fileName: string;
  createdAt: string;
  size: number;
  type: string;
}

export interface DocumentBin {
  getTrash: () => PdfTrashEntry[];
  restoreFromTrash: (id: string) => RestoredPdf | null;
  deleteFromTrashPermanent: (id: string) => void;
  clearTrash: () => void;
}

function readList(key: string): unknown[] {
  try {
    const raw = window.localStorage.getItem(key);
    if (raw === null) return [];
    const parsed: unknown = JSON.parse(raw);
    return Array.isArray(parsed) ? parsed : [];
  } catch {
    return [];
  }
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

function getTrash(): PdfTrashEntry[] {
  return readList(LS_KEYS.pdfsTrash).filter(isRecord) as unknown as PdfTrashEntry[];
}

function restoreFromTrash(id: string): RestoredPdf | null {
  const bin = readList(LS_KEYS.pdfsTrash);
  const entry = bin.find((candidate) => fieldText(candidate, 'id') === id);
  if (!isRecord(entry)) return null;
  const pdf = entry.pdfRecord;
  const fileName = fieldText(pdf, 'fileName');
  const data = fieldText(pdf, 'pdfData');
  const record: RestoredPdf = {
    id: fieldText(pdf, 'id'),
    orderId: fieldText(pdf, 'orderId'),
    orderNumber: fileName.replace(/\.pdf$/, ''),
    eventName: 'PDF Restaurado',
    fileName,
    createdAt: fieldText(pdf, 'createdAt'),
    size: data.length,
    type: 'order',
  };
  try {
    // The document is listed again before its bin entry goes, so a failed write loses nothing.
    window.localStorage.setItem(LS_PREFIXES.pdfData + record.id, data);
    window.localStorage.setItem(LS_KEYS.pdfs, JSON.stringify([...readList(LS_KEYS.pdfs), record]));
    window.localStorage.setItem(LS_KEYS.pdfsTrash, JSON.stringify(bin.filter((candidate) => candidate !== entry)));
    return record;
  } catch (error) {
    console.error('❌ Error al restaurar PDF:', error);
    return null;
  }
}

function deleteFromTrashPermanent(id: string): void {
  try {
    const bin = readList(LS_KEYS.pdfsTrash);
    window.localStorage.setItem(
      LS_KEYS.pdfsTrash,
      JSON.stringify(bin.filter((candidate) => fieldText(candidate, 'id') !== id)),
    );
  } catch (error) {
    console.error('❌ Error al eliminar PDF de papelera:', error);
  }
}

function clearTrash(): void {
  try {
    window.localStorage.removeItem(LS_KEYS.pdfsTrash);
  } catch (error) {
    console.error('❌ Error al vaciar papelera de PDFs:', error);
  }
}

export const documentBin: DocumentBin = { getTrash, restoreFromTrash, deleteFromTrashPermanent, clearTrash };
