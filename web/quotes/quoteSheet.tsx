// The one place the quotes reach the document service: the sheet request, the stored
// sheet's download, and the notice card.

import { X } from 'lucide-react';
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

const SHEETS_NOT_AVAILABLE = 'La generación de documentos aún no está disponible';

/** Stores the quote sheet; rejects with the failure. */
export function useQuoteSheet() {
  const requestQuoteSheet = async (request: QuoteSheetRequest): Promise<StoredQuoteSheet> => {
    void request;
    throw new Error(SHEETS_NOT_AVAILABLE);
  };
  return { requestQuoteSheet };
}

export interface QuoteNotice {
  type: 'success' | 'error' | 'info';
  title: string;
  message: string;
  fileName?: string;
  onDownload?: () => Promise<void>;
}

export function QuoteNoticeCard({ notice, onClose }: { notice: QuoteNotice; onClose: () => void }) {
  return (
    <div
      role="alert"
      data-testid="quote-notice"
      className="fixed right-6 bottom-6 z-50 w-80 rounded-xl border border-red-500/40 bg-slate-900 p-4 text-sm shadow-2xl"
    >
      <div className="flex items-start justify-between gap-2">
        <p className="truncate font-semibold text-white">{notice.title}</p>
        <button type="button" onClick={onClose} className="text-slate-400 hover:text-white" aria-label="Cerrar">
          <X className="h-4 w-4" />
        </button>
      </div>
      <p className="mt-1 text-slate-300">{notice.message}</p>
    </div>
  );
}

export interface QuoteSheetPreviewProps {
  pdfId: string;
  pdfName: string;
  onClose: () => void;
}

/** The stored sheet of a quote, shown over the board. */
export function QuoteSheetPreview(props: QuoteSheetPreviewProps) {
  void props;
  return null;
}
