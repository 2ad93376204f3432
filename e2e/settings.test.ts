import { readFile } from 'node:fs/promises';
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { LS_KEYS } from '../web/data/storageKeys';

const banner = (page: Page) => page.getByTestId('settings-banner');
const storedConfig = (page: Page) =>
  page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}'), LS_KEYS.appConfig);

async function setCompany(page: Page, name: string, currency: string) {
  await page.getByLabel('Nombre de la Empresa').fill(name);
  await page.getByRole('button', { name: 'Guardar', exact: true }).click();
  await banner(page).getByText('Nombre de empresa actualizado correctamente.').waitFor();
  await page.getByLabel('Seleccionar Moneda').selectOption(currency);
}

describe('settings in Chromium', () => {
  const app = appSuite();

  it('backs up company name and currency, resets, imports the file and shows them again', async () => {
    const { context, page, pageErrors } = await openApp(app);
    page.on('dialog', (dialog) => void dialog.accept());
    await openView(page, 'settings', '[data-testid="view-settings"]');

    await setCompany(page, 'Sonido Sur', 'EUR');
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Exportar Datos' }).click(),
    ]);
    expect(download.suggestedFilename()).toBe(`Corvantis_Backup_${new Date().toISOString().slice(0, 10)}.json`);
    const file = (await download.path())!;
    const backup = JSON.parse(await readFile(file, 'utf8'));
    expect(backup.data[LS_KEYS.appConfig]).toMatchObject({ companyName: 'Sonido Sur', currency: 'EUR' });
    expect(backup.data).not.toHaveProperty(LS_KEYS.language);

    await setCompany(page, 'Otra Empresa', 'USD');
    await page.getByRole('button', { name: 'Resetear Datos' }).click();
    await page.getByRole('button', { name: 'Sí, Limpiar Todo' }).click();
    await banner(page)
      .getByText(/Todos los datos han sido eliminados/)
      .waitFor();
    await page.waitForEvent('load');
    await openView(page, 'settings', '[data-testid="view-settings"]');
    // The reset keeps the company settings.
    await expect(storedConfig(page)).resolves.toMatchObject({ companyName: 'Otra Empresa', currency: 'USD' });

    const [chooser] = await Promise.all([
      page.waitForEvent('filechooser'),
      page.getByRole('button', { name: 'Importar Datos' }).click(),
    ]);
    await chooser.setFiles(file);
    await page.getByTestId('collections-step').waitFor();
    await page.getByRole('button', { name: 'Omitir y recargar' }).click();
    await page.waitForEvent('load');
    await openView(page, 'settings', '[data-testid="view-settings"]');
    await expect(page.getByLabel('Nombre de la Empresa').inputValue()).resolves.toBe('Sonido Sur');
    await expect(page.getByTestId('currency-preview').textContent()).resolves.toMatch(/1\.234,56\s€/);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
