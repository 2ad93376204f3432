// What the archive screen shows: filter by type, search, counts and type badges.

import { fieldText } from '../common/text';
import type { PdfDocumentType, SavedPDF } from './pdfTypes';

export type PdfTypeFilter = 'all' | PdfDocumentType;

export interface PdfCounts {
  total: number;
  order: number;
  calculator: number;
  report: number;
  qr: number;
}

/** Counts over the whole archive, whatever is shown. */
export function countPdfs(pdfs: readonly unknown[]): PdfCounts {
  const counts: PdfCounts = { total: pdfs.length, order: 0, calculator: 0, report: 0, qr: 0 };
  for (const pdf of pdfs) {
    const type = fieldText(pdf, 'type');
    if (type === 'order' || type === 'calculator' || type === 'report' || type === 'qr') counts[type]++;
  }
  return counts;
}

/** Documents of the chosen type whose name, reference or event holds the search text (any case); archive order. */
export function filterPdfs<T extends SavedPDF | unknown>(pdfs: readonly T[], type: PdfTypeFilter, search: string): T[] {
  const needle = search.trim().toLowerCase();
  return pdfs.filter((pdf) => {
    if (type !== 'all' && fieldText(pdf, 'type') !== type) return false;
    if (needle === '') return true;
    return ['fileName', 'orderId', 'eventName'].some((key) => fieldText(pdf, key).toLowerCase().includes(needle));
  });
}

export type BadgeIcon = 'document' | 'calculator' | 'receipt' | 'qr' | 'file';

export interface PdfTypeBadge {
  /** A translation key, or the text itself when `literal`. */
  text: string;
  literal: boolean;
  classes: string;
  icon: BadgeIcon;
}

export function pdfTypeBadge(type: unknown): PdfTypeBadge {
  switch (type) {
    case 'order':
      return { text: 'pdfList.order', literal: false, classes: 'bg-blue-500/20 text-blue-400', icon: 'document' };
    case 'calculator':
      return {
        text: 'pdfList.calculator',
        literal: false,
        classes: 'bg-emerald-500/20 text-emerald-400',
        icon: 'calculator',
      };
    case 'report':
      return { text: 'pdfList.quote', literal: false, classes: 'bg-purple-500/20 text-purple-400', icon: 'receipt' };
    case 'qr':
      return { text: 'QR', literal: true, classes: 'bg-orange-500/20 text-orange-400', icon: 'qr' };
    default:
      return { text: 'pdfList.unknown', literal: false, classes: 'bg-slate-500/20 text-slate-400', icon: 'file' };
  }
}
