import { useCallback, useMemo, useState } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { useTrash } from '../services/TrashContext';
import { documentBin, type SavedPDF } from './documentBin';
import {
  allShownSelected,
  binRows,
  filterRows,
  selectedRows,
  toggleAllShown,
  toggleId,
  typeCounts,
  type BinRow,
  type TypeFilter,
} from './trashRows';
import type { RestoreCallbacks } from './trashActions';
import { TrashConfirmModal } from './TrashConfirmModal';
import { TrashCards, TrashTable } from './TrashRowViews';
import { TrashHeader, TrashToolbar, type TrashListView } from './TrashToolbar';
import { TrashSelectionBar } from './TrashSelectionBar';
import { useTrashActions } from './useTrashActions';

export interface TrashViewProps extends RestoreCallbacks {
  /** Told about a document that went back to the archive. */
  onRestorePDF?: (pdf: SavedPDF) => void;
}

export function TrashView({ onRestoreInventory, onRestoreClient, onRestoreOrder, onRestorePDF }: TrashViewProps) {
  const { t, language } = useLanguage();
  const { items } = useTrash();

  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<TypeFilter>('all');
  const [view, setView] = useState<TrashListView>('cards');
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const [documents, setDocuments] = useState(() => documentBin.getTrash());
  const [emptyOpen, setEmptyOpen] = useState(false);
  const [pendingDelete, setPendingDelete] = useState<BinRow | null>(null);
  const [bulkDeleteOpen, setBulkDeleteOpen] = useState(false);

  const rereadDocuments = useCallback(() => setDocuments(documentBin.getTrash()), []);

  const noName = t('trash.noName');
  const rows = useMemo(() => binRows(items, documents), [items, documents]);
  const counts = useMemo(() => typeCounts(rows), [rows]);
  const shown = useMemo(() => filterRows(rows, search, filter, noName), [rows, search, filter, noName]);
  const selected = useMemo(() => selectedRows(selection, rows), [selection, rows]);
  const allSelected = allShownSelected(selection, shown);

  const { restoreOne, deleteOne, restoreSelected, deleteSelected, emptyBoth } = useTrashActions({
    onRestoreInventory,
    onRestoreClient,
    onRestoreOrder,
    onRestorePDF,
    selected,
    setSelection,
    rereadDocuments,
  });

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
      <TrashHeader shownCount={shown.length} totalCount={rows.length} onEmpty={() => setEmptyOpen(true)} t={t} />
      <TrashToolbar
        search={search}
        onSearch={setSearch}
        shownCount={shown.length}
        allSelected={allSelected}
        onToggleAll={rowViewProps.onToggleAll}
        view={view}
        onView={setView}
        filter={filter}
        onFilter={setFilter}
        counts={counts}
        t={t}
      />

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
        <TrashSelectionBar
          count={selected.length}
          onRestore={restoreSelected}
          onDelete={() => setBulkDeleteOpen(true)}
          onCancel={() => setSelection(new Set())}
          t={t}
        />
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
