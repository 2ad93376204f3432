import type { ReactNode, Ref } from 'react';
import { X } from 'lucide-react';

// Every dialog sits in this overlay. Its close button is the first button carrying
// text-slate-400, which the Escape shortcut presses, so Escape never confirms or deletes.
// The panel never grows past the window: header and footer stay put and only the body
// between them scrolls, so both stay reachable down to the smallest window.

export interface DialogOverlayProps {
  onClose: () => void;
  title?: ReactNode;
  closeLabel?: string;
  children: ReactNode;
  /** Actions kept below the scrolling body. */
  footer?: ReactNode;
  /** Width classes of the panel. */
  panelClassName?: string;
  /** Extra classes of the overlay itself (e.g. z-index). */
  className?: string;
  testId?: string;
  /** Called for a click on the overlay outside the panel. */
  onBackdropClick?: () => void;
  /** The scrolling body, for dialogs that move its scroll position. */
  bodyRef?: Ref<HTMLDivElement>;
}

export function DialogOverlay({
  onClose,
  title,
  closeLabel = 'Cerrar',
  children,
  footer,
  panelClassName = 'max-w-2xl',
  className = 'z-50',
  testId,
  onBackdropClick,
  bodyRef,
}: DialogOverlayProps) {
  return (
    <div
      className={`fixed inset-0 bg-black/70 flex items-center justify-center p-4 ${className}`}
      // Dialogs are rendered inside the screens' stacks (space-y-*), which give every child but
      // the last a bottom margin: a second dialog rendered after this one would then lift its
      // bottom edge and shrink it. A full-window overlay keeps no margin, whatever its siblings.
      style={{ margin: 0 }}
      role="dialog"
      aria-modal="true"
      data-testid={testId}
      onClick={onBackdropClick ? (event) => event.target === event.currentTarget && onBackdropClick() : undefined}
    >
      <div
        className={`relative flex w-full ${panelClassName} max-h-full flex-col overflow-hidden rounded-xl border border-slate-700 bg-slate-900 text-slate-100 shadow-2xl`}
      >
        <div className="flex shrink-0 items-center justify-between gap-4 border-b border-slate-700 bg-slate-900 px-6 py-4">
          <button
            type="button"
            onClick={onClose}
            aria-label={closeLabel}
            className="order-last rounded-lg p-1 text-slate-400 hover:bg-slate-800 hover:text-white"
          >
            <X className="h-5 w-5" />
          </button>
          <div className="min-w-0 flex-1 text-lg font-semibold">{title}</div>
        </div>
        <div ref={bodyRef} className="min-h-0 flex-1 overflow-y-auto p-6" data-dialog-body="">
          {children}
        </div>
        {footer !== undefined && (
          <div className="shrink-0 border-t border-slate-700 bg-slate-900 px-6 py-4" data-dialog-footer="">
            {footer}
          </div>
        )}
      </div>
    </div>
  );
}
