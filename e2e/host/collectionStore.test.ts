import { describe, expect, it } from 'vitest';
import { inPage, launchHost, runInHost, tempHome, type TempHome } from '../support/host';
import { hostSession } from '../support/hostSession';
import { DB_NAME, LS_KEYS } from '../../web/data/storageKeys';

interface Names {
  db: string;
  keys: typeof LS_KEYS;
  /** Report only once the clients store holds the new client; else report at once. */
  waitUntilStored?: boolean;
}
const names: Names = { db: DB_NAME, keys: LS_KEYS };

// Runs in the page at document start: older localStorage data to migrate, first run done;
// then creates a client through the clients screen and reports its id.
function migrateAndCreateClient({ db, keys, waitUntilStored }: Names) {
  localStorage.setItem(keys.welcomeCompleted, 'true');
  localStorage.setItem(keys.onboardingCompleted, 'true');
  localStorage.setItem(keys.tourCompleted, 'true');
  localStorage.setItem(keys.language, 'es');
  localStorage.setItem(
    keys.legacyInventory,
    JSON.stringify([
      {
        id: 'CV-1001',
        brand: 'Shure',
        model: 'SM58',
        quantity: 4,
        available: 4,
        reserved: 0,
        createdAt: '2023-01-02T10:00:00.000Z',
      },
      { brand: 'sin id' },
      {
        id: 'CV-1002',
        brand: 'Yamaha',
        model: 'CL5',
        quantity: 1,
        available: 1,
        reserved: 0,
        createdAt: '2023-03-04T10:00:00.000Z',
      },
    ]),
  );

  const until = <T>(probe: () => T | null | undefined | false, ms = 20_000) =>
    new Promise<T>((resolve, reject) => {
      const started = performance.now();
      const tick = () => {
        const value = probe();
        if (value) return resolve(value);
        if (performance.now() - started > ms) return reject(new Error('timed out'));
        setTimeout(tick, 25);
      };
      tick();
    });
  const type = (input: HTMLInputElement, value: string) => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  };

  return (async () => {
    (await until(() => document.querySelector<HTMLElement>('#tour-clients'))).click();
    (await until(() => document.querySelector<HTMLElement>('#tour-add-client'))).click();
    const modal = await until(() => document.querySelector('[data-testid="client-modal"]'));
    type(modal.querySelector<HTMLInputElement>('#client-name')!, 'Lucía Paredes');
    type(modal.querySelector<HTMLInputElement>('#client-email')!, 'lucia@eventos.gt');
    type(modal.querySelector<HTMLInputElement>('#client-phone')!, '5555-1234');
    await new Promise((r) => setTimeout(r, 50));
    modal.querySelector<HTMLButtonElement>('button[type=submit]')!.click();
    const card = await until(() => document.querySelector('[data-testid="client-card"]'));
    const id = card.getAttribute('data-client-id');
    if (waitUntilStored) {
      const storedIds = () =>
        new Promise<string[]>((resolve) => {
          const open = indexedDB.open(db);
          open.onerror = () => resolve([]);
          open.onsuccess = () => {
            const request = open.result.transaction('clients', 'readonly').objectStore('clients').getAllKeys();
            request.onsuccess = () => {
              open.result.close();
              resolve(request.result as string[]);
            };
            request.onerror = () => resolve([]);
          };
        });
      for (let tries = 0; !(await storedIds()).includes(id!); tries++) {
        if (tries > 200) throw new Error('client never stored');
        await new Promise((r) => setTimeout(r, 50));
      }
    }
    return id;
  })();
}

// Runs in the page at the next start: what the stores hold, read directly.
function readStores({ db, keys }: Names) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open(db);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const conn = open.result;
      const tx = conn.transaction(['inventory', 'clients'], 'readonly');
      const inventory = tx.objectStore('inventory').getAll();
      const clients = tx.objectStore('clients').getAll();
      tx.oncomplete = () => {
        conn.close();
        resolve({
          inventory: inventory.result.map((r: { id: string; model?: string }) => `${r.id} ${r.model}`),
          clients: clients.result.map((r: { id: string; name?: string }) => ({ id: r.id, name: r.name })),
          migrated: localStorage.getItem(keys.indexedDbMigrated),
        });
      };
      tx.onerror = () => reject(tx.error);
    };
  });
}

describe('collections in the desktop host', () => {
  const session = hostSession({ home: false });

  // The second case closes the window well inside the 500 ms before the debounced rewrite:
  // the host has to let the page write its pending changes before it destroys the view.
  it.each([
    ['after the store was rewritten', true],
    ['when the window closed right after the change', false],
  ])('keeps migrated records and a new client across a restart, %s', async (_name, waitUntilStored) => {
    const { display } = session;
    const home: TempHome = await tempHome();
    try {
      const host = await launchHost({
        display,
        home: home.path,
        scripts: [inPage(migrateAndCreateClient, { at: 'start', arg: { ...names, waitUntilStored } })],
      });
      let clientId: unknown;
      try {
        const created = await host.nextMessage(30_000);
        expect(created).toMatchObject({ ok: true });
        clientId = (created as { value: unknown }).value;
        expect(clientId).toMatch(/^CL-\d{6}$/);
        await expect(host.close()).resolves.toBe(0);
      } catch (error) {
        host.kill();
        throw error;
      }

      const next = await runInHost({ display, home: home.path, script: inPage(readStores, { arg: names }) });
      expect(next.result).toEqual({
        ok: true,
        value: {
          inventory: ['CV-1001 SM58', 'CV-1002 CL5'],
          clients: [{ id: clientId, name: 'Lucía Paredes' }],
          migrated: 'true',
        },
      });
      expect(next.exitCode).toBe(0);
    } finally {
      await home.remove();
    }
  });
});
