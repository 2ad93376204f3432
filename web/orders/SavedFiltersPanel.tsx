import { useState } from 'react';
import { Trash2 } from 'lucide-react';
import type { Translate } from '../i18n/types';
import type { SavedOrderFilter } from './orderRecords';

interface SavedFiltersPanelProps {
  filters: readonly SavedOrderFilter[];
  appliedId: string | null;
  onApply: (filter: SavedOrderFilter) => void;
  onDelete: (filter: SavedOrderFilter) => void;
  /** false when the name was refused; the input then stays. */
  onSave: (name: string) => boolean;
  t: Translate;
}

export function SavedFiltersPanel({ filters, appliedId, onApply, onDelete, onSave, t }: SavedFiltersPanelProps) {
  const [naming, setNaming] = useState(false);
  const [name, setName] = useState('');
  const cancel = () => {
    setNaming(false);
    setName('');
  };
  const save = () => {
    if (onSave(name)) cancel();
  };
  return (
    <div
      className="absolute right-0 top-full z-30 mt-2 w-72 rounded-xl border border-slate-700 bg-slate-900 p-4 shadow-2xl"
      data-testid="saved-filters-panel"
    >
      <h4 className="mb-3 text-sm font-semibold text-white">{t('orders.savedFilters')}</h4>
      {filters.length === 0 ? (
        <p className="mb-3 text-sm text-slate-400">{t('orders.noSavedFilters')}</p>
      ) : (
        <ul className="mb-3 max-h-48 space-y-1 overflow-y-auto">
          {filters.map((filter) => (
            <li key={filter.id} className="flex items-center gap-2">
              <button
                type="button"
                onClick={() => onApply(filter)}
                className="min-w-0 flex-1 truncate rounded px-2 py-1 text-left text-sm text-slate-200 hover:bg-slate-800"
                title={filter.name}
              >
                {filter.name}
                {filter.id === appliedId && ' ✓'}
              </button>
              <button
                type="button"
                onClick={() => onDelete(filter)}
                aria-label={`${t('orders.delete')}: ${filter.name}`}
                className="rounded p-1 text-slate-500 hover:text-red-400"
              >
                <Trash2 className="h-4 w-4" aria-hidden="true" />
              </button>
            </li>
          ))}
        </ul>
      )}
      {naming ? (
        <div className="space-y-2">
          <input
            autoFocus
            value={name}
            onChange={(e) => setName(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === 'Enter') save();
              else if (e.key === 'Escape') {
                // Only the input: the screen's dialogs stay as they are.
                e.stopPropagation();
                cancel();
              }
            }}
            placeholder={t('orders.filterName')}
            className="w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none"
          />
          <div className="flex gap-2">
            <button
              type="button"
              onClick={save}
              className="flex-1 rounded-lg bg-indigo-600 px-3 py-1.5 text-sm text-white hover:bg-indigo-500"
            >
              {t('common.save')}
            </button>
            <button
              type="button"
              onClick={cancel}
              className="flex-1 rounded-lg bg-slate-700 px-3 py-1.5 text-sm text-white hover:bg-slate-600"
            >
              {t('orders.cancel')}
            </button>
          </div>
        </div>
      ) : (
        <button
          type="button"
          onClick={() => setNaming(true)}
          className="w-full rounded-lg border border-dashed border-slate-600 px-3 py-2 text-sm text-slate-300 hover:border-indigo-500 hover:text-white"
        >
          + {t('orders.saveCurrentFilters')}
        </button>
      )}
    </div>
  );
}
