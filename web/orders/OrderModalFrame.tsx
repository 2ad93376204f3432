import { useEffect, useRef } from 'react';
import { AlertTriangle, Truck } from 'lucide-react';
import type { Translate } from '../i18n/types';

export function OrderModalHeader({ preview, t }: { preview: boolean; t: Translate }) {
  return (
    <div className="flex items-center gap-3">
      <div className="rounded-lg bg-indigo-600/20 p-2 text-indigo-400">
        <Truck className="h-6 w-6" aria-hidden="true" />
      </div>
      <div className="min-w-0">
        <h2 className="truncate text-lg font-bold text-white">
          {t(preview ? 'orderModal.titlePreview' : 'orderModal.title')}
        </h2>
        <p className="truncate text-sm font-normal text-slate-400">
          {t(preview ? 'orderModal.subtitlePreview' : 'orderModal.subtitle')}
        </p>
      </div>
    </div>
  );
}

/**
 * The form's message. It sticks to the top of the scrolling body, so it stays in view
 * wherever the user is in the form, and is scrolled to when it appears.
 */
export function OrderModalMessage({ message }: { message: string | null }) {
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (message !== null) box.current?.scrollIntoView?.({ block: 'nearest' });
  }, [message]);
  if (message === null) return null;
  return (
    <div
      ref={box}
      role="alert"
      data-testid="order-message"
      className="sticky top-0 z-10 flex items-center gap-2 rounded-lg border border-red-500/40 bg-red-950 px-4 py-3 text-sm text-red-300 shadow-lg shadow-slate-950/60"
    >
      <AlertTriangle className="h-4 w-4 shrink-0" aria-hidden="true" />
      <span>{message}</span>
    </div>
  );
}

interface OrderModalFooterProps {
  t: Translate;
  onCancel: () => void;
  onSubmit: () => void;
}

export function OrderModalFooter({ t, onCancel, onSubmit }: OrderModalFooterProps) {
  return (
    <div className="flex flex-wrap items-center gap-3">
      <p className="flex flex-1 items-center gap-2 text-xs text-amber-300">
        <AlertTriangle className="h-4 w-4 shrink-0" aria-hidden="true" />
        {t('orderModal.confirmWarning')}
      </p>
      <button
        type="button"
        onClick={onCancel}
        className="rounded-lg border border-slate-600 px-4 py-2 text-sm font-medium text-slate-200 hover:bg-slate-800"
      >
        {t('orderModal.cancel')}
      </button>
      <button
        type="button"
        id="tour-order-submit"
        onClick={onSubmit}
        className="rounded-lg bg-emerald-600 px-4 py-2 text-sm font-semibold text-white hover:bg-emerald-500"
      >
        {t('orderModal.generate')}
      </button>
    </div>
  );
}
