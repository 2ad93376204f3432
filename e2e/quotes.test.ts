import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { DB_NAME, LS_KEYS } from '../web/data/storageKeys';

type StoredQuote = Record<string, unknown>;

/** The quotes the browser database holds, read again until `ready` holds for them. */
async function storedQuotes(page: Page, ready: (list: StoredQuote[]) => boolean): Promise<StoredQuote[]> {
  const read = () =>
    page.evaluate(
      (db) =>
        new Promise<StoredQuote[]>((resolve, reject) => {
          const open = indexedDB.open(db);
          open.onerror = () => reject(open.error);
          open.onsuccess = () => {
            const request = open.result.transaction('quotes', 'readonly').objectStore('quotes').getAll();
            request.onsuccess = () => {
              open.result.close();
              resolve(request.result as StoredQuote[]);
            };
            request.onerror = () => reject(request.error);
          };
        }),
      DB_NAME,
    );
  for (let tries = 0; ; tries += 1) {
    const list = await read();
    if (ready(list) || tries >= 100) return list;
    await page.waitForTimeout(100);
  }
}

describe('quotes in Chromium', () => {
  const app = appSuite();

  it('writes a quote, makes its sheet and moves it to sent and accepted', async () => {
    const { context, page, pageErrors } = await openApp(app);
    await page.setViewportSize({ width: 1024, height: 600 });
    await openView(page, 'quotes');

    await page.locator('#quote-client-name').fill('Producciones Sol');
    await page.locator('#quote-client-email').fill('sol@eventos.gt');
    const line = page.getByTestId('quote-line').first();
    await line.getByLabel('Descripción').fill('Consola Yamaha CL5');
    await line.getByLabel('Cant.').fill('2');
    await line.getByLabel('Precio Unit.').fill('150');
    await page.getByTestId('quote-add-line').click();
    const second = page.getByTestId('quote-line').nth(1);
    await second.getByLabel('Descripción').fill('Transporte');
    await second.getByLabel('Cant.').fill('1');
    await second.getByLabel('Precio Unit.').fill('99.5');
    await expect(page.getByTestId('quote-subtotal').textContent()).resolves.toBe('$399.50');
    await expect(page.getByTestId('quote-total').textContent()).resolves.toBe('$463.42');

    await page.getByTestId('quote-generate').click();
    // Once the sheet is stored the editor hands over to the board.
    await page.locator('#tour-quotes-board').waitFor();
    const card = page.getByTestId('quote-card');
    await expect(card.count()).resolves.toBe(1);
    const number = (await card.getAttribute('data-quote-number')) ?? '';
    expect(number).toMatch(/^COT-\d{6}$/);
    let [quote] = await storedQuotes(page, (list) => list.length === 1 && Boolean(list[0].pdfId));
    expect(quote).toMatchObject({
      quoteNumber: number,
      status: 'draft',
      subtotal: 399.5,
      clientName: 'Producciones Sol',
    });
    expect(String(quote.pdfFileName)).toMatch(new RegExp(`^cotizacion_${number}_\\d{4}-\\d{2}-\\d{2}\\.pdf$`));
    const archive = await page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '[]'), LS_KEYS.pdfs);
    expect(archive).toEqual([
      expect.objectContaining({ id: quote.pdfId, fileName: quote.pdfFileName, type: 'report' }),
    ]);

    // The card's sheet opens in the preview; Escape presses the preview's close button.
    await card.hover();
    await card.getByTitle('Ver PDF').click();
    const preview = page.getByTestId('pdf-preview');
    await preview.getByText(String(quote.pdfFileName)).waitFor();
    await preview.locator('[title="Vista previa PDF"]').waitFor();
    await page.keyboard.press('Escape');
    await preview.waitFor({ state: 'detached' });

    // Forward twice: sent, then received; forward again: accepted.
    const draftColumn = page.getByTestId('quote-column-draft');
    await draftColumn.getByTestId('quote-card').hover();
    await draftColumn.locator('[data-move="forward"]').click();
    const sentCard = page.getByTestId('quote-column-sent').getByTestId('quote-card');
    await sentCard.waitFor();
    [quote] = await storedQuotes(page, (list) => list[0]?.status === 'sent');
    expect(quote.sentAt).toEqual(quote.updatedAt);
    await sentCard.hover();
    await sentCard.locator('[data-move="forward"]').click();
    const receivedCard = page.getByTestId('quote-column-received').getByTestId('quote-card');
    await receivedCard.hover();
    await receivedCard.locator('[data-move="forward"]').click();
    await page.getByTestId('quote-column-accepted').getByTestId('quote-card').waitFor();
    [quote] = await storedQuotes(page, (list) => list[0]?.status === 'accepted');
    expect(quote.acceptedAt).toEqual(quote.updatedAt);
    expect(String(quote.sentAt) <= String(quote.acceptedAt)).toBe(true);

    // The board's search ignores letter case.
    await page.getByPlaceholder('Buscar por cliente o número...').fill(number.slice(0, 6).toLowerCase());
    await expect(card.count()).resolves.toBe(1);

    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
