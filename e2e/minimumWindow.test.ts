import { describe, expect, it } from 'vitest';
import type { Locator, Page } from 'playwright-core';
import { appSuite, openApp, openOrderModal, openView } from './support/app';
import { seedLegacyCollections } from './support/pageStore';
import { LS_KEYS } from '../web/data/storageKeys';

// The smallest window the app allows: every dialog keeps its header and footer in view with
// one scrolling body, the inventory table keeps its actions, and messages appear where the
// user is looking.
const WIDTH = 1024;
const HEIGHT = 600;
const STAMP = '2025-01-01T00:00:00.000Z';
const LONG = 'Producciones Internacionales de Eventos Masivos y Espectáculos del Pacífico Sociedad Anónima';

const INVENTORY = Array.from({ length: 30 }, (_, i) => ({
  id: `CV-${1001 + i}`,
  category: i % 2 ? 'Luces' : 'Audio',
  subCategory: i % 2 ? 'Robóticas' : 'Consolas',
  brand: i === 0 ? 'Allen & Heath' : 'Yamaha',
  model: i === 0 ? 'dLive S7000 Surface with DM64 MixRack and extended I/O' : `CL${i}`,
  serialNumber: `SN-${i}`,
  quantity: 4,
  available: 4,
  reserved: 0,
  status: i % 3 ? 'Disponible' : 'Mantenimiento',
  condition: 'Excelente',
  location: 'Bodega Principal, estantería 14, nivel superior',
  notes: '',
  createdAt: STAMP,
  updatedAt: STAMP,
}));
const CLIENTS = [
  {
    id: 'CL-000001',
    name: LONG,
    email: 'reservaciones.internacionales@producciones-del-pacifico.com.gt',
    phone: '5555-0101',
    address: 'Zona 10',
    company: LONG,
    notes: '',
    status: 'active',
    createdAt: STAMP,
    updatedAt: STAMP,
  },
  {
    id: 'CL-000002',
    name: 'Ana',
    email: 'ana@x.gt',
    phone: '1',
    address: '',
    company: '',
    notes: '',
    status: 'active',
    createdAt: STAMP,
    updatedAt: STAMP,
  },
];

// One order of three lines, enough to fill the edit dialog past the window's height.
const ORDERS = [
  {
    id: 'ORD-000501',
    orderNumber: 'ORD-000501',
    clientName: 'Ana',
    eventName: 'Congreso Regional',
    location: 'Centro de Convenciones',
    dispatchDate: '2026-12-16',
    dispatchDateTime: '2026-12-16T08:00',
    items: INVENTORY.slice(0, 3).map((item) => ({
      itemId: item.id,
      brand: item.brand,
      model: item.model,
      category: item.category,
      serialNumber: item.serialNumber,
      quantityOut: 1,
    })),
    itemsCount: 3,
    status: 'Activa',
    createdAt: STAMP,
  },
];

/** Whether the element's box lies wholly in the window and nothing else covers its centre. */
async function inView(locator: Locator) {
  return locator.evaluate(
    (element, size) => {
      const box = element.getBoundingClientRect();
      const inside = box.width > 0 && box.left >= 0 && box.top >= 0 && box.right <= size.w && box.bottom <= size.h;
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return inside && hit !== null && (hit === element || element.contains(hit));
    },
    { w: WIDTH, h: HEIGHT },
  );
}

/** Elements of the dialog that scroll their content (the order modal's equipment list box aside). */
async function scrollers(dialog: Locator) {
  return dialog.evaluate(
    (root) =>
      [root, ...root.querySelectorAll('*')].filter((el) => {
        if (el.closest('[data-testid="order-equipment-list"]')) return false;
        const overflow = getComputedStyle(el).overflowY;
        return (overflow === 'auto' || overflow === 'scroll') && el.scrollHeight > el.clientHeight + 1;
      }).length,
  );
}

const dialog = (page: Page) => page.locator('[role="dialog"]').last();
const firstRow = (page: Page) => page.getByTestId('inventory-row').first();

