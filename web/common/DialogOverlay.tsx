import type { ReactNode } from 'react';
import { X } from 'lucide-react';

// Every dialog sits in this overlay. Its close button is the first button carrying
// text-slate-400, which the Escape shortcut presses, so Escape never confirms or deletes.

export interface DialogOverlayProps {
  onClose: () => void;
  title?: ReactNode;
  closeLabel?: string;
  children: ReactNode;
  /** Width classes of the panel. */
  panelClassName?: string;
  /** Extra classes of the overlay itself (e.g. z-index). */
  className?: string;
  testId?: string;
  /** Called for a click on the overlay outside the panel. */
  onBackdropClick?: () => void;
}

export function DialogOverlay({
  onClose,
  title,
  closeLabel = 'Cerrar',
  children,
  panelClassName = 'max-w-2xl',
  className = 'z-50',
  testId,
  onBackdropClick,
}: DialogOverlayProps) {
  return (
    <div
      className={`fixed inset-0 bg-black/70 flex items-center justify-center p-4 ${className}`}
      role="dialog"
      aria-modal="true"
      data-testid={testId}
      onClick={onBackdropClick ? (event) => event.target === event.currentTarget && onBackdropClick() : undefined}
    >
      <div
        className={`relative w-full ${panelClassName} max-h-[90vh] overflow-y-auto rounded-xl border border-slate-700 bg-slate-900 text-slate-100 shadow-2xl`}
      >
        <div className="sticky top-0 z-10 flex items-center justify-between gap-4 border-b border-slate-700 bg-slate-900 px-6 py-4">
          <button
            type="button"
            onClick={onClose}
            aria-label={closeLabel}
            title={closeLabel}
            className="order-last rounded-lg p-1 text-slate-400 hover:bg-slate-800 hover:text-white"
          >
            <X className="h-5 w-5" />
          </button>
          <div className="min-w-0 flex-1 text-lg font-semibold">{title}</div>
        </div>
        <div className="p-6">{children}</div>
      </div>
    </div>
  );
}
