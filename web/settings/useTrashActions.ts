import type { Dispatch, SetStateAction } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from '../services/SimpleToast';
import { useTrash } from '../services/TrashContext';
import { documentBin, type SavedPDF } from './documentBin';
import type { BinRow } from './trashRows';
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

interface TrashActionsOptions extends RestoreCallbacks {
  onRestorePDF?: (pdf: SavedPDF) => void;
  selected: readonly BinRow[];
  setSelection: Dispatch<SetStateAction<ReadonlySet<string>>>;
  /** Reads the document bin again after a change to it. */
  rereadDocuments: () => void;
}

/** What the bin screen does to its rows, each told to the user in a toast. */
export function useTrashActions({
  onRestoreInventory,
  onRestoreClient,
  onRestoreOrder,
  onRestorePDF,
  selected,
  setSelection,
  rereadDocuments,
}: TrashActionsOptions) {
  const { t } = useLanguage();
  const { showToast } = useSimpleToast();
  const { getItem, removeFromTrash, clearTrash } = useTrash();
  const toast = (text: ToastText) => showToast(text.message, text.kind);

  const bin: BinAccess = {
    records: { getItem, removeFromTrash },
    documents: documentBin,
    callbacks: { onRestoreInventory, onRestoreClient, onRestoreOrder },
  };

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

  return { restoreOne, deleteOne, restoreSelected, deleteSelected, emptyBoth };
}
