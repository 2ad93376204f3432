import { describe, expect, it } from 'vitest';
import { appSuite, openApp, openView } from './support/app';
import { seedLegacyCollections } from './support/pageStore';
import { LS_KEYS } from '../web/data/storageKeys';

const INVENTORY = [
  { id: 'CV-0001', brand: 'Shure', model: 'SM58', serialNumber: 'SN-58-1', category: 'Audio', status: 'Disponible' },
  { id: 'CV-0002', brand: 'Chauvet', model: 'Rogue R2', serialNumber: 'N/A', category: 'Luces', status: 'En Renta' },
  { id: 'CV-0003', brand: 'Yamaha', model: 'QL5', serialNumber: 'YQ-5', category: 'Audio', status: 'Disponible' },
  { id: 'CV-0004', brand: 'Barco', model: 'E2', serialNumber: 'B-2', category: 'Video', status: 'Mantenimiento' },
].map((item) => ({ quantity: 1, available: 1, reserved: 0, createdAt: '2026-12-01T10:00:00.000Z', ...item }));

describe('labels in Chromium', () => {
  const app = appSuite();

  it('saves a sheet for three selected items and the archive lists it', async () => {
    const { context, page, pageErrors } = await openApp(app, {
      prepare: (c) => c.addInitScript(seedLegacyCollections, { keys: LS_KEYS, inventory: INVENTORY }),
    });
    await openView(page, 'qr-generator', '[data-testid="view-qr"]');
    const items = page.getByTestId('label-item');
    await expect.poll(() => items.count()).toBe(4);
    await items.filter({ hasText: 'Barco' }).click();
    await expect.poll(() => page.getByTestId('label-preview').count()).toBe(3);
    await expect.poll(() => page.getByTestId('label-qr').count()).toBe(3);

    await page.getByRole('button', { name: 'Guardar PDF' }).click();
    await page.getByText('✅ QR Generado').waitFor();
    await openView(page, 'pdfs');
    const card = page.getByTestId('pdf-card').first();
    await card.waitFor();
    await expect(card.textContent()).resolves.toMatch(
      /etiquetas_qr_Generador_de_Etiquetas_QR_3_equipos_\d{4}-\d\d-\d\d\.pdf/,
    );
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
