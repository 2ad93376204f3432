import { readFile } from 'node:fs/promises';
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { LS_KEYS } from '../web/data/storageKeys';

const openInventory = (page: Page) => openView(page, 'inventory', '#tour-add-inventory');

const NOTES = 'Incluye case, "rack" 4U\nSegunda línea';

describe('inventory screen in Chromium', () => {
  const app = appSuite();

  it('adds an item through the form, finds it, exports it as CSV and deletes it into the bin', async () => {
    const { context, page, pageErrors } = await openApp(app);
    await openInventory(page);
    const count = page.getByTestId('inventory-count');
    await expect(count.textContent()).resolves.toBe('0 de 0 equipos');

    // Add: custom brand and model, a note with a comma, a quote and a line break.
    await page.locator('#tour-add-inventory').first().click();
    const form = page.getByRole('dialog');
    await form.getByRole('button', { name: '+ Marca personalizada' }).click();
    await form.locator('#eq-brand').fill('Allen & Heath');
    await form.locator('#eq-model').fill('SQ-6');
    await form.locator('#eq-serial').fill('AH-2024-77');
    await form.locator('#eq-quantity').fill('3');
    await form.locator('#eq-location').fill('Rack Norte');
    await form.locator('#eq-notes').fill(NOTES);
    await form.locator('#tour-eq-submit').click();
    await form.waitFor({ state: 'detached' });

    const row = page.getByTestId('inventory-row');
    await expect(row.count()).resolves.toBe(1);
    const id = ((await row.locator('td').first().locator('div').first().textContent()) ?? '').trim();
    expect(id).toMatch(/^CV-\d{4}$/);
    await expect(count.textContent()).resolves.toBe('1 de 1 equipos');

    // Find: Ctrl+F focuses the search; part of the id in lower case, a location word, and no match.
    await page.keyboard.press('Control+f');
    const search = page.locator('input[type=search]');
    await expect(search.evaluate((input) => input === document.activeElement)).resolves.toBe(true);
    await search.fill(id.slice(0, 5).toLowerCase());
    await expect(row.count()).resolves.toBe(1);
    await search.fill('norte');
    await expect(row.count()).resolves.toBe(1);
    await search.fill('nada-coincide');
    await row.waitFor({ state: 'detached' });
    await expect(count.textContent()).resolves.toBe('0 de 1 equipos • Resultados para "nada-coincide"');
    await search.fill('');
    await row.waitFor();

    // Export: the downloaded CSV holds the header and the item, quotes doubled, line break kept.
    await page.getByRole('button', { name: '📁 Importar / Exportar' }).click();
    const dialog = page.getByTestId('import-export-dialog');
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      dialog.getByRole('button', { name: /CSV/ }).click(),
    ]);
    expect(download.suggestedFilename()).toBe(`Corvantis_Inventario_${new Date().toISOString().slice(0, 10)}.csv`);
    const csv = await readFile((await download.path())!, 'utf8');
    const lines = csv.split('\n');
    expect(lines[0]).toBe(
      'ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad Total,Disponible,Reservado,Estado,Condición,Ubicación,Notas',
    );
    expect(csv).toContain(`"${id}","Allen & Heath","SQ-6","Audio",`);
    expect(csv).toContain(
      `"AH-2024-77",3,3,0,"Disponible","Excelente","Rack Norte","Incluye case, ""rack"" 4U\nSegunda línea"`,
    );
    expect(csv.endsWith('\n')).toBe(false);
    await dialog.getByText('CSV exportado correctamente').waitFor();
    await dialog.getByRole('button', { name: 'Cerrar' }).last().click();
    await dialog.waitFor({ state: 'detached' });

    // Delete: into the record bin, gone from the list and, after the rewrite, from the store.
    await row.getByRole('button', { name: 'Borrar' }).click();
    const confirm = page.getByTestId('delete-dialog');
    await confirm.getByText('Allen & Heath SQ-6').waitFor();
    await confirm.getByRole('button', { name: 'Sí, Eliminar' }).click();
    await row.waitFor({ state: 'detached' });
    await expect(count.textContent()).resolves.toBe('0 de 0 equipos');
    const bin = await page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}'), LS_KEYS.trash);
    expect(bin.items).toHaveLength(1);
    expect(bin.items[0]).toMatchObject({
      type: 'inventory',
      originalId: id,
      metadata: { brand: 'Allen & Heath', model: 'SQ-6' },
      data: { id, quantity: 3, available: 3, reserved: 0, notes: NOTES, location: 'Rack Norte' },
    });

    await page.waitForTimeout(1200); // the store is rewritten 500 ms after the last change
    await page.reload();
    await openInventory(page);
    await page.getByText('Inventario Vacío').waitFor();

    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('imports pasted rows in front and draws the whole list as it is scrolled', async () => {
    const { context, page, pageErrors } = await openApp(app);
    await openInventory(page);

    const header =
      'ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad Total,Disponible,Reservado,Estado,Condición,Ubicación,Notas';
    const rows = Array.from(
      { length: 120 },
      (_, i) =>
        `"CV-1234","Marca ${i}","Modelo ${i}","Audio","","S-${i}",${i % 4},1,0,"Disponible","Bueno","Bodega ${i}",""`,
    );
    await page.getByRole('button', { name: '📁 Importar / Exportar' }).click();
    const dialog = page.getByTestId('import-export-dialog');
    await dialog.getByRole('tab', { name: 'Importar' }).click();
    await dialog.locator('textarea').fill([header, ...rows].join('\n'));
    await dialog.getByRole('button', { name: 'Importar 120 equipos' }).click();
    await dialog.getByText('✅ 120 Importación completada').waitFor();
    await dialog.waitFor({ state: 'detached' }); // closes itself after 2 s

    const count = page.getByTestId('inventory-count');
    await expect(count.textContent()).resolves.toBe('120 de 120 equipos');
    const row = page.getByTestId('inventory-row');
    await expect(row.first().textContent()).resolves.toContain('Marca 0 Modelo 0');
    const drawnAtFirst = await row.count();
    expect(drawnAtFirst).toBeLessThan(120);
    for (let attempt = 0; attempt < 30 && (await row.count()) < 120; attempt++) {
      await row.last().scrollIntoViewIfNeeded();
      await page.waitForTimeout(50);
    }
    await expect(row.count()).resolves.toBe(120);
    await expect(row.last().textContent()).resolves.toContain('Marca 119 Modelo 119');
    const ids = await row.evaluateAll((list) => list.map((tr) => tr.querySelector('td div')?.textContent ?? ''));
    expect(new Set(ids).size).toBe(120);
    expect(ids).not.toContain('CV-1234');

    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
