// A list kept under one key of the config store: read once the one-time migration has
// settled, written 500 ms after the last change, cut to a maximum.

import { useCallback, useEffect, useRef, useState, type SetStateAction } from 'react';
import { migrateLocalStorageToIndexedDB, openDatabase, registerPendingWrite } from '../data/db';
import { CONFIG_STORE } from '../data/storageKeys';
import { HISTORY_LIMIT, mergeHistory } from './ledPlanning';

export const HISTORY_SAVE_DELAY_MS = 500;

async function readConfig(key: string): Promise<unknown> {
  await migrateLocalStorageToIndexedDB();
  const db = await openDatabase();
  return new Promise((resolve, reject) => {
    const request = db.transaction(CONFIG_STORE, 'readonly').objectStore(CONFIG_STORE).get(key);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function writeConfig(key: string, value: unknown): Promise<void> {
  const db = await openDatabase();
  await new Promise<void>((resolve, reject) => {
    const tx = db.transaction(CONFIG_STORE, 'readwrite');
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error ?? new DOMException('Transacción abortada', 'AbortError'));
    tx.objectStore(CONFIG_STORE).put(value, key);
  });
}

function apply<T>(list: T[], action: SetStateAction<T[]>): T[] {
  return typeof action === 'function' ? (action as (previous: T[]) => T[])(list) : action;
}

export function usePersistentHistory<T>(key: string, max: number = HISTORY_LIMIT) {
  const [history, setState] = useState<T[]>([]);
  const [isLoading, setIsLoading] = useState(true);
  const latest = useRef<T[]>([]);
  const loading = useRef(true);
  const timer = useRef<number | undefined>(undefined);
  const unregister = useRef<(() => void) | null>(null);

  const write = useCallback((): Promise<void> => {
    window.clearTimeout(timer.current);
    timer.current = undefined;
    unregister.current?.();
    unregister.current = null;
    return writeConfig(key, latest.current.slice(0, max)).catch((error: unknown) => {
      console.error(`Error guardando historial "${key}":`, error);
    });
  }, [key, max]);

  const schedule = useCallback(() => {
    window.clearTimeout(timer.current);
    timer.current = window.setTimeout(() => void write(), HISTORY_SAVE_DELAY_MS);
    // Also written at once when the page is hidden or the window closes.
    unregister.current ??= registerPendingWrite(write);
  }, [write]);

  const setHistory = useCallback(
    (action: SetStateAction<T[]>) => {
      latest.current = apply(latest.current, action);
      setState(latest.current);
      // Changes made while the stored list is read are merged into it when the read ends.
      if (!loading.current) schedule();
    },
    [schedule],
  );

  useEffect(() => {
    let active = true;
    loading.current = true;
    void (async () => {
      let readOk = true;
      try {
        const stored = await readConfig(key);
        if (!active) return;
        if (Array.isArray(stored)) latest.current = mergeHistory(latest.current, stored as T[], max);
      } catch (error) {
        if (!active) return;
        readOk = false;
        console.error(`Error cargando historial "${key}":`, error);
      }
      loading.current = false;
      setState(latest.current);
      setIsLoading(false);
      // Writes back what was read, so a merged or over-long list is stored as kept; after a
      // failed read nothing is written until the list changes.
      if (readOk) schedule();
    })();
    return () => {
      active = false;
      // A change still waiting for its write is written now rather than lost with the screen.
      if (timer.current !== undefined) void write();
    };
  }, [key, max, schedule, write]);

  return { history, setHistory, isLoading };
}
