import { readFile } from 'node:fs/promises';
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { CONFIG_KEYS, DB_NAME } from '../web/data/storageKeys';
import { readPdf } from '../web/pdf/pdfReadBack';

const openCalculators = (page: Page) => openView(page, 'quick-calculator', '[data-testid=spl-panel]');
const openLedWall = (page: Page) => openView(page, 'led-calculator', '[data-testid=led-input]');

describe('calculators in Chromium', () => {
  const app = appSuite();

  it('sums sound levels, copies the result and lays out DMX addresses across universes', async () => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.grantPermissions(['clipboard-read', 'clipboard-write']),
    });
    await openCalculators(page);
    for (const level of ['90', '90']) {
      await page.locator('#spl-source').fill(level);
      await page.getByRole('button', { name: 'Agregar' }).click();
    }
    await page.getByRole('button', { name: 'Calcular', exact: true }).click();
    await expect(page.getByTestId('spl-total').textContent()).resolves.toBe('93.01');
    await page.getByTestId('spl-copy').click();
    await page.locator('[data-testid=spl-copy][data-copied=true]').waitFor();
    await expect(page.evaluate(() => navigator.clipboard.readText())).resolves.toBe('SPL Total: 93.01 dB');
    // The mark goes after 2000 ms.
    await page.locator('[data-testid=spl-copy][data-copied=false]').waitFor({ timeout: 4000 });

    await page.getByRole('tab', { name: 'RGBW / DMX' }).click();
    await page.locator('#dmx-start').fill('500');
    await page.locator('#dmx-count').fill('10');
    await expect(page.getByTestId('dmx-needed').textContent()).resolves.toBe('2');
    await page.getByText('⚠️').first().waitFor();
    await page.getByTestId('copy-dmx').click();
    const lines = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
    expect([lines.length, lines[2], lines[3]]).toEqual([10, 'Fixture 3: U1 - CH 508-511', 'Fixture 4: U2 - CH 1-4']);

    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('keeps saved LED calculations in the browser database across a reload', async () => {
    const { context, page, pageErrors } = await openApp(app);
    await openLedWall(page);
    await page.getByRole('button', { name: /Concierto masivo/ }).click();
    await expect(page.locator('[data-testid=led-breaker] [data-role=value]').textContent()).resolves.toBe('400 A');
    await page.getByTestId('led-save').click();
    await expect(page.getByTestId('led-history-open').textContent()).resolves.toBe('Historial (1)');
    // Written 500 ms after the change; wait until the config store holds it.
    await page.waitForFunction(
      ({ db, key }) =>
        new Promise<boolean>((resolve) => {
          const open = indexedDB.open(db);
          open.onerror = () => resolve(false);
          open.onsuccess = () => {
            const request = open.result.transaction('config', 'readonly').objectStore('config').get(key);
            request.onsuccess = () => {
              open.result.close();
              resolve(Array.isArray(request.result) && request.result.length === 1);
            };
            request.onerror = () => resolve(false);
          };
        }),
      { db: DB_NAME, key: CONFIG_KEYS.ledHistory },
      { polling: 100 },
    );

    await page.reload();
    await openLedWall(page);
    await page.locator('[data-testid=led-history-open]', { hasText: 'Historial (1)' }).waitFor();
    await expect(page.locator('#led-model').inputValue()).resolves.toBe('p2.9-500x1000-outdoor');
    await page.getByTestId('led-history-open').click();
    await page.getByTestId('led-history-row').click();
    await expect(page.locator('#led-model').inputValue()).resolves.toBe('p6.66-960x960-outdoor');
    await expect(page.locator('#led-width').inputValue()).resolves.toBe('15');
    await expect(page.locator('#led-phases').inputValue()).resolves.toBe('3');

    expect(pageErrors).toEqual([]);
    await context.close();
  });

  // Generates from the open screen, then downloads from the notification: the sheet's text.
  async function sheetFromNotification(page: Page, fileName: RegExp): Promise<string> {
    const card = page.getByTestId('pdf-notification');
    // The card shows the name after a document mark.
    await card.getByText(new RegExp(fileName.source.replace(/^\^/, ''))).waitFor();
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      card.getByRole('button', { name: 'Descargar' }).click(),
    ]);
    expect(download.suggestedFilename()).toMatch(fileName);
    await card.waitFor({ state: 'detached' });
    const pages = await readPdf(await readFile((await download.path())!));
    return pages.map((p) => p.text).join('\n');
  }

  it('prints the shown calculation on a sheet kept in the archive', async () => {
    const { context, page, pageErrors } = await openApp(app);
    await openCalculators(page);
    await page.getByRole('tab', { name: 'Tiempo / Distancia' }).click();
    await page.locator('#time-distance').fill('10');
    await page.getByRole('button', { name: 'Calcular Tiempo (ms)' }).click();
    await page.getByTestId('calculator-pdf').click();
    // The "/" of the tab's name does not reach the file name.
    const text = await sheetFromNotification(page, /^calculadora_Tiempo_Distancia_\d{4}-\d{2}-\d{2}\.pdf$/);
    expect(text).toContain('Tiempo / Distancia');
    expect(text).toContain('29 ms');
    expect(text).toContain('10.00 m');

    await openLedWall(page);
    await page.getByTestId('led-pdf').click();
    const sheet = await sheetFromNotification(
      page,
      /^calculadora_Calculadora_de_Pantallas_LED_\d{4}-\d{2}-\d{2}\.pdf$/,
    );
    expect(sheet).toContain('10 × 3 = 30');
    expect(sheet).toContain('P-2.9 500x1000 Outdoor');

    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
