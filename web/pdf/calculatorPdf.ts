// The calculator sheet (parameters and values) and the technical sheet built on it.

import { asText } from '../common/text';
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
  translation,
  wrapText,
  type FrameSettings,
} from './pdfFrame';
import { pdfSafeText } from './pdfText';
import { docBlob, lastTableEnd } from './pdfWriter';
import type { CalculatorPdfLabels, PdfDocSettings } from './pdfTypes';

export const DEFAULT_CALCULATOR_NOTE =
  'Documento generado automáticamente por Corvantis. Los cálculos son de referencia técnica y deben validarse por un profesional.';

export interface CalculatorTexts {
  parameter: string;
  value: string;
  subtitle: string;
  yes: string;
  no: string;
  note: string;
}

/** Headings and fixed texts: the labels first, then the settings' translations, then Spanish. */
export function calculatorTexts(frame: FrameSettings, labels?: CalculatorPdfLabels): CalculatorTexts {
  const pick = (label: unknown, key: string, fallback: string) =>
    (typeof label === 'string' && label !== '' ? label : undefined) ?? translation(frame, key) ?? fallback;
  return {
    parameter: pick(labels?.parameter, 'calculator.parameter', 'Parámetro'),
    value: pick(labels?.value, 'calculator.value', 'Valor'),
    subtitle: pick(labels?.subtitle, 'calculator.subtitleDoc', 'Documento técnico'),
    yes: translation(frame, 'common.yes') ?? 'Sí',
    no: translation(frame, 'common.no') ?? 'No',
    note: translation(frame, 'calculator.pdfNote') ?? DEFAULT_CALCULATOR_NOTE,
  };
}

/** The table rows: present, non-empty values in map order, written for the document's locale. */
export function calculatorRows(
  data: Record<string, unknown> | undefined,
  locale: string,
  yes: string,
  no: string,
): string[][] {
  if (!data || typeof data !== 'object') return [];
  const rows: string[][] = [];
  for (const [name, value] of Object.entries(data)) {
    if (value === undefined || value === null || value === '') continue;
    let text: string;
    if (typeof value === 'number') text = value.toLocaleString(locale, { maximumFractionDigits: 3 });
    else if (typeof value === 'boolean') text = value ? yes : no;
    else if (typeof value === 'string') text = value;
    else {
      try {
        text = asText(JSON.stringify(value));
      } catch {
        text = String(value);
      }
    }
    rows.push([name, text]);
  }
  return rows;
}

const STRIPE: [number, number, number] = [248, 250, 252];

export async function generateCalculatorPDF(
  data: Record<string, unknown> | undefined,
  title: string,
  companyName = 'Corvantis',
  logo: string | null | undefined,
  settings: PdfDocSettings,
  labels?: CalculatorPdfLabels,
): Promise<Blob> {
  const { doc, frame, autoTable } = await openA4Doc(settings, logo, companyName);
  const texts = calculatorTexts(frame, labels);
  const locale = docLocale(frame.language);
  const font = frame.font;

  const x0 = drawHeaderLogo(doc, logo, { x: 20, y: 25, size: 20, textX: 45 }, '⚠️ No se pudo cargar el logo:');
  setStyle(doc, font, 'bold', 14, frame.primary);
  drawText(doc, companyName, x0, 31);
  setStyle(doc, font, 'normal', 9, PDF_COLORS.textLight);
  drawText(doc, texts.subtitle, x0, 37);
  setStyle(doc, font, 'normal', 8, PDF_COLORS.textLight);
  const now = new Date().toLocaleString(locale, {
    day: 'numeric',
    month: 'long',
    year: 'numeric',
    hour: '2-digit',
    minute: '2-digit',
  });
  drawText(doc, now, 190, 31, { align: 'right' });
  drawRule(doc, 20, 49, 190, 49, 0.5, frame.primary);

  setStyle(doc, font, 'bold', 16, frame.primary);
  const titleLines = wrapText(doc, asText(title), 170);
  doc.text(titleLines, 105, 61, { align: 'center' });
  let y = 61 + 8 * titleLines.length + 6;

  const rows = calculatorRows(data, locale, texts.yes, texts.no).map((row) => row.map(pdfSafeText));
  if (rows.length > 0) {
    autoTable(doc, {
      ...GRID_TABLE,
      startY: y,
      head: [[pdfSafeText(texts.parameter), pdfSafeText(texts.value)]],
      body: rows,
      headStyles: {
        fillColor: frame.primary,
        textColor: PDF_COLORS.white,
        fontStyle: 'bold',
        fontSize: 10,
        halign: 'left',
        valign: 'middle',
        cellPadding: 4,
        lineWidth: 0,
      },
      bodyStyles: {
        fontSize: 9,
        cellPadding: 3.5,
        valign: 'middle',
        lineColor: PDF_COLORS.border,
        lineWidth: 0.2,
      },
      columnStyles: {
        0: { cellWidth: 90, fontStyle: 'bold', textColor: [71, 85, 105] },
        1: { cellWidth: 'auto', textColor: frame.text },
      },
      didParseCell: (hook) => {
        if (hook.section === 'body') hook.cell.styles.fillColor = hook.row.index % 2 === 0 ? STRIPE : [255, 255, 255];
      },
    });
    y = (lastTableEnd(doc) ?? y + 50) + 10;
  }

  if (y < 257) {
    setStyle(doc, font, 'italic', 8, PDF_COLORS.textLight);
    doc.text(wrapText(doc, texts.note, 170), 20, y);
  }

  drawFooterBand(doc, frame, { ruleWidth: 0.3, size: 7, color: PDF_COLORS.textLight });
  return docBlob(doc);
}

/** The technical sheet of a screen or truss: a calculator sheet without labels. */
export function generateScreenTrussPDF(
  data: Record<string, unknown> | undefined,
  title: string,
  companyName = 'Corvantis',
  logo: string | null | undefined,
  settings: PdfDocSettings,
): Promise<Blob> {
  return generateCalculatorPDF(data, title, companyName, logo, settings);
}
