// One place that builds, names and stores every document, and the archive's operations.

import { archiveFields, pdfFileName } from './pdfNaming';
import {
  clearTrash,
  deleteFromTrashPermanent,
  deletePDF,
  downloadSavedPDF,
  getPDFsByType,
  getTrash,
  restoreFromTrash,
  savePDFToStorage,
  saveToTrash,
} from './pdfArchive';
import { getSavedPDFs } from './pdfList';
import { addTextWatermark, addWatermark } from './pdfFrame';
import { generateOrderPDFBlob } from './orderPdf';
import { generateQuotePDFBlob } from './quotePdf';
import { generateCalculatorPDF, generateScreenTrussPDF } from './calculatorPdf';
import { generateQRStickerPDF } from './qrPdf';
import type {
  CalculatorPdfLabels,
  OrderForPdf,
  PdfDocSettings,
  PdfRequestType,
  QrPayload,
  QuotePdfData,
  QuotePdfLabels,
  SavedPDF,
} from './pdfTypes';

function language(settings: PdfDocSettings): string {
  return typeof settings.language === 'string' && settings.language !== '' ? settings.language : 'es';
}

async function store(blob: Blob, type: PdfRequestType, name: string, order: unknown, settings: PdfDocSettings) {
  const fileName = pdfFileName({ type, name, order, language: language(settings) });
  const fields = archiveFields(type, name, order, Date.now());
  return savePDFToStorage(blob, fileName, fields.orderId, fields.eventName, fields.type);
}

export class PDFStorage {
  static savePDFToStorage = savePDFToStorage;
  static getSavedPDFs = getSavedPDFs;
  static getPDFsByType = getPDFsByType;
  static deletePDF = deletePDF;
  static downloadSavedPDF = downloadSavedPDF;
  static saveToTrash = saveToTrash;
  static getTrash = getTrash;
  static restoreFromTrash = restoreFromTrash;
  static deleteFromTrashPermanent = deleteFromTrashPermanent;
  static clearTrash = clearTrash;
  static addWatermark = addWatermark;
  static addTextWatermark = addTextWatermark;
  static generateOrderPDFBlob = generateOrderPDFBlob;
  static generateQuotePDFBlob = generateQuotePDFBlob;
  static generateCalculatorPDF = generateCalculatorPDF;
  static generateScreenTrussPDF = generateScreenTrussPDF;
  static generateQRStickerPDF = generateQRStickerPDF;

  static async saveOrderPDF(
    order: OrderForPdf,
    timezone: string,
    formatDate: (value: string) => string,
    companyName = 'Corvantis',
    logo: string | null | undefined,
    settings: PdfDocSettings,
  ): Promise<SavedPDF> {
    const blob = await generateOrderPDFBlob(order, timezone, formatDate, companyName, logo, settings);
    return store(blob, 'order', '', order, settings);
  }

  static async saveQuotePDF(
    data: QuotePdfData | Record<string, unknown> | undefined,
    quoteNumber: string,
    companyName = 'Corvantis',
    logo: string | null | undefined,
    settings: PdfDocSettings,
    labels?: QuotePdfLabels,
  ): Promise<SavedPDF> {
    const blob = await generateQuotePDFBlob(data, quoteNumber, companyName, logo, settings, labels);
    return store(blob, 'quote', quoteNumber, undefined, settings);
  }

  static async saveCalculatorPDF(
    data: Record<string, unknown> | undefined,
    title: string,
    companyName = 'Corvantis',
    logo: string | null | undefined,
    settings: PdfDocSettings,
    labels?: CalculatorPdfLabels,
  ): Promise<SavedPDF> {
    const blob = await generateCalculatorPDF(data, title, companyName, logo, settings, labels);
    return store(blob, 'calculator', title, undefined, settings);
  }

  /** A label sheet; without a payload, a calculator sheet titled "Etiquetas QR - " + name. */
  static async saveQRPDF(
    data: Record<string, unknown> | undefined,
    name: string,
    companyName = 'Corvantis',
    logo: string | null | undefined,
    settings: PdfDocSettings,
    qrPayload?: QrPayload,
  ): Promise<SavedPDF> {
    const blob = qrPayload
      ? await generateQRStickerPDF(qrPayload, companyName, logo, settings)
      : await generateCalculatorPDF(data, `Etiquetas QR - ${name}`, companyName, logo, settings);
    return store(blob, 'qr', name, undefined, settings);
  }

  /** `title` arrives with its "Ficha Técnica - " prefix. */
  static async saveScreenTrussPDF(
    data: Record<string, unknown> | undefined,
    title: string,
    companyName = 'Corvantis',
    logo: string | null | undefined,
    settings: PdfDocSettings,
  ): Promise<SavedPDF> {
    const blob = await generateScreenTrussPDF(data, title, companyName, logo, settings);
    return store(blob, 'screenTruss', title, undefined, settings);
  }
}
