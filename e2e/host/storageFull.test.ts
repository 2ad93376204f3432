import { mkdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { LS_KEYS } from '../../web/data/storageKeys';
import { inPage, launchHost, screenshot } from '../support/host';
import { hostSession } from '../support/hostSession';
import { pdfHarnessSource } from '../support/pdfHarness';
import { seedLegacyCollections } from '../support/pageStore';
import { ORDER_TWELVE_HEADS } from '../support/fixtures';

const ORDERS = [ORDER_TWELVE_HEADS];

// Runs inside the host's page: measures how many documents of each kind the page's storage
// takes, fills it with documents in the archive's own format, then uses the screens as a
// user would. Stages are reported so that the test can take its pictures.
const fullStorage = inPage(async () => {
  type Saved = { id: string; fileName: string };
  const pdf = (
    window as unknown as {
      corvantisPdf: {
        generate: (request: unknown) => Promise<Saved | null>;
        getPdfData: (id: string) => string | null;
        savePDFToStorage: (
          blob: Blob,
          fileName: string,
          orderId: string,
          eventName: string,
          type: string,
        ) => Promise<Saved>;
        getTrash: () => Array<{ id: string; pdfRecord: { id: string } }>;
        deleteFromTrashPermanent: (id: string) => void;
      };
    }
  ).corvantisPdf;
  const host = (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost;
  const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
  const until = async <T>(probe: () => T | null | undefined, what: string, tries = 150): Promise<T> => {
    for (let i = 0; i < tries; i++) {
      const found = probe();
      if (found) return found;
      await wait(100);
    }
    throw new Error(`not found: ${what}`);
  };
  const button = (root: ParentNode, name: string) =>
    Array.from(root.querySelectorAll<HTMLButtonElement>('button')).find(
      (b) => b.getAttribute('aria-label') === name || b.title === name || b.textContent?.trim() === name,
    );
  const text = () => document.body.textContent ?? '';
  const pdfKeys = () => Object.keys(localStorage).filter((k) => k.startsWith('pdf_') || k === 'corvantis_pdfs');
  const archive = () =>
    JSON.stringify(
      pdfKeys()
        .sort()
        .map((k) => [k, localStorage.getItem(k)]),
    );
  const bytesOf = (dataUrl: string) =>
    Uint8Array.from(atob(dataUrl.slice(dataUrl.indexOf(',') + 1)), (c) => c.charCodeAt(0));

  // One document of each kind, made by the page's own builders.
  const label = await pdf.generate({
    type: 'qr',
    fileName: 'Etiquetas',
    companyName: 'Corvantis',
    data: {},
    qrPayload: {
      preset: 'a4-grid',
      codeType: 'both',
      includeBrand: true,
      includeSerial: true,
      items: Array.from({ length: 60 }, (_, i) => ({
        id: `IT-${i}`,
        brand: 'Shure',
        model: `SM${i}`,
        serialNumber: `SN-${i}`,
      })),
    },
  });
  const note = await pdf.generate({
    type: 'order',
    order: {
      id: 'ORD-1',
      orderNumber: 'ORD-1',
      eventName: 'Evento',
      items: Array.from({ length: 40 }, (_, i) => ({
        brand: 'Chauvet',
        model: `R${i}`,
        serialNumber: `S-${i}`,
        category: 'Iluminación',
        subCategory: 'Cabezas',
        quantityOut: 1,
      })),
    },
    companyName: 'Corvantis',
    formatDate: (v: string) => v,
  });
  const sheet = await pdf.generate({
    type: 'calculator',
    fileName: 'Suma SPL',
    data: { 'Nivel (dB)': 98.5 },
    companyName: 'Corvantis',
  });
  if (!label || !note || !sheet) throw new Error('not generated');
  const kinds = [
    ['label sheet', 'qr', label],
    ['delivery note', 'order', note],
    ['short note', 'calculator', sheet],
  ] as const;
  const samples = kinds.map(([kind, type, saved]) => ({ kind, type, bytes: bytesOf(pdf.getPdfData(saved.id)!) }));
  for (const k of pdfKeys()) localStorage.removeItem(k);

  // Stores copies until the storage refuses one; the count of those it took.
  const fill = async (sample: { type: string; bytes: Uint8Array }) => {
    let n = 0;
    for (;;) {
      try {
        await pdf.savePDFToStorage(
          new Blob([sample.bytes as Uint8Array<ArrayBuffer>]),
          `${sample.type}_${n}.pdf`,
          `REF-${n}`,
          'Evento',
          sample.type,
        );
        n++;
      } catch (error) {
        if ((error as Error).name !== 'QuotaExceededError') throw error;
        return n;
      }
    }
  };
  const fits: Record<string, { size: number; count: number }> = {};
  for (const sample of samples) {
    fits[sample.kind] = { size: sample.bytes.length, count: await fill(sample) };
    for (const k of pdfKeys()) localStorage.removeItem(k);
  }
  // The storage a business meets: delivery notes, then short notes, until not one more fits.
  await fill(samples[1]);
  await fill(samples[2]);
  // ...and smaller and smaller pieces, until not even a one-byte document fits.
  for (let size = samples[2].bytes.length >> 1; size >= 1; size >>= 1) {
    await fill({ type: 'calculator', bytes: samples[2].bytes.subarray(0, size) });
  }
  const full = archive();

  // A delivery note asked for with the storage full: offered, the archive unchanged.
  (await until(() => document.querySelector<HTMLElement>('#tour-orders'), 'orders')).click();
  const card = await until(() => document.querySelector('[data-testid="order-card"]'), 'order card');
  button(card, 'Generar PDF')!.click();
  const notice = await until(() => document.querySelector('[data-testid="pdf-notification"]'), 'notification', 300);
  await wait(800);
  host.report({ stage: 'note-offered' });
  await wait(1500);
  const noticeText = notice.textContent;
  const archiveKept = archive() === full;
  button(notice, 'Descargar')!.click();
  await until(() => !document.querySelector('[data-testid="pdf-notification"]') || null, 'download done');

  // A saved filter the storage cannot keep.
  button(document, 'Filtros guardados')!.click();
  (await until(() => button(document, '+ Guardar filtros actuales'), 'save filter')).click();
  const name = await until(
    () => document.querySelector<HTMLInputElement>('input[placeholder="Nombre del filtro..."]'),
    'name',
  );
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
  setter.call(name, 'Semana');
  name.dispatchEvent(new Event('input', { bubbles: true }));
  name.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
  await until(() => text().includes('"Semana"') || null, 'filter toast');
  const filterToast = /❌ No se pudo guardar el filtro[^"]*"Semana"/.test(text());
  const filterSaidSaved = text().includes('Filtro guardado');
  await wait(400);
  host.report({ stage: 'filter-refused' });
  await wait(1500);

  // An order the record bin cannot take.
  button(document.querySelector('[data-testid="order-card"]')!, 'Eliminar')!.click();
  (await until(() => button(document, '¿Eliminar esta orden?'), 'confirm delete')).click();
  await until(() => text().includes('No se pudo mover la orden') || null, 'order delete notice');
  await wait(800);
  host.report({ stage: 'order-kept' });
  await wait(1500);
  const orderNotice = document.querySelector('[data-testid="pdf-notification"]')?.textContent ?? '';
  const orderKept = document.querySelectorAll('[data-testid="order-card"]').length === 1;

  // An archived document moved to the bin with the storage full, then purged for good.
  (await until(() => document.querySelector<HTMLElement>('#tour-pdfs'), 'pdfs')).click();
  const first = JSON.parse(localStorage.getItem('corvantis_pdfs')!)[0] as Saved;
  (await until(() => button(document, `Mover a papelera ${first.fileName}`), 'move')).click();
  const dialog = await until(() => document.querySelector('[data-testid="pdf-move-confirm"]'), 'dialog');
  button(dialog, 'Mover a papelera')!.click();
  await wait(500);
  let move = 'moved';
  if (document.querySelector('[data-testid="pdf-move-refused"]')) {
    move = 'refused';
    host.report({ stage: 'move-refused' });
    await wait(1500);
    button(dialog, 'Eliminar definitivamente')!.click();
  } else {
    pdf.deleteFromTrashPermanent(pdf.getTrash().find((e) => e.pdfRecord.id === first.id)!.id);
  }
  const firstGone = !localStorage.getItem(`pdf_${first.id}`) && !archive().includes(first.id);
  // The room it freed takes the next delivery note.
  (await until(() => document.querySelector<HTMLElement>('#tour-orders'), 'orders')).click();
  const again = await until(() => document.querySelector('[data-testid="order-card"]'), 'order card');
  button(again, 'Generar PDF')!.click();
  await until(() => document.querySelector('[data-testid="pdf-notification"]'), 'notification', 300);
  const stored = document.querySelector('[data-testid="pdf-notification"]')!.textContent;
  return {
    fits,
    noticeText,
    archiveKept,
    filterToast,
    filterSaidSaved,
    orderNotice,
    orderKept,
    move,
    firstGone,
    stored,
  };
});

describe('the page with its storage full, in the host', () => {
  const session = hostSession();

  it('offers the document it cannot store, thins the archive, and says what it could not keep', async () => {
    const folder = join(session.home.path, 'Documentos');
    await mkdir(folder);
    const chosen = join(folder, 'nota.pdf');
    const host = await launchHost({
      display: session.display,
      home: session.home.path,
      scripts: [
        inPage(
          (arg: Parameters<typeof seedLegacyCollections>[0]) => {
            localStorage.setItem('corvantis_welcome_completed', 'true');
            localStorage.setItem('corvantis_onboarding_completed', 'true');
            localStorage.setItem('corvantis_tour_completed', 'true');
            localStorage.setItem('corvantis_language', 'es');
            const { keys } = arg;
            if (localStorage.getItem(keys.indexedDbMigrated) !== 'true' && arg.orders) {
              localStorage.setItem(keys.legacyOrders, JSON.stringify(arg.orders));
            }
          },
          { at: 'start', arg: { keys: LS_KEYS, orders: ORDERS } },
        ),
        await pdfHarnessSource(),
        fullStorage,
      ],
      desktopAnswers: [chosen],
    });
    try {
      const results: Record<string, unknown> = {};
      for (;;) {
        const message = (await host.nextMessage(240_000)) as {
          stage?: string;
          ok?: boolean;
          error?: string;
          value?: unknown;
        };
        if (message.stage) {
          await screenshot(session.display, `storage-full-${message.stage}`);
          continue;
        }
        if (message.ok === false) throw new Error(message.error);
        if (message.value && typeof message.value === 'object' && 'fits' in message.value) {
          Object.assign(results, message.value);
          break;
        }
      }
      console.log('documents that fit:', JSON.stringify(results.fits), 'move:', results.move);
      expect(results.noticeText).toContain('Almacenamiento de PDFs lleno');
      expect(results.noticeText).toMatch(/orden_ORD-200001_\d{4}-\d{2}-\d{2}\.pdf/);
      expect(results.archiveKept).toBe(true);
      const written = await readFile(chosen);
      expect(written.subarray(0, 5).toString()).toBe('%PDF-');
      expect(results.filterToast).toBe(true);
      expect(results.filterSaidSaved).toBe(false);
      expect(results.orderNotice).toContain('No se pudo mover la orden a la papelera');
      expect(results.orderKept).toBe(true);
      expect(results.firstGone).toBe(true);
      expect(results.stored).toContain('Orden Generada');
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  }, 300_000);
});
