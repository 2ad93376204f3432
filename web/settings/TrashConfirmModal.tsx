import { DialogOverlay } from '../common/DialogOverlay';

export interface TrashConfirmModalProps {
  isOpen: boolean;
  onClose: () => void;
  onConfirm: () => void;
  title: string;
  message: string;
  confirmText?: string;
  cancelText?: string;
  type?: string;
}

const LOOKS: Record<string, { badge: string; badgeClass: string; confirmClass: string }> = {
  danger: { badge: '⚠️', badgeClass: 'bg-red-500/20', confirmClass: 'bg-red-600 hover:bg-red-500' },
  warning: { badge: '⚡', badgeClass: 'bg-amber-500/20', confirmClass: 'bg-amber-600 hover:bg-amber-500' },
  other: { badge: 'ℹ️', badgeClass: 'bg-blue-500/20', confirmClass: 'bg-blue-600 hover:bg-blue-500' },
};

/** Confirmation above every other layer; only its buttons close it, never a click beside it. */
export function TrashConfirmModal({
  isOpen,
  onClose,
  onConfirm,
  title,
  message,
  confirmText = 'Confirmar',
  cancelText = 'Cancelar',
  type = 'danger',
}: TrashConfirmModalProps) {
  if (!isOpen) return null;
  const look = type === 'danger' || type === 'warning' ? LOOKS[type] : LOOKS.other;
  return (
    <DialogOverlay
      footer={
        <div className="flex justify-end gap-3">
          <button
            type="button"
            onClick={onClose}
            className="rounded-lg border border-slate-700 px-4 py-2 text-sm text-slate-200 hover:bg-slate-800"
          >
            {cancelText}
          </button>
          <button
            type="button"
            data-testid="trash-confirm-ok"
            onClick={() => {
              onConfirm();
              onClose();
            }}
            className={`rounded-lg px-4 py-2 text-sm font-medium text-white ${look.confirmClass}`}
          >
            {confirmText}
          </button>
        </div>
      }
      onClose={onClose}
      closeLabel={cancelText}
      className="z-[100] backdrop-blur-sm"
      panelClassName="max-w-md"
      testId="trash-confirm"
      title={
        <span className="flex min-w-0 items-center gap-3">
          <span className={`flex h-9 w-9 shrink-0 items-center justify-center rounded-full ${look.badgeClass}`}>
            {look.badge}
          </span>
          <span className="truncate">{title}</span>
        </span>
      }
    >
      <p className="whitespace-pre-line text-sm text-slate-300">{message}</p>
    </DialogOverlay>
  );
}
