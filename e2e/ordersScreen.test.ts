import { readFile } from 'node:fs/promises';
import { describe, expect, it } from 'vitest';
import { appSuite, openApp, openView, stockCell } from './support/app';
import { CLIENT_SOL, CONSOLE_CL5, STAMP } from './support/fixtures';
import { seedLegacyCollections } from './support/pageStore';
import { LS_KEYS } from '../web/data/storageKeys';

const CLIENTS = [CLIENT_SOL];

const GALA = {
  id: 'ORD-000123',
  orderNumber: 'ORD-000123',
  clientId: 'CL-000001',
  client: 'Producciones Sol',
  clientName: 'Producciones Sol',
  eventName: 'Gala Anual',
  location: 'Teatro Nacional',
  dispatchDate: '2025-03-10',
  returnDate: '2025-03-12',
  dispatchDateTime: '2025-03-10T08:00',
  expectedReturnDate: '2025-03-12',
  assignedTech: 'Carlos',
  dispatchedBy: 'Carlos',
  receivedBy: { name: 'Ana', idNumber: '', phone: '' },
  items: [
    {
      itemId: 'CV-1001',
      brand: 'Yamaha',
      model: 'CL5',
      serialNumber: 'YCL5-01',
      category: 'Audio',
      subCategory: 'Consolas',
      quantityOut: 3,
    },
  ],
  itemsCount: 1,
  notes: '',
  status: 'Activa',
  createdAt: STAMP,
};

// The gala holds three of the four consoles.
const WITH_GALA = {
  keys: LS_KEYS,
  inventory: [{ ...CONSOLE_CL5, available: 1, reserved: 3 }],
  clients: CLIENTS,
  orders: [GALA],
};

describe('orders screen in Chromium', () => {
  const app = appSuite();

  it('creates an order from the screen, finds it by search and exports the list as CSV', async () => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) =>
        c.addInitScript(seedLegacyCollections, {
          keys: LS_KEYS,
          inventory: [CONSOLE_CL5],
          clients: CLIENTS,
          orders: [],
        }),
    });
    await openView(page, 'orders', '#tour-create-order');
    await page.getByText('No hay órdenes activas').waitFor();

    await page.locator('#tour-create-order').click();
    const modal = page.getByTestId('order-modal');
    await modal.getByText('2. Selección de Equipo (Disponibles: 1)').waitFor();
    await modal.getByLabel('Cliente / Productora *').selectOption('CL-000001');
    await modal.getByLabel('Nombre del Evento *').fill('Festival de Verano');
    await modal.getByLabel('Nombre Completo *').fill('Marta Ruiz');
    await modal.locator('[data-item-id="CV-1001"]').click();
    await modal.getByTestId('order-quantity').fill('2');
    await modal.getByRole('button', { name: '+ Agregar a la orden' }).click();
    await modal.locator('#tour-order-submit').click();
    const sheet = modal.getByTestId('dispatch-sheet');
    await sheet.waitFor();
    await sheet.getByRole('button', { name: 'Cerrar' }).click();
    await modal.waitFor({ state: 'detached' });

    // Listed with its number, counted, and found by search.
    const card = page.getByTestId('order-card');
    await expect.poll(() => card.count()).toBe(1);
    const number = (await card.locator('.font-mono').first().textContent()) ?? '';
    expect(number).toMatch(/^ORD-\d{6}$/);
    await expect(page.getByTestId('orders-counters').innerText()).resolves.toMatch(
      /Total\s+1\s+Activas\s+1\s+Archivadas\s+0\s+Equipos Totales\s+1/,
    );
    const search = page.getByPlaceholder('Buscar por evento, cliente, ID...');
    await search.fill('zzz');
    await page.getByText('No hay órdenes activas').waitFor();
    await search.fill(number.toLowerCase());
    await expect.poll(() => card.count()).toBe(1);
    await expect(card.getByRole('heading').textContent()).resolves.toBe('Festival de Verano');

    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Exportar a CSV' }).click(),
    ]);
    expect(download.suggestedFilename()).toBe(`ordenes_${new Date().toISOString().slice(0, 10)}.csv`);
    const bytes = await readFile((await download.path())!);
    expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    const lines = bytes.subarray(3).toString('utf8').split('\n');
    expect(lines[0]).toBe('ID,Evento,Cliente,Ubicación,Fecha Salida,Estado,Equipos,Peso (kg)');
    expect(lines).toHaveLength(2);
    expect(lines[1]).toMatch(new RegExp(`^${number},"Festival de Verano","Producciones Sol","","[^"]+",Activa,1,0$`));

    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('returns an order and shows its units back in the inventory', async () => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.addInitScript(seedLegacyCollections, WITH_GALA),
    });
    await openView(page, 'inventory');
    await expect.poll(() => stockCell(page, 'CV-1001').innerText()).toMatch(/Disponibles: 1\s+En Renta: 3$/);

    await openView(page, 'orders', '#tour-create-order');
    const card = page.getByTestId('order-card').filter({ hasText: 'Gala Anual' });
    await card.getByRole('button', { name: 'Devolver' }).click();
    const confirm = page.getByTestId('order-confirm-return');
    await confirm.getByText('Confirmar Devolución').waitFor();
    await confirm.getByRole('button', { name: 'Sí, Devolver' }).click();
    await page.getByTestId('pdf-notification').getByText('✅ Equipos Devueltos').waitFor();

    // The order moved to the history tab.
    await page.getByText('No hay órdenes activas').waitFor();
    await page.getByRole('tab', { name: 'Historial (1)' }).click();
    await card.getByText('Archivado').waitFor();

    await openView(page, 'inventory');
    await expect.poll(() => stockCell(page, 'CV-1001').innerText()).toMatch(/^4\s+Disponibles: 4$/);

    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('generates the delivery note of an order from its card and downloads it', async () => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.addInitScript(seedLegacyCollections, WITH_GALA),
    });
    await openView(page, 'orders', '#tour-create-order');
    const card = page.getByTestId('order-card').filter({ hasText: 'Gala Anual' });
    await card.getByRole('button', { name: 'Generar PDF' }).click();
    const notice = page.getByTestId('pdf-notification');
    await notice.getByText('✅ Orden Generada').waitFor();
    const fileName = ((await notice.getByText(/^📄 /).textContent()) ?? '').slice(3);
    expect(fileName).toMatch(/^orden_ORD-000123_\d{4}-\d{2}-\d{2}\.pdf$/);

    const [download] = await Promise.all([
      page.waitForEvent('download'),
      notice.getByRole('button', { name: 'Descargar' }).click(),
    ]);
    expect(download.suggestedFilename()).toBe(fileName);
    const bytes = await readFile((await download.path())!);
    expect(bytes.subarray(0, 5).toString('latin1')).toBe('%PDF-');
    await notice.waitFor({ state: 'detached' });

    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
