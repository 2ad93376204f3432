// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { darkRuns, encodeQrCodes, generateQRStickerPDF } from './qrPdf';
import { headerLines, labelFrame, labelSlot, QR_LABEL_PRESETS } from './labelLayout';
import { labelContent as qrLabelContent } from '../common/labelContent';
import { contentOperators, findText, readPdf } from './pdfReadBack';
import QRCode from 'qrcode';
import type { QrPayload, QrPresetId } from './pdfTypes';

const item = (i: number, extra: Record<string, unknown> = {}) => ({
  id: `CV-${i}`,
  brand: 'Shure',
  model: `SM58`,
  serialNumber: `SN${i}`,
  status: 'Disponible',
  category: 'Audio',
  ...extra,
});

const payload = (preset: string, items: unknown[], extra: Partial<QrPayload> = {}): QrPayload => ({
  items: items as QrPayload['items'],
  codeType: 'qr',
  preset,
  includeBrand: true,
  includeSerial: true,
  includeStatus: true,
  ...extra,
});

/** Codes drawn: each one sets the black fill once before its modules. */
async function drawnCodes(blob: Blob) {
  return ((await contentOperators(blob)).match(/^0\. g$/gm) ?? []).length;
}

const CODE_TYPES = ['qr', 'barcode', 'both'] as const;

afterEach(() => vi.restoreAllMocks());

describe('label content', () => {
  it.each([
    [{ serialNumber: 'SN-1', id: 'CV-1' }, 'SN-1'],
    [{ serialNumber: 'N/A', id: 'CV-1234' }, 'CV-1234'],
    [{ serialNumber: '', id: 'CV-1' }, 'CV-1'],
    [{ id: '' }, 'N/A'],
    [{ serialNumber: 42 }, '42'],
  ])('%o holds %s', (value, expected) => {
    expect(qrLabelContent(value)).toBe(expected);
  });
});

describe('QR codes', () => {
  it.each(['CV-1234', 'SN-000123', 'Ñandú 🎤 serial'])(
    'draws exactly the modules of the encoder for %s',
    async (content) => {
      const [code] = await encodeQrCodes([content]);
      const expected = QRCode.create(content, { errorCorrectionLevel: 'M' }).modules;
      expect(code!.size).toBe(expected.size);
      const rebuilt = new Array<number>(code!.size * code!.size).fill(0);
      for (const [row, col, length] of darkRuns(code!)) {
        for (let c = col; c < col + length; c++) rebuilt[row * code!.size + c] = 1;
      }
      expect(rebuilt).toEqual(Array.from(expected.data, Number));
    },
  );
});

