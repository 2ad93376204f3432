// The record-bin screen's way to the document archive's own bin, as one object the screen's
// rules can be handed (and tests can stand in for).

import {
  clearTrash,
  deleteFromTrashPermanent,
  getTrash,
  restorePdfFromTrash,
  type PdfRestoreResult,
} from '../pdf/pdfArchive';
import type { PdfTrashEntry, SavedPDF } from '../pdf/pdfTypes';

export type { PdfRestoreResult, PdfTrashEntry, SavedPDF };

export interface DocumentBin {
  getTrash: () => PdfTrashEntry[];
  /** The document listed again, or why not: not in the bin, or the storage could not take it. */
  restoreFromTrash: (id: string) => PdfRestoreResult;
  deleteFromTrashPermanent: (id: string) => void;
  clearTrash: () => void;
}

export const documentBin: DocumentBin = {
  getTrash,
  restoreFromTrash: restorePdfFromTrash,
  deleteFromTrashPermanent,
  clearTrash,
};
