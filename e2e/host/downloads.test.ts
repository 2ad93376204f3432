import { mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, expect, it, vi } from 'vitest';
import { inPage, launchHost, screenshot, tempHome } from '../support/host';
import { hostSession } from '../support/hostSession';
import { LS_KEYS } from '../../web/data/storageKeys';

const FIRST = '\uFEFFCódigo;Cantidad\r\nCV-0001;3\r\n';
const SECOND = 'id,qty\nCV-0002,7\n';
const NAME = 'inventario_2025-01-31.csv';
const today = () => new Date().toISOString().slice(0, 10);

// Runs inside the page: anchor downloads of object URLs under the same name, the next one
// clicked as soon as the host reported the previous one started; reports what the host said.
const downloadTwice = inPage(
  async (files: Array<[string, string]>) => {
    const host = (window as unknown as { __corvantisDownloads: { listen(fn: (r: unknown) => void): void } })
      .__corvantisDownloads;
    const reports: Array<Record<string, string>> = [];
    const waiters: Array<() => void> = [];
    host.listen((r) => {
      reports.push(r as Record<string, string>);
      waiters.splice(0).forEach((w) => w());
    });
    const until = async (probe: () => boolean) => {
      while (!probe()) await new Promise<void>((r) => waiters.push(r));
    };
    const urls: string[] = [];
    for (const [text, name] of files) {
      const url = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
      urls.push(url);
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 5000);
      await until(() => reports.some((r) => r.uri === url && r.state !== 'finished'));
    }
    const ended = () => urls.map((u) => reports.find((r) => r.uri === u && r.state !== 'started'));
    await until(() => ended().every(Boolean));
    return ended().map((r) => ({ state: r!.state, fileName: r!.fileName ?? null, failed: !!r!.reason }));
  },
  {
    arg: [
      [FIRST, NAME],
      [SECOND, NAME],
    ] as Array<[string, string]>,
  },
);

// Runs inside the real app: past the first run, Spanish, with `seed` in its storage. `clicks`
// names what to press, each entry a list of buttons pressed in one tick (or a text to wait
// for); reports the host's reports in the order the downloads started, and the messages the
// screen showed.
interface AppRun {
  keys: typeof LS_KEYS;
  view: 'settings' | 'inventory' | 'pdfs';
  clicks: Array<string[] | { wait: string }>;
  expected: number;
  seed?: Record<string, string>;
}
function appRun({ keys, view, clicks, expected, seed }: AppRun) {
  localStorage.setItem(keys.welcomeCompleted, 'true');
  localStorage.setItem(keys.onboardingCompleted, 'true');
  localStorage.setItem(keys.tourCompleted, 'true');
  localStorage.setItem(keys.language, 'es');
  for (const [key, value] of Object.entries(seed ?? {})) localStorage.setItem(key, value);
  const reports: Array<Record<string, string>> = [];
  const go = async () => {
    const host = (window as unknown as { __corvantisDownloads: { listen(fn: (r: unknown) => void): void } })
      .__corvantisDownloads;
    host.listen((r) => reports.push(r as Record<string, string>));
    const until = <T>(probe: () => T | null | undefined | false, ms = 20_000) =>
      new Promise<T>((resolve, reject) => {
        const started = performance.now();
        const tick = () => {
          const value = probe();
          if (value) return resolve(value);
          if (performance.now() - started > ms) return reject(new Error('timed out'));
          setTimeout(tick, 25);
        };
        tick();
      });
    const button = (text: string) =>
      [...document.querySelectorAll('button')].find(
        (b) => (b.textContent ?? '').trim().includes(text) || b.getAttribute('aria-label') === text,
      );
    (await until(() => document.querySelector<HTMLElement>(`#tour-${view}`))).click();
    for (const group of clicks) {
      if (!Array.isArray(group)) {
        await until(() => (document.body.textContent ?? '').includes(group.wait));
        continue;
      }
      const buttons = await until(() => {
        const found = group.map(button);
        return found.every(Boolean) ? (found as HTMLButtonElement[]) : null;
      });
      buttons.forEach((b) => b.click());
    }
    const started = () => reports.filter((r) => r.state === 'started').map((r) => r.uri);
    const endOf = (uri: string) => reports.find((r) => r.uri === uri && r.state !== 'started');
    await until(() => started().length >= expected && started().every(endOf));
    // The screen's own messages come once the outcome is known.
    await new Promise((r) => setTimeout(r, 300));
    const shown = [...document.querySelectorAll('[data-testid="settings-banner"], [role="status"], [role="alert"]')]
      .map((e) => (e.textContent ?? '').trim())
      .filter(Boolean);
    return {
      ends: started().map((u) => {
        const end = endOf(u)!;
        return end.state === 'finished' ? end.fileName : `failed: ${end.reason}`;
      }),
      shown,
    };
  };
  if (document.readyState === 'complete') void go().then(report, fail);
  else window.addEventListener('load', () => void go().then(report, fail), { once: true });
  function report(value: unknown) {
    (window as unknown as { __testHost: { report(v: unknown): void } }).__testHost.report({ ok: true, value });
  }
  function fail(e: unknown) {
    (window as unknown as { __testHost: { report(v: unknown): void } }).__testHost.report({
      ok: false,
      error: String(e),
    });
  }
}
const inApp = (run: Omit<AppRun, 'keys'>) => `(${appRun.toString()})(${JSON.stringify({ ...run, keys: LS_KEYS })});`;

