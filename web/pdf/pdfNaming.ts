// Names and archive fields of generated documents, by request type. Pure: the clock is passed in.

import { utcDateStamp } from '../common/dates';
import { fieldText } from '../common/text';
import type { PdfDocumentType, PdfRequestType } from './pdfTypes';

export const SCREEN_TRUSS_TITLE_PREFIX = 'Ficha Técnica - ';

// Path separators, characters Windows refuses and control characters.
// eslint-disable-next-line no-control-regex -- control characters are exactly what this removes
const UNSAFE_RUN = /_*[/\\:*?"<>|\u0000-\u001f\u007f]+_*/g;

/** One path component: unsafe characters and leading dots become "_"; safe names stay as they are. */
export function safeFileName(name: string): string {
  return name.replace(UNSAFE_RUN, '_').replace(/^\.+/, '_');
}

function blanksToUnderscore(text: string): string {
  return text.replace(/\s+/g, '_');
}

function byLanguage(language: string, es: string, en: string, pt = es): string {
  if (language === 'en') return en;
  if (language === 'pt') return pt;
  return es;
}

export interface NamingInput {
  type: PdfRequestType;
  /** The request's `fileName` (title, quote number, sheet name); for "screenTruss" the whole title with its prefix. */
  name?: string;
  /** The order of a delivery note. */
  order?: unknown;
  /** Document language; "es" when missing. */
  language?: string;
  now?: Date;
}

/** The document's file name, "<prefix>_<name>_<UTC date>.pdf". */
export function pdfFileName({ type, name = '', order, language = 'es', now = new Date() }: NamingInput): string {
  const date = utcDateStamp(now);
  let base: string;
  switch (type) {
    case 'order':
      base = 'orden_' + (fieldText(order, 'orderNumber') || fieldText(order, 'id'));
      break;
    case 'quote':
      base = byLanguage(language, 'cotizacion', 'quote', 'cotacao') + '_' + blanksToUnderscore(name);
      break;
    case 'calculator':
      base = byLanguage(language, 'calculadora', 'calculator') + '_' + blanksToUnderscore(name);
      break;
    case 'qr':
      base = byLanguage(language, 'etiquetas_qr', 'qr_labels') + '_' + blanksToUnderscore(name);
      break;
    case 'screenTruss':
      base = blanksToUnderscore('screen_truss_' + name);
      break;
  }
  return safeFileName(`${base}_${date}.pdf`);
}

export interface ArchiveFields {
  orderId: string;
  eventName: string;
  type: PdfDocumentType;
}

/** The archive fields a request type sets; `ms` is the clock at storing; `name` as for `pdfFileName`. */
export function archiveFields(type: PdfRequestType, name: string, order: unknown, ms: number): ArchiveFields {
  switch (type) {
    case 'order':
      return { orderId: fieldText(order, 'id'), eventName: fieldText(order, 'eventName'), type: 'order' };
    case 'quote':
      return { orderId: `quote-${ms}`, eventName: `Cotización ${name}`, type: 'report' };
    case 'calculator':
      return { orderId: `calc-${ms}`, eventName: name, type: 'calculator' };
    case 'qr':
      return { orderId: `qr-${ms}`, eventName: name, type: 'qr' };
    case 'screenTruss':
      return { orderId: `screen-${ms}`, eventName: name, type: 'calculator' };
  }
}

/** "orden_ORD-1_2026-12-16.pdf" -> "orden_ORD-1_2026-12-16". */
export function withoutPdfExtension(fileName: string): string {
  return fileName.replace(/\.pdf$/, '');
}
