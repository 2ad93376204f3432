// Label sheets: one framed label per item with a QR code of its serial number (or id).

import { fieldText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import { labelContent } from '../common/labelContent';
import { drawRule, firstLine, fitLine, PDF_COLORS, readFrameSettings, setStyle, type Rgb } from './pdfFrame';
import { pdfSafeText } from './pdfText';
import { docBlob, loadPdfWriter, type PdfDoc } from './pdfWriter';
import type { PdfDocSettings, QrPayload, QrPresetId } from './pdfTypes';

export interface QrLabelPreset {
  width: number;
  height: number;
  columns: number;
  rows: number;
}

export const QR_LABEL_PRESETS: Readonly<Record<QrPresetId, QrLabelPreset>> = {
  'thermal-58': { width: 58, height: 40, columns: 1, rows: 1 },
  'thermal-80': { width: 80, height: 50, columns: 1, rows: 1 },
  'label-50x30': { width: 50, height: 30, columns: 1, rows: 1 },
  'label-100x50': { width: 100, height: 50, columns: 1, rows: 1 },
  'label-4x4': { width: 101.6, height: 101.6, columns: 1, rows: 1 },
  'label-4x6': { width: 101.6, height: 152.4, columns: 1, rows: 1 },
  'label-2x2': { width: 50.8, height: 50.8, columns: 1, rows: 1 },
  'a4-grid': { width: 210, height: 297, columns: 4, rows: 8 },
};

const STATUS_COLORS: Readonly<Record<string, { fill: Rgb; text: Rgb }>> = {
  Disponible: { fill: [209, 250, 229], text: [6, 95, 70] },
  'En Renta': { fill: [254, 243, 199], text: [146, 64, 14] },
  Mantenimiento: { fill: [254, 226, 226], text: [153, 27, 27] },
  Baja: { fill: [229, 231, 235], text: [55, 65, 81] },
};
const OTHER_STATUS = { fill: [229, 231, 235] as Rgb, text: [55, 65, 81] as Rgb };

export function statusColors(status: string) {
  return hasOwn(STATUS_COLORS, status) ? STATUS_COLORS[status] : OTHER_STATUS;
}

/** Error correction M with a quiet zone of one module. */
export const QR_OPTIONS = { errorCorrectionLevel: 'M', margin: 1 } as const;

/** A QR code as its module matrix: `dark[row * size + column]`. */
export interface QrMatrix {
  size: number;
  dark: ArrayLike<number | boolean>;
}

/**
 * The codes of every content, all at once; a content that cannot be encoded (too long for a
 * QR code) gets null. The modules are drawn as vector squares: sharp at any label size, and a
 * hundred labels stay fast and small where a 400 px PNG per label takes seconds and
 * hundreds of kilobytes of the archive's storage.
 */
export async function encodeQrCodes(contents: string[]): Promise<Array<QrMatrix | null>> {
  const mod = await import('qrcode');
  const QRCode = (mod as unknown as { default?: typeof mod }).default ?? mod;
  return contents.map((content) => {
    try {
      const code = QRCode.create(content, { errorCorrectionLevel: QR_OPTIONS.errorCorrectionLevel });
      return { size: code.modules.size, dark: code.modules.data };
    } catch (error) {
      console.error('❌ Error generando QR para', content, error);
      return null;
    }
  });
}

/** Horizontal runs of dark modules, [row, first column, length], one filled rectangle each. */
export function darkRuns(code: QrMatrix): Array<[number, number, number]> {
  const runs: Array<[number, number, number]> = [];
  for (let row = 0; row < code.size; row++) {
    let start = -1;
    for (let col = 0; col <= code.size; col++) {
      const dark = col < code.size && !!code.dark[row * code.size + col];
      if (dark && start < 0) start = col;
      if (!dark && start >= 0) {
        runs.push([row, start, col - start]);
        start = -1;
      }
    }
  }
  return runs;
}

function drawQr(doc: PdfDoc, code: QrMatrix, x: number, y: number, side: number): void {
  const unit = side / (code.size + 2 * QR_OPTIONS.margin);
  doc.setFillColor(255, 255, 255);
  doc.rect(x, y, side, side, 'F');
  doc.setFillColor(0, 0, 0);
  const origin = QR_OPTIONS.margin * unit;
  for (const [row, col, length] of darkRuns(code)) {
    // A hair of overlap downwards keeps viewers from drawing seams between rows.
    doc.rect(x + origin + col * unit, y + origin + row * unit, length * unit, unit * 1.02, 'F');
  }
}

/** Page, column and row of the i-th label; a new page starts whenever the slot returns to 0. */
export function labelSlot(index: number, preset: QrLabelPreset) {
  const perPage = preset.columns * preset.rows;
  const slot = index % perPage;
  return { page: Math.floor(index / perPage), column: slot % preset.columns, row: Math.floor(slot / preset.columns) };
}

interface LabelStyle {
  compact: boolean;
  primary: Rgb;
  font: 'helvetica' | 'times' | 'courier';
  header: string;
  payload: QrPayload;
}

function drawLabel(
  doc: PdfDoc,
  x: number,
  y: number,
  bw: number,
  bh: number,
  item: unknown,
  code: QrMatrix | null,
  s: LabelStyle,
) {
  const c = s.compact;
  const pick = (compact: number, large: number) => (c ? compact : large);
  doc.setDrawColor(203, 213, 225);
  doc.setLineWidth(pick(0.2, 0.4));
  doc.roundedRect(x, y, bw, bh, pick(1, 2), pick(1, 2), 'S');

  const top = y + pick(3, 6);
  const hh = pick(4, 7);
  drawRule(doc, x + 1, top + hh - 2, x + bw - 1, top + hh - 2, 0.2, PDF_COLORS.border);
  const serial = fieldText(item, 'serialNumber');
  const serialStyle = () => setStyle(doc, s.font, 'normal', pick(4, 7), [120, 120, 120]);
  let shownSerial = '';
  if (s.payload.includeSerial && serial !== '' && serial !== 'N/A') {
    serialStyle();
    shownSerial = firstLine(doc, serial, 0.45 * bw);
  }
  if (s.payload.includeBrand) {
    // The name takes what the serial leaves, so the two never overlap and the name stays on the label.
    const serialRoom = shownSerial === '' ? 0 : doc.getTextWidth(shownSerial) + pick(1, 2);
    setStyle(doc, s.font, 'bold', pick(5, 9), s.primary);
    doc.text(fitLine(doc, s.header.toUpperCase(), bw - 2 * pick(2, 4) - serialRoom), x + pick(2, 4), top + hh - 3.5);
  }
  if (shownSerial !== '') {
    serialStyle();
    doc.text(shownSerial, x + bw - pick(2, 4), top + hh - 3.5, { align: 'right' });
  }

  const b = top + hh + pick(2, 4);
  const status = fieldText(item, 'status');
  const rs = s.payload.includeStatus ? pick(12, 20) : pick(8, 14);
  const q = bh - hh - rs - pick(6, 10);
  const side = Math.max(0, Math.min(0.7 * bw, q));
  const qx = x + (bw - side) / 2;
  const qy = b + (q - side) / 2;
  if (code) {
    drawQr(doc, code, qx, qy, side);
  } else {
    doc.setDrawColor(200, 200, 200);
    doc.setLineWidth(0.2);
    doc.rect(qx, qy, side, side, 'S');
    setStyle(doc, s.font, 'normal', pick(6, 8), [150, 150, 150]);
    doc.text('QR', qx + side / 2, qy + side / 2, { align: 'center', baseline: 'middle' });
  }

  let t = qy + side + pick(3, 5);
  const name = `${fieldText(item, 'brand')} ${fieldText(item, 'model')}`.trim();
  setStyle(doc, s.font, 'bold', pick(5, 10), [30, 41, 59]);
  doc.text(firstLine(doc, name, bw - pick(2, 4)), x + bw / 2, t, { align: 'center' });
  t += pick(3, 5);
  const category = fieldText(item, 'category');
  if (category !== '') {
    setStyle(doc, s.font, 'normal', pick(4, 7), [120, 120, 120]);
    doc.text(firstLine(doc, category, bw - pick(2, 4)), x + bw / 2, t, { align: 'center' });
    t += pick(3, 4);
  }
  if (s.payload.includeStatus && status !== '') {
    const colors = statusColors(status);
    const text = pdfSafeText(status);
    setStyle(doc, s.font, 'bold', pick(3.5, 6), colors.text);
    const pillWidth = doc.getTextWidth(text) + pick(2, 4);
    const pillHeight = pick(3, 4.5);
    doc.setFillColor(colors.fill[0], colors.fill[1], colors.fill[2]);
    doc.roundedRect(x + (bw - pillWidth) / 2, t - pick(2.5, 3.5), pillWidth, pillHeight, 1, 1, 'F');
    doc.text(text, x + bw / 2, t, { align: 'center' });
  }
  if (c) {
    doc.setDrawColor(220, 220, 220);
    doc.setLineWidth(0.05);
    doc.rect(x - 1, y - 1, bw + 2, bh + 2, 'S');
  }
}

export async function generateQRStickerPDF(
  payload: QrPayload,
  companyName = 'Corvantis',
  logo: string | null | undefined,
  settings: PdfDocSettings,
): Promise<Blob> {
  void logo; // label sheets carry no logo
  const header = typeof companyName === 'string' && companyName.trim() !== '' ? companyName.trim() : 'Corvantis';
  const presetId = String(payload?.preset ?? '');
  if (!hasOwn(QR_LABEL_PRESETS, presetId)) throw new Error(`Preset no válido: ${presetId}`);
  const preset = QR_LABEL_PRESETS[presetId as QrPresetId];
  const frame = readFrameSettings(settings);
  const { createDoc } = await loadPdfWriter();
  const grid = presetId === 'a4-grid';
  // Width before height as given, so a label taller than wide is not turned sideways.
  const doc = createDoc({
    unit: 'mm',
    format: grid ? 'a4' : [preset.width, preset.height],
    orientation: preset.width > preset.height ? 'landscape' : 'portrait',
    compress: true,
  });
  const items = Array.isArray(payload.items) ? payload.items : [];
  const codes = await encodeQrCodes(items.map(labelContent));

  const cellW = preset.width / preset.columns;
  const cellH = preset.height / preset.rows;
  const m = grid ? 2 : 4;
  const bw = cellW - 2 * m;
  const bh = cellH - 2 * m;
  const style: LabelStyle = { compact: grid, primary: frame.primary, font: frame.font, header, payload };
  items.forEach((item, i) => {
    const { column, row } = labelSlot(i, preset);
    if (i > 0 && column === 0 && row === 0) doc.addPage();
    drawLabel(doc, column * cellW + m, row * cellH + m, bw, bh, item, codes[i], style);
  });
  return docBlob(doc);
}
