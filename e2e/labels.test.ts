import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { readPdfCodes, type ReadCode } from './support/codeReader';
import { pdfHarnessSource } from './support/pdfHarness';
import { seedLegacyCollections } from './support/pageStore';
import { LS_KEYS } from '../web/data/storageKeys';
import { LABEL_SIZE_PRESETS, type CodeType } from '../web/labels/labelRules';

const INVENTORY = [
  { id: 'CV-0001', brand: 'Shure', model: 'SM58', serialNumber: 'SN-58-1', category: 'Audio', status: 'Disponible' },
  { id: 'CV-0002', brand: 'Chauvet', model: 'Rogue R2', serialNumber: 'N/A', category: 'Luces', status: 'En Renta' },
  { id: 'CV-0003', brand: 'Yamaha', model: 'QL5', serialNumber: 'YQ-5', category: 'Audio', status: 'Disponible' },
  { id: 'CV-0004', brand: 'Barco', model: 'E2', serialNumber: 'B-2', category: 'Video', status: 'Mantenimiento' },
].map((item) => ({ quantity: 1, available: 1, reserved: 0, createdAt: '2026-12-01T10:00:00.000Z', ...item }));

describe('labels in Chromium', () => {
  const app = appSuite();

  it('saves a sheet for three selected items and the archive lists it', async () => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.addInitScript(seedLegacyCollections, { keys: LS_KEYS, inventory: INVENTORY }),
    });
    await openView(page, 'qr-generator', '[data-testid="view-qr"]');
    const items = page.getByTestId('label-item');
    await expect.poll(() => items.count()).toBe(4);
    await items.filter({ hasText: 'Barco' }).click();
    await expect.poll(() => page.getByTestId('label-preview').count()).toBe(3);
    await expect.poll(() => page.getByTestId('label-qr').count()).toBe(3);

    await page.getByRole('button', { name: 'Guardar PDF' }).click();
    await page.getByText('✅ QR Generado').waitFor();
    await openView(page, 'pdfs');
    const card = page.getByTestId('pdf-card').first();
    await card.waitFor();
    await expect(card.textContent()).resolves.toMatch(
      /etiquetas_qr_Generador_de_Etiquetas_QR_3_equipos_\d{4}-\d\d-\d\d\.pdf/,
    );
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('saves every offered size with the codes chosen, and every code reads back as its label content', async () => {
    const harness = await pdfHarnessSource();
    const { context, page, pageErrors } = await openApp(app, {
      prepare: async (c) => {
        await c.addInitScript(seedLegacyCollections, { keys: LS_KEYS, inventory: CODE_INVENTORY });
        await c.addInitScript({ content: harness });
      },
    });
    await openView(page, 'qr-generator', '[data-testid="view-qr"]');
    await expect.poll(() => page.getByTestId('label-item').count()).toBe(CONTENTS.length);
    await page.getByRole('button', { name: 'Configurar' }).click();

    const problems: string[] = [];
    for (const size of LABEL_SIZE_PRESETS) {
      await page.locator('#label-size').selectOption(size.key);
      for (const [codeType, button] of CODE_BUTTONS) {
        await page.getByRole('button', { name: button, exact: true }).click();
        const sheet = await saveSheet(page);
        const read = { 203: await readPdfCodes(sheet, 203), 300: await readPdfCodes(sheet, 300) };
        problems.push(...sheetProblems(`${size.key} ${codeType}`, size.columns * size.rows, codeType, read));
      }
    }
    expect(problems).toEqual([]);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});

// Serials of 38 and 40 characters (QR codes to read at 203 dpi) and, for a serial "N/A", an id of
// 12 characters (a barcode to read at 300 dpi).
const CONTENTS = ['LONG-SERIAL-0123456789-ABCDEFGHIJ-9999', 'sn-ABCDEFGHIJ-abcdefghij-0123456789-XyZ0', 'Cv-00a1-AbCd'];
const CODE_INVENTORY = [
  { id: 'CV-0001', brand: 'Shure', model: 'SM58', serialNumber: CONTENTS[0], category: 'Audio', status: 'Disponible' },
  { id: 'CV-0002', brand: 'Yamaha', model: 'QL5', serialNumber: CONTENTS[1], category: 'Audio', status: 'Baja' },
  { id: CONTENTS[2], brand: 'Chauvet', model: 'Rogue R2', serialNumber: 'N/A', category: 'Luces', status: 'En Renta' },
].map((item) => ({ quantity: 1, available: 1, reserved: 0, createdAt: '2026-12-01T10:00:00.000Z', ...item }));

const CODE_BUTTONS: Array<[CodeType, string]> = [
  ['qr', 'QR'],
  ['barcode', 'Código de Barras'],
  ['both', 'Ambos'],
];
const KINDS: Record<CodeType, string[]> = { qr: ['QR-Code'], barcode: ['CODE-128'], both: ['QR-Code', 'CODE-128'] };

/** What a sheet's codes lack or hold beyond the label contents on their pages, as readable lines. */
function sheetProblems(sheet: string, perPage: number, codeType: CodeType, read: Record<203 | 300, ReadCode[][]>) {
  const problems: string[] = [];
  const kinds = KINDS[codeType];
  const pageOf = (i: number) => Math.floor(i / perPage);
  CONTENTS.forEach((content, i) => {
    const found = (dpi: 203 | 300, kind: string) =>
      read[dpi][pageOf(i)]?.some((c) => c.kind === kind && c.text === content);
    if (kinds.includes('QR-Code') && !found(203, 'QR-Code')) problems.push(`${sheet}: no QR code of ${content}`);
    if (kinds.includes('CODE-128') && content.length <= 12 && !found(300, 'CODE-128')) {
      problems.push(`${sheet}: no barcode of ${content}`);
    }
  });
  for (const dpi of [203, 300] as const) {
    read[dpi].forEach((codes, page) => {
      for (const code of codes) {
        const expected = CONTENTS.filter((_, i) => pageOf(i) === page);
        if (!kinds.includes(code.kind) || !expected.includes(code.text)) {
          problems.push(`${sheet}, page ${page + 1} at ${dpi} dpi: ${code.kind} ${code.text}`);
        }
      }
    });
  }
  return problems;
}

type Archive = { getSavedPDFs: () => Array<{ id: string }>; getPdfData: (id: string) => string | null };
const savedIds = (page: Page) =>
  page.evaluate(() => (window as unknown as { corvantisPdf: Archive }).corvantisPdf.getSavedPDFs().map((s) => s.id));
const savedData = (page: Page, id: string) =>
  page.evaluate((i) => (window as unknown as { corvantisPdf: Archive }).corvantisPdf.getPdfData(i), id);

/** Presses "Guardar PDF" and returns the bytes of the sheet it stored. */
async function saveSheet(page: Page): Promise<Uint8Array> {
  const before = new Set(await savedIds(page));
  await page.getByRole('button', { name: 'Guardar PDF' }).click();
  let data: string | null = null;
  await expect
    .poll(async () => {
      const id = (await savedIds(page)).find((i) => !before.has(i));
      data = id === undefined ? null : await savedData(page, id);
      return data !== null;
    })
    .toBe(true);
  const url = data as unknown as string;
  return new Uint8Array(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
}
