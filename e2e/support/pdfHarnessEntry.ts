// Exposes the page's own document modules to end-to-end scripts, so a test can request a
// document the way a screen does before any screen offers the action.
import { generatePDF } from '../../web/pdf/generatePdf';
import {
  deleteFromTrashPermanent,
  downloadSavedPDF,
  getPdfData,
  getTrash,
  savePDFToStorage,
} from '../../web/pdf/pdfArchive';
import { getSavedPDFs } from '../../web/pdf/pdfList';
import { DEFAULT_PDF_CONFIG } from '../../web/services/pdfConfigRules';
import type { PdfRequest } from '../../web/pdf/pdfTypes';

const harness = {
  generate: (request: PdfRequest, uiLanguage = 'es') =>
    generatePDF(request, { getConfigForPDF: () => ({ ...DEFAULT_PDF_CONFIG }), uiLanguage }),
  downloadSavedPDF,
  getSavedPDFs,
  getPdfData,
  savePDFToStorage,
  getTrash,
  deleteFromTrashPermanent,
};

(window as unknown as { corvantisPdf: typeof harness }).corvantisPdf = harness;
