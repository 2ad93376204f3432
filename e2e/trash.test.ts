import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView, type AppSuite } from './support/app';
import { seedLegacyCollections, storedRecords } from './support/pageStore';
import { LS_KEYS } from '../web/data/storageKeys';

const STAMP = '2025-01-01T00:00:00.000Z';
const item = (id: string, brand: string, model: string, quantity: number) => ({
  id,
  category: 'Audio',
  subCategory: 'Consolas',
  brand,
  model,
  serialNumber: `${id}-SN`,
  quantity,
  available: quantity,
  reserved: 0,
  status: 'Disponible',
  condition: 'Excelente',
  location: 'Bodega Principal',
  notes: '',
  createdAt: STAMP,
  updatedAt: STAMP,
});
const client = (id: string, name: string) => ({
  id,
  name,
  email: `${id.toLowerCase()}@eventos.gt`,
  phone: '5555-0101',
  address: '',
  company: '',
  notes: '',
  status: 'active',
  createdAt: STAMP,
  updatedAt: STAMP,
});

const INVENTORY = [item('CV-1001', 'Yamaha', 'CL5', 4), item('CV-1002', 'Shure', 'SM58', 10)];
const CLIENTS = [client('CL-000001', 'Producciones Sol'), client('CL-000002', 'Eventos Luna')];

// An active order deleted earlier: its deletion gave its two units of CV-1001 back.
const ORDER = {
  id: 'ORD-123456',
  orderNumber: 'ORD-123456',
  clientId: 'CL-000002',
  client: 'Eventos Luna',
  clientName: 'Eventos Luna',
  eventName: 'Boda Méndez',
  location: 'Antigua',
  dispatchDate: '2026-12-16',
  returnDate: '',
  dispatchDateTime: '2026-12-16T08:00',
  expectedReturnDate: '2026-12-18',
  assignedTech: '',
  dispatchedBy: '',
  receivedBy: { name: '', idNumber: '', phone: '' },
  items: [
    {
      itemId: 'CV-1001',
      brand: 'Yamaha',
      model: 'CL5',
      serialNumber: 'CV-1001-SN',
      category: 'Audio',
      subCategory: 'Consolas',
      quantityOut: 2,
    },
  ],
  itemsCount: 1,
  notes: '',
  status: 'Activa',
  createdAt: STAMP,
};
const ORDER_ENTRY = {
  id: `trash_1765000000000_${ORDER.id}`,
  type: 'order',
  data: ORDER,
  deletedAt: '2026-12-16T10:00:00.000Z',
  originalId: ORDER.id,
  metadata: { orderNumber: ORDER.orderNumber, eventName: ORDER.eventName, clientName: ORDER.clientName },
};
const DOCUMENT_ENTRY = {
  id: 'pdf_trash_1765000000001',
  pdfRecord: {
    id: 'PDF-1765000000000',
    orderId: ORDER.id,
    fileName: 'Nota_Entrega_ORD-123456.pdf',
    pdfData: 'data:application/pdf;base64,JVBERi0xLjQK',
    createdAt: STAMP,
  },
  deletedAt: '2026-12-16T10:05:00.000Z',
};

// The record bin as an older version left it, beside the older collections.
function seedBin(arg: { keys: typeof LS_KEYS; orderEntry: object; documentEntry: object }) {
  const { keys } = arg;
  if (localStorage.getItem(keys.indexedDbMigrated) === 'true') return;
  localStorage.setItem(keys.trash, JSON.stringify({ items: [arg.orderEntry] }));
  localStorage.setItem(keys.pdfsTrash, JSON.stringify([arg.documentEntry]));
}

/** The app over the seeded collections, with `orderEntry` and the deleted document in the bin. */
const openWithBin = (app: AppSuite, orderEntry: object) =>
  openApp(app, {
    prepare: async (c) => {
      await c.addInitScript(seedLegacyCollections, { keys: LS_KEYS, inventory: INVENTORY, clients: CLIENTS });
      await c.addInitScript(seedBin, { keys: LS_KEYS, orderEntry, documentEntry: DOCUMENT_ENTRY });
    },
  });

const counter = (page: Page, name: string) => page.getByTestId(`counter-${name}-value`).textContent();

