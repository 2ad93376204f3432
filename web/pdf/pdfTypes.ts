// Records and requests shared by every document builder, the archive and the screens.

import type { PdfConfig } from '../services/pdfConfigRules';

/** The `type` of a stored document. A "quote" request is stored as "report", a "screenTruss" one as "calculator". */
export type PdfDocumentType = 'order' | 'calculator' | 'report' | 'qr';

export const PDF_DOCUMENT_TYPES: readonly PdfDocumentType[] = ['order', 'calculator', 'report', 'qr'];

export type PdfRequestType = 'order' | 'quote' | 'calculator' | 'qr' | 'screenTruss';

/** One stored document; members in stored order. */
export interface SavedPDF {
  id: string;
  orderId: string;
  orderNumber: string;
  eventName: string;
  fileName: string;
  createdAt: string;
  size: number;
  type: PdfDocumentType;
}

export interface PdfTrashEntry {
  id: string;
  pdfRecord: {
    id: string;
    orderId: string;
    fileName: string;
    pdfData: string;
    createdAt: string;
  };
  deletedAt: string;
}

/** What every builder receives: a copy of the appearance settings plus the document language and texts. */
export type PdfDocSettings = Partial<PdfConfig> & {
  language?: string;
  translations?: Record<string, string>;
  [member: string]: unknown;
};

export type QrPresetId =
  'thermal-58' | 'thermal-80' | 'label-50x30' | 'label-100x50' | 'label-4x4' | 'label-4x6' | 'label-2x2' | 'a4-grid';

export interface QrLabelItem {
  id?: string;
  brand?: string;
  model?: string;
  serialNumber?: string;
  status?: string;
  category?: string;
}

export interface QrPayload {
  items: QrLabelItem[];
  codeType?: 'qr' | 'barcode' | 'both' | (string & {});
  preset: QrPresetId | (string & {});
  includeBrand?: boolean;
  includeSerial?: boolean;
  includeStatus?: boolean;
}

/** The Spanish-keyed text map the quote editor builds for the quote sheet. */
export type QuotePdfData = Record<string, string>;

export interface QuotePdfLabels {
  professionalQuote?: string;
  quote?: string;
  clientInfo?: string;
  client?: string;
  email?: string;
  phone?: string;
  validUntil?: string;
  address?: string;
  itemsDetail?: string;
  subtotal?: string;
  total?: string;
  notes?: string;
  noItems?: string;
  itemTableHeaders?: string[];
}

export interface CalculatorPdfLabels {
  parameter?: string;
  value?: string;
  subtitle?: string;
}

/** An order as the delivery note reads it: lines already carry display labels. */
export type OrderForPdf = {
  items?: Array<Record<string, unknown>>;
  receivedBy?: Record<string, unknown> | null;
  [member: string]: unknown;
};

export interface PdfRequest {
  type: PdfRequestType | (string & {});
  data?: Record<string, unknown>;
  fileName?: string;
  companyName?: string;
  companyLogo?: string;
  order?: OrderForPdf;
  timezone?: string;
  formatDate?: (value: string) => string;
  language?: string;
  translations?: Record<string, string>;
  /** Headings of the quote sheet; a calculator sheet's travel along unread. */
  labels?: QuotePdfLabels | CalculatorPdfLabels;
  qrPayload?: QrPayload;
  onSuccess?: (saved: SavedPDF) => void;
  onError?: (error: unknown) => void;
}
