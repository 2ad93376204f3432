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

// Runs inside the host's page: previews a stored delivery note and reports where the
// engine's viewer sits; then reports the banner of a save and, last, the preview closing.
const previewInViewer = inPage(async () => {
  const testHost = (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost;
  const pdf = (window as unknown as { corvantisPdf: Harness }).corvantisPdf;
  const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
  const until = async <T>(probe: () => T | null | undefined, what: string, tries = 150): Promise<T> => {
    for (let i = 0; i < tries; i++) {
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
    id: 'ORD-135790',
    orderNumber: 'ORD-135790',
    eventName: 'Gala',
    items: [{ brand: 'Shure', model: 'SM58', serialNumber: 'SH-1', category: 'Audio', quantityOut: 2 }],
  };
  const saved = await pdf.generate({ type: 'order', order, companyName: 'Corvantis', formatDate: (v: string) => v });
  if (!saved) throw new Error('not generated');
  (await until(() => document.querySelector<HTMLElement>('#tour-pdfs'), 'sidebar')).click();
  (
    await until(
      () => document.querySelector<HTMLButtonElement>(`button[aria-label="Vista previa ${saved.fileName}"]`),
      'preview button',
    )
  ).click();
  const frame = await until(() => document.querySelector('iframe[title="Vista previa PDF"]'), 'frame');
  await wait(3000); // the viewer draws the document
  const box = frame.getBoundingClientRect();
  testHost.report({ left: box.left, top: box.top, right: box.right, bottom: box.bottom });
  const banner = await until(() => document.querySelector('[data-testid="pdf-preview-banner"]'), 'banner', 300);
  testHost.report({
    banner: banner.textContent,
    focusInFrame: document.activeElement === frame,
    data: pdf.getPdfData(saved.id),
  });
  await until(() => !document.querySelector('[data-testid="pdf-preview"]'), 'preview closed', 300);
  return 'closed';
});

describe('the preview’s document viewer in the host', () => {
  const session = hostSession();

  it('saves through the app’s save dialog, prints nothing, and closes on Escape with the focus in the document', async () => {
    const { display, home } = session;
    const chosen = join(home.path, 'Documentos', 'nota.pdf');
    await mkdir(join(home.path, 'Documentos'));
    const host = await launchHost({
      display,
      home: home.path,
      scripts: [await pdfHarnessSource(), previewInViewer],
      desktopAnswers: [chosen],
    });
    try {
      const next = async (timeoutMs: number) => {
        const message = (await host.nextMessage(timeoutMs)) as { ok?: boolean; error?: string };
        if (message.ok === false) throw new Error(message.error);
        return message;
      };
      const box = (await next(60_000)) as { left: number; top: number; right: number; bottom: number };
      const id = await host.windowId();
      const click = (x: number, y: number) =>
        display.x('xdotool', 'mousemove', '--window', id, String(Math.round(x)), String(Math.round(y)), 'click', '1');
      // Into the document, then Ctrl+P there: the frame cannot print the document, so nothing prints.
      await click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      await display.x('xdotool', 'key', 'ctrl+p');
      // The viewer's own save button, at the right end of its tool bar beside its menu button.
      await click(box.right - 52, box.top + 16);
      const saved = (await next(30_000)) as { banner: string; focusInFrame: boolean; data: string };
      expect(saved.banner).toContain('PDF descargado correctamente');
      expect(saved.focusInFrame).toBe(true);
      expect(host.desktop).toEqual([
        expect.objectContaining({ dialog: 'save', defaultPath: expect.stringMatching(/\.pdf$/) }),
      ]);
      const written = await readFile(chosen);
      expect(written.equals(Buffer.from(saved.data.slice(saved.data.indexOf(',') + 1), 'base64'))).toBe(true);
      await screenshot(display, 'pdf-viewer-saved');

      await display.x('xdotool', 'key', 'Escape');
      expect(await next(15_000)).toEqual({ ok: true, value: 'closed' });
      expect(host.stderr()).not.toMatch(/was not opened|refused/);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });
});
