import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { LS_KEYS } from '../../web/data/storageKeys';
import { launchHost, screenshot } from '../support/host';
import { hostSession } from '../support/hostSession';
import { pageStepScripts, plain, type PageSteps } from '../support/pageSteps';

const ITEM = { id: 'CV-1001', brand: 'JBL', model: 'SRX835', category: 'Audio', quantity: 2, status: 'Disponible' };
const CLIENT = { id: 'CL-000001', name: 'Producciones Sol', email: 'sol@eventos.gt', status: 'active' };
// A document in the archive's bin: its data travels with it, and a restore needs room for it.
const BINNED = {
  id: 'pdf_trash_1',
  pdfRecord: {
    id: 'PDF-1',
    orderId: 'ORD-1',
    fileName: 'nota_ORD-1.pdf',
    pdfData: `data:application/pdf;base64,${'JVBERi0xLjQK'.repeat(20_000)}`,
    createdAt: '2026-12-16T10:00:00.000Z',
  },
  deletedAt: '2026-12-16T11:00:00.000Z',
};

interface Seed {
  keys: typeof LS_KEYS;
  inventory: object[];
  clients: object[];
  binned: object[];
}

function seed({ keys, inventory, clients, binned }: Seed) {
  if (sessionStorage.getItem('seeded') !== null) return;
  sessionStorage.setItem('seeded', 'yes');
  localStorage.setItem(keys.welcomeCompleted, 'true');
  localStorage.setItem(keys.onboardingCompleted, 'true');
  localStorage.setItem(keys.tourCompleted, 'true');
  localStorage.setItem(keys.language, 'es');
  localStorage.setItem(keys.legacyInventory, JSON.stringify(inventory));
  localStorage.setItem(keys.legacyClients, JSON.stringify(clients));
  localStorage.setItem(keys.pdfsTrash, JSON.stringify(binned));
}

// In the minimum window, with the page storage full: deletes an item and a client, restores
// the binned document, and exports the reports CSV into a Downloads that is a file. Reports
// the message each one showed.
const failEverything = plain(() => {
  const d = (window as unknown as { __steps: PageSteps }).__steps;
  d.run(async (load) => {
    if (load > 1) return { reloaded: load };
    await d.until(() => window.innerWidth <= 1024 && window.innerHeight <= 600, 'minimum window');
    await d.until(async () => (await d.stores())?.clients.length === 1, 'migrated collections');
    const go = async (view: string) => (await d.until(() => document.getElementById(`tour-${view}`), view)).click();
    const toast = (start: string) =>
      d
        .until(() => d.messages().find((m) => m.includes(start)), start)
        .then(async (text) => {
          await d.wait(400);
          return text;
        });

    // Fills the storage, in smaller and smaller pieces, until not one more character fits.
    let n = 0;
    for (let size = 4 * 1024 * 1024; size >= 1;) {
      try {
        localStorage.setItem(`filler_${n}`, 'x'.repeat(size));
        n += 1;
      } catch {
        size = Math.floor(size / 2);
      }
    }

    await go('inventory');
    const row = await d.until(() => document.querySelector('[data-testid="inventory-row"]'), 'item');
    await d.click('Borrar', row);
    await d.click('Sí, Eliminar');
    const item = await toast('❌ No se pudo mover el equipo');
    d.report({ stage: 'item-kept' });
    await d.wait(1200); // while the picture is taken
    const itemKept = document.querySelectorAll('[data-testid="inventory-row"]').length === 1;

    await go('clients');
    await d.click('Eliminar Producciones Sol');
    await d.click(
      'Sí, Eliminar',
      await d.until(() => document.querySelector('[data-testid="client-delete-confirm"]'), 'confirm'),
    );
    const client = await toast('❌ No se pudo mover el cliente');
    d.report({ stage: 'client-kept' });
    await d.wait(1200); // while the picture is taken
    const clientKept = document.querySelectorAll('[data-testid="client-card"]').length === 1;

    await go('trash');
    (await d.until(() => document.querySelector<HTMLElement>('[data-testid="row-restore"]'), 'restore')).click();
    const restore = await toast('❌ Error al restaurar el elemento');
    d.report({ stage: 'document-kept' });
    await d.wait(1200); // while the picture is taken

    await go('analytics');
    (await d.until(() => document.querySelector<HTMLElement>('[data-testid="export-csv"]'), 'export')).click();
    const csv = await toast('❌ No se pudo guardar el archivo CSV');
    d.report({ stage: 'csv-not-saved' });
    await d.wait(1200); // while the picture is taken

    const stored = await d.stores();
    return {
      reloaded: 0,
      item,
      client,
      restore,
      csv,
      itemKept,
      clientKept,
      storedItems: stored?.inventory.length,
      storedClients: stored?.clients.length,
      bin: localStorage.getItem('corvantis_pdfs_trash_v1')?.length,
    };
  });
});

type Stage = { stage?: string; ok?: boolean; error?: string; value?: Record<string, unknown> };

describe('failures the page cannot avoid, in the host', () => {
  const session = hostSession({ windowManager: true });

  it('are each shown with their reason: a full storage, a file that could not be saved', async () => {
    const today = new Date().toISOString().slice(0, 10);
    await writeFile(join(session.home.path, 'Downloads'), 'a file where the folder should be');
    const host = await launchHost({
      display: session.display,
      home: session.home.path,
      scripts: [
        plain(seed, { keys: LS_KEYS, inventory: [ITEM], clients: [CLIENT], binned: [BINNED] }),
        ...pageStepScripts(failEverything),
      ],
    });
    try {
      await session.display.x('xdotool', 'windowsize', await host.windowId(), '1024', '600');
      let done: Record<string, unknown> | undefined;
      while (!done) {
        const message = (await host.nextMessage(90_000)) as Stage;
        if (message.stage) await screenshot(session.display, `failure-reasons-${message.stage}`);
        else if (message.ok === false) throw new Error(message.error);
        else done = message.value;
      }
      expect(done).toMatchObject({
        reloaded: 0,
        item: '❌ No se pudo mover el equipo a la papelera (almacenamiento lleno); el equipo se conserva: JBL SRX835',
        client:
          '❌ No se pudo mover el cliente a la papelera (almacenamiento lleno); el cliente se conserva: Producciones Sol',
        restore: '❌ Error al restaurar el elemento: almacenamiento lleno; el elemento sigue en la papelera',
        csv: `❌ No se pudo guardar el archivo CSV del reporte: reporte_completo_${today}.csv`,
        itemKept: true,
        clientKept: true,
        storedItems: 1,
        storedClients: 1,
        bin: JSON.stringify([BINNED]).length,
      });
      expect(host.stderr()).toContain(`corvantis: download of reporte_completo_${today}.csv failed`);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  }, 180_000);
});
