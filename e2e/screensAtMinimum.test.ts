import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { LS_KEYS } from '../web/data/storageKeys';

// The smallest window the app supports, with records as imports and older versions leave
// them: numbers, nulls and objects where texts belong.
const MIN = { width: 1024, height: 600 };
const STAMP = '2025-01-01T00:00:00.000Z';
const LONG = 'Festival Internacional de Música y Artes Escénicas del Altiplano Occidental '.repeat(3);

const INVENTORY = [
  {
    id: 'CV-1001',
    category: 'Audio',
    subCategory: 'Consolas',
    brand: 'Yamaha',
    model: 'CL5',
    serialNumber: 'YCL5-01',
    quantity: 4,
    available: 1,
    reserved: 3,
    status: 'Disponible',
    condition: 'Excelente',
    location: 'Bodega',
    notes: '',
    createdAt: STAMP,
    updatedAt: STAMP,
  },
  { id: 'CV-9', category: { x: 1 }, brand: 12345, model: null, serialNumber: 42, quantity: '3', available: null },
  { id: 'CV-LONG', category: 'Audio', brand: LONG, model: LONG, serialNumber: LONG, quantity: 2, available: 2 },
];
const CLIENTS = [
  { id: 'CL-000001', name: 'Producciones Sol', email: 'sol@eventos.gt', status: 'active', createdAt: STAMP },
  { id: 'CL-2', name: null, company: 7, email: { a: 1 } },
];
const ORDERS = [
  {
    id: 'ORD-000123',
    orderNumber: 'ORD-000123',
    clientId: 'CL-000001',
    clientName: 'Producciones Sol',
    eventName: 'Gala Anual',
    location: 'Teatro',
    dispatchDate: '2026-12-16',
    dispatchDateTime: '2026-12-16T08:00',
    items: [
      { itemId: 'CV-1001', brand: 'Yamaha', model: 'CL5', quantityOut: 3 },
      { itemId: 'CV-9', brand: 12345, model: null, quantityOut: 1 },
    ],
    itemsCount: 2,
    status: 'Activa',
    createdAt: STAMP,
  },
  {
    id: 'ORD-2',
    orderNumber: 77,
    clientName: null,
    client: { n: 1 },
    eventName: LONG,
    location: LONG,
    notes: { a: 1 },
    items: [{ itemId: 'CV-9', brand: 5, model: null, quantityOut: '2' }],
    itemsCount: '1',
    status: 'Activo',
    dispatchDate: 12345,
    createdAt: null,
    changeHistory: [{ action: 1, timestamp: 'bad', details: { x: 1 } }, null],
  },
  { id: 'ORD-3', eventName: null, items: null, status: null, createdAt: 'nonsense' },
];
const TRASH = {
  items: [
    { id: 'trash_1_ORD-9', type: 'order', data: { id: 'ORD-9', eventName: 5 }, deletedAt: STAMP, originalId: 'ORD-9' },
    { id: 'trash_2_X', type: 'inventory', data: { id: 'X', brand: null, model: 5 }, deletedAt: 'bad', originalId: 'X' },
    { id: 'trash_3_Y', type: 'client', data: null, deletedAt: null, originalId: 'Y' },
    null,
    5,
  ],
};
const PDFS = [
  { id: 'PDF-1', orderId: 'ORD-000123', eventName: 'Gala', fileName: 'Nota.pdf', createdAt: STAMP, type: 'order' },
  { id: 'PDF-2', orderId: 5, eventName: { a: 1 }, fileName: null, createdAt: 'bad', type: 'mystery' },
  { id: 'PDF-3', orderId: LONG, eventName: LONG, fileName: LONG + '.pdf', createdAt: STAMP, type: 'qr' },
  null,
  5,
];
const PDF_BIN = [null, 7, { id: 'pdf_trash_1', pdfRecord: null, deletedAt: STAMP }];

function seed(arg: {
  keys: typeof LS_KEYS;
  inventory: object[];
  clients: object[];
  orders: object[];
  trash: object;
  pdfs: unknown[];
  pdfBin: unknown[];
}) {
  const { keys } = arg;
  if (localStorage.getItem(keys.indexedDbMigrated) === 'true') return;
  localStorage.setItem(keys.legacyInventory, JSON.stringify(arg.inventory));
  localStorage.setItem(keys.legacyClients, JSON.stringify(arg.clients));
  localStorage.setItem(keys.legacyOrders, JSON.stringify(arg.orders));
  localStorage.setItem(keys.trash, JSON.stringify(arg.trash));
  localStorage.setItem(keys.pdfs, JSON.stringify(arg.pdfs));
  localStorage.setItem(keys.pdfsTrash, JSON.stringify(arg.pdfBin));
}

async function openAtMinimum(app: ReturnType<typeof appSuite>) {
  const opened = await openApp(app, {
    prepare: (c) =>
      c.addInitScript(seed, {
        keys: LS_KEYS,
        inventory: INVENTORY,
        clients: CLIENTS,
        orders: ORDERS,
        trash: TRASH,
        pdfs: PDFS,
        pdfBin: PDF_BIN,
      }),
  });
  await opened.page.setViewportSize(MIN);
  await opened.page.getByTestId('counter-equipment').waitFor();
  return opened;
}

