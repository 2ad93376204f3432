import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { DB_NAME, LS_KEYS } from '../../web/data/storageKeys';
import {
  inPage,
  launchHost,
  screenshot,
  tempHome,
  type HostProcess,
  type TempHome,
  type XDisplay,
} from '../support/host';
import { hostSession } from '../support/hostSession';
import { ORDER_TWELVE_HEADS } from '../support/fixtures';

// What a user meets when the page's localStorage is full, in the real window: restarts
// after the one-time migration, the PDF appearance editor, and the advice on making room.

const names = { db: DB_NAME, keys: LS_KEYS };
type Names = typeof names;

const LEGACY_CLIENTS = [
  { id: 'CL-000001', name: 'Ana Torres', email: 'ana@eventos.gt', phone: '5555-0001', status: 'active' },
  { id: 'CL-000002', name: 'Bruno Díaz', email: 'bruno@eventos.gt', phone: '5555-0002', status: 'active' },
];

const LEGACY_ORDERS = [ORDER_TWELVE_HEADS];

/** At document start: the first run is done, older collections wait for the migration, then the storage is filled. */
function firstStart(arg: Names & { clients?: object[]; orders?: object[]; fill: boolean }) {
  const { keys } = arg;
  localStorage.setItem(keys.welcomeCompleted, 'true');
  localStorage.setItem(keys.onboardingCompleted, 'true');
  localStorage.setItem(keys.tourCompleted, 'true');
  localStorage.setItem(keys.language, 'es');
  if (arg.clients) localStorage.setItem(keys.legacyClients, JSON.stringify(arg.clients));
  if (arg.orders) localStorage.setItem(keys.legacyOrders, JSON.stringify(arg.orders));
  if (!arg.fill) return 0;
  // Ever smaller fillers, until not one more character fits.
  let n = 0;
  for (let size = 1 << 22; size >= 1; size >>= 1) {
    for (;;) {
      try {
        localStorage.setItem(`relleno_${n}`, 'x'.repeat(size));
        n++;
      } catch {
        break;
      }
    }
  }
  return n;
}

/** Pictures of every stage the page reports, at the window's own size and at the minimum one. */
async function follow(host: HostProcess, display: XDisplay, name: string): Promise<unknown> {
  for (;;) {
    const message = (await host.nextMessage(120_000)) as {
      stage?: string;
      ok?: boolean;
      error?: string;
      value?: unknown;
    };
    if (message.stage) {
      const id = await host.windowId();
      await screenshot(display, `${name}-${message.stage}-1280x720`);
      await display.x('xdotool', 'windowsize', id, '1024', '600');
      await new Promise((r) => setTimeout(r, 600));
      await screenshot(display, `${name}-${message.stage}-1024x600`);
      await display.x('xdotool', 'windowsize', id, '1280', '720');
      continue;
    }
    if (message.ok === false) throw new Error(message.error);
    return message.value;
  }
}

