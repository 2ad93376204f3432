import { describe, expect, it } from 'vitest';
import type { Locator, Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { seedLegacyCollections } from './support/pageStore';
import { LS_KEYS } from '../web/data/storageKeys';

// Toasts sit where they cover no dialog footer, and wrap inside the window, at the usual
// window size and at the smallest one.
const STAMP = '2025-01-01T00:00:00.000Z';
const UNBROKEN = 'ConvenciónAnualDeProductoresIndependientesDelAltiplanoOccidentalEdiciónAniversario';
const INVENTORY = Array.from({ length: 4 }, (_, i) => ({
  id: `CV-${1001 + i}`,
  category: 'Audio',
  brand: 'Yamaha',
  model: `CL${i}`,
  serialNumber: `SN-${i}`,
  quantity: 4,
  available: 4,
  reserved: 0,
  status: 'Disponible',
  createdAt: STAMP,
}));
const ORDERS = [
  {
    id: 'ORD-000701',
    orderNumber: 'ORD-000701',
    clientName: 'Ana',
    eventName: UNBROKEN,
    dispatchDate: '2026-12-16',
    dispatchDateTime: '2026-12-16T08:00',
    items: INVENTORY.slice(0, 2).map((item) => ({
      itemId: item.id,
      brand: item.brand,
      model: item.model,
      quantityOut: 1,
    })),
    itemsCount: 2,
    status: 'Activa',
    createdAt: STAMP,
  },
];

type Rect = { x: number; y: number; width: number; height: number };
const rect = async (locator: Locator): Promise<Rect> => (await locator.boundingBox())!;
const overlaps = (a: Rect, b: Rect) =>
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

/** What each visible toast covers of the given buttons, and whether it leaves the window. */
async function toastFaults(page: Page, buttons: Locator[], size: { width: number; height: number }) {
  const toasts = page.getByRole('status').filter({ hasText: /✅|❌|⚠️/ });
  await toasts.first().waitFor();
  const faults: string[] = [];
  for (const toast of await toasts.all()) {
    const box = await rect(toast);
    if (box.x < 0 || box.y < 0 || box.x + box.width > size.width || box.y + box.height > size.height) {
      faults.push(`outside the window: ${await toast.textContent()}`);
    }
    const text = toast.locator('p');
    if (await text.evaluate((p) => p.scrollWidth > p.clientWidth + 1)) faults.push('text runs past its box');
    for (const button of buttons) {
      if (overlaps(box, await rect(button))) faults.push(`covers ${await button.textContent()}`);
    }
  }
  return faults;
}

describe('toasts in Chromium', () => {
  const app = appSuite();

  it.each([
    { width: 1280, height: 720 },
    { width: 1024, height: 600 },
  ])('at $width x $height: never over a dialog footer, always inside the window', async (size) => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.addInitScript(seedLegacyCollections, { keys: LS_KEYS, inventory: INVENTORY, orders: ORDERS }),
    });
    await page.setViewportSize(size);
    await openView(page, 'orders', '#tour-create-order');
    await page.getByTestId('order-card').first().getByTitle('Editar').click();
    const edit = page.getByTestId('order-edit-dialog');
    await edit.getByRole('button', { name: '+ Agregar a la orden' }).click();
    const picker = page.getByTestId('equipment-picker');
    await picker.getByText('CL3').click();
    await picker.getByRole('button', { name: '+ Agregar a la orden' }).click();
    const footer = edit.locator('[data-dialog-footer] button');
    // Polled: a toast slides in from the right over 300 ms.
    await expect.poll(async () => toastFaults(page, await footer.all(), size)).toEqual([]);

    await edit.getByRole('button', { name: 'Guardar Cambios' }).click();
    await page.getByText(`"${UNBROKEN}"`).waitFor();
    await expect.poll(() => toastFaults(page, [], size)).toEqual([]);

    await openView(page, 'settings');
    await page.getByRole('button', { name: 'Configurar PDFs' }).click();
    await page.getByRole('button', { name: /Moderno/ }).click();
    const editorFooter = page.getByTestId('pdf-config-editor').locator('footer button');
    await expect.poll(async () => toastFaults(page, await editorFooter.all(), size)).toEqual([]);
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('stands above the document card and its buttons at 1024 x 600', async () => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.addInitScript(seedLegacyCollections, { keys: LS_KEYS, inventory: INVENTORY, orders: ORDERS }),
    });
    await page.setViewportSize({ width: 1024, height: 600 });
    await openView(page, 'orders', '#tour-create-order');
    await page.getByTestId('order-card').first().getByRole('button', { name: 'Generar PDF' }).click();
    const card = page.getByTestId('pdf-notification');
    await card.getByRole('button', { name: 'Descargar' }).waitFor();
    await page.getByRole('button', { name: 'Filtros guardados' }).click();
    await page.getByRole('button', { name: '+ Guardar filtros actuales' }).click();
    await page.getByPlaceholder('Nombre del filtro...').fill('Semana');
    await page.getByPlaceholder('Nombre del filtro...').press('Enter');
    const column = page.getByTestId('toast-column');
    await column.getByText('✅ Filtro guardado: "Semana"').waitFor();
    await expect.poll(async () => overlaps(await rect(column), await rect(card))).toBe(false);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
