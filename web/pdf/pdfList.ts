// The archive's list of stored documents, apart from the archive's writes and downloads so
// that a screen which only reads it (the dashboard) does not load those.

import { LS_KEYS } from '../data/storageKeys';
import type { SavedPDF } from './pdfTypes';

/** The list as stored; throws when the stored text does not parse. */
export function readListStrict(): SavedPDF[] {
  const raw = globalThis.localStorage.getItem(LS_KEYS.pdfs);
  if (raw === null || raw === '') return [];
  const parsed = JSON.parse(raw) as unknown;
  if (!Array.isArray(parsed)) throw new Error('La lista de PDFs no es válida');
  return parsed as SavedPDF[];
}

export function getSavedPDFs(): SavedPDF[] {
  try {
    return readListStrict();
  } catch (error) {
    console.error('Error al obtener PDFs:', error);
    return [];
  }
}
