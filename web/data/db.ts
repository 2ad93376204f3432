// The page's browser database: one connection, the one-time copy of older localStorage
// data, and whole-store rewrites of the four collections.
// Storage failures go to the console only; callers keep working with what they hold.

import {
  ALL_STORES,
  CONFIG_STORE,
  DB_NAME,
  DB_VERSION,
  LEGACY_COLLECTIONS,
  LS_KEYS,
  CONFIG_KEYS,
  type StoreName,
} from './storageKeys';
import { sameData } from './sameData';

// ---------------------------------------------------------------------------
// Promise layer over the raw requests and transactions

function requestResult<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

/** Settles when the transaction commits; rejects when it aborts for any reason. */
function transactionDone(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error ?? new DOMException('Transacción abortada', 'AbortError'));
  });
}

/**
 * Runs `fill` inside one read-write transaction and waits for the commit.
 * If `fill` throws, the transaction is aborted so nothing of it is kept.
 */
async function writeTransaction(
  db: IDBDatabase,
  storeName: StoreName,
  fill: (store: IDBObjectStore) => void,
): Promise<void> {
  const tx = db.transaction(storeName, 'readwrite');
  const done = transactionDone(tx);
  try {
    fill(tx.objectStore(storeName));
  } catch (error) {
    done.catch(() => undefined);
    try {
      tx.abort();
    } catch {
      // already finished or aborted
    }
    throw error;
  }
  await done;
}

async function readTransaction<T>(
  db: IDBDatabase,
  storeName: StoreName,
  read: (store: IDBObjectStore) => IDBRequest<T>,
): Promise<T> {
  const tx = db.transaction(storeName, 'readonly');
  return requestResult(read(tx.objectStore(storeName)));
}

// ---------------------------------------------------------------------------
// Connection

let connection: Promise<IDBDatabase> | null = null;

