import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { INVENTORY_CSV_HEADER, MAX_IMPORT_BYTES } from '../web/inventory/inventoryCsv';

async function openImportTab(page: Page) {
  await openView(page, 'inventory', '#tour-add-inventory');
  await page.getByRole('button', { name: 'Importar / Exportar' }).click();
  const dialog = page.getByTestId('import-export-dialog');
  await dialog.getByRole('tab', { name: 'Importar' }).click();
  return dialog;
}

/** Inside the visible window, whole. */
async function inViewport(page: Page, selector: ReturnType<Page['locator']>) {
  const box = await selector.boundingBox();
  const size = page.viewportSize()!;
  return !!box && box.y >= 0 && box.x >= 0 && box.y + box.height <= size.height && box.x + box.width <= size.width;
}

describe('inventory import in Chromium at the minimum window size', () => {
  const app = appSuite();

  it('shows its progress while a large file is read, then says how many rows fit', async () => {
    const { context, page, pageErrors } = await openApp(app);
    await page.setViewportSize({ width: 1024, height: 600 });
    const dialog = await openImportTab(page);
    await expect(inViewport(page, dialog.getByRole('button', { name: 'Cerrar' }).last())).resolves.toBe(true);
    await expect(dialog.getByTestId('chosen-file-name').textContent()).resolves.toBe('Ningún archivo seleccionado');

    // Every value the progress bar takes, seen as the page draws it.
    await page.evaluate(() => {
      const seen: number[] = [];
      (window as unknown as { progressSeen: number[] }).progressSeen = seen;
      new MutationObserver(() => {
        const bar = document.querySelector('[role="progressbar"]');
        if (bar) seen.push(Number(bar.getAttribute('aria-valuenow')));
      }).observe(document.body, { subtree: true, childList: true, attributes: true });
    });
    const rows = 60_000;
    const lines = [INVENTORY_CSV_HEADER];
    for (let i = 0; i < rows; i++) {
      lines.push(
        `"CV-${i}","Marca ${i}","Modelo ${i}","Audio","Altavoces","S-${i}",2,2,0,"Disponible","Bueno","Bodega","Nota ${i}"`,
      );
    }
    await dialog.locator('input[type="file"]').setInputFiles({
      name: 'inventario-grande.csv',
      mimeType: 'text/csv',
      buffer: Buffer.from(lines.join('\n')),
    });
    const status = dialog.getByRole('status');
    await status.filter({ hasText: `✅ ${rows} equipos detectados` }).waitFor({ timeout: 30_000 });
    const seen = await page.evaluate(() => (window as unknown as { progressSeen: number[] }).progressSeen);
    expect(seen.some((value) => value > 0 && value < 100)).toBe(true);
    await expect(dialog.getByTestId('chosen-file-name').textContent()).resolves.toBe('inventario-grande.csv');

    await dialog.getByRole('button', { name: `Importar ${rows} equipos` }).click();
    await status
      .filter({ hasText: `Solo quedan 9000 códigos de equipo libres y el archivo tiene ${rows} filas` })
      .waitFor();
    await expect(inViewport(page, status)).resolves.toBe(true);
    await expect(inViewport(page, dialog.getByRole('button', { name: 'Cerrar' }).last())).resolves.toBe(true);
    await expect(page.getByTestId('inventory-count').textContent()).resolves.toBe('0 de 0 equipos');
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('refuses a file over the size limit at once, with its size and the limit', async () => {
    const { context, page, pageErrors } = await openApp(app);
    await page.setViewportSize({ width: 1024, height: 600 });
    const dialog = await openImportTab(page);
    await dialog.locator('input[type="file"]').setInputFiles({
      name: 'enorme.csv',
      mimeType: 'text/csv',
      buffer: Buffer.alloc(MAX_IMPORT_BYTES + 1024 * 1024, 'a'),
    });
    await dialog
      .getByRole('status')
      .filter({ hasText: 'El archivo pesa 9.0 MB; el límite es 8.0 MB. No se importó nada.' })
      .waitFor();
    await expect(dialog.getByTestId('import-progress').count()).resolves.toBe(0);
    await expect(dialog.getByRole('textbox').inputValue()).resolves.toBe('');
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
