import { useEffect, useRef } from 'react';
import { AlertTriangle } from 'lucide-react';
import { DialogOverlay } from '../../common/DialogOverlay';

export interface PdfConfigConfirmModalProps {
  isOpen: boolean;
  title: string;
  message: string;
  onConfirm: () => void;
  onCancel: () => void;
  confirmLabel: string;
  cancelLabel: string;
  variant?: 'warning' | 'danger';
}

export function PdfConfigConfirmModal(props: PdfConfigConfirmModalProps) {
  const { isOpen, title, message, onConfirm, onCancel, confirmLabel, cancelLabel, variant = 'warning' } = props;
  const confirmRef = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    if (isOpen) confirmRef.current?.focus();
  }, [isOpen]);
  if (!isOpen) return null;
  const danger = variant === 'danger';
  return (
    <DialogOverlay
      onClose={onCancel}
      closeLabel={cancelLabel}
      className="z-[60]"
      panelClassName="max-w-md"
      testId="pdf-config-confirm"
      footer={
        <div className="flex justify-end gap-3">
          <button
            type="button"
            onClick={onCancel}
            className="rounded-lg border border-slate-600 px-4 py-2 text-sm text-slate-300 hover:bg-slate-800"
          >
            {cancelLabel}
          </button>
          <button
            ref={confirmRef}
            type="button"
            onClick={onConfirm}
            className={`rounded-lg px-4 py-2 text-sm font-medium text-white ${
              danger ? 'bg-red-600 hover:bg-red-500' : 'bg-amber-600 hover:bg-amber-500'
            }`}
          >
            {confirmLabel}
          </button>
        </div>
      }
      title={
        <span className="flex items-center gap-3">
          <span
            className={`flex h-10 w-10 shrink-0 items-center justify-center rounded-full ${
              danger ? 'bg-red-500/20 text-red-400' : 'bg-amber-500/20 text-amber-400'
            }`}
          >
            <AlertTriangle className="h-5 w-5" />
          </span>
          <span className="min-w-0 text-white">{title}</span>
        </span>
      }
    >
      <p className="text-sm text-slate-300">{message}</p>
    </DialogOverlay>
  );
}
