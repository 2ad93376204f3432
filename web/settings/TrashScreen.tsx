import { useCallback, useMemo, useState } from 'react';
import { LayoutGrid, List, RotateCcw, Search, Trash2, X } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from '../services/SimpleToast';
import { useTrash } from '../services/TrashContext';
import { documentBin, type SavedPDF } from './documentBin';
import {
  allShownSelected,
  binRows,
  filterRows,
  selectedRows,
  toggleAllShown,
  toggleId,
  TYPE_FILTERS,
  typeCounts,
  type BinRow,
  type TypeFilter,
} from './trashRows';
import {
  bulkDeleteToast,
  bulkRestoreToast,
  deleteRows,
  restoreRow,
  restoreRows,
  restoreToast,
  type BinAccess,
  type RestoreCallbacks,
  type ToastText,
} from './trashActions';
import { TrashConfirmModal } from './TrashConfirmModal';
import { TrashCards, TrashTable, typeLook } from './TrashRowViews';

export interface TrashViewProps extends RestoreCallbacks {
  /** Told about a document that went back to the archive. */
  onRestorePDF?: (pdf: SavedPDF) => void;
}

export function TrashView({ onRestoreInventory, onRestoreClient, onRestoreOrder, onRestorePDF }: TrashViewProps) {
  const { t, language } = useLanguage();
  const { showToast } = useSimpleToast();
  const { items, getItem, removeFromTrash, clearTrash } = useTrash();

  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<TypeFilter>('all');
  const [view, setView] = useState<'cards' | 'table'>('cards');
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const [documents, setDocuments] = useState(() => documentBin.getTrash());
  const [emptyOpen, setEmptyOpen] = useState(false);
  const [pendingDelete, setPendingDelete] = useState<BinRow | null>(null);
  const [bulkDeleteOpen, setBulkDeleteOpen] = useState(false);

  const rereadDocuments = useCallback(() => setDocuments(documentBin.getTrash()), []);
  const toast = (text: ToastText) => showToast(text.message, text.kind);

  const bin: BinAccess = {
    records: { getItem, removeFromTrash },
    documents: documentBin,
    callbacks: { onRestoreInventory, onRestoreClient, onRestoreOrder },
  };

  const noName = t('trash.noName');
  const rows = useMemo(() => binRows(items, documents), [items, documents]);
  const counts = useMemo(() => typeCounts(rows), [rows]);
  const shown = useMemo(() => filterRows(rows, search, filter, noName), [rows, search, filter, noName]);
  const selected = useMemo(() => selectedRows(selection, rows), [selection, rows]);
  const allSelected = allShownSelected(selection, shown);

  const restoreOne = (row: BinRow) => {
    const outcome = restoreRow(row, bin);
    if (row.type === 'pdf') rereadDocuments();
    if (outcome.kind === 'documentRestored') onRestorePDF?.(outcome.document);
    if (outcome.kind === 'failed') console.error('Error al restaurar:', outcome.error);
    toast(restoreToast(outcome, t));
  };

  const deleteOne = (row: BinRow) => {
    const result = deleteRows([row], bin);
    if (result.documentsTouched) rereadDocuments();
    if (result.done === 0) showToast(`❌ ${t('trash.deleteError')}`, 'error');
    else showToast(`🗑️ ${t(row.type === 'pdf' ? 'trash.pdfDeleted' : 'trash.itemDeleted')}`, 'info');
  };

  const restoreSelected = () => {
    try {
      const result = restoreRows(selected, bin, onRestorePDF);
      if (result.documentsTouched) rereadDocuments();
      setSelection(new Set());
      toast(bulkRestoreToast(result, t));
    } catch (error) {
      console.error('❌ Error en restauración masiva:', error);
      showToast(`❌ ${t('trash.restoreError')}`, 'error');
    }
  };

  const deleteSelected = () => {
    try {
      const result = deleteRows(selected, bin);
      rereadDocuments();
      setSelection(new Set());
      toast(bulkDeleteToast(result, t));
    } catch (error) {
      console.error('❌ Error en borrado masivo:', error);
      showToast(`❌ ${t('trash.deleteError')}`, 'error');
    }
  };

  const emptyBoth = () => {
    try {
      clearTrash();
      documentBin.clearTrash();
      rereadDocuments();
      setSelection(new Set());
      showToast(`🗑️ ${t('trash.trashEmptied')}`, 'success');
    } catch (error) {
      console.error('❌ [executeClearAll] Error:', error);
      showToast(`❌ ${t('trash.emptyError')}`, 'error');
    }
  };

  const rowViewProps = {
    rows: shown,
    selection,
    allSelected,
    onToggle: (id: string) => setSelection((current) => toggleId(current, id)),
    onToggleAll: () => setSelection((current) => toggleAllShown(current, shown)),
    onRestore: restoreOne,
    onDelete: (row: BinRow) => setPendingDelete(row),
    t,
    language,
  };

  return (
    <section className="space-y-4 p-6" data-testid="view-trash">
      <header className="flex items-center justify-between gap-3 rounded-xl border border-slate-800 bg-slate-900 p-4">
        <div className="flex min-w-0 items-center gap-3">
          <div className="rounded-xl bg-red-500/15 p-3 text-red-400">
            <Trash2 className="h-6 w-6" aria-hidden="true" />
          </div>
          <div className="min-w-0">
            <h1 className="truncate text-2xl font-bold text-white">{t('trash.title')}</h1>
            <p className="truncate text-sm text-slate-400" data-testid="trash-count">
              {shown.length} {t('trash.of')} {rows.length} {t('trash.items')}
            </p>
          </div>
        </div>
        {rows.length > 0 && (
          <button
            type="button"
            onClick={() => setEmptyOpen(true)}
            data-testid="trash-empty"
            className="shrink-0 rounded-lg bg-red-600 px-4 py-2 text-sm font-medium text-white hover:bg-red-500"
          >
            {t('trash.empty')}
          </button>
        )}
      </header>

      <div className="space-y-3 rounded-xl border border-slate-800 bg-slate-900 p-4">
        <div className="flex items-center gap-3">
          <label className="relative min-w-0 flex-1">
            <Search className="absolute top-1/2 left-3 h-4 w-4 -translate-y-1/2 text-slate-500" aria-hidden="true" />
            <input
              type="search"
              value={search}
              onChange={(event) => setSearch(event.target.value)}
              placeholder={t('trash.search')}
              className="w-full rounded-lg border border-slate-700 bg-slate-950 py-2 pr-3 pl-9 text-sm text-white"
            />
          </label>
          {shown.length > 0 && (
            <button
              type="button"
              onClick={rowViewProps.onToggleAll}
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
                onClick={() => setView(mode)}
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
                onClick={() => setFilter(type)}
                className={`rounded-full border px-3 py-1 ${active ? activeClass : 'border-slate-700 text-slate-300 hover:bg-slate-800'}`}
              >
                {type === 'all' ? t('trash.all') : look!.label(t, 'chip')} ({counts[type]})
              </button>
            );
          })}
        </div>
      </div>

      {rows.length === 0 ? (
        <div
          className="rounded-xl border border-slate-800 bg-slate-900 p-10 text-center"
          data-testid="trash-empty-state"
        >
          <p className="text-5xl">🗑️</p>
          <p className="mt-3 text-lg font-semibold text-white">{t('trash.emptyTitle')}</p>
          <p className="text-sm text-slate-400">{t('trash.emptyDesc')}</p>
        </div>
      ) : shown.length === 0 ? (
        <div
          className="rounded-xl border border-slate-800 bg-slate-900 p-10 text-center"
          data-testid="trash-no-results"
        >
          <p className="text-5xl">🔍</p>
          <p className="mt-3 text-lg font-semibold text-white">{t('trash.noResults')}</p>
          <p className="text-sm text-slate-400">{t('trash.noResultsDesc')}</p>
        </div>
      ) : view === 'cards' ? (
        <TrashCards {...rowViewProps} />
      ) : (
        <TrashTable {...rowViewProps} />
      )}

      {selected.length > 0 && (
        // Floats at the bottom of the scrolling view, centred over the list.
        <div className="pointer-events-none sticky bottom-4 z-40 flex justify-center">
          <div
            className="pointer-events-auto flex items-center gap-3 rounded-xl border border-slate-700 bg-slate-900 px-4 py-3 whitespace-nowrap shadow-2xl"
            data-testid="trash-selection-bar"
          >
            <span className="text-sm text-white" data-testid="trash-selected-count">
              {selected.length} {t('trash.selected')}
            </span>
            <button
              type="button"
              onClick={restoreSelected}
              data-testid="trash-restore-selected"
              className="flex items-center gap-1.5 rounded-lg bg-emerald-600 px-3 py-1.5 text-sm text-white hover:bg-emerald-500"
            >
              <RotateCcw className="h-4 w-4" aria-hidden="true" />
              {t('trash.restore')}
            </button>
            <button
              type="button"
              onClick={() => setBulkDeleteOpen(true)}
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
              onClick={() => setSelection(new Set())}
              className="rounded-lg p-1.5 text-slate-400 hover:bg-slate-800 hover:text-white"
            >
              <X className="h-4 w-4" aria-hidden="true" />
            </button>
          </div>
        </div>
      )}

      <TrashConfirmModal
        isOpen={emptyOpen}
        onClose={() => setEmptyOpen(false)}
        onConfirm={emptyBoth}
        title={t('trash.emptyModalTitle')}
        message={t('trash.emptyModalDesc')}
        confirmText={t('trash.confirmEmpty')}
        cancelText={t('trash.cancel')}
      />
      <TrashConfirmModal
        isOpen={pendingDelete !== null}
        onClose={() => setPendingDelete(null)}
        onConfirm={() => pendingDelete && deleteOne(pendingDelete)}
        title={t('trash.deleteModalTitle')}
        message={t('trash.deleteModalDesc')}
        confirmText={t('trash.confirmDelete')}
        cancelText={t('trash.cancel')}
      />
      <TrashConfirmModal
        isOpen={bulkDeleteOpen}
        onClose={() => setBulkDeleteOpen(false)}
        onConfirm={deleteSelected}
        title={t('trash.bulkDeleteTitle')}
        message={`${t('trash.bulkDeleteDesc', { count: selected.length })}\n\n${t('trash.bulkDeleteWarning')}`}
        confirmText={`${t('trash.confirmDelete')} (${selected.length})`}
        cancelText={t('trash.cancel')}
      />
    </section>
  );
}

export default TrashView;
