import { IDBFactory, forceCloseDatabase } from 'fake-indexeddb';
import type { MockInstance } from 'vitest';
import { ALL_STORES, CONFIG_KEYS, LS_KEYS, type StoreName } from './storageKeys';

type Db = typeof import('./db');

/** What the engine does when the process holding the database dies (the library's type is off). */
const forceClose = (conn: IDBDatabase) =>
  forceCloseDatabase(conn as unknown as Parameters<typeof forceCloseDatabase>[0]);

/** A new page load: fresh module state over the same browser storage. */
async function reloadPage(): Promise<Db> {
  vi.resetModules();
  return import('./db');
}

/** A new installation: empty browser storage, then a page load. */
async function freshInstall(): Promise<Db> {
  globalThis.indexedDB = new IDBFactory();
  window.localStorage.clear();
  return reloadPage();
}

async function ids(db: Db, store: StoreName): Promise<unknown[]> {
  return (await db.getAllRecords<{ id: unknown }>(store)).map((r) => r.id);
}

let warn: MockInstance<typeof console.warn>;
let error: MockInstance<typeof console.error>;
beforeEach(() => {
  warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe('first start and migration', () => {
  it('creates the five stores on a new installation, sets the flag and does not migrate again', async () => {
    const db = await freshInstall();
    await expect(db.migrateLocalStorageToIndexedDB()).resolves.toBe(true);

    const conn = await db.openDatabase();
    expect([...conn.objectStoreNames].sort()).toEqual([...ALL_STORES].sort());
    const tx = conn.transaction([...ALL_STORES], 'readonly');
    for (const name of ALL_STORES) {
      expect(tx.objectStore(name).keyPath).toBe(name === 'config' ? null : 'id');
    }
    expect(window.localStorage.getItem(LS_KEYS.indexedDbMigrated)).toBe('true');
    for (const name of ['inventory', 'clients', 'orders', 'quotes'] as const) {
      await expect(db.getAllRecords(name)).resolves.toEqual([]);
    }

    // Older data that turns up later is not copied: the migration ran once.
    window.localStorage.setItem(LS_KEYS.legacyInventory, JSON.stringify([{ id: 'CV-0001' }]));
    const next = await reloadPage();
    await expect(next.migrateLocalStorageToIndexedDB()).resolves.toBe(false);
    await expect(ids(next, 'inventory')).resolves.toEqual([]);
    expect(warn).not.toHaveBeenCalled();
    expect(error).not.toHaveBeenCalled();
  });

  const migrationCases: Array<{
    name: string;
    legacy: Record<string, string>;
    stores: Partial<Record<'inventory' | 'clients' | 'orders' | 'quotes', unknown[]>>;
    config?: Record<string, unknown>;
    warning?: string;
  }> = [
    {
      name: 'elements without a usable id are dropped',
      legacy: {
        [LS_KEYS.legacyInventory]: JSON.stringify([
          { id: 'CV-0002', brand: 'Shure' },
          { brand: 'no id' },
          { id: '', brand: 'empty id' },
          null,
          { id: { nested: true } },
          { id: 'CV-0001' },
        ]),
        [LS_KEYS.legacyQuotes]: JSON.stringify([{ id: 7 }]),
      },
      stores: { inventory: ['CV-0001', 'CV-0002'], quotes: [7], clients: [] },
    },
    {
      name: 'a key that is not JSON is skipped with its warning, the others are still copied',
      legacy: {
        [LS_KEYS.legacyInventory]: JSON.stringify([{ id: 'CV-0001' }]),
        [LS_KEYS.legacyClients]: '{not json',
        [LS_KEYS.legacyOrders]: JSON.stringify([{ id: 'ORD-000001' }]),
      },
      stores: { inventory: ['CV-0001'], clients: [], orders: ['ORD-000001'] },
      warning: `⚠️ Error migrando "${LS_KEYS.legacyClients}":`,
    },
    {
      name: 'saved filters and the LED history go into config',
      legacy: {
        [LS_KEYS.legacySavedFilters]: JSON.stringify([{ id: 'f1', name: 'Audio' }]),
        [LS_KEYS.legacyLedHistory]: JSON.stringify([{ id: 'led-1' }]),
      },
      stores: { inventory: [] },
      config: {
        [CONFIG_KEYS.savedFilters]: [{ id: 'f1', name: 'Audio' }],
        [CONFIG_KEYS.ledHistory]: [{ id: 'led-1' }],
      },
    },
    {
      name: 'an unreadable LED history is skipped with its warning',
      legacy: {
        [LS_KEYS.legacyLedHistory]: '[oops',
        [LS_KEYS.legacySavedFilters]: JSON.stringify([{ id: 'f1' }]),
      },
      stores: {},
      config: { [CONFIG_KEYS.savedFilters]: [{ id: 'f1' }], [CONFIG_KEYS.ledHistory]: null },
      warning: '⚠️ Error migrando led_history:',
    },
    {
      name: 'values that are not lists copy nothing',
      legacy: {
        [LS_KEYS.legacyInventory]: JSON.stringify({ id: 'CV-0001' }),
        [LS_KEYS.legacySavedFilters]: '"text"',
        [LS_KEYS.legacyClients]: '',
      },
      stores: { inventory: [], clients: [] },
      config: { [CONFIG_KEYS.savedFilters]: null },
    },
  ];

  it.each(migrationCases)('$name', async ({ legacy, stores, config, warning }) => {
    await freshInstall();
    for (const [key, value] of Object.entries(legacy)) window.localStorage.setItem(key, value);
    const db = await reloadPage();

    await expect(db.migrateLocalStorageToIndexedDB()).resolves.toBe(true);

    for (const [store, expected] of Object.entries(stores)) {
      await expect(ids(db, store as StoreName)).resolves.toEqual(expected);
    }
    for (const [key, expected] of Object.entries(config ?? {})) {
      await expect(db.getConfigValue(key)).resolves.toEqual(expected);
    }
    if (warning) expect(warn).toHaveBeenCalledWith(warning, expect.anything());
    else expect(warn).not.toHaveBeenCalled();
    expect(window.localStorage.getItem(LS_KEYS.indexedDbMigrated)).toBe('true');
    for (const [key, value] of Object.entries(legacy)) {
      expect(window.localStorage.getItem(key)).toBe(value);
    }
  });

  it('a database that cannot be opened leaves the flag unset, and the next start migrates', async () => {
    await freshInstall();
    window.localStorage.setItem(LS_KEYS.legacyClients, JSON.stringify([{ id: 'CL-000001' }]));
    const broken = await reloadPage();
    const open = vi.spyOn(globalThis.indexedDB, 'open').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });

    await expect(broken.migrateLocalStorageToIndexedDB()).resolves.toBe(false);
    expect(error).toHaveBeenCalledWith('❌ Error en migración:', expect.any(DOMException));
    expect(window.localStorage.getItem(LS_KEYS.indexedDbMigrated)).toBeNull();
    await expect(broken.getConfigValue(CONFIG_KEYS.savedFilters)).resolves.toBeNull();

    open.mockRestore();
    const next = await reloadPage();
    await expect(next.migrateLocalStorageToIndexedDB()).resolves.toBe(true);
    await expect(ids(next, 'clients')).resolves.toEqual(['CL-000001']);
  });

  it('a flag the full storage refuses: later starts copy nothing again, so edits and deletes stay', async () => {
    await freshInstall();
    window.localStorage.setItem(
      LS_KEYS.legacyInventory,
      JSON.stringify([
        { id: 'CV-0001', brand: 'Shure' },
        { id: 'CV-0002', brand: 'Yamaha' },
      ]),
    );
    const setItem = Storage.prototype.setItem;
    const refuseFlag = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (
      this: Storage,
      key: string,
      value: string,
    ) {
      if (key === LS_KEYS.indexedDbMigrated) throw new DOMException('full', 'QuotaExceededError');
      setItem.call(this, key, value);
    });

    const first = await reloadPage();
    await expect(first.migrateLocalStorageToIndexedDB()).resolves.toBe(true);
    await first.replaceStoreRecords('inventory', [{ id: 'CV-0001', brand: 'Shure editado' }]);

    for (let start = 0; start < 2; start++) {
      const next = await reloadPage();
      await expect(next.migrateLocalStorageToIndexedDB()).resolves.toBe(false);
      await expect(next.getAllRecords('inventory')).resolves.toEqual([{ id: 'CV-0001', brand: 'Shure editado' }]);
    }
    expect(window.localStorage.getItem(LS_KEYS.indexedDbMigrated)).toBeNull();
    expect(error).not.toHaveBeenCalled();

    // Once the storage has room again the flag is written back.
    refuseFlag.mockRestore();
    await (await reloadPage()).migrateLocalStorageToIndexedDB();
    expect(window.localStorage.getItem(LS_KEYS.indexedDbMigrated)).toBe('true');
  });

  it('when neither mark can be written, the migration counts as failed and the next start copies again', async () => {
    await freshInstall();
    window.localStorage.setItem(LS_KEYS.legacyClients, JSON.stringify([{ id: 'CL-000001' }]));
    const refuseFlag = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    const db = await reloadPage();
    const conn = await db.openDatabase();
    const transaction = conn.transaction.bind(conn);
    const refuseMark = vi.spyOn(conn, 'transaction').mockImplementation((stores, mode) => {
      if (stores === 'config' && mode === 'readwrite') throw new DOMException('refused', 'UnknownError');
      return transaction(stores, mode);
    });

    await expect(db.migrateLocalStorageToIndexedDB()).resolves.toBe(false);
    expect(error).toHaveBeenCalledWith('❌ Error en migración:', expect.any(DOMException));
    refuseFlag.mockRestore();
    refuseMark.mockRestore();
    await expect((await reloadPage()).migrateLocalStorageToIndexedDB()).resolves.toBe(true);
    await expect(ids(await reloadPage(), 'clients')).resolves.toEqual(['CL-000001']);
  });

  it.each(['yes', 'TRUE', '', '{"done":true}'])(
    'a damaged migration flag (%j) counts as done: deleted records do not come back',
    async (flag) => {
      await freshInstall();
      window.localStorage.setItem(LS_KEYS.legacyClients, JSON.stringify([{ id: 'CL-000001' }]));
      window.localStorage.setItem(LS_KEYS.indexedDbMigrated, flag);
      const db = await reloadPage();

      await expect(db.migrateLocalStorageToIndexedDB()).resolves.toBe(false);
      await expect(ids(db, 'clients')).resolves.toEqual([]);
      expect(warn).toHaveBeenCalledWith('⚠️ Marca de migración dañada; se da por hecha:', flag);
      expect(window.localStorage.getItem(LS_KEYS.indexedDbMigrated)).toBe(flag);
    },
  );

  it('reads wait for the migration without being told to run it', async () => {
    await freshInstall();
    window.localStorage.setItem(LS_KEYS.legacyOrders, JSON.stringify([{ id: 'ORD-000002' }]));
    window.localStorage.setItem(LS_KEYS.legacySavedFilters, JSON.stringify([{ id: 'f9' }]));
    const db = await reloadPage();

    const [orders, filters] = await Promise.all([ids(db, 'orders'), db.getConfigValue(CONFIG_KEYS.savedFilters)]);
    expect(orders).toEqual(['ORD-000002']);
    expect(filters).toEqual([{ id: 'f9' }]);
  });
});

