import { useEffect, useRef, useState } from 'react';
import { getConfigValue, setConfigValue } from '../data/db';
import { CONFIG_KEYS } from '../data/storageKeys';
import { readSavedFilters, type InventorySavedFilter } from './inventoryFilters';

/** The saved filters: read once, then every change is written back whole. */
export function useSavedFilters() {
  const [savedFilters, setSavedFilters] = useState<InventorySavedFilter[]>([]);
  const [savedLoaded, setSavedLoaded] = useState(false);
  const savedDirty = useRef(false);

  useEffect(() => {
    let live = true;
    void getConfigValue<unknown>(CONFIG_KEYS.savedFilters).then((stored) => {
      if (!live) return;
      // Filters saved while the read was under way are kept after the stored ones.
      setSavedFilters((early) => {
        if (early.length > 0) savedDirty.current = true;
        return [...readSavedFilters(stored), ...early];
      });
      setSavedLoaded(true);
    });
    return () => {
      live = false;
    };
  }, []);

  // The list read back is not written again unchanged: a read that failed (which looks
  // like an empty list) must not wipe what is stored.
  useEffect(() => {
    if (!savedLoaded || !savedDirty.current) return;
    savedDirty.current = false;
    void setConfigValue(CONFIG_KEYS.savedFilters, savedFilters);
  }, [savedFilters, savedLoaded]);

  const changeSaved = (update: (list: InventorySavedFilter[]) => InventorySavedFilter[]) => {
    savedDirty.current = true;
    setSavedFilters(update);
  };

  return { savedFilters, changeSaved };
}
