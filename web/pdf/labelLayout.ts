// Where things go on a label sheet: presets, the label box of each slot, the code area under the
// header and the place of the QR code and the CODE128 barcode inside it (millimetres throughout).

import { hasOwn } from '../common/ownKey';
import type { QrPresetId } from './pdfTypes';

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

export function presetOf(id: string): QrLabelPreset | undefined {
  return hasOwn(QR_LABEL_PRESETS, id) ? QR_LABEL_PRESETS[id as QrPresetId] : undefined;
}

/** Page, column and row of the i-th label; a new page starts whenever the slot returns to 0. */
export function labelSlot(index: number, preset: QrLabelPreset) {
  const perPage = preset.columns * preset.rows;
  const slot = index % perPage;
  return { page: Math.floor(index / perPage), column: slot % preset.columns, row: Math.floor(slot / preset.columns) };
}

export type LabelCodeType = 'qr' | 'barcode' | 'both';

/** The payload's code type; anything else gives the QR sheet every sender has always had. */
export function readCodeType(value: unknown): LabelCodeType {
  return value === 'barcode' || value === 'both' ? value : 'qr';
}

export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

/**
 * The smallest QR side a label gets: a 40-character content takes 29 modules plus its quiet zone,
 * which this side prints with more than 2.5 dots per module on a 203 dpi label printer.
 */
export const MIN_QR_SIDE = 10;

// Header, body gap and the room kept under the code, compact / large.
const SPACING = {
  compact: { margin: 2, headerTop: 3, headerHeight: 4, bodyGap: 2, keptWithStatus: 12, kept: 8, padding: 6 },
  large: { margin: 4, headerTop: 6, headerHeight: 7, bodyGap: 4, keptWithStatus: 20, kept: 14, padding: 10 },
} as const;

function areaHeight(boxHeight: number, compact: boolean, includeStatus: boolean): number {
  const s = compact ? SPACING.compact : SPACING.large;
  return boxHeight - s.headerHeight - (includeStatus ? s.keptWithStatus : s.kept) - s.padding;
}

export interface LabelFrame {
  /** The compact style: small fonts and tight spacing. */
  compact: boolean;
  /** Labels in a grid of a larger page, with cutting guides. */
  grid: boolean;
  cellWidth: number;
  cellHeight: number;
  /** Inner margin of the label box in its cell. */
  margin: number;
  boxWidth: number;
  boxHeight: number;
}

/**
 * The grid and every label whose large spacing would leave its code less than `MIN_QR_SIDE`
 * (the 2" x 2" label among them) use the compact style: the texts stay, the code gets the room.
 */
export function labelFrame(preset: QrLabelPreset): LabelFrame {
  const grid = preset.columns * preset.rows > 1;
  const cellWidth = preset.width / preset.columns;
  const cellHeight = preset.height / preset.rows;
  const large = SPACING.large.margin;
  const compact = grid || areaHeight(cellHeight - 2 * large, false, true) < MIN_QR_SIDE;
  const margin = compact ? SPACING.compact.margin : large;
  return {
    compact,
    grid,
    cellWidth,
    cellHeight,
    margin,
    boxWidth: cellWidth - 2 * margin,
    boxHeight: cellHeight - 2 * margin,
  };
}

/** Baseline of the header texts and the rule under them, from the box's top. */
export function headerLines(compact: boolean) {
  const s = compact ? SPACING.compact : SPACING.large;
  const top = s.headerTop;
  return { text: top + s.headerHeight - 3.5, rule: top + s.headerHeight - 2 };
}

/** The code area of a label box: under the header, above the room kept for the texts. */
export function codeArea(box: Rect, compact: boolean, includeStatus: boolean): Rect {
  const s = compact ? SPACING.compact : SPACING.large;
  return {
    x: box.x,
    y: box.y + s.headerTop + s.headerHeight + s.bodyGap,
    w: box.w,
    h: Math.max(0, areaHeight(box.h, compact, includeStatus)),
  };
}