describe('downloads started by the page', () => {
  const session = hostSession({ home: false });

  it('land in the Downloads folder with the exact bytes, the second under a new name the host reports', async () => {
    const home = await tempHome();
    const host = await launchHost({ display: session.display, home: home.path, scripts: [downloadTwice] });
    try {
      expect(await host.nextMessage(30_000)).toEqual({
        ok: true,
        value: [
          { state: 'finished', fileName: NAME, failed: false },
          { state: 'finished', fileName: 'inventario_2025-01-31 (1).csv', failed: false },
        ],
      });
      const folder = join(home.path, 'Downloads');
      expect((await readdir(folder)).sort()).toEqual(['inventario_2025-01-31 (1).csv', NAME]);
      expect(await readFile(join(folder, NAME), 'utf8')).toBe(FIRST);
      expect(await readFile(join(folder, 'inventario_2025-01-31 (1).csv'), 'utf8')).toBe(SECOND);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
      await home.remove();
    }
  });

  it('one click on "Exportar Datos" leaves the settings file, then the collections file', async () => {
    const home = await tempHome();
    const script = inApp({ view: 'settings', clicks: [['Exportar Datos']], expected: 2 });
    const host = await launchHost({ display: session.display, home: home.path, scripts: [script] });
    try {
      const settingsName = `Corvantis_Backup_${today()}.json`;
      const collectionsName = `corvantis_backup_${today()}.json`;
      const result = (await host.nextMessage(40_000)) as { ok: boolean; value: { ends: string[]; shown: string[] } };
      expect(result.ok).toBe(true);
      expect(result.value.ends).toEqual([settingsName, collectionsName]);
      expect(result.value.shown).toEqual(
        expect.arrayContaining([
          `✅ Backup exportado correctamente\n📄 ${settingsName}`,
          `✅ Datos exportados correctamente\n📄 ${collectionsName}`,
        ]),
      );
      await screenshot(session.display, 'downloads-export-data');
      const folder = join(home.path, 'Downloads');
      expect((await readdir(folder)).sort()).toEqual([settingsName, collectionsName].sort());
      const settings = JSON.parse(await readFile(join(folder, settingsName), 'utf8'));
      expect(settings).toMatchObject({ version: '2.0.0', appName: 'Corvantis' });
      expect(settings.data).not.toHaveProperty(LS_KEYS.language);
      expect(settings.data[LS_KEYS.welcomeCompleted]).toBe(true);
      const collections = JSON.parse(await readFile(join(folder, collectionsName), 'utf8'));
      expect(Object.keys(collections)).toEqual([
        'inventory',
        'clients',
        'orders',
        'quotes',
        'companyName',
        'exportedAt',
      ]);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
      await home.remove();
    }
  });

  it('several asked in one tick all land, in the order asked', async () => {
    const home = await tempHome();
    const script = inApp({
      view: 'inventory',
      clicks: [['Importar / Exportar'], ['CSV', 'JSON', 'CSV']],
      expected: 3,
    });
    const host = await launchHost({ display: session.display, home: home.path, scripts: [script] });
    try {
      const csv = `Corvantis_Inventario_${today()}`;
      const names = [`${csv}.csv`, `Corvantis_Backup_${today()}.json`, `${csv} (1).csv`];
      const result = (await host.nextMessage(40_000)) as { ok: boolean; value: { ends: string[] } };
      expect(result).toMatchObject({ ok: true, value: { ends: names } });
      expect((await readdir(join(home.path, 'Downloads'))).sort()).toEqual([...names].sort());
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
      await home.remove();
    }
  });

  it('a download that cannot be saved is reported to the page as failed, and on stderr', async () => {
    const home = await tempHome();
    await writeFile(join(home.path, 'Downloads'), 'a file where the folder should be');
    const script = inApp({ view: 'settings', clicks: [['Exportar Datos']], expected: 1 });
    const host = await launchHost({ display: session.display, home: home.path, scripts: [script] });
    try {
      const settingsName = `Corvantis_Backup_${today()}.json`;
      const result = (await host.nextMessage(40_000)) as { ok: boolean; value: { ends: string[]; shown: string[] } };
      expect(result.ok).toBe(true);
      // Only the settings file is asked for: the export stops at its failure.
      expect(result.value.ends).toEqual([expect.stringMatching(/^failed: cannot create .*Downloads/)]);
      expect(result.value.shown).toContain('❌ Error al exportar los datos');
      expect(result.value.shown.join('\n')).not.toContain('✅');
      await screenshot(session.display, 'downloads-export-failed');
      expect(await host.close()).toBe(0);
      expect(host.stderr()).toContain(`corvantis: download of ${settingsName} failed: cannot create`);
    } finally {
      host.kill();
      await home.remove();
    }
  });
});

