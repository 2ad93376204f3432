import { describe, expect, it } from 'vitest';
import { appSuite, openApp, openOrderModal, stockCell } from './support/app';
import { CLIENT_SOL, CONSOLE_CL5 } from './support/fixtures';
import { seedLegacyCollections, storedRecords } from './support/pageStore';
import { LS_KEYS } from '../web/data/storageKeys';

const INVENTORY = [
  CONSOLE_CL5,
  // Stored under the equipment form's own card name; the console's cable suggestion finds it.
  {
    ...CONSOLE_CL5,
    id: 'CV-1002',
    category: 'Energía',
    subCategory: 'Cableado de Audio',
    brand: 'Proel',
    model: 'XLR 10m',
    serialNumber: 'N/A',
    quantity: 20,
    available: 20,
  },
];
const CLIENTS = [CLIENT_SOL];

describe('orders in Chromium', () => {
  const app = appSuite();

  it('creates an order from the orders view, reserves its units and prints only the dispatch sheet', async () => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.addInitScript(seedLegacyCollections, { keys: LS_KEYS, inventory: INVENTORY, clients: CLIENTS }),
    });

    // Mod+N on the orders view opens one order modal, the view's own.
    const modal = await openOrderModal(page);
    await modal.getByText('2. Selección de Equipo (Disponibles: 2)').waitFor();

    await modal.getByLabel('Cliente / Productora *').selectOption('CL-000001');
    await modal.getByLabel('Nombre del Evento *').fill('Festival de Verano');
    await modal.getByLabel('Nombre Completo *').fill('Marta Ruiz');

    // Three consoles, then the suggested cable: five of them.
    await modal.locator('[data-item-id="CV-1001"]').click();
    await modal.getByTestId('order-quantity').fill('3');
    await modal.getByRole('button', { name: '+ Agregar a la orden' }).click();
    const cableHint = modal.getByTestId('order-suggestion').filter({ hasText: 'Cables XLR' });
    await cableHint.getByText('Proel XLR 10m').waitFor();
    await cableHint.getByRole('button', { name: '+ Agregar' }).click();
    await modal.getByTestId('order-quantity').fill('5');
    await modal.getByRole('button', { name: '+ Agregar a la orden' }).click();
    await expect(modal.getByTestId('order-line').count()).resolves.toBe(2);
    await modal.locator('#tour-order-submit').click();

    const sheet = modal.getByTestId('dispatch-sheet');
    await sheet.waitFor();
    await modal.getByText('Documento de Salida Generado').waitFor();
    const number = (await sheet.getByTestId('sheet-number').textContent()) ?? '';
    expect(number).toMatch(/^N° PRO-[1-9]\d{2}$/);
    await expect(sheet.getByTestId('sheet-line').allTextContents()).resolves.toEqual([
      '1AudioConsolasYamaha CL5YCL5-013',
      '2EnergíaCableado de AudioProel XLR 10mN/A5',
    ]);

    // Print media: the sheet alone, from the top left, without its buttons, header or the screen behind.
    await page.emulateMedia({ media: 'print' });
    const printed = await page.evaluate(() => {
      const sheetElement = document.querySelector('[data-testid="dispatch-sheet"]')!;
      const visibility = (el: Element | null) => (el ? getComputedStyle(el).visibility : 'missing');
      const title = Array.from(document.querySelectorAll('h2')).find(
        (h) => h.textContent === 'Documento de Salida Generado',
      );
      const box = sheetElement.getBoundingClientRect();
      return {
        sheet: visibility(sheetElement),
        number: visibility(sheetElement.querySelector('[data-testid="sheet-number"]')),
        buttons: getComputedStyle(sheetElement.querySelector('.no-print')!).display,
        title: visibility(title ?? null),
        sidebar: visibility(document.querySelector('aside')),
        main: visibility(document.querySelector('[data-testid="main-area"]')),
        left: box.left,
        top: box.top,
        fullWidth: Math.abs(box.width - document.documentElement.clientWidth) < 1,
      };
    });
    expect(printed).toEqual({
      sheet: 'visible',
      number: 'visible',
      buttons: 'none',
      title: 'hidden',
      sidebar: 'hidden',
      main: 'hidden',
      left: 0,
      top: 0,
      fullWidth: true,
    });
    await page.emulateMedia({ media: 'screen' });
    await expect(sheet.getByTestId('sheet-number').textContent()).resolves.toBe(number);

    await sheet.getByRole('button', { name: 'Cerrar' }).click();
    await modal.waitFor({ state: 'detached' });

    // The inventory screen shows the units moved from available to reserved.
    await page.locator('#tour-inventory').click();
    await expect.poll(() => stockCell(page, 'CV-1001').innerText()).toMatch(/^4\s+Disponibles: 1\s+En Renta: 3$/);
    await expect(stockCell(page, 'CV-1002').innerText()).resolves.toMatch(/^20\s+Disponibles: 15\s+En Renta: 5$/);

    // Both collections are stored and come back after a reload.
    await expect
      .poll(async () => (await storedRecords(page, 'orders')).map((o) => [o.status, o.itemsCount, o.clientId]))
      .toEqual([['Activa', 2, 'CL-000001']]);
    const [order] = await storedRecords(page, 'orders');
    expect(order.id).toMatch(/^ORD-\d{6}$/);
    expect(order.orderNumber).toBe(order.id);
    await expect
      .poll(async () => (await storedRecords(page, 'inventory')).map((i) => [i.id, i.available, i.reserved]))
      .toEqual([
        ['CV-1001', 1, 3],
        ['CV-1002', 15, 5],
      ]);
    await page.reload();
    await page.locator('#tour-inventory').click();
    await expect.poll(() => stockCell(page, 'CV-1001').innerText()).toMatch(/Disponibles: 1\s+En Renta: 3$/);

    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
