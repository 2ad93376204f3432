import { useState, type Dispatch, type SetStateAction } from 'react';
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

  const saveFilter = (name: string): boolean => {
    const filter = makeSavedOrderFilter(name, filters, savedFilters);
    if (!filter) {
      showToast(`⚠️ ${t('orders.filterNameRequired')}`, 'error');
      return false;
    }
    // Written here, not after the render, so that a refused write is never reported as saved;
    // the filter still serves for this session.
    const next = [...savedFilters, filter];
    setSavedFilters(next);
    setPanelOpen(false);
    if (storeSavedOrderFilters(next)) showToast(`✅ ${t('orders.filterSaved')}: "${filter.name}"`, 'success');
    else showToast(`❌ ${t('orders.filterNotSaved')}: "${filter.name}"`, 'error');
    return true;
  };
  const applyFilter = (filter: SavedOrderFilter) => {
    setFilters({ ...filter.filters, dateRange: { ...filter.filters.dateRange } });
    setAppliedFilterId(filter.id);
    setPanelOpen(false);
    showToast(`✅ ${t('orders.filterApplied')}: "${filter.name}"`, 'success');
  };
  const deleteFilter = (filter: SavedOrderFilter) => {
    const next = savedFilters.filter((f) => f.id !== filter.id);
    setSavedFilters(next);
    storeSavedOrderFilters(next);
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
