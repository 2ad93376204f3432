import { mkdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { inPage, launchHost, screenshot } from '../support/host';
import { hostSession } from '../support/hostSession';
import { pdfHarnessSource } from '../support/pdfHarness';

interface Harness {
  generate: (request: unknown) => Promise<{ id: string; fileName: string } | null>;
  getPdfData: (id: string) => string | null;
}

// Runs inside the host's page: stores two documents, opens the archive, previews the
// delivery note (the test takes its picture), then downloads it from the preview.
const previewAndDownload = inPage(async () => {
  const host = (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost;
  const pdf = (window as unknown as { corvantisPdf: Harness }).corvantisPdf;
  const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
  const until = async <T>(probe: () => T | null | undefined, what: string): Promise<T> => {
    for (let i = 0; i < 100; i++) {
      const found = probe();
      if (found) return found;
      await wait(100);
    }
    throw new Error(`not found: ${what}`);
  };
  localStorage.setItem('corvantis_welcome_completed', 'true');
  localStorage.setItem('corvantis_onboarding_completed', 'true');
  localStorage.setItem('corvantis_tour_completed', 'true');
  const order = {
    id: 'ORD-246810',
    orderNumber: 'ORD-246810',
    eventName: 'Festival de invierno',
    clientName: 'Municipalidad',
    items: Array.from({ length: 12 }, (_, i) => ({
      brand: 'Chauvet',
      model: `Rogue R${i + 1}`,
      serialNumber: `CH-${i}`,
      category: 'Iluminación',
      subCategory: 'Cabezas móviles',
      quantityOut: 1,
    })),
  };
  const saved = await pdf.generate({ type: 'order', order, companyName: 'Corvantis', formatDate: (v: string) => v });
  await pdf.generate({
    type: 'calculator',
    fileName: 'Suma SPL',
    data: { 'Nivel (dB)': 98.5 },
    companyName: 'Corvantis',
  });
  if (!saved) throw new Error('not generated');
  (await until(() => document.querySelector<HTMLElement>('#tour-pdfs'), 'sidebar')).click();
  const preview = await until(
    () => document.querySelector<HTMLButtonElement>(`button[aria-label="Vista previa ${saved.fileName}"]`),
    'preview button',
  );
  preview.click();
  const frame = await until(
    () => document.querySelector<HTMLIFrameElement>('iframe[title="Vista previa PDF"]'),
    'frame',
  );
  await wait(3000);
  host.report({ stage: 'preview', src: frame.src });
  await wait(1500);
  const dialog = await until(() => document.querySelector('[data-testid="pdf-preview"]'), 'dialog');
  const download = Array.from(dialog.querySelectorAll('button')).find((b) => b.textContent?.includes('Descargar'));
  if (!download) throw new Error('no download button');
  download.click();
  const banner = await until(() => document.querySelector('[data-testid="pdf-preview-banner"]'), 'banner');
  return { fileName: saved.fileName, banner: banner.textContent, data: pdf.getPdfData(saved.id) };
});

describe('document archive in the host', () => {
  const session = hostSession();

  it('previews a stored document in a frame and downloads it to the chosen path', async () => {
    const folder = join(session.home.path, 'Documentos');
    await mkdir(folder);
    const chosen = join(folder, 'nota.pdf');
    const host = await launchHost({
      display: session.display,
      home: session.home.path,
      scripts: [await pdfHarnessSource(), previewAndDownload],
      desktopAnswers: [chosen],
    });
    try {
      const first = (await host.nextMessage(60_000)) as { stage?: string; src?: string; ok?: boolean; error?: string };
      if (first.ok === false) throw new Error(first.error);
      expect(first).toMatchObject({ stage: 'preview' });
      expect(first.src).toMatch(/^blob:/);
      await screenshot(session.display, 'pdf-archive-preview');
      const done = (await host.nextMessage(30_000)) as {
        ok: boolean;
        error?: string;
        value: { fileName: string; banner: string; data: string };
      };
      if (!done.ok) throw new Error(done.error);
      expect(done.value.banner).toContain('PDF descargado correctamente');
      expect(host.desktop[0]).toMatchObject({ dialog: 'save', defaultPath: done.value.fileName });
      const written = await readFile(chosen);
      const data = done.value.data;
      expect(written.equals(Buffer.from(data.slice(data.indexOf(',') + 1), 'base64'))).toBe(true);
      expect(host.stderr()).not.toContain('refused');
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });
});