describe('config values', () => {
  it('yields null for a key never written and the last value written otherwise', async () => {
    const db = await freshInstall();
    await expect(db.getConfigValue('never_written')).resolves.toBeNull();
    await db.setConfigValue(CONFIG_KEYS.savedFilters, [{ id: 'a' }]);
    await db.setConfigValue(CONFIG_KEYS.savedFilters, [{ id: 'b' }]);
    await expect(db.getConfigValue(CONFIG_KEYS.savedFilters)).resolves.toEqual([{ id: 'b' }]);
  });

  it('logs a failed write and a failed read without rejecting', async () => {
    const db = await freshInstall();
    await expect(db.setConfigValue('bad', () => 'not storable')).resolves.toBeUndefined();
    expect(error).toHaveBeenCalledWith('Error guardando config "bad":', expect.anything());

    vi.spyOn(IDBObjectStore.prototype, 'get').mockImplementation(() => {
      throw new DOMException('gone', 'InvalidStateError');
    });
    await expect(db.getConfigValue('bad')).resolves.toBeNull();
    expect(error).toHaveBeenCalledWith('Error leyendo config "bad":', expect.any(DOMException));
  });
});

describe('whole-store rewrite', () => {
  const previous = [{ id: 'CV-0001' }, { id: 'CV-0002' }, { id: 'CV-0003' }];
  const next = [{ id: 'CV-0009' }, { id: 'CV-0008' }, { id: 'CV-0007' }];

  const failures: Array<[string, () => void, unknown]> = [
    [
      'a put that throws midway',
      () => {
        const put = IDBObjectStore.prototype.put;
        let calls = 0;
        vi.spyOn(IDBObjectStore.prototype, 'put').mockImplementation(function (this: IDBObjectStore, ...args) {
          if (++calls === 2) throw new DOMException('disk full', 'QuotaExceededError');
          return put.apply(this, args);
        });
      },
      next,
    ],
    [
      'a transaction aborted after a put',
      () => {
        const put = IDBObjectStore.prototype.put;
        let calls = 0;
        vi.spyOn(IDBObjectStore.prototype, 'put').mockImplementation(function (this: IDBObjectStore, ...args) {
          const request = put.apply(this, args);
          if (++calls === 2) this.transaction.abort();
          return request;
        });
      },
      next,
    ],
    ['a value that is not a list', () => undefined, { id: 'CV-0009' }],
  ];

  it.each(failures)('%s leaves the previous list intact', async (_name, breakPut, list) => {
    const db = await freshInstall();
    await db.replaceStoreRecords('inventory', previous);
    breakPut();

    await expect(db.replaceStoreRecords('inventory', list as unknown[])).rejects.toBeTruthy();
    vi.restoreAllMocks();
    await expect(ids(db, 'inventory')).resolves.toEqual(['CV-0001', 'CV-0002', 'CV-0003']);
  });

  it.each([
    ['missing', { brand: 'x' }],
    ['empty', { id: '' }],
    ['null', { id: null }],
    ['not finite', { id: Number.NaN }],
    ['a boolean', { id: true }],
    ['a list', { id: ['CV-0005'] }],
    ['a record that cannot be stored', { id: 'CV-0005', onClick: () => undefined }],
    ['not an object', 'CV-0005'],
  ])('skips a record whose id is %s and writes the rest', async (_name, bad) => {
    const db = await freshInstall();
    await db.replaceStoreRecords('inventory', previous);

    await db.replaceStoreRecords('inventory', [{ id: 'CV-0004' }, bad, { id: 3 }]);

    await expect(ids(db, 'inventory')).resolves.toEqual([3, 'CV-0004']);
    expect(error).toHaveBeenCalledTimes(1);
    expect(error).toHaveBeenCalledWith('Error guardando inventory:', expect.anything(), bad);
  });

  type Item = { id: string; qty?: number; note?: string };
  it.each<[string, (list: Item[]) => Item[], Item[]]>([
    [
      'a record changed in place since the last rewrite',
      (list) => {
        list[1].qty = 5;
        return list;
      },
      [
        { id: 'CV-0001', qty: 1 },
        { id: 'CV-0002', qty: 5 },
        { id: 'CV-0003', qty: 1 },
      ],
    ],
    [
      'a record removed',
      (list) => [list[0], list[2]],
      [
        { id: 'CV-0001', qty: 1 },
        { id: 'CV-0003', qty: 1 },
      ],
    ],
    [
      'a member set to undefined',
      (list) => [{ ...list[0], note: undefined }],
      [{ id: 'CV-0001', qty: 1, note: undefined }],
    ],
    [
      'two records with one id',
      (list) => [...list, { id: 'CV-0001', qty: 9 }],
      [
        { id: 'CV-0001', qty: 9 },
        { id: 'CV-0002', qty: 1 },
        { id: 'CV-0003', qty: 1 },
      ],
    ],
  ])('stores exactly the new list after %s', async (_name, change, expected) => {
    const db = await freshInstall();
    const list: Item[] = [1, 2, 3].map((n) => ({ id: `CV-000${n}`, qty: 1 }));
    await db.replaceStoreRecords('inventory', list);

    await db.replaceStoreRecords('inventory', change(list));

    expect(await db.getAllRecords('inventory')).toStrictEqual(expected);
  });

  it('runs rewrites of one store one after another, so the last list wins', async () => {
    const db = await freshInstall();
    const big = Array.from({ length: 300 }, (_, i) => ({ id: `CV-${String(i).padStart(4, '0')}` }));
    await Promise.all([
      db.replaceStoreRecords('inventory', big),
      db.replaceStoreRecords('inventory', next),
      db.replaceStoreRecords('clients', [{ id: 'CL-1' }]),
    ]);
    await expect(ids(db, 'inventory')).resolves.toEqual(['CV-0007', 'CV-0008', 'CV-0009']);
    await expect(ids(db, 'clients')).resolves.toEqual(['CL-1']);
  });
});

