import { existsSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { inPage, runInHost, startDisplay, tempHome, webviewProfileDir, type TempHome, type XDisplay } from '../support/host';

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
  let display: XDisplay;
  let home: TempHome;
  beforeAll(async () => {
    display = await startDisplay();
    home = await tempHome();
  });
  afterAll(async () => {
    await home?.remove();
    await display?.stop();
  });

  it('reads back IndexedDB and localStorage written before the window was closed', async () => {
    const expected = { record: { id: 'CV-0001', name: 'Consola \u00e9' }, local: 'kept \u2713' };

    const first = await runInHost({ display, home: home.path, script: storageProbe('write') });
    expect(first.result).toEqual({ ok: true, value: expected });
    expect(first.exitCode).toBe(0);
    expect(existsSync(webviewProfileDir(home.path))).toBe(true);

    const second = await runInHost({ display, home: home.path, script: storageProbe('read') });
    expect(second.result).toEqual({ ok: true, value: expected });
    expect(second.exitCode).toBe(0);
  });

  it('starts empty with another HOME', async () => {
    const other = await tempHome();
    try {
      const run = await runInHost({ display, home: other.path, script: storageProbe('read') });
      expect(run.result).toEqual({ ok: true, value: { record: null, local: null } });
    } finally {
      await other.remove();
    }
  });
});
