// The one place the quotes reach the document service: the sheet request, the notice card
// and the preview of a stored sheet.

import { useCallback } from 'react';
import { usePDFGenerator } from '../pdf/usePDFGenerator';
import { PDFNotification } from '../pdf/PDFNotification';
import { PDFPreviewModal } from '../pdf/PDFPreviewModal';
import { downloadUnstoredPDF, unstoredDocument } from '../pdf/pdfArchive';
import { archiveFullNotice } from '../pdf/archiveFullNotice';
import type { Translate } from '../i18n/types';
import type { QuotePdfData, QuoteSheetLabels } from './quoteSheetData';

export interface QuoteSheetRequest {
  data: QuotePdfData;
  /** The quote number; the document is named after it. */
  fileName: string;
  companyName: string;
  companyLogo: string;
  language: string;
  translations: Record<string, string>;
  labels: QuoteSheetLabels;
}

export interface StoredQuoteSheet {
  id: string;
  fileName: string;
}

const NOTICE_MS = 8000;

/** Stores the quote sheet in the document archive; rejects with the failure. */
export function useQuoteSheet() {
  const { generatePDF } = usePDFGenerator();
  const requestQuoteSheet = useCallback(
    async (request: QuoteSheetRequest): Promise<StoredQuoteSheet> => {
      let failure: unknown = null;
      const saved = await generatePDF({
        type: 'quote',
        ...request,
        onError: (error) => {
          failure = error;
        },
      });
      if (!saved) throw failure ?? new Error('No se pudo generar el PDF');
      return { id: saved.id, fileName: saved.fileName };
    },
    [generatePDF],
  );
  return { requestQuoteSheet };
}

export interface QuoteNotice {
  type: 'success' | 'error' | 'info';
  title: string;
  message: string;
  fileName?: string;
  onDownload?: () => unknown;
}

/** The notice of a sheet request that failed; a sheet the full archive could not keep is still offered. */
export function sheetFailureNotice(error: unknown, t: Translate): QuoteNotice {
  const unstored = unstoredDocument(error);
  if (unstored) {
    return {
      ...archiveFullNotice(t, unstored),
      onDownload: () => downloadUnstoredPDF(unstored),
    };
  }
  return { type: 'error', title: '❌ Error', message: error instanceof Error ? error.message : String(error) };
}

/** The editor's notice card; only a success closes by itself. */
export function QuoteNoticeCard({ notice, onClose }: { notice: QuoteNotice; onClose: () => void }) {
  return (
    <PDFNotification
      type={notice.type}
      title={notice.title}
      message={notice.message}
      fileName={notice.fileName}
      onDownload={notice.onDownload}
      autoClose={notice.type === 'success'}
      duration={NOTICE_MS}
      onClose={onClose}
    />
  );
}

export interface QuoteSheetPreviewProps {
  pdfId: string;
  pdfName: string;
  onClose: () => void;
}

/** The stored sheet of a quote, shown over the board. */
export function QuoteSheetPreview({ pdfId, pdfName, onClose }: QuoteSheetPreviewProps) {
  return <PDFPreviewModal isOpen onClose={onClose} pdfId={pdfId} pdfName={pdfName} />;
}
