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
import { cloneData, sameData } from './sameData';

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
let currentDb: IDBDatabase | null = null;
// Whether the current connection was opened after an earlier one was lost: only then is a
// failed open tried again later (a first open that fails stays failed for this page load).
let reopening = false;

/** The page's one connection; a failed open is not retried during this page load. */
export function openDatabase(): Promise<IDBDatabase> {
  connection ??= openConnection();
  return connection;
}

// After a lost connection the page's own database factory can stay bound to the dead
// database process (WebKit keeps it per document until a reload); a new blank frame of the
// same origin gets a factory bound to the new process. The frame lives as long as its
// connection.
let frame: HTMLIFrameElement | null = null;

function databaseFactory(): IDBFactory {
  if (!reopening || typeof document === 'undefined' || !document.body) return globalThis.indexedDB;
  frame?.remove();
  frame = document.createElement('iframe');
  frame.hidden = true;
  frame.setAttribute('aria-hidden', 'true');
  document.body.appendChild(frame);
  const factory = (frame.contentWindow as (Window & typeof globalThis) | null)?.indexedDB;
  return factory ?? globalThis.indexedDB;
}

function openConnection(): Promise<IDBDatabase> {
  const opened = new Promise<IDBDatabase>((resolve, reject) => {
    let request: IDBOpenDBRequest;
    try {
      request = databaseFactory().open(DB_NAME, DB_VERSION);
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
    request.onsuccess = () => {
      const db = request.result;
      // The engine closes the connection when the process that holds the database dies.
      db.addEventListener('close', () => connectionLost(db));
      if (connection === opened) currentDb = db;
      resolve(db);
    };
    request.onerror = () => reject(request.error);
  });
  if (reopening) {
    // A new connection that could not be opened is tried again at the next access.
    opened.catch(() => {
      if (connection === opened) connection = null;
    });
  }
  return opened;
}

const lostConnections = new WeakSet<IDBDatabase>();

/**
 * Whether a connection can still start transactions. A connection the engine has closed
 * (its database process died) throws InvalidStateError here, before or without its
 * close event.
 */
function isUsable(db: IDBDatabase): boolean {
  if (lostConnections.has(db)) return false;
  try {
    db.transaction(CONFIG_STORE, 'readonly');
    return true;
  } catch (error) {
    return (error as { name?: unknown } | null)?.name !== 'InvalidStateError';
  }
}

/** Forgets a dead connection: the next access opens a new one, and unsaved lists are written again. */
function connectionLost(db: IDBDatabase): void {
  if (lostConnections.has(db)) return;
  lostConnections.add(db);
  console.error('Conexión con la base de datos cerrada; se abre otra:', DB_NAME);
  if (currentDb === db) dropConnection();
  scheduleRecovery(0);
}

function dropConnection(): void {
  connection = null;
  currentDb = null;
  reopening = true;
  // What the stores hold is no longer known for sure: the next rewrites read them back.
  forgetStoredState();
}

/**
 * Runs `work` with the connection; when it fails because the connection died, once more
 * with a new connection.
 */
async function withDatabase<T>(work: (db: IDBDatabase) => Promise<T>): Promise<T> {
  const db = await openAfterMigration();
  try {
    return await work(db);
  } catch (error) {
    if (isUsable(db)) throw error;
    connectionLost(db);
    return work(await openDatabase());
  }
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
    const flag = window.localStorage.getItem(LS_KEYS.indexedDbMigrated);
    if (flag !== null) {
      // Only an absent flag means "not done": running again over a damaged one would bring
      // back records deleted since.
      if (flag !== 'true') console.warn('⚠️ Marca de migración dañada; se da por hecha:', flag);
      return false;
    }
    const db = await openDatabase();
    // Without the flag the database's own mark still tells a copy made on an earlier start
    // (a full storage refuses the flag): copying again would bring back old values over
    // every record changed or deleted since.
    if (await migrationMarked(db)) {
      rememberMigrated();
      return false;
    }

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

    await markMigrated(db);
    return true;
  } catch (error) {
    console.error('❌ Error en migración:', error);
    return false;
  }
}

const FLAG_REFUSED = '⚠️ No se pudo guardar la marca de migración en localStorage; vale la de la base de datos:';

async function migrationMarked(db: IDBDatabase): Promise<boolean> {
  const mark = await readTransaction(db, CONFIG_STORE, (store) => store.get(CONFIG_KEYS.migrationDone));
  return mark !== undefined;
}

/**
 * Marks the migration done in the database and in localStorage. Either mark is enough; only
 * when both are refused does it throw, and the next start copies again.
 */
