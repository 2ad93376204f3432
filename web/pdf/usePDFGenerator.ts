import { useCallback, useMemo } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { usePDFConfig } from '../services/PDFConfigContext';
import type { PdfRequest, SavedPDF } from './pdfTypes';

/** The document service for screens; the builders and the PDF writer load on the first request. */
export function usePDFGenerator(): { generatePDF: (request: PdfRequest) => Promise<SavedPDF | null> } {
  const { getConfigForPDF } = usePDFConfig();
  const { language } = useLanguage();
  const generatePDF = useCallback(
    async (request: PdfRequest) => {
      let service: typeof import('./generatePdf');
      try {
        service = await import('./generatePdf');
      } catch (error) {
        console.error('❌ Error al generar PDF:', error);
        request.onError?.(error);
        return null;
      }
      return service.generatePDF(request, { getConfigForPDF, uiLanguage: language });
    },
    [getConfigForPDF, language],
  );
  return useMemo(() => ({ generatePDF }), [generatePDF]);
}
