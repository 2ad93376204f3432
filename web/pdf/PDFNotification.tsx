import { useCallback, useEffect, useRef, useState } from 'react';
import { CircleAlert, CircleCheckBig, Download, Info, Loader2, type LucideIcon } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';

export const NOTIFICATION_EXIT_MS = 300;

export type PdfNotificationType = 'success' | 'error' | 'info' | (string & {});

export interface PDFNotificationProps {
  type?: PdfNotificationType;
  title: string;
  message?: string;
  fileName?: string;
  /**
   * The download action. It may resolve with the archive's outcome ("saved", "cancelled",
   * "unavailable", "failed"): the card closes once a file was written and otherwise says why not.
   */
  onDownload?: () => unknown;
  onClose?: () => void;
  autoClose?: boolean;
  duration?: number;
}

interface TypeStyle {
  Icon: LucideIcon;
  box: string;
  icon: string;
  bar: string;
}

const STYLES: Record<'success' | 'error' | 'info' | 'other', TypeStyle> = {
  success: {
    Icon: CircleCheckBig,
    box: 'border-emerald-500/40 from-emerald-950 to-slate-900',
    icon: 'text-emerald-400',
    bar: 'bg-emerald-500',
  },
  error: {
    Icon: CircleAlert,
    box: 'border-red-500/40 from-red-950 to-slate-900',
    icon: 'text-red-400',
    bar: 'bg-red-500',
  },
  info: {
    Icon: Info,
    box: 'border-blue-500/40 from-blue-950 to-slate-900',
    icon: 'text-blue-400',
    bar: 'bg-indigo-500',
  },
  other: {
    Icon: Info,
    box: 'border-indigo-500/40 from-indigo-950 to-slate-900',
    icon: 'text-indigo-400',
    bar: 'bg-indigo-500',
  },
};

function styleOf(type: string): TypeStyle {
  return type === 'success' || type === 'error' || type === 'info' ? STYLES[type] : STYLES.other;
}

type DownloadNote = null | 'cancelled' | 'failed';

/** The card announcing a generated document (or a failure), bottom right, with its download button. */
export function PDFNotification({
  type = 'success',
  title,
  message,
  fileName,
  onDownload,
  onClose,
  autoClose = true,
  duration = 5000,
}: PDFNotificationProps) {
  const { t } = useLanguage();
  const [shown, setShown] = useState(false);
  const [leaving, setLeaving] = useState(false);
  const [gone, setGone] = useState(false);
  const [busy, setBusy] = useState(false);
  const [note, setNote] = useState<DownloadNote>(null);
  const closing = useRef(false);
  const onCloseRef = useRef(onClose);
  useEffect(() => {
    onCloseRef.current = onClose;
  }, [onClose]);
  const exitTimer = useRef<number | undefined>(undefined);

  useEffect(() => {
    const frame = window.requestAnimationFrame(() => setShown(true));
    return () => {
      window.cancelAnimationFrame(frame);
      window.clearTimeout(exitTimer.current);
    };
  }, []);

  const close = useCallback(() => {
    if (closing.current) return;
    closing.current = true;
    setLeaving(true);
    exitTimer.current = window.setTimeout(() => {
      setGone(true);
      onCloseRef.current?.();
    }, NOTIFICATION_EXIT_MS);
  }, []);

  useEffect(() => {
    if (!autoClose) return undefined;
    const timer = window.setTimeout(close, duration);
    return () => window.clearTimeout(timer);
  }, [autoClose, duration, close]);

  const download = async () => {
    if (!onDownload || busy) return;
    setBusy(true);
    setNote(null);
    let outcome: unknown;
    try {
      outcome = await onDownload();
    } catch (error) {
      console.error('❌ Error al descargar:', error);
      outcome = 'failed';
    }
    setBusy(false);
    if (outcome === 'cancelled') setNote('cancelled');
    else if (outcome === 'failed' || outcome === 'unavailable') setNote('failed');
    else close();
  };

  if (gone) return null;
  const style = styleOf(type);
  const visible = shown && !leaving;
  return (
    <div
      role={type === 'error' ? 'alert' : 'status'}
      data-testid="pdf-notification"
      data-toast-clear=""
      className={`fixed bottom-6 right-6 z-[60] w-[calc(100vw-3rem)] max-w-sm overflow-hidden rounded-xl border bg-gradient-to-br shadow-2xl transition duration-300 ${
        leaving ? 'ease-in' : 'ease-out'
      } ${style.box} ${visible ? 'translate-y-0 scale-100 opacity-100' : 'translate-y-5 scale-95 opacity-0'}`}
    >
      <div className="flex gap-3 p-4">
        <style.Icon className={`mt-0.5 h-5 w-5 shrink-0 ${style.icon}`} aria-hidden="true" />
        <div className="min-w-0 flex-1">
          <div className="flex items-start justify-between gap-2">
            <p className="min-w-0 break-words font-semibold text-white">{title}</p>
            <button
              type="button"
              onClick={close}
              aria-label={t('pdfNotification.close')}
              className="shrink-0 rounded p-0.5 text-slate-400 hover:text-white"
            >
              ✕
            </button>
          </div>
          {message && <p className="mt-1 break-words text-sm text-slate-300">{message}</p>}
          {fileName && (
            <p className="mt-1 truncate font-mono text-xs text-slate-400" title={fileName}>
              📄 {fileName}
            </p>
          )}
          {note && (
            <p
              className={`mt-2 text-xs ${note === 'cancelled' ? 'text-blue-300' : 'text-red-300'}`}
              data-testid="pdf-notification-note"
            >
              {note === 'cancelled' ? t('pdfPreview.downloadCancelled') : t('pdfPreview.downloadError')}
            </p>
          )}
          <div className="mt-3 flex gap-2">
            {onDownload && (
              <button
                type="button"
                onClick={() => void download()}
                disabled={busy}
                aria-busy={busy}
                className="flex items-center gap-1.5 rounded-lg bg-emerald-600 px-3 py-1.5 text-sm font-medium text-white hover:bg-emerald-500 disabled:opacity-60"
              >
                {busy ? (
                  <Loader2 className="h-4 w-4 animate-spin" aria-hidden="true" />
                ) : (
                  <Download className="h-4 w-4" aria-hidden="true" />
                )}
                {t('pdfNotification.download')}
              </button>
            )}
            <button
              type="button"
              onClick={close}
              className="rounded-lg bg-slate-700 px-3 py-1.5 text-sm font-medium text-slate-200 hover:bg-slate-600"
            >
              {t('pdfNotification.close')}
            </button>
          </div>
        </div>
      </div>
      {autoClose && (
        <div className="h-0.5 w-full bg-slate-800">
          <div
            data-testid="pdf-notification-progress"
            className={`h-full ${style.bar}`}
            style={{
              width: shown ? '0%' : '100%',
              transition: shown ? `width ${duration}ms linear` : 'none',
            }}
          />
        </div>
      )}
    </div>
  );
}

export default PDFNotification;