/** The page's one connection; a failed open is not retried during this page load. */
export function openDatabase(): Promise<IDBDatabase> {
  connection ??= new Promise<IDBDatabase>((resolve, reject) => {
    let request: IDBOpenDBRequest;
    try {
      request = globalThis.indexedDB.open(DB_NAME, DB_VERSION);
    } catch (error) {
      reject(error);
      return;
    }
    request.onupgradeneeded = () => {
      const db = request.result;
      for (const name of ALL_STORES) {
        if (db.objectStoreNames.contains(name)) continue;
        if (name === CONFIG_STORE) db.createObjectStore(name);
        else db.createObjectStore(name, { keyPath: 'id' });
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  return connection;
}

// ---------------------------------------------------------------------------
// Keys

/**
 * A record the collection stores can hold: an object whose `id` is a non-empty
 * text or a finite number. Anything else would either fail the whole write or
 * be stored under a key no screen can find again.
 */
export function hasUsableKey(record: unknown): boolean {
  if (record === null || typeof record !== 'object' || Array.isArray(record)) return false;
  if (!Object.prototype.hasOwnProperty.call(record, 'id')) return false;
  const id = (record as { id: unknown }).id;
  return (typeof id === 'string' && id !== '') || (typeof id === 'number' && Number.isFinite(id));
}

/** Errors that concern one record only (bad key, value that cannot be stored). */
function isRecordError(error: unknown): boolean {
  const name = (error as { name?: unknown } | null)?.name;
  return name === 'DataError' || name === 'DataCloneError';
}

// ---------------------------------------------------------------------------
// One-time migration of older localStorage data

let migration: Promise<boolean> | null = null;

/**
 * Copies the older localStorage collections and lists into the database once per
 * installation. Every call during one page load shares the same promise; it never rejects.
 * true: this page load migrated; false: already done earlier, or failed.
 */
export function migrateLocalStorageToIndexedDB(): Promise<boolean> {
  migration ??= runMigration();
  return migration;
}

async function runMigration(): Promise<boolean> {
  try {
    if (window.localStorage.getItem(LS_KEYS.indexedDbMigrated) === 'true') return false;
    const db = await openDatabase();

    for (const [key, storeName] of LEGACY_COLLECTIONS) {
      try {
        const list = legacyList(key);
        if (!list) continue;
        await writeTransaction(db, storeName, (store) => {
          for (const element of list) {
            if (hasUsableKey(element)) store.put(element);
          }
        });
      } catch (error) {
        console.warn(`⚠️ Error migrando "${key}":`, error);
      }
    }

    await migrateList(db, LS_KEYS.legacySavedFilters, CONFIG_KEYS.savedFilters);
    await migrateList(db, LS_KEYS.legacyLedHistory, CONFIG_KEYS.ledHistory);

    window.localStorage.setItem(LS_KEYS.indexedDbMigrated, 'true');
    return true;
  } catch (error) {
    console.error('❌ Error en migración:', error);
    return false;
  }
}

/** The list stored under an older localStorage key; null when there is none. Throws on bad JSON. */
function legacyList(key: string): unknown[] | null {
  const raw = window.localStorage.getItem(key);
  if (raw === null || raw === '') return null;
  const parsed: unknown = JSON.parse(raw);
  return Array.isArray(parsed) ? parsed : null;
}

async function migrateList(db: IDBDatabase, legacyKey: string, configKey: string): Promise<void> {
  try {
    const list = legacyList(legacyKey);
    if (!list) return;
    await writeTransaction(db, CONFIG_STORE, (store) => {
      store.put(list, configKey);
    });
  } catch (error) {
    console.warn(`⚠️ Error migrando ${configKey}:`, error);
  }
}

/** Anything that reads or writes migrated data waits until the migration has settled. */
async function openAfterMigration(): Promise<IDBDatabase> {
  await migrateLocalStorageToIndexedDB();
  return openDatabase();
}

// ---------------------------------------------------------------------------
// Record access

/** All records of a store, in key order. */
export async function getAllRecords<T = unknown>(storeName: StoreName): Promise<T[]> {
  const db = await openAfterMigration();
  return readTransaction(db, storeName, (store) => store.getAll() as IDBRequest<T[]>);
}

/** Writes one record in its own transaction. */
export async function putRecord(storeName: StoreName, record: unknown): Promise<void> {
  const db = await openAfterMigration();
  await writeTransaction(db, storeName, (store) => {
    store.put(record);
  });
}

export async function clearStore(storeName: StoreName): Promise<void> {
  const db = await openAfterMigration();
  await writeTransaction(db, storeName, (store) => {
    store.clear();
  });
}

/** The value under `key` in the config store, or null when there is none or the read fails. */
export async function getConfigValue<T = unknown>(key: string): Promise<T | null> {
  try {
    const db = await openAfterMigration();
    const value = await readTransaction(db, CONFIG_STORE, (store) => store.get(key));
    return value === undefined ? null : (value as T);
  } catch (error) {
    console.error(`Error leyendo config "${key}":`, error);
    return null;
  }
}

/** Writes at once; a failure is logged and not reported to the caller. */
export async function setConfigValue(key: string, value: unknown): Promise<void> {
  try {
    const db = await openAfterMigration();
    await writeTransaction(db, CONFIG_STORE, (store) => {
      store.put(value, key);
    });
  } catch (error) {
    console.error(`Error guardando config "${key}":`, error);
  }
}

// ---------------------------------------------------------------------------
// Whole-store rewrites

// Tail of the rewrite chain of each store, so rewrites of one store run one after another.
const rewriteQueues = new Map<string, Promise<void>>();

/**
 * Makes a store hold exactly `records` (the last of several with one `id`), in one
 * read-write transaction: an interrupted rewrite leaves either the previous content or
 * the new one. Inside it the store is read and only the difference is written (records
 * gone are deleted, new or changed ones put), since putting every record of a large
 * collection again costs far more than reading it. Records without a usable `id`, or
 * that cannot be stored, are skipped and logged; the rest is written.
 * Rejects when the rewrite as a whole failed (store unchanged).
 */
export function replaceStoreRecords(storeName: StoreName, records: readonly unknown[]): Promise<void> {
  const previous = rewriteQueues.get(storeName) ?? Promise.resolve();
  const run = previous.then(() => rewriteNow(storeName, records));
  const tail = run.then(
    () => undefined,
    () => undefined,
  );
  rewriteQueues.set(storeName, tail);
  void tail.then(() => {
    if (rewriteQueues.get(storeName) === tail) rewriteQueues.delete(storeName);
  });
  return run;
}

async function rewriteNow(storeName: StoreName, records: readonly unknown[]): Promise<void> {
  if (!Array.isArray(records)) throw new TypeError(`La colección ${storeName} no es una lista`);
  const wanted = new Map<unknown, unknown>();
  for (const record of records) {
    if (!hasUsableKey(record)) {
      console.error(`Error guardando ${storeName}:`, new TypeError('Registro sin id válido; no se guarda'), record);
      continue;
    }
    wanted.set((record as { id: unknown }).id, record);
  }

  const db = await openAfterMigration();
  await new Promise<void>((resolve, reject) => {
    const tx = db.transaction(storeName, 'readwrite');
    let failure: unknown = null;
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(failure ?? tx.error ?? new DOMException('Transacción abortada', 'AbortError'));
    const store = tx.objectStore(storeName);
    const read = store.getAll();
    read.onsuccess = () => {
      try {
        writeDifference(storeName, store, read.result as Array<{ id: unknown }>, wanted);
      } catch (error) {
        failure = error;
        tx.abort();
      }
    };
  });
}

function writeDifference(
  storeName: StoreName,
  store: IDBObjectStore,
  stored: ReadonlyArray<{ id: unknown }>,
  wanted: ReadonlyMap<unknown, unknown>,
): void {
  const storedById = new Map<unknown, unknown>();
  for (const record of stored) storedById.set(record.id, record);
  for (const id of storedById.keys()) {
    if (!wanted.has(id)) store.delete(id as IDBValidKey);
  }
  for (const [id, record] of wanted) {
    if (storedById.has(id) && sameData(storedById.get(id), record)) continue;
    try {
      store.put(record);
    } catch (error) {
      if (!isRecordError(error)) throw error;
      console.error(`Error guardando ${storeName}:`, error, record);
    }
  }
}

// ---------------------------------------------------------------------------
// Pending rewrites: the collection hooks register their debounced writes here so
// they can be written at once when the page is hidden or about to reload.

type PendingWrite = () => Promise<void> | void;
const pendingWrites = new Set<PendingWrite>();
let flushListenersInstalled = false;

declare global {
  interface Window {
    /** For the desktop host: called before it destroys the view, awaited with a time limit. */
    corvantisFlushPendingWrites?: () => Promise<void>;
  }
}

function installFlushListeners(): void {
  if (flushListenersInstalled || typeof window === 'undefined') return;
  flushListenersInstalled = true;
  // Closing the desktop window destroys the view without any page event, so the host
  // asks for this before it does.
  window.corvantisFlushPendingWrites = flushPendingWrites;
  // pagehide and a hidden page cover reloads and closing in browsers; beforeunload also
  // runs when an embedding view is asked to close.
  for (const event of ['pagehide', 'beforeunload']) {
    window.addEventListener(event, () => {
      void flushPendingWrites();
    });
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') void flushPendingWrites();
  });
}

/** Registers a debounced write; the returned function removes it again. */
export function registerPendingWrite(write: PendingWrite): () => void {
  installFlushListeners();
  pendingWrites.add(write);
  return () => {
    pendingWrites.delete(write);
  };
}

/**
 * Starts every pending debounced write now and resolves once those and every
 * rewrite already running have finished. Await it before reloading the page.
 */
export async function flushPendingWrites(): Promise<void> {
  const started: Array<Promise<void> | void> = [];
  for (const write of [...pendingWrites]) {
    pendingWrites.delete(write);
    started.push(write());
  }
  await Promise.all([...started, ...rewriteQueues.values()]);
}
