import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { LS_KEYS } from '../web/data/storageKeys';

// Documents whose names share a long beginning and differ only near the end.
const NAMES = [
  'quote_COT-511896_2026-12-16.pdf',
  'quote_COT-511896_2026-12-17.pdf',
  'etiquetas_qr_Generador_de_Etiquetas_QR_40_equipos_2026-12-16.pdf',
  'etiquetas_qr_Generador_de_Etiquetas_QR_41_equipos_2026-12-16.pdf',
  'cotizacion_Festival_Internacional_de_Musica_y_Artes_Escenicas_del_Altiplano_COT-7_2026-12-16.pdf',
  'cotizacion_Festival_Internacional_de_Musica_y_Artes_Escenicas_del_Altiplano_COT-8_2026-12-16.pdf',
];
const PDFS = NAMES.map((fileName, i) => ({
  id: `PDF-${i}`,
  orderId: `ID-${i}`,
  eventName: 'Gala',
  fileName,
  createdAt: '2026-12-16T15:00:00.000Z',
  type: 'report',
}));

/** The characters of each name element that are actually painted inside its box (not behind an ellipsis or a clamp). */
const shownNames = (page: Page, selector: string) =>
  page.locator(selector).evaluateAll((elements) =>
    elements.map((e) => {
      const box = e.getBoundingClientRect();
      const range = document.createRange();
      let shown = '';
      const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const text = node.textContent ?? '';
        for (let i = 0; i < text.length; i++) {
          range.setStart(node, i);
          range.setEnd(node, i + 1);
          const r = range.getBoundingClientRect();
          if (r.right <= box.right + 0.5 && r.bottom <= box.bottom + 0.5) shown += text[i];
        }
      }
      return shown;
    }),
  );

describe('document archive names', () => {
  const app = appSuite();

  it.each([
    [1280, 720],
    [1024, 600],
  ])('at %i x %i cards and table keep the part that tells two documents apart', async (width, height) => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) =>
        c.addInitScript(({ key, pdfs }) => localStorage.setItem(key, JSON.stringify(pdfs)), {
          key: LS_KEYS.pdfs,
          pdfs: PDFS,
        }),
    });
    await page.setViewportSize({ width, height });
    await openView(page, 'pdfs', '[data-testid=pdf-card]');
    for (const [layout, selector] of [
      ['Vista de tarjetas', '[data-testid=pdf-card] [data-testid=pdf-name]'],
      ['Vista de tabla', '[data-testid=pdf-row] [data-testid=pdf-name]'],
    ]) {
      await page.getByRole('button', { name: layout }).click();
      await page.locator(selector).first().waitFor();
      const shown = await shownNames(page, selector);
      expect(shown).toHaveLength(NAMES.length);
      shown.forEach((text, i) => {
        // The whole name, or its beginning and its end around an ellipsis; the date always.
        const [head, tail = ''] = text.split('…');
        expect(NAMES[i].startsWith(head) && NAMES[i].endsWith(tail), `${layout}: ${text}`).toBe(true);
        expect(text.endsWith(NAMES[i].slice(-15)), `${layout}: ${text}`).toBe(true);
      });
      expect(new Set(shown).size, `${layout}: ${shown.join(' | ')}`).toBe(NAMES.length);
    }
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
