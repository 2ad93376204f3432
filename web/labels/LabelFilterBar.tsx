import { Search, X } from 'lucide-react';
import type { Translate } from '../i18n/types';
import { getCategoryLabel } from '../inventory/inventoryRecords';
import { STATUS_FILTERS, type LabelFilters } from './labelRules';
import { statusText } from './LabelCards';

export interface LabelFilterBarProps {
  filters: LabelFilters;
  onFilters: (filters: LabelFilters) => void;
  categories: readonly string[];
  everyListedSelected: boolean;
  onSelectAll: () => void;
  t: Translate;
}

const selectClass = 'rounded-lg border border-slate-600 bg-slate-900 px-3 py-2 text-sm text-white';

export function LabelFilterBar({
  filters,
  onFilters,
  categories,
  everyListedSelected,
  onSelectAll,
  t,
}: LabelFilterBarProps) {
  const set = (change: Partial<LabelFilters>) => onFilters({ ...filters, ...change });
  return (
    <div className="flex flex-wrap items-center gap-2">
      <div className="relative min-w-[14rem] flex-1">
        <Search className="absolute left-3 top-2.5 h-4 w-4 text-slate-500" />
        <input
          value={filters.search}
          onChange={(event) => set({ search: event.target.value })}
          placeholder={t('qr.searchPlaceholder')}
          className="w-full rounded-lg border border-slate-600 bg-slate-900 py-2 pl-9 pr-8 text-sm text-white"
        />
        {filters.search && (
          <button
            type="button"
            onClick={() => set({ search: '' })}
            aria-label={t('qr.clear')}
            className="absolute right-2 top-2 p-0.5 text-slate-400"
          >
            <X className="h-4 w-4" />
          </button>
        )}
      </div>
      <select
        aria-label={t('qr.allCategories')}
        value={filters.category}
        onChange={(event) => set({ category: event.target.value })}
        className={`max-w-[14rem] ${selectClass}`}
      >
        <option value="all">{t('qr.allCategories')}</option>
        {categories.map((c) => (
          <option key={c} value={c}>
            {getCategoryLabel(c, t)}
          </option>
        ))}
      </select>
      <select
        aria-label={t('qr.allStatuses')}
        value={filters.status}
        onChange={(event) => set({ status: event.target.value })}
        className={`max-w-[12rem] ${selectClass}`}
      >
        {STATUS_FILTERS.map((s) => (
          <option key={s} value={s}>
            {s === 'all' ? t('qr.allStatuses') : statusText(s, t)}
          </option>
        ))}
      </select>
      <button
        type="button"
        onClick={onSelectAll}
        className="rounded-lg border border-slate-600 px-3 py-2 text-sm text-slate-200 hover:bg-slate-800"
      >
        {everyListedSelected ? t('qr.deselectAll') : t('qr.selectAll')}
      </button>
    </div>
  );
}
