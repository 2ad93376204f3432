import { LayoutGrid, List, Search, Trash2 } from 'lucide-react';
import type { Translate } from '../i18n/types';
import { TYPE_FILTERS, type TypeFilter } from './trashRows';
import { typeLook } from './TrashRowViews';

export type TrashListView = 'cards' | 'table';

interface TrashHeaderProps {
  shownCount: number;
  totalCount: number;
  onEmpty: () => void;
  t: Translate;
}

/** Title, how many rows are shown of how many, and the button that empties the bin. */
export function TrashHeader({ shownCount, totalCount, onEmpty, t }: TrashHeaderProps) {
  return (
    <header className="flex items-center justify-between gap-3 rounded-xl border border-slate-800 bg-slate-900 p-4">
      <div className="flex min-w-0 items-center gap-3">
        <div className="rounded-xl bg-red-500/15 p-3 text-red-400">
          <Trash2 className="h-6 w-6" aria-hidden="true" />
        </div>
        <div className="min-w-0">
          <h1 className="truncate text-2xl font-bold text-white">{t('trash.title')}</h1>
          <p className="truncate text-sm text-slate-400" data-testid="trash-count">
            {shownCount} {t('trash.of')} {totalCount} {t('trash.items')}
          </p>
        </div>
      </div>
      {totalCount > 0 && (
        <button
          type="button"
          onClick={onEmpty}
          data-testid="trash-empty"
          className="shrink-0 rounded-lg bg-red-600 px-4 py-2 text-sm font-medium text-white hover:bg-red-500"
        >
          {t('trash.empty')}
        </button>
      )}
    </header>
  );
}

interface TrashToolbarProps {
  search: string;
  onSearch: (search: string) => void;
  shownCount: number;
  allSelected: boolean;
  onToggleAll: () => void;
  view: TrashListView;
  onView: (view: TrashListView) => void;
  filter: TypeFilter;
  onFilter: (filter: TypeFilter) => void;
  counts: Record<TypeFilter, number>;
  t: Translate;
}

/** Search, select all, the list view switch and the type chips with their counts. */
export function TrashToolbar(props: TrashToolbarProps) {
  const { search, onSearch, shownCount, allSelected, onToggleAll, view, onView, filter, onFilter, counts, t } = props;
  return (
    <div className="space-y-3 rounded-xl border border-slate-800 bg-slate-900 p-4">
      <div className="flex items-center gap-3">
        <label className="relative min-w-0 flex-1">
          <Search className="absolute top-1/2 left-3 h-4 w-4 -translate-y-1/2 text-slate-500" aria-hidden="true" />
          <input
            type="search"
            value={search}
            onChange={(event) => onSearch(event.target.value)}
            placeholder={t('trash.search')}
            className="w-full rounded-lg border border-slate-700 bg-slate-950 py-2 pr-3 pl-9 text-sm text-white"
          />
        </label>
        {shownCount > 0 && (
          <button
            type="button"
            onClick={onToggleAll}
            data-testid="trash-select-all"
            className="shrink-0 rounded-lg border border-slate-700 px-3 py-2 text-sm text-slate-200 hover:bg-slate-800"
          >
            {allSelected ? t('trash.deselectAll') : t('trash.selectAll')}
          </button>
        )}
        <div className="flex shrink-0 rounded-lg border border-slate-700 p-0.5">
          {(
            [
              ['cards', LayoutGrid],
              ['table', List],
            ] as const
          ).map(([mode, Icon]) => (
            <button
              key={mode}
              type="button"
              aria-label={mode}
              aria-pressed={view === mode}
              data-testid={`trash-view-${mode}`}
              onClick={() => onView(mode)}
              className={`rounded-md p-1.5 ${view === mode ? 'bg-slate-700 text-white' : 'text-slate-400 hover:text-white'}`}
            >
              <Icon className="h-4 w-4" aria-hidden="true" />
            </button>
          ))}
        </div>
      </div>
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <span className="text-slate-400">{t('trash.filter')}:</span>
        {TYPE_FILTERS.map((type) => {
          const active = filter === type;
          const look = type === 'all' ? null : typeLook(type);
          const activeClass = type === 'all' ? 'bg-red-600 text-white border-red-500' : look!.chip;
          return (
            <button
              key={type}
              type="button"
              data-testid={`trash-chip-${type}`}
              aria-pressed={active}
              onClick={() => onFilter(type)}
              className={`rounded-full border px-3 py-1 ${active ? activeClass : 'border-slate-700 text-slate-300 hover:bg-slate-800'}`}
            >
              {type === 'all' ? t('trash.all') : look!.label(t, 'chip')} ({counts[type]})
            </button>
          );
        })}
      </div>
    </div>
  );
}
