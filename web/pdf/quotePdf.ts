// The quote sheet: read back from the editor's Spanish-keyed text map.

import { asText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import {
  GRID_TABLE,
  PDF_COLORS,
  docLocale,
  drawFooterBand,
  drawHeaderLogo,
  drawRule,
  drawText,
  openA4Doc,
  setStyle,
  wrapText,
} from './pdfFrame';
import { pdfSafeText } from './pdfText';
import { docBlob, lastTableEnd } from './pdfWriter';
import type { PdfDocSettings, QuotePdfData, QuotePdfLabels } from './pdfTypes';

export const DEFAULT_QUOTE_LABELS: Readonly<Required<QuotePdfLabels>> = {
  professionalQuote: 'Cotización profesional',
  quote: 'COTIZACIÓN',
  clientInfo: 'INFORMACIÓN DEL CLIENTE',
  client: 'Cliente:',
  email: 'Email:',
  phone: 'Teléfono:',
  validUntil: 'Válido hasta:',
  address: 'Dirección:',
  itemsDetail: 'DETALLE DE ITEMS',
  subtotal: 'Subtotal:',
  total: 'TOTAL:',
  notes: 'NOTAS / CONDICIONES',
  noItems: '(Sin items)',
  itemTableHeaders: ['#', 'Descripción', 'Cant.', 'Precio Unit.', 'Total'],
};

// "3. Consola - Digital - 1 x Q900.00 = Q900.00": description and unit price as short as the form allows.
const ITEM_LINE = /^\s*\d+\.\s+(.+?)\s+-\s+([\d.,]+)\s+x\s+(.+?)\s+=\s+(.+?)\s*$/;
const NUMBERED = /^\s*\d+\.\s*/;
/** A key ending in a rate in brackets: "IVA (12%)", "ISR (2.5%)". */
export const TAX_KEY = /\(\d+(?:\.\d*)?%\)$/;

/** Table rows of the "Items" text: position, description, quantity, unit price, total. */
export function quoteItemRows(items: string, noItems: string): string[][] {
  const lines = items.split(/\r?\n|\r/).filter((line) => line.trim() !== '');
  if (lines.length === 0) return [['1', noItems, '', '', '']];
  return lines.map((line, i) => {
    const m = ITEM_LINE.exec(line);
    if (m) return [String(i + 1), m[1].trim(), m[2].trim(), m[3].trim(), m[4].trim()];
    return [String(i + 1), line.replace(NUMBERED, '').trim(), '', '', ''];
  });
}

/** The tax keys of the map, in its order. */
export function quoteTaxKeys(data: QuotePdfData): string[] {
  return Object.keys(data).filter((key) => TAX_KEY.test(key));
}

function labelsWithDefaults(labels: QuotePdfLabels | undefined): Required<QuotePdfLabels> {
  const out = { ...DEFAULT_QUOTE_LABELS } as Required<QuotePdfLabels>;
  if (!labels) return out;
  for (const key of Object.keys(DEFAULT_QUOTE_LABELS) as Array<keyof QuotePdfLabels>) {
    const value = labels[key];
    if (key === 'itemTableHeaders') {
      if (Array.isArray(value) && value.length === 5) out.itemTableHeaders = value.map(asText);
    } else if (typeof value === 'string' && value !== '') {
      (out as Record<string, unknown>)[key] = value;
    }
  }
  return out;
}

export async function generateQuotePDFBlob(
  data: QuotePdfData | Record<string, unknown> | undefined,
  quoteNumber: string,
  companyName = 'Corvantis',
  logo: string | null | undefined,
  settings: PdfDocSettings,
  labels?: QuotePdfLabels,
): Promise<Blob> {
  const { doc, frame, autoTable } = await openA4Doc(settings, logo, companyName);
  const L = labelsWithDefaults(labels);
  const map: Record<string, unknown> = data && typeof data === 'object' ? data : {};
  const field = (key: string) => (hasOwn(map, key) ? asText(map[key]) : '');
  const font = frame.font;

  const x0 = drawHeaderLogo(
    doc,
    logo,
    { x: 20, y: 18, size: 25, textX: 50 },
    '⚠️ No se pudo cargar el logo en el encabezado:',
  );
  setStyle(doc, font, 'bold', 18, frame.primary);
  drawText(doc, companyName, x0, 28);
  setStyle(doc, font, 'normal', 9, PDF_COLORS.textLight);
  drawText(doc, L.professionalQuote, x0, 34);

  setStyle(doc, font, 'bold', 11, frame.primary);
  drawText(doc, L.quote, 190, 22, { align: 'right' });
  setStyle(doc, font, 'bold', 14, frame.text);
  drawText(doc, asText(quoteNumber), 190, 29, { align: 'right' });
  setStyle(doc, font, 'normal', 8, PDF_COLORS.textLight);
  const issued = field('Fecha de Emisión') || new Date().toLocaleDateString(docLocale(frame.language));
  drawText(doc, issued, 190, 35, { align: 'right' });
  drawRule(doc, 20, 44, 190, 44, 1, frame.primary);

  setStyle(doc, font, 'bold', 9, frame.primary);
  drawText(doc, L.clientInfo, 20, 54);
  drawRule(doc, 20, 56, 80, 56, 0.3, frame.primary);
  const label = (text: string, x: number, y: number) => {
    setStyle(doc, font, 'normal', 8, PDF_COLORS.textLight);
    drawText(doc, text, x, y);
  };
  const value = (text: string, x: number, y: number) => {
    setStyle(doc, font, 'bold', 8, frame.text);
    drawText(doc, text, x, y);
  };
  label(L.client, 20, 62);
  value(field('Cliente') || 'N/A', 42, 62);
  label(L.email, 115, 62);
  value(field('Email') || 'N/A', 135, 62);
  label(L.phone, 20, 68);
  value(field('Teléfono') || 'N/A', 42, 68);
  label(L.validUntil, 115, 68);
  value(field('Válido Hasta') || 'N/A', 135, 68);
  label(L.address, 20, 74);
  setStyle(doc, font, 'bold', 8, frame.text);
  const addressLines = wrapText(doc, field('Dirección') || 'N/A', 145);
  doc.text(addressLines, 42, 74);
  let y = 74 + 5 * addressLines.length + 6;

  setStyle(doc, font, 'bold', 9, frame.primary);
  drawText(doc, L.itemsDetail, 20, y);
  drawRule(doc, 20, y + 2, 75, y + 2, 0.3, frame.primary);
  y += 6;

  const rows = quoteItemRows(field('Items'), L.noItems).map((row) => row.map(pdfSafeText));
  autoTable(doc, {
    ...GRID_TABLE,
    startY: y,
    head: [L.itemTableHeaders.map(pdfSafeText)],
    body: rows,
    headStyles: {
      fillColor: frame.primary,
      textColor: PDF_COLORS.white,
      fontStyle: 'bold',
      fontSize: 9,
      halign: 'center',
      valign: 'middle',
      lineWidth: 0,
    },
    bodyStyles: {
      fontSize: 8,
      cellPadding: 3,
      textColor: frame.text,
      valign: 'middle',
      fillColor: [255, 255, 255],
      lineColor: PDF_COLORS.border,
      lineWidth: 0.2,
    },
    columnStyles: {
      0: { cellWidth: 10, halign: 'center' },
      1: { cellWidth: 'auto' },
      2: { cellWidth: 20, halign: 'center' },
      3: { cellWidth: 35, halign: 'right' },
      4: { cellWidth: 35, halign: 'right' },
    },
  });

  let r = (lastTableEnd(doc) ?? y + 20) + 8;
  const taxKeys = quoteTaxKeys(map as QuotePdfData);
  // The totals block stays in one piece above the footer band.
  const totalsHeight = 6 + 5.5 * taxKeys.length + 5 + 4;
  if (r + totalsHeight > 276) {
    doc.addPage();
    r = 20;
  }
  setStyle(doc, font, 'normal', 9, frame.text);
  drawText(doc, L.subtotal, 110, r);
  setStyle(doc, font, 'bold', 9, frame.text);
  drawText(doc, field('Subtotal') || '-', 190, r, { align: 'right' });
  r += 6;
  for (const key of taxKeys) {
    setStyle(doc, font, 'normal', 9, frame.text);
    drawText(doc, `${key}:`, 110, r);
    setStyle(doc, font, 'bold', 9, frame.text);
    drawText(doc, field(key), 190, r, { align: 'right' });
    r += 5.5;
  }
  drawRule(doc, 110, r, 190, r, 0.5, frame.primary);
  r += 5;
  setStyle(doc, font, 'bold', 11, frame.primary);
  drawText(doc, L.total, 110, r);
  drawText(doc, field('Total') || '-', 190, r, { align: 'right' });
  r += 12;

  const notes = field('Notas');
  if (notes !== '' && notes !== 'N/A' && notes.trim() !== '') {
    if (r > 247) {
      doc.addPage();
      r = 20;
    }
    setStyle(doc, font, 'bold', 9, frame.primary);
    drawText(doc, L.notes, 20, r);
    drawRule(doc, 20, r + 2, 85, r + 2, 0.3, frame.primary);
    r += 8;
    setStyle(doc, font, 'normal', 8, frame.text);
    doc.text(wrapText(doc, notes, 170), 20, r);
  }

  drawFooterBand(doc, frame, { ruleWidth: 0.5, size: 6, color: frame.text });
  return docBlob(doc);
}
