import { describe, expect, it } from 'vitest';
import { appSuite, openApp } from './support/app';
import { LS_KEYS } from '../web/data/storageKeys';

const MIN = { width: 1024, height: 600 };
const today = new Date().toISOString();
const INVENTORY = [{ id: 'CV-1', brand: 'Yamaha', model: 'CL5', quantity: 4, available: 2, reserved: 2 }];
const ORDERS = [
  {
    id: 'ORD-000001',
    orderNumber: 'ORD-000001',
    status: 'Activa',
    eventName: 'Gala',
    createdAt: today,
    dispatchDate: today.slice(0, 10),
    items: [{ itemId: 'CV-1', quantityOut: 2 }],
  },
];

function seed(arg: { keys: typeof LS_KEYS; language: string; inventory: object[]; orders: object[] }) {
  if (localStorage.getItem(arg.keys.indexedDbMigrated) === 'true') return;
  localStorage.setItem(arg.keys.language, arg.language);
  localStorage.setItem(arg.keys.legacyInventory, JSON.stringify(arg.inventory));
  localStorage.setItem(arg.keys.legacyOrders, JSON.stringify(arg.orders));
  localStorage.setItem(arg.keys.legacyClients, JSON.stringify([{ id: 'CL-000001', name: 'Ana' }]));
}

describe('dashboard counters in the minimum window', () => {
  const app = appSuite();

  it.each(['es', 'en', 'pt'])('every counter text is readable whole in %s', async (language) => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.addInitScript(seed, { keys: LS_KEYS, language, inventory: INVENTORY, orders: ORDERS }),
    });
    await page.setViewportSize(MIN);
    await page.getByTestId('counter-orders-value').getByText('1').waitFor();
    // Texts cut short inside the four cards, with what they hold.
    const cut = await page.evaluate(() =>
      ['equipment', 'orders', 'clients', 'pdfs'].flatMap((card) =>
        [...document.querySelectorAll(`[data-testid=counter-${card}] *`)]
          .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
          .map((e) => `${card}: ${e.textContent}`),
      ),
    );
    expect(cut).toEqual([]);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