// Each dialog: how to open it from the main screen, and its primary action.
const DIALOGS: ReadonlyArray<[string, (page: Page) => Promise<unknown>, (d: Locator) => Locator]> = [
  [
    'new equipment form',
    async (page) => {
      await openView(page, 'inventory');
      await page.locator('#tour-add-inventory').click();
    },
    (d) => d.locator('#tour-eq-submit'),
  ],
  [
    'equipment form editing an item',
    async (page) => {
      await openView(page, 'inventory');
      await firstRow(page).getByRole('button', { name: 'Editar' }).click();
    },
    (d) => d.locator('#tour-eq-submit'),
  ],
  [
    'inventory delete confirmation',
    async (page) => {
      await openView(page, 'inventory');
      await firstRow(page).getByRole('button', { name: 'Borrar' }).click();
    },
    (d) => d.getByRole('button', { name: 'Sí, Eliminar' }),
  ],
  [
    'saved filter name',
    async (page) => {
      await openView(page, 'inventory');
      await page.getByRole('button', { name: 'Guardar filtro' }).click();
    },
    (d) => d.locator('button[type="submit"]'),
  ],
  [
    'new client form',
    async (page) => {
      await openView(page, 'clients');
      await page.locator('#tour-add-client').click();
    },
    (d) => d.getByRole('button', { name: 'Registrar Cliente' }),
  ],
  [
    'client delete confirmation',
    async (page) => {
      await openView(page, 'clients');
      await page
        .getByTestId('client-card')
        .first()
        .getByRole('button', { name: /^Eliminar / })
        .click();
    },
    (d) => d.getByRole('button', { name: 'Sí, Eliminar' }),
  ],
  ['order modal', (page) => openOrderModal(page), (d) => d.locator('#tour-order-submit')],
  [
    'order edit',
    async (page) => {
      await openView(page, 'orders');
      await page.getByTestId('order-card').first().getByTitle('Editar').click();
    },
    (d) => d.getByRole('button', { name: 'Guardar Cambios' }),
  ],
];

