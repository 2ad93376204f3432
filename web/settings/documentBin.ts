// The record-bin screen's way to the document archive's own bin, as one object the screen's
// rules can be handed (and tests can stand in for).

import { clearTrash, deleteFromTrashPermanent, getTrash, restoreFromTrash } from '../pdf/pdfArchive';
import type { PdfTrashEntry, SavedPDF } from '../pdf/pdfTypes';

export type { PdfTrashEntry, SavedPDF };

export interface DocumentBin {
  getTrash: () => PdfTrashEntry[];
  /** The document listed again, or null when it is not in the bin or could not be written. */
  restoreFromTrash: (id: string) => SavedPDF | null;
  deleteFromTrashPermanent: (id: string) => void;
  clearTrash: () => void;
}

export const documentBin: DocumentBin = { getTrash, restoreFromTrash, deleteFromTrashPermanent, clearTrash };
