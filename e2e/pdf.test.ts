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

  it('builds a label sheet with QR codes and a quote sheet in the browser', async () => {
    const harness = await pdfHarnessSource();
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (ctx) => ctx.addInitScript({ content: harness }),
    });
    const result = await page.evaluate(async () => {
      type Harness = {
        generate: (r: unknown) => Promise<{ id: string; type: string; fileName: string } | null>;
        getPdfData: (id: string) => string | null;
      };
      const pdf = (window as unknown as { corvantisPdf: Harness }).corvantisPdf;
      const items = Array.from({ length: 40 }, (_, i) => ({ id: `CV-${i}`, serialNumber: i % 2 ? `SN-${i}` : 'N/A' }));
      const labels = await pdf.generate({
        type: 'qr',
        fileName: 'Generador de Etiquetas QR_40_equipos',
        qrPayload: { items, preset: 'a4-grid', includeBrand: true, includeSerial: true, includeStatus: true },
      });
      const quote = await pdf.generate({
        type: 'quote',
        fileName: 'COT-000001',
        data: { Cliente: 'Ana', Items: '1. Cable - 2 x Q5.00 = Q10.00', Subtotal: 'Q10.00', Total: 'Q10.00' },
      });
      return [labels, quote].map((saved) => ({
        type: saved?.type,
        fileName: saved?.fileName,
        head: saved ? atob((pdf.getPdfData(saved.id) ?? ',').split(',')[1]).slice(0, 5) : '',
      }));
    });
    expect(result).toEqual([
      {
        type: 'qr',
        fileName: expect.stringMatching(/^etiquetas_qr_Generador_de_Etiquetas_QR_40_equipos_/),
        head: '%PDF-',
      },
      { type: 'report', fileName: expect.stringMatching(/^cotizacion_COT-000001_/), head: '%PDF-' },
    ]);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
