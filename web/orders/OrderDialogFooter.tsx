import type { Translate } from '../i18n/types';

interface OrderDialogFooterProps {
  t: Translate;
  onCancel: () => void;
  onConfirm: () => void;
  confirmLabel: string;
  /** Colour classes of the confirming button. */
  confirmClass: string;
}

/** Cancelar and the confirming button, kept in the dialog's footer below its scrolling body. */
export function OrderDialogFooter({ t, onCancel, onConfirm, confirmLabel, confirmClass }: OrderDialogFooterProps) {
  return (
    <div className="flex justify-end gap-3">
      <button
        type="button"
        onClick={onCancel}
        className="rounded-lg bg-slate-700 px-4 py-2 text-sm text-white hover:bg-slate-600"
      >
        {t('orders.cancel')}
      </button>
      <button
        type="button"
        onClick={onConfirm}
        className={`rounded-lg px-4 py-2 text-sm font-medium text-white ${confirmClass}`}
      >
        {confirmLabel}
      </button>
    </div>
  );
}
