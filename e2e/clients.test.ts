import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { DB_NAME, LS_KEYS, type CollectionStoreName } from '../web/data/storageKeys';

const openClients = (page: Page) => openView(page, 'clients', '#tour-add-client');

describe('clients screen in Chromium', () => {
  const app = appSuite();

  it('creates, finds, edits and deletes a client', async () => {
    const { context, page, pageErrors } = await openApp(app);
    await openClients(page);
    const count = page.getByTestId('clients-count');
    await expect(count.textContent()).resolves.toBe('0 de 0 clientes registrados');

    // Create: the form refuses an address without a full stop after the at sign.
    await page.locator('#tour-add-client').click();
    const modal = page.getByTestId('client-modal');
    await modal.locator('#client-name').fill('Carla Méndez');
    await modal.locator('#client-email').fill('carla@eventos');
    await modal.locator('#client-phone').fill('5555-7788');
    await modal.locator('button[type=submit]').click();
    await modal.getByText('Email inválido').waitFor();
    await modal.locator('#client-email').fill('carla@eventos.gt');
    await modal.locator('#client-company').fill('Eventos Quetzal');
    await modal.locator('button[type=submit]').click();
    await modal.waitFor({ state: 'detached' });

    const card = page.getByTestId('client-card');
    await expect(card.count()).resolves.toBe(1);
    const id = (await card.getAttribute('data-client-id')) ?? '';
    expect(id).toMatch(/^CL-\d{6}$/);
    await expect(count.textContent()).resolves.toBe('1 de 1 clientes registrados');

    // Find: by part of the id in lower case, by phone, and a search that matches nothing.
    const search = page.locator('input[type=search]');
    await search.fill(id.slice(0, 5).toLowerCase());
    await expect(card.count()).resolves.toBe(1);
    await search.fill('7788');
    await expect(card.count()).resolves.toBe(1);
    await search.fill('nadie-coincide');
    await card.waitFor({ state: 'detached' });
    await expect(count.textContent()).resolves.toBe('0 de 1 clientes registrados');
    await search.fill('');

    // Edit: the id stays and the change survives a reload from the browser database.
    await card.locator('button').first().click();
    await expect(modal.locator('#client-name').inputValue()).resolves.toBe('Carla Méndez');
    await modal.locator('#client-name').fill('Carla M. Ruiz');
    await modal.locator('#client-status').selectOption('inactive');
    await modal.locator('button[type=submit]').click();
    await modal.waitFor({ state: 'detached' });
    await card.getByText('Carla M. Ruiz').waitFor();
    // The store is rewritten shortly after the last change; wait until it holds the edit.
    await page.waitForFunction(
      ({ db, store, name }) =>
        new Promise<boolean>((resolve) => {
          const open = indexedDB.open(db);
          open.onerror = () => resolve(false);
          open.onsuccess = () => {
            const request = open.result.transaction(store, 'readonly').objectStore(store).getAll();
            request.onsuccess = () => {
              open.result.close();
              resolve(request.result.some((c: { name?: string }) => c.name === name));
            };
            request.onerror = () => resolve(false);
          };
        }),
      { db: DB_NAME, store: 'clients' satisfies CollectionStoreName, name: 'Carla M. Ruiz' },
      { polling: 100 },
    );
    await page.reload();
    await openClients(page);
    await card.getByText('Carla M. Ruiz').waitFor();
    await expect(card.getAttribute('data-client-id')).resolves.toBe(id);

    // Delete: into the record bin, with its toast.
    await card.locator('button').nth(1).click();
    const confirm = page.getByTestId('client-delete-confirm');
    await confirm.getByText('Carla M. Ruiz').waitFor();
    await confirm.locator('button.bg-red-600').click();
    await card.waitFor({ state: 'detached' });
    await page.getByText('✅ Cliente eliminado: Carla M. Ruiz').waitFor();
    const bin = await page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}'), LS_KEYS.trash);
    expect(bin.items).toHaveLength(1);
    expect(bin.items[0]).toMatchObject({ type: 'client', originalId: id, metadata: { clientName: 'Carla M. Ruiz' } });

    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
