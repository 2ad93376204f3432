/**
 * The page's stored data, for end-to-end suites: collections seeded as an older version left
 * them, and the records the page keeps in its database.
 */
import type { Page } from 'playwright-core';
import { DB_NAME, LS_KEYS } from '../../web/data/storageKeys';

export interface LegacyCollections {
  keys: typeof LS_KEYS;
  inventory?: object[];
  clients?: object[];
  orders?: object[];
}

/**
 * Runs in the page before its scripts (`context.addInitScript(seedLegacyCollections, ...)`):
 * the given collections under the older localStorage keys, so they arrive once through the
 * one-time migration; nothing once that migration has run.
 */
export function seedLegacyCollections(arg: LegacyCollections) {
  const { keys } = arg;
  if (localStorage.getItem(keys.indexedDbMigrated) === 'true') return;
  if (arg.inventory) localStorage.setItem(keys.legacyInventory, JSON.stringify(arg.inventory));
  if (arg.clients) localStorage.setItem(keys.legacyClients, JSON.stringify(arg.clients));
  if (arg.orders) localStorage.setItem(keys.legacyOrders, JSON.stringify(arg.orders));
}

/** Every record of one store of the page's database. */
export const storedRecords = (page: Page, store: string) =>
  page.evaluate(
    ([dbName, storeName]) =>
      new Promise<Record<string, unknown>[]>((resolve, reject) => {
        const open = indexedDB.open(dbName);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const request = open.result.transaction(storeName, 'readonly').objectStore(storeName).getAll();
          request.onsuccess = () => {
            open.result.close();
            resolve(request.result);
          };
          request.onerror = () => reject(request.error);
        };
      }),
    [DB_NAME, store] as const,
  );
