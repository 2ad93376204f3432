import { describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { seedLegacyCollections } from './support/pageStore';
import { LS_KEYS } from '../web/data/storageKeys';

// Text the user can read at the usual window size and at the smallest one: numbers never cut,
// a cut name readable whole on hover, toasts opaque over any content, the settings banner in
// a place of its own, and a dialog opened over another leaving the lower one as it was.
const SIZES = [
  { width: 1280, height: 720 },
  { width: 1024, height: 600 },
];
const STAMP = '2025-01-01T00:00:00.000Z';
const LONG = 'Producciones Internacionales de Eventos Masivos del Pacífico Sociedad Anónima';
const day = new Date();
const TODAY = [day.getFullYear(), day.getMonth() + 1, day.getDate()].map((n) => String(n).padStart(2, '0')).join('-');

const INVENTORY = Array.from({ length: 3 }, (_, i) => ({
  id: `CV-${1001 + i}`,
  category: 'Iluminación',
  subCategory: 'Cabezas Móviles Robóticas',
  brand: 'Martin',
  model: `MAC Aura XB ${i}`,
  serialNumber: `SN-${i}`,
  quantity: 1200,
  available: 1150,
  reserved: 50,
  status: 'Disponible',
  condition: 'Excelente',
  location: 'Bodega Principal, estantería 14, nivel superior',
  createdAt: STAMP,
}));
const CLIENTS = [
  { id: 'CL-000001', name: LONG, email: 'a@b.gt', phone: '1', status: 'active', createdAt: STAMP },
  { id: 'CL-000002', name: 'Ana', email: 'ana@b.gt', phone: '2', status: 'active', createdAt: STAMP },
];
const ORDERS = [
  {
    id: 'ORD-000801',
    orderNumber: 'ORD-000801',
    clientName: 'Ana',
    eventName: 'Gala de hoy',
    dispatchDate: TODAY,
    dispatchDateTime: `${TODAY}T08:00`,
    items: [{ itemId: 'CV-1001', brand: 'Martin', model: 'MAC Aura XB 0', quantityOut: 1 }],
    itemsCount: 1,
    status: 'Activa',
    createdAt: STAMP,
  },
];
const TRASH = {
  items: [
    { id: 'trash_1_CL-9', type: 'client', data: { id: 'CL-9', name: LONG }, deletedAt: STAMP, originalId: 'CL-9' },
    {
      id: 'trash_2_ORD-9',
      type: 'order',
      data: { id: 'ORD-9', eventName: LONG },
      deletedAt: STAMP,
      originalId: 'ORD-9',
    },
  ],
};

// A download folder whose "Ruta actual" message is longer than the banner's place.
const LONG_PATH = '/home/usuario/' + 'Documentos de Producción/Corvantis/'.repeat(5);

function seedStored(entries: Record<string, object>) {
  for (const [key, value] of Object.entries(entries)) {
    if (localStorage.getItem(key) === null) localStorage.setItem(key, JSON.stringify(value));
  }
}

async function start(app: ReturnType<typeof appSuite>, size: { width: number; height: number }) {
  const opened = await openApp(app, {
    prepare: async (c) => {
      await c.addInitScript(seedLegacyCollections, {
        keys: LS_KEYS,
        inventory: INVENTORY,
        clients: CLIENTS,
        orders: ORDERS,
      });
      await c.addInitScript(seedStored, {
        [LS_KEYS.trash]: TRASH,
        [LS_KEYS.appConfig]: { companyName: 'Corvantis', currency: 'USD', downloadPath: LONG_PATH },
      });
    },
  });
  await opened.page.setViewportSize(size);
  return opened;
}

/**
 * Numbers of the element (text nodes holding a digit) that are not wholly in view: a part lies
 * outside the box of an ancestor that clips its content (a cut line, a cell).
 */
const hiddenNumbers = (cell: Locator) =>
  cell.evaluate((root) => {
    const hidden: string[] = [];
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!/\d/.test(node.textContent ?? '')) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const box = range.getBoundingClientRect();
      for (let at = node.parentElement; at; at = at.parentElement) {
        if (getComputedStyle(at).overflowX === 'visible') continue;
        const clip = at.getBoundingClientRect();
        if (box.left < clip.left - 0.5 || box.right > clip.right + 0.5) {
          hidden.push((node.textContent ?? '').trim());
          break;
        }
        if (at === root) break;
      }
    }
    return hidden;
  });

/** Texts cut short inside the elements that carry no tooltip holding their whole text. */
const cutWithoutWholeText = (scope: Locator) =>
  scope.evaluateAll((roots) =>
    roots.flatMap((root) =>
      [root, ...root.querySelectorAll('*')]
        .filter((e) => e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).textOverflow === 'ellipsis')
        .filter((e) => {
          const whole = (e.textContent ?? '').trim();
          const title = e.closest('[title]')?.getAttribute('title') ?? '';
          return !title.includes(whole);
        })
        .map((e) => (e.textContent ?? '').trim()),
    ),
  );