describe('label sheets', () => {
  it.each(Object.entries(QR_LABEL_PRESETS))('preset %s: page size and labels per page', async (id, preset) => {
    const perPage = preset.columns * preset.rows;
    const items = Array.from({ length: perPage + 1 }, (_, i) => item(i));
    const pages = await readPdf(await generateQRStickerPDF(payload(id, items), 'Acme', '', {}));
    expect(pages).toHaveLength(2);
    for (const page of pages) expect([page.width, page.height]).toEqual([preset.width, preset.height]);
    const serials = (n: number) => pages[n].texts.filter((t) => /^SN\d+$/.test(t.str)).length;
    expect([serials(0), serials(1)]).toEqual([perPage, 1]);
  });

  it('lays 100 items on A4 in 4 x 8 cells, the 33rd at the top left of page 2', async () => {
    const items = Array.from({ length: 100 }, (_, i) => item(i));
    const blob = await generateQRStickerPDF(payload('a4-grid', items), 'Acme', '', {});
    const pages = await readPdf(blob);
    expect(pages.map((p) => p.texts.filter((t) => t.str === 'ACME').length)).toEqual([32, 32, 32, 4]);
    expect(await drawnCodes(blob)).toBe(100);
    expect(labelSlot(32, QR_LABEL_PRESETS['a4-grid'])).toEqual({ page: 1, column: 0, row: 0 });
    const first = pages[1].texts.find((t) => t.str === 'ACME')!;
    // Compact header: x + 2 with the box at 2 mm inside its 52.5 x 37.125 mm cell.
    expect(first).toMatchObject({ x: 4, size: 5 });
  });

  it('draws a visible placeholder for a serial too long for a QR code, and the other labels still', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const items = [item(1), item(2, { serialNumber: 'X'.repeat(5000) }), item(3)];
    const blob = await generateQRStickerPDF(payload('label-4x4', items, { includeSerial: false }), 'Acme', '', {});
    const pages = await readPdf(blob);
    expect(pages.map((p) => p.texts.some((t) => t.str === 'QR'))).toEqual([false, true, false]);
    expect(await drawnCodes(blob)).toBe(2);
    expect(error).toHaveBeenCalledWith('❌ Error generando QR para', 'X'.repeat(5000), expect.anything());
  });

  it('draws a visible placeholder for a content without a CODE128 symbol, and its QR code still', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const items = [item(1), item(2, { serialNumber: 'Ñandú-7' }), item(3)];
    const blob = await generateQRStickerPDF(payload('label-4x4', items, { codeType: 'both' }), 'Acme', '', {});
    const pages = await readPdf(blob);
    const shows = (str: string) => pages.map((p) => p.texts.filter((t) => t.str === str).length);
    expect(shows('CODE128')).toEqual([0, 1, 0]);
    expect(shows('QR')).toEqual([0, 0, 0]);
    // The serial in the header, and under the bars where there are bars.
    expect([shows('SN1')[0], shows('Ñandú-7')[1], shows('SN3')[2]]).toEqual([2, 1, 2]);
    expect(error).toHaveBeenCalledWith('❌ Error generando código de barras para', 'Ñandú-7', expect.anything());
  });

  it('header, serial rule, status pill and default name', async () => {
    const items = [item(1, { serialNumber: 'N/A', status: 'Reservado' }), item(2)];
    const pages = await readPdf(
      await generateQRStickerPDF(payload('label-4x6', items, { codeType: 'barcode' }), '   ', '', {}),
    );
    expect(findText(pages[0], 'CORVANTIS')).toMatchObject({ size: 9 });
    expect(pages[0].texts.some((t) => t.str === 'N/A')).toBe(false);
    expect(findText(pages[0], 'Reservado')).toMatchObject({ size: 6 });
    expect(findText(pages[1], 'SN2')).toMatchObject({ size: 7 });
    expect(findText(pages[1], 'Shure SM58')).toMatchObject({ size: 10 });
    const off = await readPdf(
      await generateQRStickerPDF(
        payload('label-4x6', [item(1)], { includeSerial: false, includeStatus: false, includeBrand: false }),
        'Acme',
        '',
        {},
      ),
    );
    expect(off[0].texts.map((t) => t.str)).toEqual(['Shure SM58', 'Audio']);
  });

  const cases = Object.keys(QR_LABEL_PRESETS).flatMap((id) => CODE_TYPES.map((codeType) => [id, codeType] as const));
  it.each(cases)(
    'preset %s, %s: long texts end with "…", the name stops before the serial, every text stays inside the frame',
    async (id, codeType) => {
      const company = 'Eventos Ñandú São Açaí €';
      const serial = 'LONG-SERIAL-0123456789-ABCDEFGHIJ-9999-KLMNOPQRST-UVWXYZ-2026';
      const brand = 'Chauvet Professional';
      const model = 'Maverick Storm 4 Profile Extended Touring Edition '.repeat(3).trim();
      const name = `${brand} ${model}`;
      const category = 'Iluminación arquitectónica y efectos especiales '.repeat(4).trim();
      const items = [item(1, { serialNumber: serial, brand, model, category })];
      const sheet = await generateQRStickerPDF(payload(id, items, { codeType }), company, '', {});
      const [page] = await readPdf(sheet);
      const frame = labelFrame(QR_LABEL_PRESETS[id as QrPresetId]);
      const box = { x: frame.margin, y: frame.margin, w: frame.boxWidth, h: frame.boxHeight };
      const headerY = box.y + headerLines(frame.compact).text;
      const header = page.texts.filter((t) => Math.abs(t.y - headerY) < 0.01).sort((a, b) => a.x - b.x);
      expect(header).toHaveLength(2);
      const [shownName, shownSerial] = header;
      const isCut = (shown: string, full: string) => shown.endsWith('…') && full.startsWith(shown.slice(0, -1));
      const full = company.toUpperCase();
      expect(shownName.str === full || isCut(shownName.str, full), shownName.str).toBe(true);
      expect(isCut(shownSerial.str, serial), shownSerial.str).toBe(true);
      expect(shownName.x + shownName.width).toBeLessThan(shownSerial.x);
      const below = page.texts.filter((t) => t.y > headerY);
      expect(below.some((t) => isCut(t.str, name))).toBe(true);
      expect(below.some((t) => isCut(t.str, category))).toBe(true);
      for (const t of page.texts) {
        expect(t.x, t.str).toBeGreaterThanOrEqual(box.x);
        expect(t.x + t.width, t.str).toBeLessThanOrEqual(box.x + box.w);
        expect(t.y, t.str).toBeLessThan(box.y + box.h);
      }
      for (const t of header) expect(t.y - t.size * (25.4 / 72)).toBeGreaterThan(box.y);
    },
  );

  it('gives one empty page for no items and refuses an unknown preset', async () => {
    const pages = await readPdf(await generateQRStickerPDF(payload('thermal-80', []), 'Acme', '', {}));
    expect(pages).toHaveLength(1);
    expect(pages[0].texts).toEqual([]);
    await expect(generateQRStickerPDF(payload('label-3x3' as QrPresetId, [item(1)]), 'Acme', '', {})).rejects.toThrow(
      'Preset no válido: label-3x3',
    );
  });
});
