import { Calendar, Download, Funnel, LayoutGrid, Table } from 'lucide-react';
import type { Translate } from '../i18n/types';
import { SavedFiltersPanel } from './SavedFiltersPanel';
import type { SavedFilters } from './useSavedFilters';

export type OrdersTab = 'active' | 'reports';
export type ListView = 'cards' | 'table';

interface OrdersToolbarProps {
  tab: OrdersTab;
  onTab: (tab: OrdersTab) => void;
  activeCount: number;
  archivedCount: number;
  onCalendar: () => void;
  view: ListView;
  onView: (view: ListView) => void;
  onExportCsv: () => void;
  saved: SavedFilters;
  t: Translate;
}

/** Tabs, calendar, list view switch, CSV export and the saved-filters panel. */
export function OrdersToolbar({
  tab,
  onTab,
  activeCount,
  archivedCount,
  onCalendar,
  view,
  onView,
  onExportCsv,
  saved,
  t,
}: OrdersToolbarProps) {
  const viewButton = (value: ListView, title: string, Icon: typeof Table) => (
    <button
      type="button"
      title={title}
      aria-label={title}
      aria-pressed={view === value}
      onClick={() => onView(value)}
      className={`rounded-lg p-2 ${view === value ? 'bg-indigo-600 text-white' : 'text-slate-300 hover:bg-slate-700'}`}
    >
      <Icon className="h-4 w-4" aria-hidden="true" />
    </button>
  );

  return (
    <div className="flex flex-wrap items-center justify-between gap-3 border-b border-slate-700 pb-3">
      <div className="flex flex-wrap items-center gap-2" role="tablist">
        {(
          [
            ['active', `${t('orders.active')} (${activeCount})`],
            ['reports', `${t('orders.history')} (${archivedCount})`],
          ] as const
        ).map(([value, label]) => (
          <button
            key={value}
            type="button"
            role="tab"
            aria-selected={tab === value}
            onClick={() => onTab(value)}
            className={`rounded-lg px-4 py-2 text-sm font-medium ${tab === value ? 'bg-indigo-600 text-white' : 'text-slate-300 hover:bg-slate-800'}`}
          >
            {label}
          </button>
        ))}
        <button
          type="button"
          onClick={onCalendar}
          className="flex items-center gap-2 rounded-lg px-4 py-2 text-sm text-slate-300 hover:bg-slate-800"
        >
          <Calendar className="h-4 w-4" aria-hidden="true" />
          {t('orders.calendar')}
        </button>
      </div>
      <div className="relative flex items-center gap-1">
        {viewButton('cards', t('orders.cardView'), LayoutGrid)}
        {viewButton('table', t('orders.tableView'), Table)}
        <button
          type="button"
          title={t('orders.exportCSV')}
          aria-label={t('orders.exportCSV')}
          onClick={onExportCsv}
          className="rounded-lg p-2 text-slate-300 hover:bg-slate-700"
        >
          <Download className="h-4 w-4" aria-hidden="true" />
        </button>
        <button
          type="button"
          title={t('orders.savedFilters')}
          aria-label={t('orders.savedFilters')}
          aria-expanded={saved.panelOpen}
          onClick={() => saved.setPanelOpen((open) => !open)}
          className="relative rounded-lg p-2 text-slate-300 hover:bg-slate-700"
        >
          <Funnel className="h-4 w-4" aria-hidden="true" />
          {saved.savedFilters.length > 0 && (
            <span className="absolute -right-1 -top-1 rounded-full bg-indigo-500 px-1.5 text-[10px] text-white">
              {saved.savedFilters.length}
            </span>
          )}
        </button>
        {saved.panelOpen && (
          <SavedFiltersPanel
            filters={saved.savedFilters}
            appliedId={saved.appliedFilterId}
            onApply={saved.applyFilter}
            onDelete={saved.deleteFilter}
            onSave={saved.saveFilter}
            t={t}
          />
        )}
      </div>
    </div>
  );
}
