// The one place the calculators hand a sheet to the document service and fetch a
// stored sheet back for download.

import { useCallback } from 'react';
import { downloadSavedPDF } from '../pdf/pdfArchive';
import type { PdfRequest } from '../pdf/pdfTypes';
import { usePDFGenerator } from '../pdf/usePDFGenerator';
import type { SheetRequest } from './sheetRequests';

export interface StoredSheet {
  id: string;
  fileName: string;
}

export interface SheetHandlers {
  onSuccess: (sheet: StoredSheet) => void;
  onError: (error: unknown) => void;
}

export function useSheetService() {
  const { generatePDF } = usePDFGenerator();

  // The service never rejects: every failure reaches onError.
  const generateSheet = useCallback(
    async (request: SheetRequest, handlers: SheetHandlers): Promise<void> => {
      const pdfRequest: PdfRequest = {
        ...request,
        onSuccess: handlers.onSuccess,
        onError: handlers.onError,
      };
      await generatePDF(pdfRequest);
    },
    [generatePDF],
  );

  const downloadSheet = useCallback(async (id: string): Promise<void> => {
    await downloadSavedPDF(id);
  }, []);

  return { generateSheet, downloadSheet };
}