describe('a connection the engine closes (its database process died)', () => {
  const first = [{ id: 'CV-0001' }, { id: 'CV-0002' }];
  const second = [{ id: 'CV-0003' }, { id: 'CV-0002', qty: 4 }];

  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('while idle: the next rewrite and read open a new connection', async () => {
    const db = await freshInstall();
    await db.replaceStoreRecords('inventory', first);
    const old = await db.openDatabase();
    forceClose(old);

    await db.replaceStoreRecords('inventory', second);

    await expect(db.openDatabase()).resolves.not.toBe(old);
    expect(await db.getAllRecords('inventory')).toEqual([{ id: 'CV-0002', qty: 4 }, { id: 'CV-0003' }]);
    await expect(db.getConfigValue('never_written')).resolves.toBeNull();
  });

  it('during a rewrite: the rewrite is written again on a new connection', async () => {
    const db = await freshInstall();
    await db.replaceStoreRecords('inventory', first);
    const put = IDBObjectStore.prototype.put;
    let killed = false;
    vi.spyOn(IDBObjectStore.prototype, 'put').mockImplementation(function (this: IDBObjectStore, ...args) {
      const request = put.apply(this, args);
      if (!killed) {
        killed = true;
        this.transaction.abort();
        forceClose(this.transaction.db);
      }
      return request;
    });

    await db.replaceStoreRecords('inventory', second);

    expect(killed).toBe(true);
    expect(await db.getAllRecords('inventory')).toEqual([{ id: 'CV-0002', qty: 4 }, { id: 'CV-0003' }]);
  });

  it('when no new connection opens: the user is told once and the list is kept until it can be written', async () => {
    const db = await freshInstall();
    await db.replaceStoreRecords('inventory', first);
    const told = vi.fn();
    window.addEventListener(db.STORAGE_ERROR_EVENT, told);
    try {
      forceClose(await db.openDatabase());
      const open = vi.spyOn(globalThis.indexedDB, 'open').mockImplementation(() => {
        throw new DOMException('network process gone', 'UnknownError');
      });

      await expect(db.replaceStoreRecords('inventory', second)).rejects.toBeTruthy();
      const third = [...second, { id: 'CV-0004' }];
      await expect(db.replaceStoreRecords('inventory', third)).rejects.toBeTruthy();
      // The retry timer finds the database still unreachable.
      await vi.advanceTimersByTimeAsync(10_000);
      expect(told).toHaveBeenCalledTimes(1);
      expect(open.mock.calls.length).toBeGreaterThan(2);

      open.mockRestore();
      await db.flushPendingWrites();
      expect(await db.getAllRecords('inventory')).toEqual([
        { id: 'CV-0002', qty: 4 },
        { id: 'CV-0003' },
        { id: 'CV-0004' },
      ]);
      expect(told).toHaveBeenCalledTimes(1);
    } finally {
      window.removeEventListener(db.STORAGE_ERROR_EVENT, told);
    }
  });
});