describe('a full storage in the host', () => {
  const session = hostSession({ home: false });
  let home: TempHome;
  beforeEach(async () => {
    home = await tempHome();
  });
  afterEach(async () => {
    await home.remove();
  });

  it('copies the older collections once: an edit and a delete made since survive restarts', async () => {
    // First start: the migration copies both clients but cannot write its flag. Ana is edited,
    // Bruno deleted (with room made for his bin entry only), and the storage is full again.
    const editAndDelete = inPage(
      async ({ db, keys }: Names) => {
        const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
        const until = async <T>(probe: () => T | Promise<T>, what: string): Promise<NonNullable<T>> => {
          for (let i = 0; i < 300; i++) {
            const found = await probe();
            if (found) return found;
            await wait(50);
          }
          throw new Error(
            `not found: ${what} in ${(document.querySelector('main') ?? document.body).textContent?.slice(0, 600)}`,
          );
        };
        const button = (root: ParentNode, name: string) =>
          Array.from(root.querySelectorAll<HTMLButtonElement>('button')).find(
            (b) => b.getAttribute('aria-label') === name || b.textContent?.trim() === name,
          );
        const stored = () =>
          new Promise<Array<{ id: string; phone?: string }>>((resolve, reject) => {
            const open = indexedDB.open(db);
            open.onerror = () => reject(open.error);
            open.onsuccess = () => {
              const request = open.result.transaction('clients', 'readonly').objectStore('clients').getAll();
              request.onsuccess = () => {
                open.result.close();
                resolve(request.result);
              };
              request.onerror = () => reject(request.error);
            };
          });
        const fillers = () =>
          Object.keys(localStorage)
            .filter((k) => k.startsWith('relleno_'))
            .sort((a, b) => localStorage.getItem(a)!.length - localStorage.getItem(b)!.length);

        (await until(() => document.querySelector<HTMLElement>('#tour-clients'), 'clients')).click();
        await until(() => document.querySelectorAll('[data-testid="client-card"]').length === 2, 'two clients');
        const flagAfterMigration = localStorage.getItem(keys.indexedDbMigrated);

        button(document, 'Editar Ana Torres')!.click();
        const modal = await until(() => document.querySelector('[data-testid="client-modal"]'), 'client modal');
        const phone = modal.querySelector<HTMLInputElement>('#client-phone')!;
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(phone, '5555-9999');
        phone.dispatchEvent(new Event('input', { bubbles: true }));
        await wait(50);
        modal.querySelector<HTMLButtonElement>('button[type=submit]')!.click();
        await until(async () => (await stored()).some((c) => c.phone === '5555-9999'), 'edit stored');

        let freed = 0;
        for (const key of fillers()) {
          if (freed >= 4096) break;
          freed += localStorage.getItem(key)!.length;
          localStorage.removeItem(key);
        }
        button(document, 'Eliminar Bruno Díaz')!.click();
        const confirm = await until(() => document.querySelector('[data-testid="client-delete-confirm"]'), 'confirm');
        button(confirm, 'Sí, Eliminar')!.click();
        await until(async () => (await stored()).length === 1, 'delete stored');
        for (let size = 1 << 16, n = 0; size >= 1; size >>= 1) {
          for (;;) {
            try {
              localStorage.setItem(`relleno_b${n++}`, 'x'.repeat(size));
            } catch {
              break;
            }
          }
        }
        return { flagAfterMigration, flagAtEnd: localStorage.getItem(keys.indexedDbMigrated) };
      },
      { arg: names },
    );
    // Later starts: what the stores hold and the clients screen shows, once the page has settled.
    const readBack = inPage(
      async ({ db, keys }: Names) => {
        const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
        for (let i = 0; i < 300 && !document.querySelector('#tour-clients'); i++) await wait(50);
        document.querySelector<HTMLElement>('#tour-clients')!.click();
        for (let i = 0; i < 300 && !document.querySelector('[data-testid="client-card"]'); i++) await wait(50);
        await wait(600);
        (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost.report({ stage: 'clients' });
        await wait(2500);
        const clients = await new Promise<Array<{ id: string; phone?: string }>>((resolve, reject) => {
          const open = indexedDB.open(db);
          open.onerror = () => reject(open.error);
          open.onsuccess = () => {
            const request = open.result.transaction('clients', 'readonly').objectStore('clients').getAll();
            request.onsuccess = () => {
              open.result.close();
              resolve(request.result);
            };
            request.onerror = () => reject(request.error);
          };
        });
        let full = false;
        try {
          localStorage.setItem('sonda', 'x');
          localStorage.removeItem('sonda');
        } catch {
          full = true;
        }
        return {
          stored: clients.map((c) => `${c.id} ${c.phone}`),
          shown: Array.from(document.querySelectorAll('[data-testid="client-card"] h3')).map((h) => h.textContent),
          flag: localStorage.getItem(keys.indexedDbMigrated),
          full,
          // The start itself asks to store nothing new, so it has nothing to warn about.
          toasts: Array.from(document.querySelectorAll('[data-toast-type]')).map((t) => t.textContent),
        };
      },
      { arg: names },
    );

    const first = await launchHost({
      display: session.display,
      home: home.path,
      scripts: [
        inPage(firstStart, { at: 'start', arg: { ...names, clients: LEGACY_CLIENTS, fill: true } }),
        editAndDelete,
      ],
    });
    try {
      expect(await first.nextMessage(30_000)).toMatchObject({ ok: true });
      expect(await first.nextMessage(60_000)).toEqual({
        ok: true,
        value: { flagAfterMigration: null, flagAtEnd: null },
      });
      expect(await first.close()).toBe(0);
    } finally {
      first.kill();
    }

    for (const start of ['second', 'third']) {
      const next = await launchHost({ display: session.display, home: home.path, scripts: [readBack] });
      try {
        expect(await follow(next, session.display, `migration-${start}-start`), `${start} start`).toEqual({
          stored: ['CL-000001 5555-9999'],
          shown: ['Ana Torres'],
          flag: null,
          full: true,
          toasts: [],
        });
        expect(await next.close()).toBe(0);
      } finally {
        next.kill();
      }
    }
  }, 180_000);

  it('the PDF appearance editor warns only when saving, once, and saves once there is room', async () => {
    const editor = inPage(
      async ({ keys }: Names) => {
        const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
        const until = async <T>(probe: () => T, what: string): Promise<NonNullable<T>> => {
          for (let i = 0; i < 300; i++) {
            const found = probe();
            if (found) return found;
            await wait(50);
          }
          throw new Error(
            `not found: ${what} in ${(document.querySelector('main') ?? document.body).textContent?.slice(0, 600)}`,
          );
        };
        const host = (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost;
        const button = (root: ParentNode, name: string) =>
          Array.from(root.querySelectorAll<HTMLButtonElement>('button')).find(
            (b) => b.getAttribute('aria-label') === name || b.textContent?.trim() === name,
          );
        const toasts = () => Array.from(document.querySelectorAll('[data-toast-type]')).map((t) => t.textContent);
        const opened = () => document.querySelector('[data-testid="pdf-config-editor"]');

        (await until(() => document.querySelector<HTMLElement>('#tour-settings'), 'settings')).click();
        const configure = await until(() => button(document, 'Configurar PDFs'), 'configure');
        let n = 0;
        for (let size = 1 << 22; size >= 1; size >>= 1) {
          for (;;) {
            try {
              localStorage.setItem(`relleno_${n++}`, 'x'.repeat(size));
            } catch {
              break;
            }
          }
        }
        configure.click();
        const root = await until(opened, 'editor');
        await wait(800);
        const afterOpening = toasts();
        const footer = root.querySelector<HTMLInputElement>('input[placeholder="Texto del pie de página..."]')!;
        for (const text of ['P', 'Pi', 'Pie de prueba']) {
          Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(footer, text);
          footer.dispatchEvent(new Event('input', { bubbles: true }));
          await wait(120);
        }
        await wait(400);
        const afterTyping = toasts();
        button(root, 'Guardar Configuración')!.click();
        await wait(400);
        const afterSave = toasts();
        const stillOpen = !!opened();
        host.report({ stage: 'save-refused' });
        await wait(2500);

        for (const key of Object.keys(localStorage).filter((k) => k.startsWith('relleno_'))) {
          localStorage.removeItem(key);
        }
        button(root, 'Guardar Configuración')!.click();
        await until(() => !opened(), 'editor closed');
        const stored = JSON.parse(localStorage.getItem(keys.pdfConfig) ?? '{}') as { footerText?: string };
        return { afterOpening, afterTyping, afterSave, stillOpen, savedToast: toasts(), footer: stored.footerText };
      },
      { arg: names },
    );
    const host = await launchHost({
      display: session.display,
      home: home.path,
      scripts: [inPage(firstStart, { at: 'start', arg: { ...names, fill: false } }), editor],
    });
    try {
      await host.nextMessage(30_000);
      const result = (await follow(host, session.display, 'pdf-editor-full')) as Record<string, unknown>;
      expect(result.afterOpening).toEqual([]);
      expect(result.afterTyping).toEqual([]);
      expect(result.afterSave).toEqual([expect.stringMatching(/^❌ No se pudo guardar la configuración; los cambios/)]);
      expect(result.stillOpen).toBe(true);
      expect(result.savedToast).toContain('✅ Configuración guardada correctamente');
      expect(result.footer).toBe('Pie de prueba');
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  }, 120_000);

  it('following the storage-full advice makes room: the next delivery note is stored', async () => {
    const advice = inPage(async () => {
      const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
      const until = async <T>(probe: () => T, what: string, tries = 300): Promise<NonNullable<T>> => {
        for (let i = 0; i < tries; i++) {
          const found = probe();
          if (found) return found;
          await wait(50);
        }
        throw new Error(
          `not found: ${what} in ${(document.querySelector('main') ?? document.body).textContent?.slice(0, 600)}`,
        );
      };
      const host = (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost;
      const button = (root: ParentNode, name: string) =>
        Array.from(root.querySelectorAll<HTMLButtonElement>('button')).find(
          (b) => b.getAttribute('aria-label') === name || b.textContent?.trim() === name,
        );
      const text = () => document.body.textContent ?? '';
      const go = async (id: string) => (await until(() => document.querySelector<HTMLElement>(id), id)).click();
      const notification = () => document.querySelector('[data-testid="pdf-notification"]');
      const deliveryNote = async (stage?: string) => {
        await go('#tour-orders');
        const card = await until(() => document.querySelector('[data-testid="order-card"]'), 'order card');
        button(card, 'Generar PDF')!.click();
        const card2 = await until(notification, 'notification', 600);
        await wait(600);
        if (stage) {
          host.report({ stage });
          await wait(2500);
        }
        const said = card2.textContent ?? '';
        const close = Array.from(card2.querySelectorAll('button')).find((b) => b.textContent?.trim() === 'Cerrar');
        close?.click();
        await until(() => !notification(), 'notification closed');
        return said;
      };

      // The archive as a business fills it: documents of every size down to a short note,
      // until not one more fits.
      const list: object[] = [];
      for (let size = 1 << 20, n = 0; size >= 2048; size >>= 1) {
        for (;;) {
          const id = `PDF-${1700000000000 + n}`;
          try {
            localStorage.setItem(`pdf_${id}`, 'data:application/pdf;base64,' + 'A'.repeat(size));
          } catch {
            break;
          }
          const record = {
            id,
            orderId: `REF-${n}`,
            orderNumber: `nota_${n}`,
            eventName: 'Evento',
            fileName: `nota_${n}.pdf`,
            createdAt: new Date(Date.UTC(2025, 0, 1) + n * 1000).toISOString(),
            size,
            type: 'order',
          };
          try {
            localStorage.setItem('corvantis_pdfs', JSON.stringify([...list, record]));
          } catch {
            localStorage.removeItem(`pdf_${id}`);
            break;
          }
          list.push(record);
          n++;
        }
      }

      const refused = await deliveryNote('archive-full');
      // A setting the storage refuses, once the last bits of room are taken too: its toast
      // gives the same advice.
      for (let size = 2048, n = 0; size >= 1; size >>= 1) {
        for (;;) {
          try {
            localStorage.setItem(`relleno_${n++}`, 'x'.repeat(size));
          } catch {
            break;
          }
        }
      }
      document.querySelector<HTMLElement>('[data-testid="sidebar-collapse"]')!.click();
      const toast = (await until(() => document.querySelector('[data-toast-type="error"]'), 'toast')).textContent;
      host.report({ stage: 'toast' });
      await wait(2500);
      for (const key of Object.keys(localStorage).filter((k) => k.startsWith('relleno_'))) {
        localStorage.removeItem(key);
      }

      // The advice: move the documents to the bin...
      await go('#tour-pdfs');
      (await until(() => button(document, 'Vaciar Todo'), 'empty all')).click();
      (await until(() => button(document, 'Sí, vaciar todo'), 'confirm empty all')).click();
      await until(() => text().includes('PDFs movidos a la papelera') || text().includes('Error al vaciar'), 'moved');
      const moved = text().includes('PDFs movidos a la papelera');
      const afterMove = await deliveryNote();
      // ...and delete them for good in the record bin.
      await go('#tour-trash');
      (await until(() => button(document, 'Vaciar Papelera'), 'empty bin')).click();
      (await until(() => button(document, 'Sí, Vaciar Todo'), 'confirm empty bin')).click();
      await until(() => text().includes('Papelera vaciada completamente'), 'bin emptied');
      const stored = await deliveryNote();
      const archive = JSON.parse(localStorage.getItem('corvantis_pdfs') ?? '[]') as Array<{ id: string }>;
      return {
        documents: list.length,
        refused,
        toast,
        moved,
        afterMove,
        stored,
        archived: archive.length === 1 && localStorage.getItem(`pdf_${archive[0].id}`) !== null,
      };
    });
    const host = await launchHost({
      display: session.display,
      home: home.path,
      scripts: [inPage(firstStart, { at: 'start', arg: { ...names, orders: LEGACY_ORDERS, fill: false } }), advice],
    });
    try {
      await host.nextMessage(30_000);
      const result = (await follow(host, session.display, 'storage-advice')) as Record<string, unknown>;
      console.log('documents that filled the storage:', result.documents);
      // Both name the way that frees room: deleting for good in the record bin.
      expect(result.refused).toContain('Almacenamiento de PDFs lleno');
      expect(result.refused).toContain('elimínalos permanentemente en Papelera');
      expect(result.toast).toContain('elimina documentos permanentemente en Papelera');
      // Only moving them to the bin frees nothing; deleting them there does.
      expect(result.moved).toBe(true);
      expect(result.afterMove).toContain('Almacenamiento de PDFs lleno');
      expect(result.stored).toContain('Orden Generada');
      expect(result.archived).toBe(true);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  }, 180_000);
});
