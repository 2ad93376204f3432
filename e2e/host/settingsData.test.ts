import { describe, expect, it } from 'vitest';
import { LS_KEYS } from '../../web/data/storageKeys';
import { launchHost, screenshot, tempHome } from '../support/host';
import { hostSession } from '../support/hostSession';
import { pageStepScripts, plain, type PageSteps } from '../support/pageSteps';

const CLIENT = { id: 'CL-000001', name: 'Producciones Sol', email: 'sol@eventos.gt', status: 'active' };

// What a business has stored beside its collections, and what a reset must not touch before
// the user has said yes to every question.
const STORED: Record<string, string> = {
  [LS_KEYS.pdfs]: JSON.stringify([{ id: 'PDF-1', fileName: 'nota.pdf', type: 'order', createdAt: 'x' }]),
  'pdf_PDF-1': 'data:application/pdf;base64,JVBERi0=',
  [LS_KEYS.trash]: JSON.stringify({
    items: [{ id: 'trash_1_CV-1', type: 'inventory', data: { id: 'CV-1' }, originalId: 'CV-1', metadata: {} }],
  }),
  [LS_KEYS.pdfsTrash]: JSON.stringify([{ id: 'pdf_trash_1', pdfRecord: { id: 'PDF-2' }, deletedAt: 'x' }]),
  [LS_KEYS.pdfPresets]: JSON.stringify([{ name: 'Mío', config: {} }]),
  [LS_KEYS.orderSavedFilters]: JSON.stringify([{ name: 'Semana', filters: {} }]),
  [LS_KEYS.tourCompleted]: 'true',
  [LS_KEYS.welcomeCompleted]: 'true',
  [LS_KEYS.onboardingCompleted]: 'true',
  [LS_KEYS.language]: 'es',
};

interface Seed {
  keys: typeof LS_KEYS;
  stored: Record<string, string>;
  clients: object[];
}

// At document start, on the first load only: the stored keys, and one client that arrives
// through the one-time migration of the older collection keys.
function seed({ keys, stored, clients }: Seed) {
  if (sessionStorage.getItem('seeded') !== null) return;
  sessionStorage.setItem('seeded', 'yes');
  for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
  localStorage.setItem(keys.legacyClients, JSON.stringify(clients));
}

const seedScript = plain(seed, { keys: LS_KEYS, stored: STORED, clients: [CLIENT] });

// Answers the first reset with Cancel at the collections question, the second with OK.
const resetTwice = plain((keys: string[]) => {
  const d = (window as unknown as { __steps: PageSteps }).__steps;
  d.run(async (load) => {
    if (load > 1) return { reloaded: load, kept: d.snapshot(keys), stores: await d.stores() };
    const openReset = async () => {
      (await d.until(() => document.getElementById('tour-settings'), 'settings')).click();
      await d.click('Resetear Datos');
      await d.click('Sí, Limpiar Todo');
    };
    await d.until(() => window.innerWidth <= 1024 && window.innerHeight <= 600, 'minimum window');
    await d.until(async () => (await d.stores())?.clients.length === 1, 'migrated client');
    await openReset();
    // Past the 2000 ms after which a reset reloads.
    await d.wait(3000);
    d.report({ stage: 'cancelled' });
    await d.wait(800); // while the picture is taken
    const cancelled = { kept: d.snapshot(keys), messages: d.messages(), stores: await d.stores() };
    await openReset();
    await d.until(() => d.messages().some((m) => m.includes('Todos los datos han sido eliminados')), 'success');
    // Taken at once: the page reloads 2000 ms after its banner.
    const confirmed = { kept: d.snapshot(keys), messages: d.messages() };
    d.report({ stage: 'confirmed' });
    return { reloaded: 0, cancelled, confirmed };
  });
}, Object.keys(STORED));

const SETTINGS_BACKUP = JSON.stringify({
  version: '2.0.0',
  exportedAt: '2026-12-16T10:00:00.000Z',
  appName: 'Corvantis',
  data: { [LS_KEYS.pdfPresets]: [{ name: 'Mío', config: {} }] },
  stats: { inventory: 0, clients: 1, orders: 0 },
});

