// The delivery note: event block, equipment table and the two signature boxes.

import { asText, fieldText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import { orderDispatchText } from '../common/orderDateFields';
import {
  DEFAULT_FOOTER,
  MARGIN,
  PDF_COLORS,
  PLAIN_TABLE,
  docLocale,
  drawFooterBand,
  drawRule,
  drawText,
  fitLine,
  openA4Doc,
  setStyle,
  wrapText,
  type Rgb,
} from './pdfFrame';
import { pdfSafeText } from './pdfText';
import { docBlob, lastTableEnd } from './pdfWriter';
import type { OrderForPdf, PdfDocSettings } from './pdfTypes';

export type OrderPdfLanguage = 'es' | 'en' | 'pt';

export interface OrderPdfLabels {
  orderNumber: string;
  emissionDate: string;
  companySubtitle: string;
  eventInfo: string;
  event: string;
  client: string;
  location: string;
  dispatchDate: string;
  returnDate: string;
  technician: string;
  equipmentList: string;
  category: string;
  subCategory: string;
  equipment: string;
  serial: string;
  quantityShort: string;
  observations: string;
  deliveredBy: string;
  receivedBy: string;
  notAssigned: string;
  na: string;
  defaultFooter: string;
}

export const ORDER_PDF_LABELS: Readonly<Record<OrderPdfLanguage, OrderPdfLabels>> = {
  es: {
    orderNumber: 'ORDEN N°',
    emissionDate: 'Emisión',
    companySubtitle: 'Sistemas Audio, Iluminación & Eventos',
    eventInfo: 'INFORMACIÓN DEL EVENTO',
    event: 'EVENTO:',
    client: 'CLIENTE:',
    location: 'UBICACIÓN:',
    dispatchDate: 'FECHA SALIDA:',
    returnDate: 'FECHA RETORNO:',
    technician: 'TÉCNICO:',
    equipmentList: 'LISTADO DE EQUIPOS ENTREGADOS',
    category: 'Categoría',
    subCategory: 'Subcategoría',
    equipment: 'Equipo',
    serial: 'Serie',
    quantityShort: 'Cant.',
    observations: '📝 OBSERVACIONES',
    deliveredBy: 'Entrega Conforme (Bodega)',
    receivedBy: 'Recibe Conforme (Cliente)',
    notAssigned: 'No asignado',
    na: 'N/A',
    defaultFooter: DEFAULT_FOOTER.es,
  },
  en: {
    orderNumber: 'ORDER NO.',
    emissionDate: 'Issued',
    companySubtitle: 'Audio, Lighting & Event Systems',
    eventInfo: 'EVENT INFORMATION',
    event: 'EVENT:',
    client: 'CLIENT:',
    location: 'LOCATION:',
    dispatchDate: 'DISPATCH DATE:',
    returnDate: 'RETURN DATE:',
    technician: 'TECHNICIAN:',
    equipmentList: 'LIST OF DELIVERED EQUIPMENT',
    category: 'Category',
    subCategory: 'Subcategory',
    equipment: 'Equipment',
    serial: 'Serial',
    quantityShort: 'Qty.',
    observations: '📝 OBSERVATIONS',
    deliveredBy: 'Delivered By (Warehouse)',
    receivedBy: 'Received By (Client)',
    notAssigned: 'Not assigned',
    na: 'N/A',
    defaultFooter: DEFAULT_FOOTER.en,
  },
  pt: {
    orderNumber: 'ORDEM N°',
    emissionDate: 'Emissão',
    companySubtitle: 'Sistemas de Áudio, Iluminação & Eventos',
    eventInfo: 'INFORMAÇÕES DO EVENTO',
    event: 'EVENTO:',
    client: 'CLIENTE:',
    location: 'LOCALIZAÇÃO:',
    dispatchDate: 'DATA DE SAÍDA:',
    returnDate: 'DATA DE RETORNO:',
    technician: 'TÉCNICO:',
    equipmentList: 'LISTA DE EQUIPAMENTOS ENTREGUES',
    category: 'Categoria',
    subCategory: 'Subcategoria',
    equipment: 'Equipamento',
    serial: 'Série',
    quantityShort: 'Quant.',
    observations: '📝 OBSERVAÇÕES',
    deliveredBy: 'Entrega Conforme (Depósito)',
    receivedBy: 'Recebe Conforme (Cliente)',
    notAssigned: 'Não atribuído',
    na: 'N/A',
    defaultFooter: DEFAULT_FOOTER.pt,
  },
};

export function orderPdfLabels(language: string): OrderPdfLabels {
  return hasOwn(ORDER_PDF_LABELS, language) ? ORDER_PDF_LABELS[language as OrderPdfLanguage] : ORDER_PDF_LABELS.es;
}

export const NO_LINES_ERROR = 'La orden no tiene equipos asociados.';
const UNDERLINE = '_________________';
/** Lowest baseline of the closing blocks: above the footer band's rule at 281 mm. */
const CONTENT_BOTTOM = 276;
const OBSERVATIONS_TEXT: Rgb = [120, 53, 15];
const OBSERVATIONS_TITLE: Rgb = [146, 64, 14];

/** The six cells of an equipment line. */
export function equipmentRow(line: unknown, index: number, na = 'N/A'): string[] {
  const equipment = `${fieldText(line, 'brand')} ${fieldText(line, 'model')}`.trim();
  const quantity = fieldText(line, 'quantityOut');
  return [
    String(index + 1),
    fieldText(line, 'category') || na,
    fieldText(line, 'subCategory') || na,
    equipment || na,
    fieldText(line, 'serialNumber') || na,
    quantity || '1',
  ].map(pdfSafeText);
}

export async function generateOrderPDFBlob(
  order: OrderForPdf | null | undefined,
  timezone: string,
  formatDate: (value: string) => string,
  companyName = 'Corvantis',
  logo: string | null | undefined,
  settings: PdfDocSettings,
): Promise<Blob> {
  void timezone; // the caller's formatter already carries the zone
  const lines = order && Array.isArray(order.items) ? order.items : [];
  if (!order || lines.length === 0) throw new Error(NO_LINES_ERROR);
  const { doc, frame, autoTable } = await openA4Doc(settings, logo, companyName);
  const L = orderPdfLabels(frame.language);
  const text = (key: string) => fieldText(order, key);
  const format = (value: string) => asText(formatDate(value));

  // Header, always in helvetica.
  setStyle(doc, 'helvetica', 'bold', 12, frame.primary);
  drawText(doc, `${L.orderNumber}: ${text('orderNumber') || text('id')}`, 190, 14, { align: 'right' });
  setStyle(doc, 'helvetica', 'normal', 7, PDF_COLORS.gray);
  drawText(doc, `${L.emissionDate}: ${new Date().toLocaleDateString(docLocale(frame.language))}`, 190, 20, {
    align: 'right',
  });
  setStyle(doc, 'helvetica', 'bold', 18, frame.primary);
  drawText(doc, companyName, MARGIN, 18);
  setStyle(doc, 'helvetica', 'normal', 8, PDF_COLORS.gray);
  drawText(doc, L.companySubtitle, MARGIN, 23);
  drawRule(doc, 20, 34, 190, 34, 1, frame.primary);

  // Event block.
  const label = (value: string, x: number, y: number, size = 8) => {
    setStyle(doc, frame.font, 'normal', size, PDF_COLORS.textLight);
    drawText(doc, value, x, y);
  };
  // A value keeps to its room (up to the next label or the right margin) and is cut with an
  // ellipsis, so a long event name or place never runs off the page or over a label.
  const value = (v: string, x: number, y: number, width: number) => {
    setStyle(doc, frame.font, 'bold', 8, frame.text);
    drawText(doc, fitLine(doc, v, width), x, y);
  };
  setStyle(doc, frame.font, 'bold', 10, frame.primary);
  drawText(doc, L.eventInfo, 20, 48);
  drawRule(doc, 20, 50, 90, 50, 0.3, frame.primary);
  label(L.event, 20, 56);
  value(text('eventName') || L.na, 52, 56, 138);
  label(L.client, 20, 63);
  value(text('clientName') || text('client') || L.na, 52, 63, 46);
  label(L.location, 100, 63);
  value(text('location') || L.na, 125, 63, 65);
  label(L.dispatchDate, 20, 70);
  value(format(orderDispatchText(order)), 52, 70, 46);
  label(L.returnDate, 100, 70);
  value(format(text('returnDate') || text('expectedReturnDate') || ''), 145, 70, 45);
  label(L.technician, 20, 77);
  value(text('assignedTech') || text('dispatchedBy') || L.notAssigned, 52, 77, 138);

  setStyle(doc, frame.font, 'bold', 11, frame.primary);
  drawText(doc, L.equipmentList, 20, 89);
  drawRule(doc, 20, 91, 100, 91, 0.3, frame.primary);

  const tableStart = 99;
  autoTable(doc, {
    ...PLAIN_TABLE,
    startY: tableStart,
    tableWidth: 185,
    head: [['#', L.category, L.subCategory, L.equipment, L.serial, L.quantityShort].map(pdfSafeText)],
    body: lines.map((line, i) => equipmentRow(line, i, L.na)),
    styles: { ...PLAIN_TABLE.styles, fontSize: 8, overflow: 'linebreak' },
    headStyles: {
      fontStyle: 'bold',
      fillColor: frame.primary,
      textColor: PDF_COLORS.white,
      halign: 'center',
      valign: 'middle',
      lineColor: frame.primary,
      lineWidth: 0.3,
    },
    bodyStyles: {
      cellPadding: 4,
      textColor: [20, 20, 20],
      valign: 'middle',
      lineColor: PDF_COLORS.border,
      lineWidth: 0.2,
    },
    columnStyles: {
      // 4 mm side padding leaves 4 mm, too little for "100"; the number keeps the vertical padding.
      0: { cellWidth: 12, halign: 'center', cellPadding: { top: 4, bottom: 4, left: 1, right: 1 } },
      1: { cellWidth: 38 },
      2: { cellWidth: 38 },
      3: { cellWidth: 50 },
      4: { cellWidth: 32, halign: 'center' },
      5: { cellWidth: 15, halign: 'center' },
    },
  });

  let y = (lastTableEnd(doc) ?? tableStart + 20) + 8;
  const notes = text('notes');
  const noteLines =
    notes.trim() !== '' ? (setStyle(doc, frame.font, 'normal', 8, OBSERVATIONS_TEXT), wrapText(doc, notes, 170)) : [];
  // Observations and signatures stay together and above the footer band: start a page when they do not fit.
  const closingHeight = (noteLines.length > 0 ? 4 + 5 * noteLines.length + 8 : 0) + 20;
  if (y + closingHeight > CONTENT_BOTTOM && y > 40) {
    doc.addPage();
    y = 20;
  }

  if (noteLines.length > 0) {
    setStyle(doc, frame.font, 'bold', 7, OBSERVATIONS_TITLE);
    drawText(doc, L.observations, 20, y);
    y += 4;
    setStyle(doc, frame.font, 'normal', 8, OBSERVATIONS_TEXT);
    // Notes longer than a page continue on the next one.
    const perPage = Math.max(1, Math.floor((CONTENT_BOTTOM - 20) / 3.25));
    for (let start = 0; start < noteLines.length; start += perPage) {
      if (start > 0) {
        doc.addPage();
        y = 20;
        setStyle(doc, frame.font, 'normal', 8, OBSERVATIONS_TEXT);
      }
      const chunk = noteLines.slice(start, start + perPage);
      drawText(doc, chunk, 20, y);
      y += 5 * chunk.length;
    }
    y += 8;
    if (y + 20 > CONTENT_BOTTOM) {
      doc.addPage();
      y = 20;
    }
  }

  const q = y + 15;
  drawRule(doc, 30, q, 100, q, 0.5, PDF_COLORS.border);
  drawRule(doc, 110, q, 180, q, 0.5, PDF_COLORS.border);
  setStyle(doc, frame.font, 'bold', 8, frame.text);
  drawText(doc, text('dispatchedBy') || text('assignedTech') || UNDERLINE, 65, q - 3, { align: 'center' });
  drawText(doc, fieldText(order.receivedBy, 'name') || UNDERLINE, 145, q - 3, { align: 'center' });
  setStyle(doc, frame.font, 'normal', 7, PDF_COLORS.textLight);
  drawText(doc, L.deliveredBy, 65, q + 5, { align: 'center' });
  drawText(doc, L.receivedBy, 145, q + 5, { align: 'center' });

  drawFooterBand(doc, frame, { ruleWidth: 0.5, size: 6, color: frame.text });
  return docBlob(doc);
}
