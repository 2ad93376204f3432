// The one entry point of every document request: settings copy, builder by type, archive.

import { PDFStorage } from './PDFStorage';
import { SCREEN_TRUSS_TITLE_PREFIX } from './pdfNaming';
import type { PdfConfig } from '../services/pdfConfigRules';
import type { PdfDocSettings, PdfRequest, QuotePdfLabels, SavedPDF } from './pdfTypes';

export const MISSING_ORDER_ERROR = 'Se requiere la orden para generar PDF';
export const UNSUPPORTED_TYPE_ERROR = 'Tipo de PDF no soportado';

export interface PdfGeneratorContext {
  /** A shallow copy of the appearance settings (`getConfigForPDF`). */
  getConfigForPDF: () => PdfConfig;
  /** The current UI language. */
  uiLanguage: string;
}

const noDate = () => '';

/** The document settings of one request: a copy of the settings plus language and texts. */
export function documentSettings(request: PdfRequest, context: PdfGeneratorContext): PdfDocSettings {
  const fallbackLanguage = request.type === 'order' ? 'es' : context.uiLanguage;
  return {
    ...context.getConfigForPDF(),
    language: request.language || fallbackLanguage,
    translations: request.translations ?? {},
  };
}

async function build(request: PdfRequest, settings: PdfDocSettings): Promise<SavedPDF> {
  const companyName = request.companyName ?? '';
  const logo = request.companyLogo ?? '';
  const name = request.fileName ?? '';
  switch (request.type) {
    case 'order':
      if (!request.order) throw new Error(MISSING_ORDER_ERROR);
      return PDFStorage.saveOrderPDF(
        request.order,
        request.timezone ?? '',
        request.formatDate ?? noDate,
        companyName,
        logo,
        settings,
      );
    case 'quote':
      return PDFStorage.saveQuotePDF(request.data, name, companyName, logo, settings, request.labels as QuotePdfLabels);
    case 'calculator':
      // Headings come from the translations: the request's labels are not passed on.
      return PDFStorage.saveCalculatorPDF(request.data, name, companyName, logo, settings);
    case 'qr':
      return PDFStorage.saveQRPDF(request.data, name, companyName, logo, settings, request.qrPayload);
    case 'screenTruss':
      return PDFStorage.saveScreenTrussPDF(request.data, SCREEN_TRUSS_TITLE_PREFIX + name, companyName, logo, settings);
    default:
      throw new Error(UNSUPPORTED_TYPE_ERROR);
  }
}

/** Builds and stores the requested document; null on failure (never rejects). */
export async function generatePDF(request: PdfRequest, context: PdfGeneratorContext): Promise<SavedPDF | null> {
  let saved: SavedPDF;
  try {
    saved = await build(request, documentSettings(request, context));
  } catch (error) {
    console.error('❌ Error al generar PDF:', error);
    try {
      request.onError?.(error);
    } catch (callbackError) {
      console.error('❌ Error al generar PDF:', callbackError);
    }
    return null;
  }
  // The document is stored: a fault in the caller's own callback is not a failed generation.
  try {
    request.onSuccess?.(saved);
  } catch (callbackError) {
    console.error('❌ Error en el aviso del PDF generado:', callbackError);
  }
  return saved;
}
