import { describe, expect, it } from 'vitest';
import type { Download, Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { DB_NAME, LS_KEYS } from '../web/data/storageKeys';

const CLIENT = { id: 'CL-000001', name: 'Producciones Sol', email: 'sol@eventos.gt', status: 'active' };
const QUOTE = { id: 'QT-1', quoteNumber: 'COT-000001', clientName: 'Producciones Sol', status: 'sent', total: 10 };

type Stores = Record<'inventory' | 'clients' | 'orders' | 'quotes', unknown[]>;

function readStores(page: Page) {
  return page.evaluate(
    (db) =>
      new Promise<Stores>((resolve, reject) => {
        const open = indexedDB.open(db);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const names = ['inventory', 'clients', 'orders', 'quotes'] as const;
          const tx = open.result.transaction([...names], 'readonly');
          const out = {} as Stores;
          for (const name of names) {
            const request = tx.objectStore(name).getAll();
            request.onsuccess = () => (out[name] = request.result);
          }
          tx.oncomplete = () => {
            open.result.close();
            resolve(out);
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
    DB_NAME,
  );
}

// The collections arrive through the one-time migration of the older localStorage keys, on the
// first load only: the settings reset removes the migration flag, and nothing may come back then.
function seedLegacyCollections(arg: { keys: typeof LS_KEYS; clients: object[]; quotes: object[] }) {
  if (sessionStorage.getItem('seeded') === null) {
    sessionStorage.setItem('seeded', 'yes');
    localStorage.setItem(arg.keys.legacyClients, JSON.stringify(arg.clients));
    localStorage.setItem(arg.keys.legacyQuotes, JSON.stringify(arg.quotes));
  }
}

const openSettings = (page: Page) => openView(page, 'settings', '[data-testid="view-settings"]');

describe('collections backup in Chromium', () => {
  const app = appSuite();

  it('exports the collections beside the settings, resets them and imports them again', async () => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.addInitScript(seedLegacyCollections, { keys: LS_KEYS, clients: [CLIENT], quotes: [QUOTE] }),
    });
    page.on('dialog', (dialog) => void dialog.accept());
    await openSettings(page);
    await expect
      .poll(() => readStores(page))
      .toEqual({ inventory: [], clients: [CLIENT], orders: [], quotes: [QUOTE] });

    const downloads: Download[] = [];
    page.on('download', (download) => downloads.push(download));
    await page.getByRole('button', { name: 'Exportar Datos' }).click();
    await page.getByText('✅ Datos exportados correctamente').waitFor();
    await expect.poll(() => downloads.length).toBe(2);
    const names = downloads.map((d) => d.suggestedFilename());
    const today = new Date().toISOString().slice(0, 10);
    expect(names).toContain(`corvantis_backup_${today}.json`);
    const collectionsFile = (await downloads[names.indexOf(`corvantis_backup_${today}.json`)].path())!;
    const settingsFile = (await downloads[1 - names.indexOf(`corvantis_backup_${today}.json`)].path())!;

    await page.getByRole('button', { name: 'Resetear Datos' }).click();
    await page.getByRole('button', { name: 'Sí, Limpiar Todo' }).click();
    await page.waitForEvent('load');
    await openSettings(page);
    await expect(readStores(page)).resolves.toEqual({ inventory: [], clients: [], orders: [], quotes: [] });

    const [settingsChooser] = await Promise.all([
      page.waitForEvent('filechooser'),
      page.getByRole('button', { name: 'Importar Datos' }).click(),
    ]);
    await settingsChooser.setFiles(settingsFile);
    await page.getByTestId('collections-step').waitFor();
    const [collectionsChooser] = await Promise.all([
      page.waitForEvent('filechooser'),
      page.getByRole('button', { name: 'Importar colecciones' }).click(),
    ]);
    await collectionsChooser.setFiles(collectionsFile);
    await page.getByText('✅ Datos importados correctamente').waitFor();
    await page.waitForEvent('load');
    await openSettings(page);
    await expect(readStores(page)).resolves.toEqual({ inventory: [], clients: [CLIENT], orders: [], quotes: [QUOTE] });

    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
