import type { Dispatch, SetStateAction } from 'react';
import { Funnel, Search, X } from 'lucide-react';
import type { Translate } from '../i18n/types';
import type { OrderStatusFilter, SavedOrderFilter } from './orderRecords';
import { ORDER_STATUS_FILTERS, type OrderFilterState } from './orderFilters';

const STATUS_OPTIONS: Readonly<Record<OrderStatusFilter, [string, string]>> = {
  all: ['📋', 'orders.allStatuses'],
  Activa: ['✅', 'orders.active'],
  ready: ['🟢', 'orders.statuses.ready'],
  in_transit: ['🚚', 'orders.statuses.in_transit'],
  returned: ['🔄', 'orders.statuses.returned'],
  archived: ['📦', 'orders.archived'],
  deleted: ['🗑️', 'orders.statuses.deleted'],
  draft: ['📝', 'orders.statuses.draft'],
};

const inputClass =
  'rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none';

interface OrderFilterBarProps {
  filters: OrderFilterState;
  setFilters: Dispatch<SetStateAction<OrderFilterState>>;
  appliedFilter: SavedOrderFilter | null;
  t: Translate;
}

/** Search, status and client filters, and what is applied beyond them. */
export function OrderFilterBar({ filters, setFilters, appliedFilter, t }: OrderFilterBarProps) {
  const set = <K extends keyof OrderFilterState>(key: K, value: OrderFilterState[K]) =>
    setFilters((f) => ({ ...f, [key]: value }));
  const { start, end } = filters.dateRange;
  const [sign, labelKey] = STATUS_OPTIONS[filters.filterStatus];
  return (
    <div className="space-y-2">
      <div className="flex flex-wrap gap-3">
        <div className="relative min-w-[14rem] flex-1">
          <Search className="pointer-events-none absolute left-3 top-2.5 h-4 w-4 text-slate-500" aria-hidden="true" />
          <input
            value={filters.searchQuery}
            onChange={(e) => set('searchQuery', e.target.value)}
            placeholder={t('orders.search')}
            className={`${inputClass} w-full pl-9`}
          />
        </div>
        <select
          aria-label={t('orders.status')}
          value={filters.filterStatus}
          onChange={(e) => set('filterStatus', e.target.value as OrderStatusFilter)}
          className={inputClass}
        >
          {ORDER_STATUS_FILTERS.map((value) => (
            <option key={value} value={value}>
              {STATUS_OPTIONS[value][0]} {t(STATUS_OPTIONS[value][1])}
            </option>
          ))}
        </select>
        <input
          value={filters.filterClient}
          onChange={(e) => set('filterClient', e.target.value)}
          placeholder={t('orders.filterClient')}
          className={`${inputClass} w-56`}
        />
      </div>
      <div className="flex flex-wrap gap-2 text-xs">
        {(start !== '' || end !== '') && (
          <span
            className="flex items-center gap-2 rounded-full bg-slate-800 px-3 py-1 text-slate-300"
            data-testid="date-indicator"
          >
            {t('orders.dateFilter')}:{start !== '' && ` ${t('orders.from')}: ${start}`}
            {end !== '' && ` ${t('orders.until')}: ${end}`}
            <button
              type="button"
              aria-label={t('orders.clearFilter')}
              onClick={() => set('dateRange', { start: '', end: '' })}
            >
              <X className="h-3 w-3" aria-hidden="true" />
            </button>
          </span>
        )}
        {filters.filterStatus !== 'all' && (
          <span className="flex items-center gap-2 rounded-full bg-slate-800 px-3 py-1 text-slate-300">
            🔍 {t('orders.activeFilter')}: {sign} {t(labelKey)}
            <button
              type="button"
              title={t('orders.clearFilter')}
              aria-label={t('orders.clearFilter')}
              onClick={() => set('filterStatus', 'all')}
            >
              <X className="h-3 w-3" aria-hidden="true" />
            </button>
          </span>
        )}
        {appliedFilter && (
          <span className="flex min-w-0 items-center gap-2 rounded-full bg-indigo-500/20 px-3 py-1 text-indigo-300">
            <Funnel className="h-3 w-3 shrink-0" aria-hidden="true" />
            <span className="truncate">
              {t('orders.filterApplied')}: {appliedFilter.name}
            </span>
          </span>
        )}
      </div>
    </div>
  );
}
