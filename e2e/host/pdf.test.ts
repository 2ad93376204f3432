import { mkdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { inPage, launchHost } from '../support/host';
import { hostSession } from '../support/hostSession';
import { pdfHarnessSource } from '../support/pdfHarness';

interface Harness {
  generate: (request: unknown) => Promise<{ id: string; fileName: string } | null>;
  downloadSavedPDF: (id: string) => Promise<string>;
  getPdfData: (id: string) => string | null;
}

// Runs inside the host's page: a delivery note requested the way the orders screen does,
// then downloaded twice, once to the chosen path and once cancelled.
const generateAndDownload = inPage(async () => {
  const pdf = (window as unknown as { corvantisPdf: Harness }).corvantisPdf;
  const order = {
    id: 'ORD-777777',
    orderNumber: 'ORD-777777',
    eventName: 'Feria',
    items: [
      {
        brand: 'Yamaha',
        model: 'QL5',
        serialNumber: 'YQ-1',
        category: 'Audio',
        subCategory: 'Consolas',
        quantityOut: 1,
      },
    ],
  };
  const saved = await pdf.generate({ type: 'order', order, companyName: 'Corvantis' });
  if (!saved) throw new Error('not generated');
  const outcome = await pdf.downloadSavedPDF(saved.id);
  const cancelled = await pdf.downloadSavedPDF(saved.id);
  return { saved, outcome, cancelled, data: pdf.getPdfData(saved.id) };
});

describe('delivery note in the host', () => {
  const session = hostSession();

  it('is written to the path chosen in the save dialog with exactly its stored bytes', async () => {
    const folder = join(session.home.path, 'Documentos');
    await mkdir(folder);
    const chosen = join(folder, 'Nota de entrega #1.pdf');
    const host = await launchHost({
      display: session.display,
      home: session.home.path,
      scripts: [await pdfHarnessSource(), generateAndDownload],
      desktopAnswers: [chosen, null],
    });
    try {
      const message = (await host.nextMessage(60_000)) as {
        ok: boolean;
        error?: string;
        value: { saved: { fileName: string }; outcome: string; cancelled: string; data: string };
      };
      if (!message.ok) throw new Error(message.error);
      const { saved, outcome, cancelled, data } = message.value;
      expect([outcome, cancelled]).toEqual(['saved', 'cancelled']);
      expect(host.desktop).toEqual([
        expect.objectContaining({
          dialog: 'save',
          defaultPath: saved.fileName,
          filters: [{ name: 'PDF', extensions: ['pdf'] }],
        }),
        expect.objectContaining({ dialog: 'save' }),
      ]);
      const written = await readFile(chosen);
      expect(written.subarray(0, 5).toString('latin1')).toBe('%PDF-');
      expect(written.equals(Buffer.from(data.slice(data.indexOf(',') + 1), 'base64'))).toBe(true);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });
});