// Imports the settings backup, then offers it again at "Importar colecciones"; then the same
// with a file holding {}.
const importWrongCollections = plain((backup: string) => {
  const d = (window as unknown as { __steps: PageSteps }).__steps;
  d.run(async (load) => {
    if (load > 1) return { reloaded: load };
    await d.until(() => window.innerWidth <= 1024 && window.innerHeight <= 600, 'minimum window');
    await d.until(async () => (await d.stores())?.clients.length === 1, 'migrated client');
    (await d.until(() => document.getElementById('tour-settings'), 'settings')).click();
    const results: Array<{ panel: string; messages: string[] }> = [];
    for (const [text, name] of [
      [backup, 'Corvantis_Backup_2026-12-16.json'],
      ['{}', 'vacio.json'],
    ]) {
      d.chooseNext(backup, 'Corvantis_Backup_2026-12-16.json');
      await d.click('Importar Datos');
      await d.until(() => document.querySelector('[data-testid="collections-step"]'), 'collections step');
      d.chooseNext(text, name);
      await d.click('Importar colecciones');
      const panel = await d.until(() => document.querySelector('[data-testid="collections-import-failed"]'), 'refusal');
      await d.wait(300);
      d.report({ stage: `refused-${results.length}` });
      // Past the 2000 ms after which an import reloads.
      await d.wait(2500);
      results.push({ panel: (panel.textContent ?? '').trim(), messages: d.messages() });
      await d.click('Cerrar', panel);
    }
    return { reloaded: 0, results, stores: await d.stores() };
  });
}, SETTINGS_BACKUP);

type Stage = { stage?: string; ok?: boolean; error?: string; value?: Record<string, unknown> };

describe('settings data management in the host', () => {
  const session = hostSession({ home: false, windowManager: true });

  /** Launches the host on a fresh HOME and returns it with the first value the page reports. */
  async function launch(script: string, answers: string[], shots: string) {
    const home = await tempHome();
    const host = await launchHost({
      display: session.display,
      home: home.path,
      scripts: [seedScript, ...pageStepScripts(script)],
      desktopAnswers: answers,
    });
    // Everything happens in the minimum window.
    await session.display.x('xdotool', 'windowsize', await host.windowId(), '1024', '600');
    const next = async () => {
      for (;;) {
        const message = (await host.nextMessage(60_000)) as Stage;
        if (message.stage) {
          await screenshot(session.display, `${shots}-${message.stage}`);
          continue;
        }
        if (message.ok === false) throw new Error(message.error);
        return message.value as Record<string, unknown>;
      }
    };
    const end = async () => {
      host.kill();
      await home.remove();
    };
    return { host, next, end };
  }

  it('a reset cancelled at the collections question removes nothing and does not reload; OK removes both', async () => {
    const { host, next, end } = await launch(resetTwice, ['cancel', 'primary'], 'settings-reset');
    try {
      // The run that reset reports first, then the page it reloaded into.
      const first = await next();
      expect(first.reloaded).toBe(0);
      const afterReload = await next();
      const cancelled = first.cancelled as { kept: object; messages: string[]; stores: { clients: unknown[] } };
      expect(cancelled.kept).toEqual(STORED);
      expect(cancelled.messages.join('\n')).not.toContain('✅');
      expect(cancelled.stores.clients).toEqual([CLIENT]);
      const dialogs = host.desktop.filter((e) => (e as { dialog?: string }).dialog === 'message');
      expect(dialogs).toHaveLength(2);
      expect(dialogs[0]).toMatchObject({
        message: '¿Estás seguro de que quieres eliminar todos los datos?',
        title: 'Gestión de Datos',
        kind: 'warning',
      });

      const confirmed = first.confirmed as { kept: Record<string, string | null>; messages: string[] };
      expect(confirmed.messages.join('\n')).toMatch(
        /✅ Todos los datos han sido eliminados \d+ elementos eliminados\./,
      );
      expect(confirmed.kept).toEqual({
        ...Object.fromEntries(Object.keys(STORED).map((k) => [k, null])),
        // Kept by a reset: each document's data and the language.
        'pdf_PDF-1': STORED['pdf_PDF-1'],
        [LS_KEYS.language]: 'es',
      });
      expect(afterReload).toMatchObject({ stores: { inventory: [], clients: [], orders: [], quotes: [] } });
      expect(await host.close()).toBe(0);
    } finally {
      await end();
    }
  }, 120_000);

  it('"Importar colecciones" refuses the settings backup and a file holding {}, says what they are, and does not reload', async () => {
    const { host, next, end } = await launch(importWrongCollections, ['primary', 'primary'], 'settings-import');
    try {
      const done = await next();
      expect(done.reloaded).toBe(0);
      const [settingsFile, empty] = done.results as Array<{ panel: string; messages: string[] }>;
      expect(settingsFile.panel).toContain(
        '❌ Error al importar los datos: este archivo es el backup de ajustes (Corvantis_Backup_…), no el de colecciones (corvantis_backup_…).',
      );
      expect(empty.panel).toContain(
        '❌ Error al importar los datos: el archivo no es un backup de colecciones: no contiene inventario, clientes, órdenes ni cotizaciones.',
      );
      for (const { messages } of [settingsFile, empty]) {
        expect(messages.join('\n')).not.toContain('Datos importados correctamente');
      }
      expect(done.stores).toEqual({ inventory: [], clients: [CLIENT], orders: [], quotes: [] });
      expect(await host.close()).toBe(0);
    } finally {
      await end();
    }
  }, 120_000);
});