async function markMigrated(db: IDBDatabase): Promise<void> {
  let marked = false;
  try {
    await writeTransaction(db, CONFIG_STORE, (store) => {
      store.put(true, CONFIG_KEYS.migrationDone);
    });
    marked = true;
  } catch (error) {
    console.warn('⚠️ No se pudo guardar la marca de migración en la base de datos:', error);
  }
  try {
    window.localStorage.setItem(LS_KEYS.indexedDbMigrated, 'true');
  } catch (error) {
    if (!marked) throw error;
    console.warn(FLAG_REFUSED, error);
  }
}

/** Writes the localStorage flag again, so later starts need not open the database to know. */
function rememberMigrated(): void {
  try {
    window.localStorage.setItem(LS_KEYS.indexedDbMigrated, 'true');
  } catch (error) {
    console.warn(FLAG_REFUSED, error);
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
  return withDatabase((db) => readTransaction(db, storeName, (store) => store.getAll() as IDBRequest<T[]>));
}

/**
 * All records of a collection for the screen that keeps it, in key order. What was read is
 * remembered, so the rewrites that follow need not read the store back.
 */
export async function loadStoreRecords<T = unknown>(storeName: StoreName): Promise<T[]> {
  const epoch = storedStateEpoch;
  const records = await getAllRecords<T>(storeName);
  if (!rewriteQueues.has(storeName) && epoch === storedStateEpoch) {
    const state = new Map<unknown, unknown>();
    for (const record of records) {
      if (hasUsableKey(record)) state.set((record as { id: unknown }).id, cloneData(record));
    }
    storedState.set(storeName, state);
  }
  return records;
}

/** Writes one record in its own transaction. */
export async function putRecord(storeName: StoreName, record: unknown): Promise<void> {
  forgetStoredState();
  await withDatabase((db) =>
    writeTransaction(db, storeName, (store) => {
      store.put(record);
    }),
  );
}

export async function clearStore(storeName: StoreName): Promise<void> {
  forgetStoredState();
  await withDatabase((db) =>
    writeTransaction(db, storeName, (store) => {
      store.clear();
    }),
  );
}

/** The value under `key` in the config store, or null when there is none or the read fails. */
export async function getConfigValue<T = unknown>(key: string): Promise<T | null> {
  try {
    const value = await withDatabase((db) => readTransaction(db, CONFIG_STORE, (store) => store.get(key)));
    return value === undefined ? null : (value as T);
  } catch (error) {
    console.error(`Error leyendo config "${key}":`, error);
    return null;
  }
}

/** Writes at once; a failure is logged and not reported to the caller. */
export async function setConfigValue(key: string, value: unknown): Promise<void> {
  try {
    await withDatabase((db) =>
      writeTransaction(db, CONFIG_STORE, (store) => {
        store.put(value, key);
      }),
    );
  } catch (error) {
    console.error(`Error guardando config "${key}":`, error);
  }
}

// ---------------------------------------------------------------------------
// Whole-store rewrites

// Tail of the rewrite chain of each store, so rewrites of one store run one after another.
const rewriteQueues = new Map<string, Promise<void>>();
// What each store holds on the current connection, by id (copies that share nothing with
// the screens' records), as the last load or rewrite left it. Absent: read it back.
const storedState = new Map<StoreName, Map<unknown, unknown>>();
// Bumped whenever that knowledge is dropped, so a rewrite or load that began before does
// not bring it back.
let storedStateEpoch = 0;

function forgetStoredState(): void {
  storedStateEpoch += 1;
  storedState.clear();
}
// The last list asked for per store, and the last one known to be stored: while they
// differ the list is unsaved and stays here, in memory, until a write succeeds.
const wantedLists = new Map<StoreName, readonly unknown[]>();
const savedLists = new Map<StoreName, readonly unknown[]>();

/** Window event sent when lists could not be stored and are kept in memory only. */
export const STORAGE_ERROR_EVENT = 'corvantis:storage-error';

/**
 * Makes a store hold exactly `records` (the last of several with one `id`), in one
 * read-write transaction: an interrupted rewrite leaves either the previous content or
 * the new one. Only the difference from what the store holds is written (records gone are
 * deleted, new or changed ones put); what it holds is known from the last load or rewrite,
 * or read inside the same transaction. Records without a usable `id`, or that cannot be
 * stored, are skipped and logged; the rest is written. A connection that died is replaced
 * and the rewrite tried once more.
 * Rejects when the rewrite as a whole failed (store unchanged).
 */
export function replaceStoreRecords(storeName: StoreName, records: readonly unknown[]): Promise<void> {
  wantedLists.set(storeName, records);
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

  try {
    await withDatabase((db) => writeDifference(db, storeName, wanted));
  } catch (error) {
    forgetStoredState();
    const db = currentDb;
    if (db === null || !isUsable(db)) {
      if (db) connectionLost(db);
      listsUnsaved();
    }
    throw error;
  }
  savedLists.set(storeName, records);
  if (unsavedStores().length === 0) unsavedNoticeShown = false;
}

function writeDifference(db: IDBDatabase, storeName: StoreName, wanted: ReadonlyMap<unknown, unknown>): Promise<void> {
  const epoch = storedStateEpoch;
  const known = storedState.get(storeName);
  const changes = known ? difference(known, wanted) : null;
  // Nothing to write: no transaction at all (a load followed by its own list, for one).
  if (changes && changes.deleted.length === 0 && changes.put.length === 0) return Promise.resolve();

  return new Promise<void>((resolve, reject) => {
    const tx = db.transaction(storeName, 'readwrite');
    let failure: unknown = null;
    let applied: Changes | null = null;
    let base = known;
    tx.oncomplete = () => {
      if (applied && base && epoch === storedStateEpoch) rememberStored(storeName, base, applied);
      resolve();
    };
    tx.onabort = () => reject(failure ?? tx.error ?? new DOMException('Transacción abortada', 'AbortError'));
    const store = tx.objectStore(storeName);
    const write = (planned: Changes) => {
      try {
        applied = applyChanges(storeName, store, planned);
      } catch (error) {
        failure = error;
        tx.abort();
      }
    };
    if (changes) {
      write(changes);
      return;
    }
    const read = store.getAll();
    read.onsuccess = () => {
      const stored = new Map<unknown, unknown>();
      for (const record of read.result as Array<{ id: unknown }>) stored.set(record.id, record);
      base = stored;
      write(difference(stored, wanted));
    };
  });
}

interface Changes {
  deleted: unknown[];
  put: Array<[unknown, unknown]>;
}

function difference(stored: ReadonlyMap<unknown, unknown>, wanted: ReadonlyMap<unknown, unknown>): Changes {
  const deleted: unknown[] = [];
  const put: Array<[unknown, unknown]> = [];
  for (const id of stored.keys()) {
    if (!wanted.has(id)) deleted.push(id);
  }
  for (const [id, record] of wanted) {
    if (stored.has(id) && sameData(stored.get(id), record)) continue;
    put.push([id, record]);
  }
  return { deleted, put };
}

/** Writes the changes; a record that cannot be stored is logged and left out of the result. */
function applyChanges(storeName: StoreName, store: IDBObjectStore, changes: Changes): Changes {
  const put: Array<[unknown, unknown]> = [];
  for (const id of changes.deleted) store.delete(id as IDBValidKey);
  for (const entry of changes.put) {
    try {
      store.put(entry[1]);
      put.push([entry[0], cloneData(entry[1])]);
    } catch (error) {
      if (!isRecordError(error)) throw error;
      console.error(`Error guardando ${storeName}:`, error, entry[1]);
    }
  }
  return { deleted: changes.deleted, put };
}

function rememberStored(storeName: StoreName, state: Map<unknown, unknown>, applied: Changes): void {
  for (const id of applied.deleted) state.delete(id);
  for (const [id, copy] of applied.put) state.set(id, copy);
  storedState.set(storeName, state);
}

// ---------------------------------------------------------------------------
// Lists that could not be stored: kept here and written again once a connection opens.

const RETRY_DELAYS_MS = [2000, 5000, 10_000, 30_000];
let retryTimer: ReturnType<typeof setTimeout> | null = null;
let retryCount = 0;
let unsavedNoticeShown = false;

function unsavedStores(): StoreName[] {
  return [...wantedLists.keys()].filter((name) => wantedLists.get(name) !== savedLists.get(name));
}

/** A list could not be stored for want of a connection: tell the user once and try again later. */
function listsUnsaved(): void {
  if (!unsavedNoticeShown && typeof window !== 'undefined') {
    unsavedNoticeShown = true;
    window.dispatchEvent(new CustomEvent(STORAGE_ERROR_EVENT, { detail: { stores: unsavedStores() } }));
  }
  scheduleRecovery(RETRY_DELAYS_MS[Math.min(retryCount, RETRY_DELAYS_MS.length - 1)]);
  retryCount += 1;
}

function scheduleRecovery(delayMs: number): void {
  if (retryTimer !== null) return;
  retryTimer = setTimeout(() => {
    retryTimer = null;
    void writeUnsavedLists();
  }, delayMs);
}

/** Writes again every list that is not known to be stored. */
async function writeUnsavedLists(): Promise<void> {
  const stores = unsavedStores().filter((name) => !rewriteQueues.has(name));
  await Promise.all(
    stores.map((name) =>
      replaceStoreRecords(name, wantedLists.get(name)!).catch((error: unknown) => {
        console.error(`Error guardando ${name}:`, error);
      }),
    ),
  );
  if (unsavedStores().length === 0) retryCount = 0;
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
  if (unsavedStores().length > 0) await writeUnsavedLists();
}
