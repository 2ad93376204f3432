import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { LS_KEYS } from '../data/storageKeys';
import { keepDamagedValue } from './storedRecord';
import { parseStoredTrash, serializeTrash, withEntry, withoutEntry, type TrashEntry } from './trashStore';

export type { TrashEntry, TrashEntryType } from './trashStore';

export interface TrashContextValue {
  /** Newest first. */
  items: readonly TrashEntry[];
  totalCount: number;
  isLoading: boolean;
  /**
   * Puts the entry in front. true when the bin holds it afterwards (also when its id was
   * already there); false when the bin could not be read or stored, so the caller keeps
   * the record.
   */
  addToTrash: (entry: TrashEntry) => boolean;
  removeFromTrash: (id: string) => void;
  /** The entry's record, taken out of the bin; null for an unknown id. */
  restoreItem: (id: string) => unknown;
  restoreAll: () => unknown[];
  clearTrash: () => void;
  getItem: (id: string) => TrashEntry | undefined;
  getItemsByType: (type: string) => TrashEntry[];
}

const TrashContext = createContext<TrashContextValue | null>(null);

interface InitialBin {
  items: readonly TrashEntry[];
  /** false when storage itself could not be read: then nothing is written until a read works. */
  readable: boolean;
}

function loadBin(): InitialBin {
  let raw: string | null;
  try {
    raw = window.localStorage.getItem(LS_KEYS.trash);
  } catch (error) {
    console.error('Error al cargar papelera:', error);
    return { items: [], readable: false };
  }
  const loaded = parseStoredTrash(raw);
  if (loaded.error) {
    console.error('Error al cargar papelera:', loaded.error);
    // The bin starts empty, but the stored text is not overwritten before it is kept aside.
    if (raw !== null && !keepDamagedValue(LS_KEYS.trash, raw)) return { items: [], readable: false };
  }
  return { items: loaded.items, readable: true };
}

function writeBin(items: readonly TrashEntry[]): boolean {
  try {
    window.localStorage.setItem(LS_KEYS.trash, serializeTrash(items));
    return true;
  } catch (error) {
    console.error('Error al guardar papelera:', error);
    return false;
  }
}

export function TrashProvider({ children }: { children: ReactNode }) {
  const [initial] = useState(loadBin);
  const [items, setItems] = useState<readonly TrashEntry[]>(initial.items);
  // Every operation works on the latest list, so several calls in one user action all
  // take effect and a record is never handed back twice.
  const latest = useRef(items);
  // While the stored bin could not be read, the list here is empty and writing it would
  // wipe every stored entry: nothing is written and nothing is added until a read works.
  const readable = useRef(initial.readable);

  useEffect(() => {
    if (initial.readable) writeBin(latest.current);
  }, [initial]);

  const apply = useCallback((next: readonly TrashEntry[]) => {
    if (next === latest.current) return;
    latest.current = next;
    setItems(next);
    if (readable.current) writeBin(next);
  }, []);

  const addToTrash = useCallback((entry: TrashEntry) => {
    if (!readable.current) {
      const again = loadBin();
      if (!again.readable) return false;
      // Nothing could be added meanwhile, so the stored entries are the whole bin.
      readable.current = true;
      latest.current = again.items;
      setItems(again.items);
    }
    const next = withEntry(latest.current, entry);
    if (next === latest.current) return true;
    // Unlike the other operations, a bin that cannot be stored is left as it was: the
    // deleting screen then keeps the record instead of losing it from both places.
    if (!writeBin(next)) return false;
    latest.current = next;
    setItems(next);
    return true;
  }, []);

  const removeFromTrash = useCallback((id: string) => apply(withoutEntry(latest.current, id)), [apply]);

  const restoreItem = useCallback(
    (id: string) => {
      const entry = latest.current.find((candidate) => candidate.id === id);
      if (!entry) return null;
      apply(latest.current.filter((candidate) => candidate !== entry));
      return entry.data;
    },
    [apply],
  );

  const restoreAll = useCallback(() => {
    const records = latest.current.map((entry) => entry.data);
    apply([]);
    return records;
  }, [apply]);

  const clearTrash = useCallback(() => apply([]), [apply]);

  const getItem = useCallback((id: string) => latest.current.find((entry) => entry.id === id), []);

  const getItemsByType = useCallback((type: string) => latest.current.filter((entry) => entry.type === type), []);

  const value = useMemo<TrashContextValue>(
    () => ({
      items,
      totalCount: items.length,
      isLoading: false,
      addToTrash,
      removeFromTrash,
      restoreItem,
      restoreAll,
      clearTrash,
      getItem,
      getItemsByType,
    }),
    [items, addToTrash, removeFromTrash, restoreItem, restoreAll, clearTrash, getItem, getItemsByType],
  );

  return <TrashContext.Provider value={value}>{children}</TrashContext.Provider>;
}

export function useTrash(): TrashContextValue {
  const value = useContext(TrashContext);
  if (!value) throw new Error('useTrash debe usarse dentro de un TrashProvider');
  return value;
}