describe('rewrites after a load', () => {
  it('write nothing when the list is the one loaded, and only the changed record after an edit', async () => {
    const db = await freshInstall();
    const list = Array.from({ length: 50 }, (_, i) => ({ id: `CV-${1000 + i}`, qty: 1, tags: ['a'] }));
    await db.replaceStoreRecords('inventory', list);
    const next = await reloadPage();
    const loaded = await next.loadStoreRecords<(typeof list)[number]>('inventory');
    const transaction = vi.spyOn(IDBDatabase.prototype, 'transaction');
    const getAll = vi.spyOn(IDBObjectStore.prototype, 'getAll');
    const put = vi.spyOn(IDBObjectStore.prototype, 'put');

    await next.replaceStoreRecords('inventory', [...loaded]);
    expect(transaction.mock.calls.filter(([, mode]) => mode === 'readwrite')).toHaveLength(0);

    // A change made in place to a nested list is seen too.
    loaded[7].tags.push('b');
    await next.replaceStoreRecords('inventory', loaded.slice(1));
    expect(getAll).not.toHaveBeenCalled();
    expect(put).toHaveBeenCalledTimes(1);
    vi.restoreAllMocks();
    const stored = await next.getAllRecords<(typeof list)[number]>('inventory');
    expect(stored).toHaveLength(49);
    expect(stored.find((r) => r.id === 'CV-1007')?.tags).toEqual(['a', 'b']);
  });
});
