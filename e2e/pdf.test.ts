import { readFile } from 'node:fs/promises';
import { describe, expect, it } from 'vitest';
import { appSuite, openApp } from './support/app';
import { pdfHarnessSource } from './support/pdfHarness';

const ORDER = {
  id: 'ORD-654321',
  orderNumber: 'ORD-654321',
  eventName: 'Concierto 🎸 de fin de año',
  clientName: 'Municipalidad',
  location: 'Plaza Central',
  dispatchDate: '2026-12-30',
  returnDate: '2027-01-02',
  receivedBy: { name: 'Jorge', idNumber: '', phone: '' },
  notes: 'Llevar extensiones.',
  items: Array.from({ length: 40 }, (_, i) => ({
    itemId: `EQ-${i}`,
    brand: 'Chauvet',
    model: `Rogue R${i}`,
    serialNumber: `CH-${i}`,
    category: 'Iluminación',
    subCategory: 'Cabezas móviles',
    quantityOut: 1,
  })),
};

describe('delivery note in Chromium', () => {
  const app = appSuite();

  it('is generated from an order, stored, and downloaded as a PDF file', async () => {
    const harness = await pdfHarnessSource();
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (ctx) => ctx.addInitScript({ content: harness }),
    });
    const saved = await page.evaluate(async (order) => {
      const pdf = (
        window as unknown as {
          corvantisPdf: { generate: (r: unknown) => Promise<{ id: string; fileName: string } | null> };
        }
      ).corvantisPdf;
      return pdf.generate({ type: 'order', order, companyName: 'Corvantis', formatDate: (v: string) => v });
    }, ORDER);
    expect(saved?.fileName).toMatch(/^orden_ORD-654321_\d{4}-\d{2}-\d{2}\.pdf$/);

    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.evaluate(
        (id) =>
          (
            window as unknown as { corvantisPdf: { downloadSavedPDF: (id: string) => Promise<string> } }
          ).corvantisPdf.downloadSavedPDF(id),
        saved!.id,
      ),
    ]);
    expect(download.suggestedFilename()).toBe(saved!.fileName);
    const bytes = await readFile((await download.path())!);
    expect(bytes.subarray(0, 5).toString('latin1')).toBe('%PDF-');
    expect(bytes.subarray(-6).toString('latin1')).toMatch(/%%EOF\s*$/);
    expect(bytes.length).toBeGreaterThan(3000);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
