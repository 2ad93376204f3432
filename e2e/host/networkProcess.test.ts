import { readdir, readFile } from 'node:fs/promises';
import { describe, expect, it } from 'vitest';
import { inPage, launchHost, runInHost, tempHome } from '../support/host';
import { hostSession } from '../support/hostSession';
import { DB_NAME, LS_KEYS } from '../../web/data/storageKeys';

// WebKit keeps IndexedDB in its network process. When that process dies the engine starts
// a new one, but the page's connection is dead: the page has to notice and write again.

const ROWS = 5000;
interface Args {
  keys: typeof LS_KEYS;
  db: string;
  rows: number;
  /** 'during': report as soon as the import is taken in; 'after': once it is stored. */
  killAt: 'during' | 'after';
}

// Runs in the page: imports ROWS items through the inventory dialog, reports when the
// network process should be killed, waits, then adds a client and reports its id.
function importThenAddClient({ keys, db, rows, killAt }: Args) {
  localStorage.setItem(keys.welcomeCompleted, 'true');
  localStorage.setItem(keys.onboardingCompleted, 'true');
  localStorage.setItem(keys.tourCompleted, 'true');
  localStorage.setItem(keys.language, 'es');
  const report = (value: unknown) =>
    (window as unknown as { __testHost: { report(v: unknown): void } }).__testHost.report(value);
  const logged: string[] = [];
  const original = console.error;
  console.error = (...args: unknown[]) => {
    logged.push(
      args
        .map((a) => (a instanceof Error || a instanceof DOMException ? `${a.name}: ${a.message}` : String(a)))
        .join(' '),
    );
    original(...args);
  };
  const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));
  const until = async <T>(probe: () => T | null | undefined | false | Promise<T | null | false>, ms = 30_000) => {
    const started = performance.now();
    for (;;) {
      const value = await probe();
      if (value) return value;
      if (performance.now() - started > ms) throw new Error('timed out');
      await sleep(25);
    }
  };
  const setValue = (input: HTMLInputElement | HTMLTextAreaElement, value: string) => {
    const proto = input instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
    Object.getOwnPropertyDescriptor(proto, 'value')!.set!.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  };
  const storedCount = (store: string) =>
    new Promise<number>((resolve) => {
      const open = indexedDB.open(db);
      open.onerror = () => resolve(-1);
      open.onsuccess = () => {
        try {
          const request = open.result.transaction(store, 'readonly').objectStore(store).count();
          request.onsuccess = () => {
            open.result.close();
            resolve(request.result);
          };
          request.onerror = () => resolve(-1);
        } catch {
          resolve(-1);
        }
      };
    });

  return (async () => {
    (await until(() => document.querySelector<HTMLElement>('#tour-inventory'))).click();
    const view = await until(() => document.querySelector('[data-testid="view-inventory"]'));
    const openDialog = [...view.querySelectorAll('button')].find((b) => b.textContent?.includes('Importar / Exportar'));
    openDialog!.click();
    const dialog = await until(() => document.querySelector('[data-testid="import-export-dialog"]'));
    [...dialog.querySelectorAll<HTMLElement>('[role="tab"]')][1].click();
    const lines = ['ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad Total'];
    for (let i = 0; i < rows; i++) lines.push(`"","Marca ${i}","Modelo ${i}","Audio","","S-${i}",2`);
    setValue(await until(() => dialog.querySelector('textarea')), lines.join('\n'));
    const importButton = await until(() =>
      [...dialog.querySelectorAll<HTMLButtonElement>('button')].find((b) =>
        b.textContent?.includes(`Importar ${rows} equipos`),
      ),
    );
    importButton.click();
    await until(() => document.body.textContent?.includes('Importación completada'));
    if (killAt === 'after') await until(async () => (await storedCount('inventory')) >= rows);
    report({ kill: true });
    await sleep(3000);

    (await until(() => document.querySelector<HTMLElement>('#tour-clients'))).click();
    (await until(() => document.querySelector<HTMLElement>('#tour-add-client'))).click();
    const modal = await until(() => document.querySelector('[data-testid="client-modal"]'));
    setValue(modal.querySelector<HTMLInputElement>('#client-name')!, 'Cliente tras el fallo');
    setValue(modal.querySelector<HTMLInputElement>('#client-email')!, 'fallo@eventos.gt');
    setValue(modal.querySelector<HTMLInputElement>('#client-phone')!, '5555-0000');
    await sleep(50);
    modal.querySelector<HTMLButtonElement>('button[type=submit]')!.click();
    const card = await until(() => document.querySelector('[data-testid="client-card"]'));
    // Past the debounce, so the client's rewrite meets the connection as it is now.
    await sleep(1500);
    return {
      clientId: card.getAttribute('data-client-id'),
      noticed: logged.some((line) => line.startsWith('Conexión con la base de datos cerrada')),
    };
  })();
}

function readCounts({ db }: { db: string }) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open(db);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction(['inventory', 'clients'], 'readonly');
      const inventory = tx.objectStore('inventory').count();
      const clients = tx.objectStore('clients').getAll();
      tx.oncomplete = () =>
        resolve({
          inventory: inventory.result,
          clients: clients.result.map((c: { id: string; name: string }) => `${c.id} ${c.name}`),
        });
      tx.onerror = () => reject(tx.error);
    };
  });
}

/** The WebKit network process started by the host: a child process of it. */
async function networkProcessOf(hostPid: number): Promise<number> {
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await readFile(`/proc/${entry}/stat`, 'utf8').catch(() => '');
    // pid (comm) state ppid ...
    const match = /^\d+ \((.*)\) \S+ (\d+)/.exec(stat);
    if (match && Number(match[2]) === hostPid && match[1].startsWith('WebKitNetwork')) return Number(entry);
  }
  throw new Error(`no network process under ${hostPid}`);
}

describe('the database process dies while the window stays open', () => {
  const session = hostSession({ home: false });

  it.each(['during', 'after'] as const)(
    'an import and a later client are kept when it dies %s the import',
    async (killAt) => {
      const home = await tempHome();
      try {
        const host = await launchHost({
          display: session.display,
          home: home.path,
          scripts: [
            inPage(importThenAddClient, { at: 'start', arg: { keys: LS_KEYS, db: DB_NAME, rows: ROWS, killAt } }),
          ],
        });
        let clientId: unknown;
        try {
          await expect(host.nextMessage(60_000)).resolves.toEqual({ kill: true });
          const network = await networkProcessOf(host.pid);
          // 'during': inside the debounce or the 5,000-record write that follows it.
          if (killAt === 'during') await new Promise((r) => setTimeout(r, 450));
          process.kill(network, 'SIGKILL');
          const done = (await host.nextMessage(60_000)) as { ok: boolean; value: { clientId: string } };
          // The page saw its connection die (and so wrote through a new one).
          expect(done).toMatchObject({ ok: true, value: { noticed: true } });
          clientId = done.value.clientId;
          await expect(host.close()).resolves.toBe(0);
        } catch (error) {
          host.kill();
          throw error;
        }

        const next = await runInHost({
          display: session.display,
          home: home.path,
          script: inPage(readCounts, { arg: { db: DB_NAME } }),
        });
        expect(next.result).toEqual({
          ok: true,
          value: { inventory: ROWS, clients: [`${String(clientId)} Cliente tras el fallo`] },
        });
      } finally {
        await home.remove();
      }
    },
    120_000,
  );
});
