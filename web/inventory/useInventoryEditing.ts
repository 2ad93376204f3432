import { useCallback, useEffect, useState, type Dispatch, type SetStateAction } from 'react';
import { fieldText } from '../common/text';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from '../services/SimpleToast';
import { useTrash } from '../services/TrashContext';
import type { InventoryCsvRow } from './inventoryCsv';
import { inventoryTrashEntry, prependItems, removeItem, saveEdit } from './inventoryEdits';
import {
  collectTakenInventoryIds,
  countFreeInventoryIds,
  createInventoryItem,
  createInventoryItems,
  type InventoryItem,
  type InventoryItemValues,
} from './inventoryRecords';

/** Window events of the guided tour that open and close the equipment form. */
export const OPEN_INVENTORY_MODAL_EVENT = 'corvantis:open-inventory-modal';
export const CLOSE_INVENTORY_MODAL_EVENT = 'corvantis:close-inventory-modal';

/** The equipment form, the import and the delete of the inventory screen. */
export function useInventoryEditing(
  inventory: InventoryItem[],
  setInventory: Dispatch<SetStateAction<InventoryItem[]>>,
  orders: readonly unknown[],
) {
  const { t } = useLanguage();
  const { items: trashItems, addToTrash } = useTrash();
  const { showToast } = useSimpleToast();
  const [editing, setEditing] = useState<InventoryItem | null>(null);
  const [pendingDelete, setPendingDelete] = useState<InventoryItem | null>(null);
  const [formOpen, setFormOpen] = useState(false);

  useEffect(() => {
    const open = () => {
      setEditing(null);
      setFormOpen(true);
    };
    const close = () => {
      setFormOpen(false);
      setEditing(null);
    };
    window.addEventListener(OPEN_INVENTORY_MODAL_EVENT, open);
    window.addEventListener(CLOSE_INVENTORY_MODAL_EVENT, close);
    return () => {
      window.removeEventListener(OPEN_INVENTORY_MODAL_EVENT, open);
      window.removeEventListener(CLOSE_INVENTORY_MODAL_EVENT, close);
    };
  }, []);

  const takenIds = () => collectTakenInventoryIds(inventory, trashItems, orders);

  const openNew = () => {
    setEditing(null);
    setFormOpen(true);
  };
  const openEdit = useCallback((item: InventoryItem) => {
    setEditing(item);
    setFormOpen(true);
  }, []);
  const askDelete = useCallback((item: InventoryItem) => setPendingDelete(item), []);

  const closeForm = () => {
    setFormOpen(false);
    setEditing(null);
  };

  // false when refused: the form stays open so nothing typed is lost.
  const saveItem = (values: InventoryItemValues): boolean => {
    if (editing) {
      const picked = editing;
      setInventory((list) => saveEdit(list, picked, values));
    } else {
      const item = createInventoryItem(values, takenIds());
      if (!item) {
        showToast('❌ No quedan códigos de equipo libres (CV-1000 a CV-9999)', 'error');
        return false;
      }
      setInventory((list) => prependItems(list, [item]));
    }
    closeForm();
    return true;
  };

  const importItems = (rows: InventoryCsvRow[]): boolean => {
    const created = createInventoryItems(rows, takenIds());
    if (!created) return false;
    setInventory((list) => prependItems(list, created));
    return true;
  };

  const confirmDelete = () => {
    const item = pendingDelete;
    if (!item) return;
    setPendingDelete(null);
    if (!addToTrash(inventoryTrashEntry(item))) {
      // The bin could not keep it: the item stays rather than being lost.
      showToast(
        `❌ ${t('inventory.notMovedToTrash')}: ${fieldText(item, 'brand')} ${fieldText(item, 'model')}`,
        'error',
      );
      return;
    }
    setInventory((list) => removeItem(list, item));
  };

  return {
    editing,
    formOpen,
    pendingDelete,
    setPendingDelete,
    openNew,
    openEdit,
    askDelete,
    closeForm,
    saveItem,
    importItems,
    freeIdCount: () => countFreeInventoryIds(takenIds()),
    confirmDelete,
  };
}