describe.each(SIZES)('readable text at $width x $height', (size) => {
  const app = appSuite();

  it('inventory numbers are whole; cut names of inventory, clients and record bin show their whole text on hover', async () => {
    const { context, page, pageErrors } = await start(app, size);
    await openView(page, 'inventory');
    const rows = page.getByTestId('inventory-row');
    await rows.first().waitFor();
    for (const row of await rows.all()) {
      await expect(hiddenNumbers(row.locator('td').nth(3))).resolves.toEqual([]);
    }
    // The fixture's category and location do not fit: they are cut, and readable on hover.
    const category = rows.first().locator('td').nth(2).locator('div');
    await expect(category.evaluate((e) => e.scrollWidth > e.clientWidth)).resolves.toBe(true);
    await expect(cutWithoutWholeText(rows)).resolves.toEqual([]);
    await page.getByTitle('Vista de tarjetas').click();
    await expect(cutWithoutWholeText(page.getByTestId('inventory-card'))).resolves.toEqual([]);

    await openView(page, 'clients');
    const cards = page.getByTestId('client-card');
    await cards.first().waitFor();
    await expect(cards.first().locator('h3').getAttribute('title')).resolves.toBe(LONG);
    await expect(cutWithoutWholeText(cards)).resolves.toEqual([]);

    await openView(page, 'trash', '[data-testid=view-trash]');
    const trashRows = page.getByTestId('trash-row');
    await trashRows.first().waitFor();
    await expect(cutWithoutWholeText(trashRows)).resolves.toEqual([]);
    await page.getByTestId('trash-view-table').click();
    await page.getByTestId('trash-table').waitFor();
    await expect(
      trashRows
        .first()
        .getByTestId('row-name')
        .evaluate((e) => e.scrollWidth > e.clientWidth),
    ).resolves.toBe(true);
    await expect(cutWithoutWholeText(trashRows)).resolves.toEqual([]);
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('a toast is opaque: the same over light and dark content, its message readable over white', async () => {
    const { context, page, pageErrors } = await start(app, size);
    await openView(page, 'orders', '#tour-create-order');
    await page.getByRole('button', { name: 'Filtros guardados' }).click();
    await page.getByRole('button', { name: '+ Guardar filtros actuales' }).click();
    await page.getByPlaceholder('Nombre del filtro...').fill('Semana');
    await page.getByPlaceholder('Nombre del filtro...').press('Enter');
    const toast = page.getByRole('status').filter({ hasText: 'Filtro guardado' });
    await toast.waitFor();
    // Settled once it has slid in and stays put.
    await toast.evaluate((e) => Promise.all(e.getAnimations().map((a) => a.finished)));
    let box = await toast.boundingBox();
    await expect
      .poll(async () => {
        await new Promise((r) => setTimeout(r, 100));
        const now = await toast.boundingBox();
        const still = JSON.stringify(now) === JSON.stringify(box);
        box = now;
        return still;
      })
      .toBe(true);
    // Inside its rounded corners (radius 12 px).
    const clip = { x: box!.x + 4, y: box!.y + 4, width: box!.width - 8, height: box!.height - 8 };
    const underlay = (light: boolean) =>
      page.evaluate((light) => {
        let under = document.getElementById('test-underlay');
        if (!under) {
          under = document.createElement('div');
          under.id = 'test-underlay';
          document.body.append(under);
        }
        under.style.cssText = `position:fixed;inset:0;z-index:9998;font:16px sans-serif;line-height:10px;overflow:hidden;background:${
          light ? '#ffffff' : '#000000'
        };color:${light ? '#000000' : '#ffffff'}`;
        under.textContent = 'Texto bajo el mensaje '.repeat(2000);
      }, light);
    await underlay(true);
    const overLight = await page.screenshot({ clip });
    await underlay(false);
    const overDark = await page.screenshot({ clip });
    expect(overLight.equals(overDark)).toBe(true);

    // Contrast of the message's colour against the toast's own background (a point of its padding).
    const contrast = await page.evaluate(
      async ({ png, textColour, at }) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const g = canvas.getContext('2d', { willReadFrequently: true })!;
        g.drawImage(image, 0, 0);
        const background = g.getImageData(at.x, at.y, 1, 1).data;
        g.fillStyle = textColour;
        g.fillRect(0, 0, 1, 1);
        const text = g.getImageData(0, 0, 1, 1).data;
        const luminance = (c: Uint8ClampedArray) => {
          const [r, gr, b] = [c[0], c[1], c[2]].map((v) => {
            const s = v / 255;
            return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
          });
          return 0.2126 * r + 0.7152 * gr + 0.0722 * b;
        };
        const [hi, lo] = [luminance(background), luminance(text)].sort((a, b) => b - a);
        return (hi + 0.05) / (lo + 0.05);
      },
      {
        png: overLight.toString('base64'),
        textColour: await toast.locator('p').evaluate((p) => getComputedStyle(p).color),
        at: { x: 4, y: Math.round(clip.height / 2) },
      },
    );
    expect(contrast).toBeGreaterThanOrEqual(4.5);
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('the settings banner moves no control and covers no card text', async () => {
    const { context, page, pageErrors } = await start(app, size);
    await openView(page, 'settings', '[data-testid=view-settings]');
    const view = page.getByTestId('view-settings');
    const controls = () =>
      view.locator('button, input, select').evaluateAll((all) =>
        all.map((e) => {
          const r = e.getBoundingClientRect();
          return [r.x, r.y, r.width, r.height].map(Math.round).join();
        }),
      );
    // Text of the page under the banner, as far as it is in view (clipped by its scrolling boxes).
    const coveredText = (banner: Locator) =>
      banner.evaluate((shown) => {
        const b = shown.getBoundingClientRect();
        const covered: string[] = [];
        const root = shown.closest('[data-testid=view-settings]')!;
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          if (!node.textContent?.trim() || shown.contains(node)) continue;
          const range = document.createRange();
          range.selectNodeContents(node);
          for (const r of range.getClientRects()) {
            let [left, top, right, bottom] = [r.left, r.top, r.right, r.bottom];
            for (let at = node.parentElement; at; at = at.parentElement) {
              if (getComputedStyle(at).overflowY === 'visible') continue;
              const c = at.getBoundingClientRect();
              [left, top, right, bottom] = [
                Math.max(left, c.left),
                Math.max(top, c.top),
                Math.min(right, c.right),
                Math.min(bottom, c.bottom),
              ];
            }
            const inView = right > left && bottom > top;
            if (inView && left < b.right && b.left < right && top < b.bottom && b.top < bottom) {
              covered.push(node.textContent.trim());
            }
          }
        }
        return covered;
      });

    const presses: Array<[string, Locator, string]> = [
      ['company name', page.getByRole('button', { name: 'Guardar', exact: true }), 'Nombre de empresa actualizado'],
      ['current path', page.getByRole('button', { name: 'Ver Ruta' }), `Ruta actual: ${LONG_PATH}`],
    ];
    for (const [name, button, message] of presses) {
      await button.scrollIntoViewIfNeeded();
      const before = await controls();
      await button.click();
      const banner = page.getByTestId('settings-banner').filter({ hasText: message });
      await banner.waitFor();
      expect({ name, moved: (await controls()).filter((box, i) => box !== before[i]) }).toEqual({ name, moved: [] });
      expect({ name, covered: await coveredText(banner) }).toEqual({ name, covered: [] });
      // In view wherever the page is scrolled to, its whole text at least on hover.
      const box = (await banner.boundingBox())!;
      expect(box.y >= 0 && box.y + box.height <= size.height).toBe(true);
      await expect(banner.getAttribute('title')).resolves.toBe(await banner.textContent());
    }
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('a dialog opened over another leaves the lower one and its backdrop as they were', async () => {
    const { context, page, pageErrors } = await start(app, size);
    await openView(page, 'orders', '#tour-create-order');
    const boxes = (dialog: Locator) =>
      dialog.evaluate((overlay) =>
        [overlay, overlay.firstElementChild!].map((e) => {
          const r = e.getBoundingClientRect();
          return [r.x, r.y, r.width, r.height].join();
        }),
      );

    await page.getByTestId('order-card').first().getByTitle('Editar').click();
    const edit = page.getByTestId('order-edit-dialog');
    const editBefore = await boxes(edit);
    await edit.getByRole('button', { name: '+ Agregar a la orden' }).click();
    await page.getByTestId('equipment-picker').waitFor();
    await expect(boxes(edit)).resolves.toEqual(editBefore);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await expect.poll(() => page.locator('[role=dialog]').count()).toBe(0);

    await page.getByRole('button', { name: 'Calendario' }).click();
    const calendar = page.locator('[role=dialog]').filter({ hasText: 'Calendario de Eventos' });
    await calendar.waitFor();
    const calendarBefore = await boxes(calendar);
    await calendar.getByTitle('Vista previa').click();
    await page.locator('[role=dialog]').filter({ hasText: 'Vista Previa de Orden' }).waitFor();
    await expect(boxes(calendar)).resolves.toEqual(calendarBefore);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
