// The one place the calculators hand a sheet to the document service and fetch a
// stored sheet back for download.

import { useCallback } from 'react';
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
  const generateSheet = useCallback(async (request: SheetRequest, handlers: SheetHandlers): Promise<void> => {
    void request;
    handlers.onError(new Error('El generador de documentos aún no está disponible'));
  }, []);

  const downloadSheet = useCallback(async (id: string): Promise<void> => {
    void id;
  }, []);

  return { generateSheet, downloadSheet };
}