describe('record bin in Chromium', () => {
  const app = appSuite();

  it('restores a deleted item, client and order, and every counter matches again', async () => {
    const { context, page, pageErrors } = await openWithBin(app, ORDER_ENTRY);

    await page.getByTestId('counter-equipment').waitFor();
    await expect.poll(() => counter(page, 'equipment')).toBe('2');
    await expect.poll(() => counter(page, 'clients')).toBe('2');
    await expect(counter(page, 'orders')).resolves.toBe('0');
    await expect(counter(page, 'pdfs')).resolves.toBe('0');

    // Delete an item and a client through their own screens.
    await openView(page, 'inventory', '#tour-add-inventory');
    const shure = page.getByTestId('inventory-row').filter({ hasText: 'SM58' });
    await shure.getByRole('button', { name: 'Borrar' }).click();
    await page.getByTestId('delete-dialog').getByRole('button', { name: 'Sí, Eliminar' }).click();
    await shure.waitFor({ state: 'detached' });

    await openView(page, 'clients', '#tour-add-client');
    const sol = page.getByTestId('client-card').filter({ hasText: 'Producciones Sol' });
    await sol.locator('button').nth(1).click();
    await page.getByTestId('client-delete-confirm').locator('button.bg-red-600').click();
    await sol.waitFor({ state: 'detached' });

    // The bin lists both bins: the order and the item and the client, then the document.
    await openView(page, 'trash', '[data-testid=view-trash]');
    const names = page.getByTestId('row-name');
    await expect(names.allTextContents()).resolves.toEqual([
      'Producciones Sol',
      'Shure SM58',
      'Boda Méndez',
      'Nota_Entrega_ORD-123456.pdf',
    ]);
    const chips = await Promise.all(
      ['all', 'order', 'inventory', 'client', 'pdf'].map((type) =>
        page.getByTestId(`trash-chip-${type}`).textContent(),
      ),
    );
    expect(chips).toEqual(['Todos (4)', 'Órdenes (1)', 'Equipos (1)', 'Clientes (1)', 'PDFs (1)']);

    // One row by its own button, the rest together.
    await page.getByTestId('trash-row').filter({ hasText: 'Producciones Sol' }).getByTestId('row-restore').click();
    await page.getByText('✅ Cliente restaurado: "Producciones Sol"').waitFor();
    await page.getByTestId('trash-select-all').click();
    await expect(page.getByTestId('trash-selected-count').textContent()).resolves.toBe('3 seleccionados');
    await page.getByTestId('trash-restore-selected').click();
    await page.getByText('♻️ 3 elementos restaurados').waitFor();
    await page.getByTestId('trash-empty-state').waitFor();
    expect(await page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}').items, LS_KEYS.trash)).toEqual(
      [],
    );
    expect(await page.evaluate((key) => localStorage.getItem(key), LS_KEYS.pdfsTrash)).toBe('[]');

    // The counters are back: two items, two clients, the order active again, the document listed.
    await openView(page, 'dashboard', '[data-testid=counter-equipment]');
    await expect(counter(page, 'equipment')).resolves.toBe('2');
    await expect(counter(page, 'clients')).resolves.toBe('2');
    await expect(counter(page, 'orders')).resolves.toBe('1');
    await expect(counter(page, 'pdfs')).resolves.toBe('1');

    // The restored active order holds its two units again, and every store holds its records.
    await expect
      .poll(async () => (await storedRecords(page, 'inventory')).find((r) => r.id === 'CV-1001'), { timeout: 5000 })
      .toMatchObject({ available: 2, reserved: 2 });
    await expect.poll(async () => (await storedRecords(page, 'orders')).map((r) => r.id)).toEqual([ORDER.id]);
    await expect
      .poll(async () => (await storedRecords(page, 'clients')).map((r) => r.id).sort())
      .toEqual(['CL-000001', 'CL-000002']);
    await expect
      .poll(async () => (await storedRecords(page, 'inventory')).map((r) => r.id).sort())
      .toEqual(['CV-1001', 'CV-1002']);

    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('keeps an entry whose id is taken again and says so', async () => {
    // The bin holds a client whose id the collection has again.
    const { context, page, pageErrors } = await openWithBin(app, {
      ...ORDER_ENTRY,
      id: 'trash_1_CL-000002',
      type: 'client',
      data: CLIENTS[1],
      originalId: 'CL-000002',
    });
    await page.getByTestId('counter-clients').waitFor();
    await expect.poll(() => counter(page, 'clients')).toBe('2');
    await openView(page, 'trash', '[data-testid=view-trash]');
    await page.getByTestId('trash-row').filter({ hasText: 'Eventos Luna' }).getByTestId('row-restore').click();
    await page.getByText('⚠️ No se puede restaurar este elemento').waitFor();
    await expect(page.getByTestId('trash-chip-client').textContent()).resolves.toBe('Clientes (1)');
    await openView(page, 'dashboard', '[data-testid=counter-equipment]');
    await expect(counter(page, 'clients')).resolves.toBe('2');
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
