import { Loader2, TriangleAlert } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import type { SavedPDF } from './pdfTypes';

type T = (key: string) => string;

export function MoveToTrashDialog({
  pdf,
  t,
  onCancel,
  onConfirm,
  moveRefused = false,
  onDeleteForGood,
}: {
  pdf: SavedPDF;
  t: T;
  onCancel: () => void;
  onConfirm: () => void;
  /** The bin could not take the document: offer to delete it for good instead. */
  moveRefused?: boolean;
  onDeleteForGood?: () => void;
}) {
  return (
    <DialogOverlay
      footer={
        <div className="flex justify-end gap-3">
          <button
            type="button"
            onClick={onCancel}
            className="rounded-lg bg-slate-700 px-4 py-2 text-sm text-white hover:bg-slate-600"
          >
            {t('pdfList.cancel')}
          </button>
          {moveRefused ? (
            <button
              type="button"
              onClick={onDeleteForGood}
              className="rounded-lg bg-red-600 px-4 py-2 text-sm font-medium text-white hover:bg-red-500"
            >
              {t('pdfList.deleteForGood')}
            </button>
          ) : (
            <button
              type="button"
              onClick={onConfirm}
              className="rounded-lg bg-red-600 px-4 py-2 text-sm font-medium text-white hover:bg-red-500"
            >
              {t('pdfList.moveToTrash')}
            </button>
          )}
        </div>
      }
      onClose={onCancel}
      closeLabel={t('pdfList.cancel')}
      panelClassName="max-w-md"
      testId="pdf-move-confirm"
      title={
        <div className="flex items-center gap-3">
          <span className="text-2xl" aria-hidden="true">
            🗑️
          </span>
          <h2 className="text-lg font-semibold text-white">{t('pdfList.moveToTrashTitle')}</h2>
        </div>
      }
    >
      <p className="break-words text-sm text-slate-300">
        {t('pdfList.deleteConfirmDesc')} <strong className="text-white">{fieldText(pdf, 'fileName')}</strong>.
      </p>
      {moveRefused ? (
        <p
          className="mt-3 rounded-lg bg-red-500/10 p-3 text-sm text-red-300"
          role="alert"
          data-testid="pdf-move-refused"
        >
          ⚠️ {t('pdfList.trashFull')}
        </p>
      ) : (
        <>
          <p className="mt-3 rounded-lg bg-emerald-500/10 p-3 text-sm text-emerald-400">
            ✅ {t('pdfList.deleteSuccess')}
          </p>
          <p className="mt-2 text-xs text-slate-400">{t('pdfList.restoreHint')}</p>
        </>
      )}
    </DialogOverlay>
  );
}

export function EmptyAllDialog({
  total,
  emptying,
  t,
  onCancel,
  onConfirm,
}: {
  total: number;
  emptying: boolean;
  t: T;
  onCancel: () => void;
  onConfirm: () => void;
}) {
  return (
    <DialogOverlay
      footer={
        <div className="flex justify-end gap-3">
          <button
            type="button"
            onClick={onCancel}
            disabled={emptying}
            className="rounded-lg bg-slate-700 px-4 py-2 text-sm text-white hover:bg-slate-600 disabled:opacity-50"
          >
            {t('common.cancel')}
          </button>
          <button
            type="button"
            onClick={onConfirm}
            disabled={emptying}
            autoFocus
            className="flex items-center gap-2 rounded-lg bg-red-600 px-4 py-2 text-sm font-medium text-white hover:bg-red-500 disabled:opacity-50"
          >
            {emptying && <Loader2 className="h-4 w-4 animate-spin" aria-hidden="true" />}
            {emptying ? t('pdfList.emptying') : t('pdfList.confirmEmptyAll')}
          </button>
        </div>
      }
      onClose={() => !emptying && onCancel()}
      closeLabel={t('common.close')}
      panelClassName="max-w-md"
      testId="pdf-empty-all"
      title={
        <div className="flex items-center gap-3">
          <TriangleAlert className="h-6 w-6 text-amber-400" aria-hidden="true" />
          <h2 className="text-lg font-semibold text-white">{t('pdfList.emptyAllTitle')}</h2>
        </div>
      }
    >
      <p className="text-sm text-slate-300">
        {t('pdfList.emptyAllDesc')}{' '}
        <strong className="text-white">
          {total} {t('pdfList.generatedDocs')}
        </strong>
        .
      </p>
      <p className="mt-3 rounded-lg bg-amber-500/10 p-3 text-sm text-amber-400">⚠️ {t('pdfList.emptyAllWarning')}</p>
      <p className="mt-2 text-xs text-slate-400">{t('pdfList.restoreHint')}</p>
    </DialogOverlay>
  );
}
