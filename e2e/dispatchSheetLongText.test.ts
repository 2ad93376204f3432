import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openOrderModal } from './support/app';
import { CLIENT_SOL, CONSOLE_CL5 } from './support/fixtures';
import { seedLegacyCollections } from './support/pageStore';
import { LS_KEYS } from '../web/data/storageKeys';

// 291 characters in words of up to 90 letters, each wider than a column of the sheet.
const WORD = 'Audiovisualesinternacionalesdelaltiplanooccidentalconmusicaelectronicayartesescenicas2026';
const EVENT = `Festival ${WORD} ${WORD} ${WORD}`.padEnd(291, 'X');

/** Texts of the sheet reaching past their column (information block) or past the sheet. */
const overflowing = (page: Page) =>
  page.evaluate(() => {
    const sheet = document.querySelector('[data-testid="dispatch-sheet"]')!;
    const edge = sheet.getBoundingClientRect().right;
    const out: string[] = [];
    for (const column of sheet.querySelectorAll('[data-testid="sheet-info"] > div')) {
      const right = column.getBoundingClientRect().right;
      for (const p of column.querySelectorAll('p')) {
        if (p.getBoundingClientRect().right > right + 1 || p.scrollWidth > p.clientWidth + 1) {
          out.push(`column: ${p.textContent?.slice(0, 30)}`);
        }
      }
    }
    for (const e of sheet.querySelectorAll('*')) {
      if (e.getBoundingClientRect().right > edge + 1) out.push(`sheet: ${e.tagName} ${e.textContent?.slice(0, 30)}`);
    }
    return out;
  });

describe('dispatch sheet with long texts', () => {
  const app = appSuite();

  it('wraps a long event name inside its column, on screen and printed', async () => {
    expect(EVENT).toHaveLength(291);
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) =>
        c.addInitScript(seedLegacyCollections, { keys: LS_KEYS, inventory: [CONSOLE_CL5], clients: [CLIENT_SOL] }),
    });
    await page.setViewportSize({ width: 1024, height: 600 });
    const modal = await openOrderModal(page);
    await modal.getByLabel('Cliente / Productora *').selectOption('CL-000001');
    await modal.getByLabel('Nombre del Evento *').fill(EVENT);
    await modal.getByLabel('Nombre Completo *').fill('Marta Ruiz');
    await modal.locator('[data-item-id="CV-1001"]').click();
    await modal.getByRole('button', { name: '+ Agregar a la orden' }).click();
    await modal.locator('#tour-order-submit').click();
    await modal.getByTestId('dispatch-sheet').waitFor();

    for (const size of [
      { width: 1024, height: 600 },
      { width: 1280, height: 720 },
    ]) {
      await page.setViewportSize(size);
      await page.screenshot({ path: `/tmp/shots-screens/sheet-${size.width}.png` });
      await expect(overflowing(page)).resolves.toEqual([]);
    }
    await page.emulateMedia({ media: 'print' });
    await expect(overflowing(page)).resolves.toEqual([]);
    await page.emulateMedia({ media: 'screen' });
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