// The settings' record with a download folder, as the settings page stores it.
const withDownloadPath = (downloadPath: string) => ({
  [LS_KEYS.appConfig]: JSON.stringify({ companyName: 'Corvantis', currency: 'USD', downloadPath }),
});

describe('the download folder of the settings', () => {
  const session = hostSession({ home: false });

  it('chosen with "Seleccionar", takes the exported files, and the messages name them', async () => {
    const home = await tempHome();
    const chosen = join(home.path, 'Exportes');
    await mkdir(chosen);
    const script = inApp({
      view: 'settings',
      clicks: [['Seleccionar'], { wait: 'Ruta guardada correctamente' }, ['Exportar Datos']],
      expected: 2,
    });
    const host = await launchHost({
      display: session.display,
      home: home.path,
      scripts: [script],
      desktopAnswers: [chosen],
    });
    try {
      const settingsName = `Corvantis_Backup_${today()}.json`;
      const collectionsName = `corvantis_backup_${today()}.json`;
      const result = (await host.nextMessage(40_000)) as { ok: boolean; value: { ends: string[]; shown: string[] } };
      expect(result.ok).toBe(true);
      expect(host.desktop[0]).toMatchObject({ dialog: 'open', directory: true });
      expect(result.value.ends).toEqual([settingsName, collectionsName]);
      expect(result.value.shown).toEqual(
        expect.arrayContaining([
          `✅ Backup exportado correctamente\n📄 ${settingsName}`,
          `✅ Datos exportados correctamente\n📄 ${collectionsName}`,
        ]),
      );
      await screenshot(session.display, 'downloads-chosen-folder');
      expect((await readdir(chosen)).sort()).toEqual([settingsName, collectionsName].sort());
      await expect(readdir(join(home.path, 'Downloads'))).rejects.toThrow();
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
      await home.remove();
    }
  });

  it.each([
    ['missing', (home: string) => join(home, 'Viejos')],
    // Nobody, root included, makes files there.
    ['not writable', () => '/proc'],
  ])('%s, gives way to the Downloads folder with a notice saying so', async (_case, folderIn) => {
    const home = await tempHome();
    const chosen = folderIn(home.path);
    const script = inApp({
      view: 'inventory',
      clicks: [['Importar / Exportar'], ['CSV']],
      expected: 1,
      seed: withDownloadPath(chosen),
    });
    const host = await launchHost({ display: session.display, home: home.path, scripts: [script] });
    try {
      const name = `Corvantis_Inventario_${today()}.csv`;
      const downloads = join(home.path, 'Downloads');
      const result = (await host.nextMessage(40_000)) as { ok: boolean; value: { ends: string[]; shown: string[] } };
      expect(result).toMatchObject({ ok: true, value: { ends: [name] } });
      expect(result.value.shown).toEqual(
        expect.arrayContaining([
          `CSV exportado correctamente\n📄 ${name}`,
          `⚠️ La carpeta de descargas elegida no existe o no se puede escribir: ${name} se guardó en ${downloads}`,
        ]),
      );
      await screenshot(session.display, `downloads-fallback-${_case.replace(' ', '-')}`);
      expect(await readdir(downloads)).toEqual([name]);
      expect(host.stderr()).toContain(`the chosen folder`);
      expect(host.stderr()).toContain(`${name} goes to ${downloads}`);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
      await home.remove();
    }
  });

  it('is where the save dialog of a stored document opens', async () => {
    const home = await tempHome();
    const chosen = join(home.path, 'Exportes');
    await mkdir(chosen);
    const pdf = { id: 'PDF-1', fileName: 'Entrega ORD-1.pdf', type: 'order', createdAt: new Date().toISOString() };
    const script = inApp({
      view: 'pdfs',
      clicks: [[`Descargar ${pdf.fileName}`]],
      expected: 0,
      seed: {
        ...withDownloadPath(chosen),
        [LS_KEYS.pdfs]: JSON.stringify([pdf]),
        [`pdf_${pdf.id}`]: 'data:application/pdf;base64,JVBERi0xLjQK',
      },
    });
    const host = await launchHost({
      display: session.display,
      home: home.path,
      scripts: [script],
      desktopAnswers: [null],
    });
    try {
      expect(await host.nextMessage(40_000)).toMatchObject({ ok: true });
      await vi.waitFor(() => expect(host.desktop).toHaveLength(1), { timeout: 10_000 });
      expect(host.desktop[0]).toMatchObject({ dialog: 'save', defaultPath: pdf.fileName, startFolder: chosen });
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
      await home.remove();
    }
  });
});
