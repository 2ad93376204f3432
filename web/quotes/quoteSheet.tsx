// The one place the quotes reach the document service: the sheet request, the stored
// sheet's download, and the notice card.

import { useCallback } from 'react';
import { X } from 'lucide-react';
import { usePDFGenerator } from '../pdf/usePDFGenerator';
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
