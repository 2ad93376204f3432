import { useCallback, useEffect, useRef, useState } from 'react';
import { getAllRecords } from '../data/db';
import type { InventoryItem } from '../inventory/inventoryRecords';
import { idsOf } from './labelRules';

/** The inventory as the store holds it, read on opening and on refresh; each read selects every item. */
export function useLabelInventory() {
  const [items, setItems] = useState<InventoryItem[]>([]);
  const [selected, setSelected] = useState<Set<string>>(() => new Set());
  const [loading, setLoading] = useState(false);
  const alive = useRef(true);

  const load = useCallback(async () => {
    setLoading(true);
    try {
      const records = await getAllRecords<InventoryItem>('inventory');
      if (!alive.current) return;
      setItems(records);
      setSelected(new Set(idsOf(records)));
    } catch (error) {
      console.error('Error al cargar inventario:', error);
      if (!alive.current) return;
      setItems([]);
      setSelected(new Set());
    } finally {
      if (alive.current) setLoading(false);
    }
  }, []);

  useEffect(() => {
    alive.current = true;
    void load();
    return () => {
      alive.current = false;
    };
  }, [load]);

  return { items, selected, setSelected, loading, load };
}
