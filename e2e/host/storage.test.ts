import { existsSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { inPage, launchHost, runInHost, tempHome, webviewProfileDir } from '../support/host';
import { hostSession } from '../support/hostSession';

// Writes one record to IndexedDB and one localStorage key (mode 'write'), then reads them.
const storageProbe = (mode: 'write' | 'read') =>
  inPage(
    async (write: boolean) => {
      const db = await new Promise<IDBDatabase>((resolve, reject) => {
        const open = indexedDB.open('host-probe', 1);
        open.onupgradeneeded = () => open.result.createObjectStore('records');
        open.onsuccess = () => resolve(open.result);
        open.onerror = () => reject(open.error);
      });
      if (write) {
        const tx = db.transaction('records', 'readwrite');
        tx.objectStore('records').put({ id: 'CV-0001', name: 'Consola \u00e9' }, 'CV-0001');
        await new Promise((resolve, reject) => {
          tx.oncomplete = resolve;
          tx.onerror = () => reject(tx.error);
        });
        localStorage.setItem('host-probe', 'kept \u2713');
      }
      const get = db.transaction('records').objectStore('records').get('CV-0001');
      const record = await new Promise((resolve, reject) => {
        get.onsuccess = () => resolve(get.result);
        get.onerror = () => reject(get.error);
      });
      db.close();
      return { record: record ?? null, local: localStorage.getItem('host-probe') };
    },
    { arg: mode === 'write' },
  );

describe('browser storage across a restart', () => {
  const session = hostSession();

  it('reads back IndexedDB and localStorage written before the window was closed', async () => {
    const { display, home } = session;
    const expected = { record: { id: 'CV-0001', name: 'Consola \u00e9' }, local: 'kept \u2713' };

    const first = await runInHost({ display, home: home.path, script: storageProbe('write') });
    expect(first.result).toEqual({ ok: true, value: expected });
    expect(first.exitCode).toBe(0);
    expect(existsSync(webviewProfileDir(home.path))).toBe(true);

    const second = await runInHost({ display, home: home.path, script: storageProbe('read') });
    expect(second.result).toEqual({ ok: true, value: expected });
    expect(second.exitCode).toBe(0);
  });

  // The page's own storage writes run a moment after each change; the host lets the page
  // finish them before it destroys the view, for a limited time only.
  it.each([
    ['lets the page store its pending writes before the window goes', 300, 'stored late'],
    ['closes anyway when the page never finishes', -1, null],
  ])('%s', async (_name, delayMs, expected) => {
    const other = await tempHome();
    try {
      const host = await launchHost({
        display: session.display,
        home: other.path,
        scripts: [
          inPage(
            (ms: number) => {
              (window as unknown as { corvantisFlushPendingWrites: () => Promise<void> }).corvantisFlushPendingWrites =
                () =>
                  new Promise<void>((resolve) => {
                    if (ms < 0) return; // never settles
                    setTimeout(() => {
                      localStorage.setItem('late-write', 'stored late');
                      resolve();
                    }, ms);
                  });
              return 'ready';
            },
            { arg: delayMs },
          ),
        ],
      });
      try {
        expect(await host.nextMessage()).toEqual({ ok: true, value: 'ready' });
        const started = Date.now();
        expect(await host.close()).toBe(0);
        if (delayMs < 0) expect(Date.now() - started).toBeLessThan(10_000);
      } finally {
        host.kill();
      }
      const next = await runInHost({
        display: session.display,
        home: other.path,
        script: inPage(() => localStorage.getItem('late-write')),
      });
      expect(next.result).toEqual({ ok: true, value: expected });
    } finally {
      await other.remove();
    }
  });

  it('starts empty with another HOME', async () => {
    const other = await tempHome();
    try {
      const run = await runInHost({ display: session.display, home: other.path, script: storageProbe('read') });
      expect(run.result).toEqual({ ok: true, value: { record: null, local: null } });
    } finally {
      await other.remove();
    }
  });
});
