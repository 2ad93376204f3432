import { readFile, readdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { inPage, launchHost, tempHome, type TempHome } from '../support/host';
import { hostSession } from '../support/hostSession';

const FIRST = '\uFEFFCódigo;Cantidad\r\nCV-0001;3\r\n';
const SECOND = 'id,qty\nCV-0002,7\n';
const NAME = 'inventario_2025-01-31.csv';

// Runs inside the page: two anchor downloads of object URLs under the same name, the way
// the page saves its exports.
const downloadTwice = inPage(
  async (files: Array<[string, string]>) => {
    for (const [text, name] of files) {
      const url = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 5000);
      await new Promise((r) => setTimeout(r, 1000));
    }
    return true;
  },
  {
    arg: [
      [FIRST, NAME],
      [SECOND, NAME],
    ] as Array<[string, string]>,
  },
);

async function waitForFiles(folder: string, count: number, timeoutMs = 15_000): Promise<string[]> {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const names = await readdir(folder).catch(() => [] as string[]);
    if (names.length >= count) return names.sort();
    if (Date.now() > until) throw new Error(`expected ${count} files in ${folder}, found ${names.join(', ')}`);
    await new Promise((r) => setTimeout(r, 200));
  }
}

describe('downloads started by the page', () => {
  const session = hostSession({ home: false });
  let home: TempHome;

  it('land in the Downloads folder with the exact bytes, the second under a new name', async () => {
    home = await tempHome();
    const host = await launchHost({ display: session.display, home: home.path, scripts: [downloadTwice] });
    try {
      expect(await host.nextMessage(30_000)).toEqual({ ok: true, value: true });
      const folder = join(home.path, 'Downloads');
      expect(await waitForFiles(folder, 2)).toEqual(['inventario_2025-01-31 (1).csv', NAME]);
      // Let the second transfer finish before reading it.
      await new Promise((r) => setTimeout(r, 500));
      expect(await readFile(join(folder, NAME), 'utf8')).toBe(FIRST);
      expect(await readFile(join(folder, 'inventario_2025-01-31 (1).csv'), 'utf8')).toBe(SECOND);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
      await home.remove();
    }
  });

  it('reports a download that cannot be saved on stderr', async () => {
    home = await tempHome();
    await writeFile(join(home.path, 'Downloads'), 'a file where the folder should be');
    const host = await launchHost({ display: session.display, home: home.path, scripts: [downloadTwice] });
    try {
      expect(await host.nextMessage(30_000)).toEqual({ ok: true, value: true });
      expect(await host.close()).toBe(0);
      expect(host.stderr()).toContain(`corvantis: download of ${NAME} failed: cannot create`);
    } finally {
      host.kill();
      await home.remove();
    }
  });
});