/** Elements of the page reaching past the window's right edge. */
const pastRightEdge = (page: Page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('body *')]
      .filter((e) => e.getBoundingClientRect().right > innerWidth + 1)
      .map((e) => `${e.tagName}.${String(e.getAttribute('class')).slice(0, 40)}`),
  );

/** Whether the element's text is cut (wider than its box). */
const isCut = (page: Page, selector: string) =>
  page
    .locator(selector)
    .first()
    .evaluate((e) => e.scrollWidth > e.clientWidth);

describe('screens in the minimum window with odd records', () => {
  const app = appSuite();

  const screens: Array<[string, string, string]> = [
    ['dashboard', 'dashboard', '[data-testid=counter-equipment]'],
    ['reports page', 'analytics', '#tour-analytics[aria-current="page"]'],
    ['orders', 'orders', '#tour-create-order'],
    ['document archive', 'pdfs', '[data-testid=view-pdfs]'],
    ['record bin', 'trash', '[data-testid=view-trash]'],
    ['label generator', 'qr-generator', '[data-testid=view-qr]'],
    ['settings', 'settings', '#tour-settings[aria-current="page"]'],
  ];

  it('every screen draws them without errors and nothing reaches past the right edge', async () => {
    const { context, page, pageErrors } = await openAtMinimum(app);
    for (const [name, view, ready] of screens) {
      await openView(page, view, ready);
      // Charts measure their box after the first frame; the layout is judged once settled.
      await expect.poll(async () => ({ name, past: await pastRightEdge(page) })).toEqual({ name, past: [] });
    }
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  const cases: Array<{ name: string; run: (page: Page) => Promise<void> }> = [
    {
      name: 'orders table: a short event name is shown whole beside the action buttons',
      run: async (page) => {
        await openView(page, 'orders', '#tour-create-order');
        await page.locator('[title="Vista de tabla"]').click();
        const row = page.getByTestId('order-row').filter({ hasText: 'ORD-000123' });
        await row.waitFor();
        await expect(isCut(page, '[data-testid=order-row] td:nth-child(2) p')).resolves.toBe(false);
        const actions = row.locator('td').last().locator('button');
        await expect(actions.count()).resolves.toBe(6);
        for (const button of await actions.all()) {
          const box = await button.boundingBox();
          expect(box && box.x + box.width <= MIN.width).toBe(true);
        }
      },
    },
    {
      name: 'label generator: with its settings open the equipment list keeps a usable height',
      run: async (page) => {
        await openView(page, 'qr-generator', '[data-testid=view-qr]');
        await page.getByRole('button', { name: 'Configurar' }).click();
        const list = page.getByTestId('label-list');
        await list.locator('text=Yamaha CL5').waitFor();
        const height = await list.evaluate((e) => e.clientHeight);
        expect(height).toBeGreaterThanOrEqual(150);
        // The view scrolls to bring the whole list into the window.
        await list.scrollIntoViewIfNeeded();
        const box = await list.boundingBox();
        expect(box && box.y >= 0 && box.y + box.height <= MIN.height).toBe(true);
      },
    },
  ];

  // Each dialog of these screens, opened in the minimum window: it is the shared overlay, its
  // close mark and its last button (the footer's) are on screen, and the close mark closes it.
  const dialogs: Array<{ name: string; open: (page: Page) => Promise<unknown> }> = [
    {
      name: 'events calendar',
      open: async (page) => {
        await openView(page, 'orders', '#tour-create-order');
        await page.getByRole('button', { name: 'Calendario' }).click();
      },
    },
    {
      name: 'order preview of a long record',
      open: async (page) => {
        await openView(page, 'orders', '#tour-create-order');
        await page.getByTestId('order-card').nth(1).getByTitle('Vista previa / PDF').click();
      },
    },
    {
      name: 'order edit of a two-line order',
      open: async (page) => {
        await openView(page, 'orders', '#tour-create-order');
        await page.getByTestId('order-card').first().getByTitle('Editar').click();
      },
    },
    {
      name: 'PDF appearance reset confirmation',
      open: async (page) => {
        await openView(page, 'settings', '#tour-settings[aria-current="page"]');
        await page.getByRole('button', { name: 'Configurar PDFs' }).click();
        await page.getByRole('button', { name: 'Restaurar configuración predeterminada' }).click();
      },
    },
  ];

  it.each(dialogs)('dialog: $name', async ({ open }) => {
    const { context, page, pageErrors } = await openAtMinimum(app);
    await open(page);
    const dialog = page.locator('[role=dialog].fixed.inset-0').last();
    await dialog.waitFor();
    await expect(dialog.locator('[data-dialog-body]').count()).resolves.toBe(1);
    const inView = async (selector: string) => {
      const box = await dialog.locator(selector).last().boundingBox();
      return !!box && box.y >= 0 && box.y + box.height <= MIN.height && box.x + box.width <= MIN.width;
    };
    await expect(inView('button')).resolves.toBe(true);
    await expect(inView('button[class*="text-slate-400"] >> nth=0')).resolves.toBe(true);
    const before = await page.locator('[role=dialog].fixed.inset-0').count();
    await dialog.locator('button[class*="text-slate-400"]').first().click();
    await expect.poll(() => page.locator('[role=dialog].fixed.inset-0').count()).toBe(before - 1);
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it.each(cases)('$name', async ({ run }) => {
    const { context, page, pageErrors } = await openAtMinimum(app);
    await run(page);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
