// Label sheets: one framed label per item with a QR code, a CODE128 barcode or both, holding
// its serial number (or id).

import { fieldText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import { labelContent } from '../common/labelContent';
import { drawRule, fitLine, PDF_COLORS, readFrameSettings, setStyle, type Rgb } from './pdfFrame';
import { pdfSafeText } from './pdfText';
import { docBlob, loadPdfWriter, type PdfDoc } from './pdfWriter';
import type { PdfDocSettings, QrPayload } from './pdfTypes';
import {
  codeArea,
  fitBars,
  headerLines,
  labelFrame,
  labelSlot,
  placeCodes,
  presetOf,
  readCodeType,
  type BarSlot,
  type CodePlaces,
  type LabelCodeType,
  type Rect,
} from './labelLayout';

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

// CODE128 covers printable ASCII; anything else has no symbol.
const CODE128_TEXT = /^[\x20-\x7e]+$/;

/**
 * The CODE128 module pattern ("1" a bar, "0" a space, quiet zones not included) of every
 * content, or null where the content has no symbol.
 */
export async function encodeBarcodes(contents: string[]): Promise<Array<string | null>> {
  const mod = await import('jsbarcode');
  const JsBarcode =
    (mod as unknown as { default?: typeof mod.default }).default ?? (mod as unknown as typeof mod.default);
  return contents.map((content) => {
    try {
      if (!CODE128_TEXT.test(content)) throw new Error('CODE128 admite solo texto ASCII');
      const target: { encodings?: Array<{ data: string }> } = {};
      JsBarcode(target, content, { format: 'CODE128' });
      const modules = (target.encodings ?? []).map((e) => e.data).join('');
      if (modules === '') throw new Error('CODE128 vacío');
      return modules;
    } catch (error) {
      console.error('❌ Error generando código de barras para', content, error);
      return null;
    }
  });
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

interface LabelStyle {
  compact: boolean;
  grid: boolean;
  primary: Rgb;
  font: 'helvetica' | 'times' | 'courier';
  header: string;
  payload: QrPayload;
  codeType: LabelCodeType;
}

/** A code that could not be made: a grey outline with the kind of code in it. */
function drawPlaceholder(doc: PdfDoc, box: Rect, label: string, s: LabelStyle) {
  doc.setDrawColor(200, 200, 200);
  doc.setLineWidth(0.2);
  doc.rect(box.x, box.y, box.w, box.h, 'S');
  setStyle(doc, s.font, 'normal', s.compact ? 6 : 8, [150, 150, 150]);
  doc.text(label, box.x + box.w / 2, box.y + box.h / 2, { align: 'center', baseline: 'middle' });
}

function drawBars(doc: PdfDoc, modules: string | null, content: string, slot: BarSlot, s: LabelStyle) {
  if (modules === null) {
    const inset = 0.1 * slot.w;
    drawPlaceholder(doc, { x: slot.x + inset, y: slot.y, w: slot.w - 2 * inset, h: slot.barHeight }, 'CODE128', s);
    return;
  }
  const { module, x } = fitBars(slot, modules.length);
  doc.setFillColor(0, 0, 0);
  for (let i = 0; i < modules.length; i++) {
    if (modules[i] !== '1') continue;
    const start = i;
    while (modules[i + 1] === '1') i++;
    doc.rect(x + start * module, slot.y, (i - start + 1) * module, slot.barHeight, 'F');
  }
  setStyle(doc, s.font, 'normal', slot.textSize, [0, 0, 0]);
  const barsWidth = modules.length * module;
  doc.text(fitLine(doc, content, barsWidth), x + barsWidth / 2, slot.y + slot.textBaseline, { align: 'center' });
}

interface LabelCodes {
  content: string;
  qr: QrMatrix | null;
  bars: string | null;
}

function drawCodes(doc: PdfDoc, places: CodePlaces, codes: LabelCodes, s: LabelStyle) {
  const { qr, bars } = places;
  if (qr) {
    if (codes.qr) drawQr(doc, codes.qr, qr.x, qr.y, qr.w);
    else drawPlaceholder(doc, qr, 'QR', s);
  }
  if (bars) drawBars(doc, codes.bars, codes.content, bars, s);
}

function drawLabel(doc: PdfDoc, box: Rect, item: unknown, codes: LabelCodes, s: LabelStyle) {
  const { x, y, w: bw, h: bh } = box;
  const c = s.compact;
  const pick = (compact: number, large: number) => (c ? compact : large);
  doc.setDrawColor(203, 213, 225);
  doc.setLineWidth(pick(0.2, 0.4));
  doc.roundedRect(x, y, bw, bh, pick(1, 2), pick(1, 2), 'S');

  const lines = headerLines(c);
  drawRule(doc, x + 1, y + lines.rule, x + bw - 1, y + lines.rule, 0.2, PDF_COLORS.border);
  const serial = fieldText(item, 'serialNumber');
  const serialStyle = () => setStyle(doc, s.font, 'normal', pick(4, 7), [120, 120, 120]);
  let shownSerial = '';
  if (s.payload.includeSerial && serial !== '' && serial !== 'N/A') {
    serialStyle();
    shownSerial = fitLine(doc, serial, 0.45 * bw);
  }
  if (s.payload.includeBrand) {
    // The name takes what the serial leaves, so the two never overlap and the name stays on the label.
    const serialRoom = shownSerial === '' ? 0 : doc.getTextWidth(shownSerial) + pick(1, 2);
    setStyle(doc, s.font, 'bold', pick(5, 9), s.primary);
    doc.text(fitLine(doc, s.header.toUpperCase(), bw - 2 * pick(2, 4) - serialRoom), x + pick(2, 4), y + lines.text);
  }
  if (shownSerial !== '') {
    serialStyle();
    doc.text(shownSerial, x + bw - pick(2, 4), y + lines.text, { align: 'right' });
  }

  const status = fieldText(item, 'status');
  const places = placeCodes(codeArea(box, c, !!s.payload.includeStatus), s.codeType, c);
  drawCodes(doc, places, codes, s);

  let t = places.bottom + pick(3, 5);
  const name = `${fieldText(item, 'brand')} ${fieldText(item, 'model')}`.trim();
  setStyle(doc, s.font, 'bold', pick(5, 10), [30, 41, 59]);
  doc.text(fitLine(doc, name, bw - pick(2, 4)), x + bw / 2, t, { align: 'center' });
  t += pick(3, 5);
  const category = fieldText(item, 'category');
  if (category !== '') {
    setStyle(doc, s.font, 'normal', pick(4, 7), [120, 120, 120]);
    doc.text(fitLine(doc, category, bw - pick(2, 4)), x + bw / 2, t, { align: 'center' });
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
  if (s.grid) {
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
  const preset = presetOf(presetId);
  if (!preset) throw new Error(`Preset no válido: ${presetId}`);
  const frameSettings = readFrameSettings(settings);
  const { createDoc } = await loadPdfWriter();
  const frame = labelFrame(preset);
  // Width before height as given, so a label taller than wide is not turned sideways.
  const doc = createDoc({
    unit: 'mm',
    format: frame.grid ? 'a4' : [preset.width, preset.height],
    orientation: preset.width > preset.height ? 'landscape' : 'portrait',
    compress: true,
  });
  const items = Array.isArray(payload.items) ? payload.items : [];
  const codeType = readCodeType(payload.codeType);
  const contents = items.map(labelContent);
  const none = contents.map(() => null);
  const [qrCodes, barcodes] = await Promise.all([
    codeType === 'barcode' ? none : encodeQrCodes(contents),
    codeType === 'qr' ? none : encodeBarcodes(contents),
  ]);

  const style: LabelStyle = {
    compact: frame.compact,
    grid: frame.grid,
    primary: frameSettings.primary,
    font: frameSettings.font,
    header,
    payload,
    codeType,
  };
  items.forEach((item, i) => {
    const { column, row } = labelSlot(i, preset);
    if (i > 0 && column === 0 && row === 0) doc.addPage();
    const box = {
      x: column * frame.cellWidth + frame.margin,
      y: row * frame.cellHeight + frame.margin,
      w: frame.boxWidth,
      h: frame.boxHeight,
    };
    drawLabel(doc, box, item, { content: contents[i], qr: qrCodes[i], bars: barcodes[i] }, style);
  });
  return docBlob(doc);
}
