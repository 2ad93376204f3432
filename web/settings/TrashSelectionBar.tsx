import { RotateCcw, Trash2, X } from 'lucide-react';
import type { Translate } from '../i18n/types';

interface TrashSelectionBarProps {
  count: number;
  onRestore: () => void;
  onDelete: () => void;
  onCancel: () => void;
  t: Translate;
}

/** What can be done with the selected rows; floats at the bottom of the scrolling view, centred over the list. */
export function TrashSelectionBar({ count, onRestore, onDelete, onCancel, t }: TrashSelectionBarProps) {
  return (
    <div className="pointer-events-none sticky bottom-4 z-40 flex justify-center">
      <div
        className="pointer-events-auto flex items-center gap-3 rounded-xl border border-slate-700 bg-slate-900 px-4 py-3 whitespace-nowrap shadow-2xl"
        data-testid="trash-selection-bar"
      >
        <span className="text-sm text-white" data-testid="trash-selected-count">
          {count} {t('trash.selected')}
        </span>
        <button
          type="button"
          onClick={onRestore}
          data-testid="trash-restore-selected"
          className="flex items-center gap-1.5 rounded-lg bg-emerald-600 px-3 py-1.5 text-sm text-white hover:bg-emerald-500"
        >
          <RotateCcw className="h-4 w-4" aria-hidden="true" />
          {t('trash.restore')}
        </button>
        <button
          type="button"
          onClick={onDelete}
          data-testid="trash-delete-selected"
          className="flex items-center gap-1.5 rounded-lg bg-red-600 px-3 py-1.5 text-sm text-white hover:bg-red-500"
        >
          <Trash2 className="h-4 w-4" aria-hidden="true" />
          {t('trash.deletePermanent')}
        </button>
        <button
          type="button"
          title={t('trash.cancel')}
          aria-label={t('trash.cancel')}
          onClick={onCancel}
          className="rounded-lg p-1.5 text-slate-400 hover:bg-slate-800 hover:text-white"
        >
          <X className="h-4 w-4" aria-hidden="true" />
        </button>
      </div>
    </div>
  );
}
