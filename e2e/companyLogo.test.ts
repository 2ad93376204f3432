import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp, openView } from './support/app';
import { LS_KEYS } from '../web/data/storageKeys';

// A 1 x 1 PNG.
const PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==',
  'base64',
);

const banner = (page: Page) => page.getByTestId('settings-banner');
const storedLogo = (page: Page) =>
  page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}').companyLogo as unknown, LS_KEYS.appConfig);

async function chooseLogo(page: Page, name: string, buffer: Buffer) {
  await page.getByTestId('logo-input').setInputFiles({ name, mimeType: 'image/png', buffer });
}

describe('company logo in Chromium', () => {
  const app = appSuite();

  it('takes a real image and refuses a text file named .png, keeping the stored logo', async () => {
    const { context, page, pageErrors } = await openApp(app);
    await openView(page, 'settings', '[data-testid="view-settings"]');

    await chooseLogo(page, 'logo.png', PNG);
    await banner(page).getByText('✅ Logo actualizado correctamente.').waitFor();
    const stored = `data:image/png;base64,${PNG.toString('base64')}`;
    await expect(storedLogo(page)).resolves.toBe(stored);

    await chooseLogo(page, 'fake.png', Buffer.from('esto no es una imagen\n'));
    await banner(page).getByText('⚠️ Por favor, selecciona un archivo de imagen (PNG, JPG, SVG).').waitFor();
    await expect(storedLogo(page)).resolves.toBe(stored);
    await expect(page.getByTestId('logo-preview').getAttribute('src')).resolves.toBe(stored);
    // The preview still draws.
    await expect(
      page.getByTestId('logo-preview').evaluate((img) => (img as HTMLImageElement).naturalWidth),
    ).resolves.toBe(1);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