describe(`the minimum window (${WIDTH} x ${HEIGHT}) in Chromium`, () => {
  const app = appSuite();
  const start = async () => {
    const opened = await openApp(app, {
      prepare: (c) =>
        c.addInitScript(seedLegacyCollections, {
          keys: LS_KEYS,
          inventory: INVENTORY,
          clients: CLIENTS,
          orders: ORDERS,
        }),
    });
    await opened.page.setViewportSize({ width: WIDTH, height: HEIGHT });
    return opened;
  };

  it('keeps every dialog inside the window: close button and primary action reachable, one scrolling body', async () => {
    const { context, page, pageErrors } = await start();
    const results: Record<string, unknown> = {};
    for (const [name, open, primary] of DIALOGS) {
      await open(page);
      const d = dialog(page);
      await d.waitFor();
      const close = d.locator('button.text-slate-400').first();
      results[name] = {
        close: await inView(close),
        primary: await inView(primary(d)),
        oneScrollingBody: (await scrollers(d)) <= 1,
      };
      await close.click();
      await d.waitFor({ state: 'detached' });
    }
    const fine = { close: true, primary: true, oneScrollingBody: true };
    expect(results).toEqual(Object.fromEntries(DIALOGS.map(([name]) => [name, fine])));
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('keeps every section of the order edit dialog in its one scrolling body, never under its footer', async () => {
    const { context, page, pageErrors } = await start();
    await openView(page, 'orders');
    await page.getByTestId('order-card').first().getByTitle('Editar').click();
    const d = page.getByTestId('order-edit-dialog');
    const body = d.locator('[data-dialog-body]');
    const footer = d.locator('[data-dialog-footer]');
    const add = body.getByRole('button', { name: '+ Agregar a la orden' });
    const lines = body.getByTestId('edit-line');
    await expect(lines.count()).resolves.toBe(3);
    await expect(footer.getByRole('button', { name: 'Guardar Cambios' }).count()).resolves.toBe(1);
    await expect(inView(footer.getByRole('button', { name: 'Cancelar' }))).resolves.toBe(true);
    // Each part of the body, scrolled to, is seen whole and not covered by the footer.
    for (const part of [add, ...(await lines.all())]) {
      await part.scrollIntoViewIfNeeded();
      await expect(inView(part)).resolves.toBe(true);
      const [partBox, footerBox] = [await part.boundingBox(), await footer.boundingBox()];
      expect(partBox!.y + partBox!.height).toBeLessThanOrEqual(footerBox!.y + 0.5);
    }
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('keeps the inventory table readable: actions in view, badges and texts inside their cells', async () => {
    const { context, page, pageErrors } = await start();
    await openView(page, 'inventory');
    const row = firstRow(page);
    await row.waitFor();
    await expect(inView(row.getByRole('button', { name: 'Editar' }))).resolves.toBe(true);
    await expect(inView(row.getByRole('button', { name: 'Borrar' }))).resolves.toBe(true);
    const overflow = await page.evaluate(() => {
      const table = document.querySelector('table')!;
      const cells = [...document.querySelectorAll('[data-testid="inventory-row"] td')];
      const spills = cells.filter((cell) => {
        const box = cell.getBoundingClientRect();
        return [...cell.querySelectorAll('*')].some((child) => {
          const inner = child.getBoundingClientRect();
          return inner.width > 0 && (inner.right > box.right + 0.5 || inner.left < box.left - 0.5);
        });
      }).length;
      return { spills, tableWider: table.scrollWidth > table.parentElement!.clientWidth };
    });
    expect(overflow).toEqual({ spills: 0, tableWider: false });
    // The long name is cut with an ellipsis and whole in its tooltip.
    const name = row.locator('td').nth(1).locator('div').first();
    await expect(name.getAttribute('title')).resolves.toBe(`${INVENTORY[0].brand} ${INVENTORY[0].model}`);
    await expect(name.evaluate((el) => getComputedStyle(el).textOverflow)).resolves.toBe('ellipsis');
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('ellipsises a long client name and lines up the card footers', async () => {
    const { context, page, pageErrors } = await start();
    await openView(page, 'clients');
    const cards = page.getByTestId('client-card');
    await cards.nth(1).waitFor();
    const heading = cards.first().locator('h3');
    await expect(heading.getAttribute('title')).resolves.toBe(LONG);
    await expect(heading.evaluate((el) => el.scrollWidth > el.clientWidth)).resolves.toBe(true);
    const footers = await cards.evaluateAll((all) =>
      all.map((card) => Math.round(card.querySelector('[data-testid="client-rentals"]')!.getBoundingClientRect().top)),
    );
    expect(new Set(footers).size).toBe(1);
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('brings the order modal message into view after a refused confirm, and opens the sheet at its top', async () => {
    const { context, page, pageErrors } = await start();
    const modal = await openOrderModal(page);
    const body = modal.locator('[data-dialog-body]');
    await body.evaluate((el) => (el.scrollTop = el.scrollHeight));
    await modal.locator('#tour-order-submit').click();
    const message = modal.getByTestId('order-message');
    await message.waitFor();
    await expect(message.textContent()).resolves.toContain('Por favor completa los datos obligatorios');
    await expect(inView(message)).resolves.toBe(true);

    // A complete order made from the bottom of the form shows its sheet from the top band.
    await modal.getByLabel('Cliente / Productora *').selectOption('CL-000002');
    await modal.getByLabel('Nombre del Evento *').fill('Festival');
    await modal.locator('[data-item-id="CV-1002"]').click();
    await modal.getByRole('button', { name: '+ Agregar a la orden' }).click();
    await modal.getByLabel('Nombre Completo *').fill('Marta Ruiz');
    await body.evaluate((el) => (el.scrollTop = el.scrollHeight));
    await modal.locator('#tour-order-submit').click();
    await modal.getByTestId('dispatch-sheet').waitFor();
    await expect(body.evaluate((el) => el.scrollTop)).resolves.toBe(0);
    await expect(inView(modal.getByTestId('sheet-number'))).resolves.toBe(true);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
