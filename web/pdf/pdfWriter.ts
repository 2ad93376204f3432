// The PDF writer is heavy: it is fetched on the first document, never with the screens.

import type { jsPDF as JsPdfClass, jsPDFOptions } from 'jspdf';
import type { autoTable as AutoTableFn } from 'jspdf-autotable';

export type PdfDoc = JsPdfClass;
export type AutoTable = typeof AutoTableFn;

export interface PdfWriter {
  createDoc: (options: jsPDFOptions) => PdfDoc;
  autoTable: AutoTable;
}

let loading: Promise<PdfWriter> | null = null;

export function loadPdfWriter(): Promise<PdfWriter> {
  loading ??= Promise.all([import('jspdf'), import('jspdf-autotable')])
    .then(([writer, table]) => ({
      createDoc: (options: jsPDFOptions) => new writer.jsPDF(options),
      autoTable: table.autoTable,
    }))
    .catch((error: unknown) => {
      loading = null;
      throw error;
    });
  return loading;
}

/** The table's end on its last page, as the writer reports it. */
export function lastTableEnd(doc: PdfDoc): number | undefined {
  const table = (doc as unknown as { lastAutoTable?: { finalY?: number } | false }).lastAutoTable;
  return table && typeof table.finalY === 'number' ? table.finalY : undefined;
}

/** The document bytes as a binary object of type "application/pdf". */
export function docBlob(doc: PdfDoc): Blob {
  return new Blob([doc.output('arraybuffer')], { type: 'application/pdf' });
}
