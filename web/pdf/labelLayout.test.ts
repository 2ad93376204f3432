// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  BAR_QUIET_MODULES,
  codeArea,
  fitBars,
  labelFrame,
  MAX_BAR_MODULE,
  MIN_QR_SIDE,
  placeCodes,
  QR_LABEL_PRESETS,
  readCodeType,
  type Rect,
} from './labelLayout';
import type { QrPresetId } from './pdfTypes';

// The sizes the label generator offers.
const OFFERED: QrPresetId[] = ['label-4x6', 'label-4x4', 'label-2x2', 'a4-grid'];
const CODE_TYPES = ['qr', 'barcode', 'both'] as const;
// CODE128 of 12 characters of code set B: start, 12 symbols and check of 11 modules, stop of 13.
const TWELVE_CHARACTERS = 11 + 12 * 11 + 11 + 13;

function areaOf(id: QrPresetId, includeStatus: boolean) {
  const frame = labelFrame(QR_LABEL_PRESETS[id]);
  const box = { x: frame.margin, y: frame.margin, w: frame.boxWidth, h: frame.boxHeight };
  return { frame, box, area: codeArea(box, frame.compact, includeStatus) };
}

const inside = (inner: Rect, outer: Rect) =>
  inner.x >= outer.x - 1e-9 &&
  inner.y >= outer.y - 1e-9 &&
  inner.x + inner.w <= outer.x + outer.w + 1e-9 &&
  inner.y + inner.h <= outer.y + outer.h + 1e-9;

describe('codes of the offered label sizes', () => {
  const cases = OFFERED.flatMap((id) =>
    CODE_TYPES.flatMap((type) => [true, false].map((status) => [id, type, status] as const)),
  );
  it.each(cases)(
    '%s, %s, status %s: the codes it asks for, in the code area, large enough to scan',
    (id, type, status) => {
      const { box, area } = areaOf(id, status);
      expect(inside(area, box)).toBe(true);
      const { qr, bars } = placeCodes(area, type, labelFrame(QR_LABEL_PRESETS[id]).compact);
      expect([qr !== null, bars !== null]).toEqual([type !== 'barcode', type !== 'qr']);
      if (qr) {
        expect(qr.w).toBe(qr.h);
        expect(qr.w).toBeGreaterThanOrEqual(MIN_QR_SIDE);
        expect(inside(qr, area)).toBe(true);
      }
      if (bars) {
        expect(inside(bars, area)).toBe(true);
        expect(bars.barHeight).toBeGreaterThanOrEqual(5);
        // Two and a half dots of a 300 dpi render per module, or more.
        expect(fitBars(bars, TWELVE_CHARACTERS).module).toBeGreaterThanOrEqual(0.2);
      }
      if (qr && bars) {
        const apart = qr.y + qr.h <= bars.y || qr.x + qr.w <= bars.x;
        expect(apart).toBe(true);
      }
    },
  );

  it.each([
    ['label-4x6', true, 65.52],
    ['label-4x6', false, 65.52],
    ['label-4x4', true, 56.6],
    ['label-4x4', false, 62.6],
    ['a4-grid', true, 11.125],
    ['a4-grid', false, 15.125],
  ] as const)('a QR-only %s label (status %s) keeps its QR side of %s mm', (id, status, side) => {
    const { frame, area } = areaOf(id, status);
    expect(placeCodes(area, 'qr', frame.compact).qr!.w).toBeCloseTo(side, 6);
  });

  it('lays the 2" x 2" label out compactly, so its code gets the room the large spacing took', () => {
    const frame = labelFrame(QR_LABEL_PRESETS['label-2x2']);
    expect(frame).toMatchObject({ compact: true, grid: false, margin: 2 });
    expect(labelFrame(QR_LABEL_PRESETS['label-4x4'])).toMatchObject({ compact: false, margin: 4 });
    expect(labelFrame(QR_LABEL_PRESETS['a4-grid'])).toMatchObject({ compact: true, grid: true });
  });
});

describe('barcode width', () => {
  const slot = { x: 10, y: 0, w: 40, h: 10 };
  it('caps the module of a short content and centres the symbol', () => {
    const { module, x } = fitBars(slot, 46);
    expect(module).toBe(MAX_BAR_MODULE);
    expect(x + (46 * module) / 2).toBeCloseTo(30, 9);
  });
  it('gives a long content the widest symbol the slot allows, quiet zones included', () => {
    const modules = 11 * 40 + 35;
    const { module, x } = fitBars(slot, modules);
    expect((modules + 2 * BAR_QUIET_MODULES) * module).toBeCloseTo(slot.w, 9);
    expect(x).toBeCloseTo(slot.x + BAR_QUIET_MODULES * module, 9);
  });
});

it.each([
  ['barcode', 'barcode'],
  ['both', 'both'],
  ['qr', 'qr'],
  [undefined, 'qr'],
  ['BARCODE', 'qr'],
  [42, 'qr'],
])('code type %s reads as %s', (value, expected) => {
  expect(readCodeType(value)).toBe(expected);
});
