// The dashboard's one read of the document archive: its list of stored documents.
// Kept here alone so the archive's own module can take its place in one line.

import { LS_KEYS } from '../data/storageKeys';

/** Stored documents, oldest first; empty when the list is missing or unreadable. */
export function getSavedPDFs(): unknown[] {
  try {
    const raw = window.localStorage.getItem(LS_KEYS.pdfs);
    if (raw === null) return [];
    const parsed: unknown = JSON.parse(raw);
    return Array.isArray(parsed) ? parsed : [];
  } catch (error) {
    console.error('Error al obtener PDFs:', error);
    return [];
  }
}
