// The dashboard's one read of the document archive: its stored list, read here directly so
// the first view does not fetch the archive's download and host-bridge code.

import { LS_KEYS } from '../data/storageKeys';
import { safeGetItem } from '../common/safeStorage';

/** Stored documents, oldest first; empty when the list is missing or unreadable. */
export function getSavedPDFs(): unknown[] {
  const raw = safeGetItem(LS_KEYS.pdfs);
  if (raw === null || raw === '') return [];
  try {
    const parsed: unknown = JSON.parse(raw);
    return Array.isArray(parsed) ? parsed : [];
  } catch (error) {
    console.error('Error al obtener PDFs:', error);
    return [];
  }
}
