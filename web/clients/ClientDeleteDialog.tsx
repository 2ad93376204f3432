import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import type { Translate } from '../i18n/types';
import type { Client } from './clientRecords';

interface ClientDeleteDialogProps {
  client: Client;
  onConfirm: () => void;
  onClose: () => void;
  t: Translate;
}

export function ClientDeleteDialog({ client, onConfirm, onClose, t }: ClientDeleteDialogProps) {
  return (
    <DialogOverlay
      onClose={onClose}
      closeLabel={t('clients.cancel')}
      panelClassName="max-w-md"
      testId="client-delete-confirm"
      title={
        <div className="flex items-center gap-3">
          <span className="text-2xl" aria-hidden="true">
            🗑️
          </span>
          <h2 className="truncate text-lg font-semibold text-white">{t('clients.deleteConfirmTitle')}</h2>
        </div>
      }
      footer={
        <div className="flex justify-end gap-3">
          <button
            type="button"
            onClick={onClose}
            className="rounded-lg bg-slate-800 px-4 py-2 text-sm font-medium text-slate-300 hover:bg-slate-700"
          >
            {t('clients.cancel')}
          </button>
          <button
            type="button"
            onClick={onConfirm}
            className="rounded-lg bg-red-600 px-4 py-2 text-sm font-medium text-white hover:bg-red-500"
          >
            {t('clients.confirm')}
          </button>
        </div>
      }
    >
      <p className="break-words text-sm text-slate-300">
        {t('clients.deleteConfirmDesc')} <strong className="text-white">{fieldText(client, 'name')}</strong> (
        {fieldText(client, 'email')}).
      </p>
      <p className="mt-3 rounded-lg bg-emerald-500/10 p-3 text-sm text-emerald-400">
        ✅ {t('clients.deleteConfirmHint')}
      </p>
    </DialogOverlay>
  );
}
