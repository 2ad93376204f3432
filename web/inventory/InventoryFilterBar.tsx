import type { RefObject } from 'react';
import { LayoutGrid, Search, SlidersHorizontal, Table2 } from 'lucide-react';
import type { Translate } from '../i18n/types';
import {
  QUICK_FILTERS,
  type InventoryFilters,
  type InventorySavedFilter,
  type QuickFilterCounts,
  type QuickFilterId,
} from './inventoryFilters';
import type { InventoryItem } from './inventoryRecords';
import { InventoryAdvancedFilters } from './InventoryAdvancedFilters';
import { buttonClass, SELECTED_COLOURS, UNSELECTED } from './inventoryScreenStyles';

export type InventoryViewMode = 'table' | 'grid';

interface InventoryFilterBarProps {
  inventory: InventoryItem[];
  filters: InventoryFilters;
  editFilters: (next: InventoryFilters) => void;
  searchRef: RefObject<HTMLInputElement | null>;
  viewMode: InventoryViewMode;
  onViewMode: (mode: InventoryViewMode) => void;
  showAdvanced: boolean;
  onToggleAdvanced: () => void;
  onClear: () => void;
  onOpenSave: () => void;
  quick: QuickFilterId;
  chipCounts: QuickFilterCounts;
  onChip: (chip: QuickFilterId) => void;
  savedFilters: InventorySavedFilter[];
  onApplySaved: (saved: InventorySavedFilter) => void;
  onRemoveSaved: (saved: InventorySavedFilter) => void;
  t: Translate;
}

export function InventoryFilterBar(props: InventoryFilterBarProps) {
  const { filters, editFilters, viewMode, onViewMode, quick, t } = props;
  const viewButton = (mode: InventoryViewMode, labelKey: string, Icon: typeof Table2) => (
    <button
      type="button"
      title={t(labelKey)}
      aria-label={t(labelKey)}
      aria-pressed={viewMode === mode}
      onClick={() => onViewMode(mode)}
      className={`${buttonClass} border ${viewMode === mode ? SELECTED_COLOURS.indigo : UNSELECTED}`}
    >
      <Icon className="h-4 w-4" aria-hidden="true" />
    </button>
  );
  return (
    <div className="space-y-4 rounded-xl border border-slate-700 bg-slate-900/50 p-4">
      <div className="flex flex-wrap items-center gap-2">
        <div className="relative min-w-60 flex-1">
          <Search
            className="pointer-events-none absolute left-3 top-1/2 h-4 w-4 -translate-y-1/2 text-slate-500"
            aria-hidden="true"
          />
          <input
            ref={props.searchRef}
            type="search"
            value={filters.searchQuery}
            onChange={(event) => editFilters({ ...filters, searchQuery: event.target.value })}
            placeholder={t('inventory.search')}
            className="w-full rounded-lg border border-slate-600 bg-slate-800 py-2 pl-9 pr-3 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none"
          />
        </div>
        {viewButton('table', 'inventory.table', Table2)}
        {viewButton('grid', 'inventory.cards', LayoutGrid)}
        <button type="button" onClick={props.onToggleAdvanced} className={`${buttonClass} border ${UNSELECTED}`}>
          <SlidersHorizontal className="h-4 w-4" aria-hidden="true" />
          {props.showAdvanced ? t('inventory.hideFilters') : t('inventory.advancedFilters')}
        </button>
        <button type="button" onClick={props.onClear} className={`${buttonClass} border ${UNSELECTED}`}>
          {t('inventory.clear')}
        </button>
        <button type="button" onClick={props.onOpenSave} className={`${buttonClass} border ${UNSELECTED}`}>
          {t('inventory.saveFilter')}
        </button>
      </div>

      <div className="flex flex-wrap items-center gap-2">
        <span className="text-sm text-slate-400">{t('inventory.filter')}:</span>
        {QUICK_FILTERS.map((chip) => (
          <button
            key={chip.id}
            type="button"
            aria-pressed={quick === chip.id}
            data-chip={chip.id}
            onClick={() => props.onChip(chip.id)}
            className={`rounded-full border px-3 py-1 text-xs font-medium transition ${quick === chip.id ? SELECTED_COLOURS[chip.colour] : UNSELECTED}`}
          >
            {t(chip.labelKey)} ({props.chipCounts[chip.id]})
          </button>
        ))}
      </div>

      {props.showAdvanced && (
        <InventoryAdvancedFilters inventory={props.inventory} filters={filters} editFilters={editFilters} t={t} />
      )}

      {props.savedFilters.length > 0 && (
        <div className="flex flex-wrap items-center gap-2 border-t border-slate-700 pt-4" data-testid="saved-filters">
          <span className="text-sm text-slate-400">📌 {t('inventory.savedFilters')}:</span>
          {props.savedFilters.map((saved, index) => (
            <span
              key={`${saved.id}#${index}`}
              className="inline-flex max-w-full items-center overflow-hidden rounded-full border border-indigo-500/40 bg-indigo-500/10 text-xs text-indigo-200"
            >
              <button
                type="button"
                className="truncate px-3 py-1 hover:bg-indigo-500/20"
                onClick={() => props.onApplySaved(saved)}
              >
                {saved.name}
              </button>
              <button
                type="button"
                aria-label={`× ${saved.name}`}
                className="px-2 py-1 text-indigo-300 hover:bg-red-500/20 hover:text-red-300"
                onClick={() => props.onRemoveSaved(saved)}
              >
                ×
              </button>
            </span>
          ))}
        </div>
      )}
    </div>
  );
}
