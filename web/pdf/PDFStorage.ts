// One place that builds, names and stores every document, and the archive's operations.

import { archiveFields, pdfFileName } from './pdfNaming';
import {
  clearTrash,
  deleteFromTrashPermanent,
  deletePDF,
  downloadSavedPDF,
  getPDFsByType,
  getSavedPDFs,
  getTrash,
  restoreFromTrash,
  savePDFToStorage,
  saveToTrash,
} from './pdfArchive';
import { addTextWatermark, addWatermark } from './pdfFrame';
import { generateOrderPDFBlob } from './orderPdf';
import type { OrderForPdf, PdfDocSettings, PdfRequestType, SavedPDF } from './pdfTypes';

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
}
