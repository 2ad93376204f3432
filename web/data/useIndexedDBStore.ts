// One collection held in component state and kept in its store: loaded once the
// one-time migration has settled, then rewritten whole 500 ms after the last change.

import { useCallback, useEffect, useRef, useState, type SetStateAction } from 'react';
import { CONFIG_STORE, type StoreName } from './storageKeys';
import { loadStoreRecords, migrateLocalStorageToIndexedDB, registerPendingWrite, replaceStoreRecords } from './db';
import { orderNewestFirst } from './collectionOrder';

export const SAVE_DELAY_MS = 500;

// loading: nothing is written yet. loaded: every change is persisted.
// failed: the store was never read, so it is never overwritten during this page load.
// inert: the config store, which this hook neither reads nor writes.
type Phase = 'loading' | 'loaded' | 'failed' | 'inert';

function apply<T>(list: T[], action: SetStateAction<T[]>): T[] {
  return typeof action === 'function' ? (action as (previous: T[]) => T[])(list) : action;
}

export function useIndexedDBStore<T = unknown>(storeName: StoreName, initial?: T[]) {
  const [data, setState] = useState<T[]>(() => initial ?? []);
  const [isLoading, setIsLoading] = useState(true);
  // The store could not be read: changes stay in memory only, so callers that must not
  // lose a record (a restore from the record bin) refuse instead.
  const [loadFailed, setLoadFailed] = useState(false);
  // Bumped by every successful load so the loaded list is written back even when
  // edits made during loading leave the same list object in state.
  const [loadCount, setLoadCount] = useState(0);
  const phase = useRef<Phase>('loading');
  const loadError = useRef<unknown>(null);
  // Changes made while the store was still being read; replayed over the records read.
  const editsDuringLoad = useRef<Array<SetStateAction<T[]>>>([]);

  // The list as the latest change left it, ahead of React's render of it.
  const latest = useRef<T[]>(data);
  // Settles when the current load has ended, whatever its outcome.
  const loadEnded = useRef<Promise<void>>(Promise.resolve());
  // A change not yet handed to the debounced write below, which is scheduled only once
  // React has drawn the change and the store has been read: until then a flush (the window
  // closing) writes it through this, after waiting for the load if one is running.
  const unregisterEarly = useRef<(() => void) | null>(null);

  const setData = useCallback(
    (action: SetStateAction<T[]>) => {
      if (phase.current === 'loading') {
        editsDuringLoad.current.push(action);
        setState(action);
      } else {
        latest.current = apply(latest.current, action);
        setState(latest.current);
      }
      if ((phase.current !== 'loading' && phase.current !== 'loaded') || unregisterEarly.current) return;
      const unregister = registerPendingWrite(async () => {
        unregister();
        if (unregisterEarly.current === unregister) unregisterEarly.current = null;
        await loadEnded.current;
        // A store that could not be read is never overwritten.
        if (phase.current !== 'loaded') return;
        await replaceStoreRecords(storeName, latest.current).catch((error: unknown) => {
          console.error(`Error guardando ${storeName}:`, error);
        });
      });
      unregisterEarly.current = unregister;
    },
    [storeName],
  );

  useEffect(() => {
    let mounted = true;
    unregisterEarly.current?.();
    unregisterEarly.current = null;
    editsDuringLoad.current = [];
    loadError.current = null;
    setLoadFailed(false);
    if (storeName === CONFIG_STORE) {
      phase.current = 'inert';
      setIsLoading(false);
      return;
    }
    phase.current = 'loading';
    setIsLoading(true);
    let endLoad = () => {};
    loadEnded.current = new Promise<void>((resolve) => {
      endLoad = resolve;
    });

    void (async () => {
      await migrateLocalStorageToIndexedDB();
      try {
        const records = await loadStoreRecords<T>(storeName);
        if (!mounted) return;
        const edits = editsDuringLoad.current;
        editsDuringLoad.current = [];
        phase.current = 'loaded';
        latest.current = edits.reduce(apply, orderNewestFirst(records));
        setState(latest.current);
        setLoadCount((n) => n + 1);
      } catch (error) {
        console.error(`Error cargando ${storeName}:`, error);
        if (!mounted) return;
        loadError.current = error;
        phase.current = 'failed';
        setLoadFailed(true);
      }
      setIsLoading(false);
    })().finally(endLoad);

    return () => {
      mounted = false;
      // Nothing is written on unmount.
      unregisterEarly.current?.();
      unregisterEarly.current = null;
    };
  }, [storeName]);

  useEffect(() => {
    if (phase.current !== 'loaded' && phase.current !== 'failed') return;
    // The debounced write of this list takes over from the early one, unless a newer
    // change is already waiting to be drawn.
    if (latest.current === data) {
      unregisterEarly.current?.();
      unregisterEarly.current = null;
    }
    const list = data;
    let pending = true;
    const write = (): Promise<void> | void => {
      if (!pending) return;
      pending = false;
      window.clearTimeout(timer);
      unregister();
      if (phase.current === 'failed') {
        console.error(
          `Error guardando ${storeName}:`,
          new Error('La colección no se pudo cargar; los cambios quedan solo en memoria', {
            cause: loadError.current,
          }),
        );
        return;
      }
      return replaceStoreRecords(storeName, list).catch((error: unknown) => {
        console.error(`Error guardando ${storeName}:`, error);
      });
    };
    const timer = window.setTimeout(write, SAVE_DELAY_MS);
    const unregister = registerPendingWrite(write);
    return () => {
      pending = false;
      window.clearTimeout(timer);
      unregister();
    };
  }, [data, storeName, loadCount]);

  return { data, setData, isLoading, loadFailed };
}
