import { useEffect, useState, type Dispatch, type SetStateAction } from 'react';
import type { ToastType } from '../services/SimpleToast';
import type { Translate } from '../i18n/types';
import type { SavedOrderFilter } from './orderRecords';
import type { OrderFilterState } from './orderFilters';
import { loadSavedOrderFilters, makeSavedOrderFilter, storeSavedOrderFilters } from './savedOrderFilters';

interface SavedFiltersOptions {
  filters: OrderFilterState;
  setFilters: Dispatch<SetStateAction<OrderFilterState>>;
  showToast: (message: string, type?: ToastType) => void;
  t: Translate;
}

/** The saved filters of the orders screen: the stored list, the one applied and the panel. */
export function useSavedFilters({ filters, setFilters, showToast, t }: SavedFiltersOptions) {
  const [panelOpen, setPanelOpen] = useState(false);
  const [savedFilters, setSavedFilters] = useState<SavedOrderFilter[]>(loadSavedOrderFilters);
  const [appliedFilterId, setAppliedFilterId] = useState<string | null>(null);

  useEffect(() => {
    storeSavedOrderFilters(savedFilters);
  }, [savedFilters]);

  const saveFilter = (name: string): boolean => {
    const filter = makeSavedOrderFilter(name, filters, savedFilters);
    if (!filter) {
      showToast(`⚠️ ${t('orders.filterNameRequired')}`, 'error');
      return false;
    }
    setSavedFilters((list) => [...list, filter]);
    setPanelOpen(false);
    showToast(`✅ ${t('orders.filterSaved')}: "${filter.name}"`, 'success');
    return true;
  };
  const applyFilter = (filter: SavedOrderFilter) => {
    setFilters({ ...filter.filters, dateRange: { ...filter.filters.dateRange } });
    setAppliedFilterId(filter.id);
    setPanelOpen(false);
    showToast(`✅ ${t('orders.filterApplied')}: "${filter.name}"`, 'success');
  };
  const deleteFilter = (filter: SavedOrderFilter) => {
    setSavedFilters((list) => list.filter((f) => f.id !== filter.id));
    if (appliedFilterId === filter.id) setAppliedFilterId(null);
    showToast(`🗑️ ${t('orders.filterDeleted')}`, 'info');
  };
  const appliedFilter = savedFilters.find((f) => f.id === appliedFilterId) ?? null;

  return {
    panelOpen,
    setPanelOpen,
    savedFilters,
    appliedFilterId,
    appliedFilter,
    saveFilter,
    applyFilter,
    deleteFilter,
  };
}

export type SavedFilters = ReturnType<typeof useSavedFilters>;