/** Quiet zone each side of a CODE128 symbol, in modules. */
export const BAR_QUIET_MODULES = 10;
/** Widest module: three dots of a 203 dpi printer; a longer content gets narrower ones. */
export const MAX_BAR_MODULE = 0.375;

export interface BarSlot extends Rect {
  /** Height of the bars; the content is printed under them in the rest of the slot. */
  barHeight: number;
  /** Baseline of the printed content, from the slot's top. */
  textBaseline: number;
  textSize: number;
}

export interface CodePlaces {
  qr: Rect | null;
  bars: BarSlot | null;
  /** Lowest edge of the codes: the texts of the label follow it. */
  bottom: number;
}

// Printed content under the bars, compact / large: font size (pt), baseline and slot height.
const BAR_TEXT = { compact: { size: 4, baseline: 1.8, height: 2.2 }, large: { size: 7, baseline: 3, height: 3.5 } };
const MIN_BAR_HEIGHT = 5;

function barSlot(x: number, y: number, w: number, barHeight: number, compact: boolean): BarSlot {
  const text = compact ? BAR_TEXT.compact : BAR_TEXT.large;
  return {
    x,
    y,
    w,
    h: barHeight + text.height,
    barHeight,
    textBaseline: barHeight + text.baseline,
    textSize: text.size,
  };
}

/**
 * The codes of one label in its code area. A QR code alone is as large as the area allows
 * (at most 0.7 of the width), centred. A barcode spans the area's width, as tall as a fifth of it.
 * Both: the QR code above the barcode when the area is tall enough for both, else the QR code at
 * its smallest on the left and the barcode in the rest of the width.
 */
export function placeCodes(area: Rect, codeType: LabelCodeType, compact: boolean): CodePlaces {
  const text = compact ? BAR_TEXT.compact : BAR_TEXT.large;
  const centreX = (side: number) => area.x + (area.w - side) / 2;
  if (codeType === 'qr') {
    const side = Math.max(0, Math.min(0.7 * area.w, area.h));
    const y = area.y + (area.h - side) / 2;
    return { qr: { x: centreX(side), y, w: side, h: side }, bars: null, bottom: y + side };
  }
  const wantedBars = 0.2 * area.w;
  if (codeType === 'barcode') {
    const barHeight = Math.max(0, Math.min(wantedBars, area.h - text.height));
    const bars = barSlot(area.x, 0, area.w, barHeight, compact);
    bars.y = area.y + (area.h - bars.h) / 2;
    return { qr: null, bars, bottom: bars.y + bars.h };
  }
  const gap = compact ? 1 : 3;
  const room = area.h - gap - text.height;
  if (room - MIN_QR_SIDE >= MIN_BAR_HEIGHT) {
    const barHeight = Math.min(wantedBars, room - MIN_QR_SIDE);
    const side = Math.min(0.7 * area.w, room - barHeight);
    const top = area.y + (area.h - (side + gap + barHeight + text.height)) / 2;
    const bars = barSlot(area.x, top + side + gap, area.w, barHeight, compact);
    return { qr: { x: centreX(side), y: top, w: side, h: side }, bars, bottom: bars.y + bars.h };
  }
  const side = Math.max(0, Math.min(area.h, MIN_QR_SIDE));
  const qr = { x: area.x + 1, y: area.y + (area.h - side) / 2, w: side, h: side };
  const barsX = qr.x + side;
  const barHeight = Math.max(0, Math.min(area.h - text.height, 0.2 * (area.x + area.w - barsX)));
  const bars = barSlot(barsX, 0, area.x + area.w - barsX, barHeight, compact);
  bars.y = area.y + (area.h - bars.h) / 2;
  return { qr, bars, bottom: Math.max(qr.y + side, bars.y + bars.h) };
}

/** Module width and first bar of a symbol of `modules` modules, centred in its slot with its quiet zones. */
export function fitBars(slot: Rect, modules: number) {
  const module = Math.min(MAX_BAR_MODULE, slot.w / (modules + 2 * BAR_QUIET_MODULES));
  return { module, x: slot.x + (slot.w - modules * module) / 2 };
}
