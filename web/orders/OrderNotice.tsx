import { useEffect, useRef } from 'react';
import { CircleAlert, CircleCheck, Download, Info, X } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';

export type NoticeType = 'success' | 'error' | 'info';

/** The screen's one notice; a new notice replaces the current one. */
export interface OrderNoticeState {
  type: NoticeType;
  title: string;
  message: string;
  fileName?: string;
  onDownload?: () => Promise<unknown> | void;
}

export const NOTICE_AUTO_CLOSE_MS = 8000;

const TONES: Record<NoticeType, { box: string; Icon: typeof Info }> = {
  success: { box: 'border-emerald-500/40 bg-emerald-950/95 text-emerald-100', Icon: CircleCheck },
  error: { box: 'border-red-500/40 bg-red-950/95 text-red-100', Icon: CircleAlert },
  info: { box: 'border-blue-500/40 bg-blue-950/95 text-blue-100', Icon: Info },
};

interface OrderNoticeProps extends OrderNoticeState {
  onClose: () => void;
  autoClose?: boolean;
  duration?: number;
}

/**
 * The notice card at the bottom right, with the generation notification's properties.
 * Only a success closes by itself; the download button closes the card once its
 * action has finished, failed or not.
 */
export function OrderNotice({
  type,
  title,
  message,
  fileName,
  onDownload,
  onClose,
  autoClose = type === 'success',
  duration = NOTICE_AUTO_CLOSE_MS,
}: OrderNoticeProps) {
  const { t } = useLanguage();
  const closeRef = useRef(onClose);
  useEffect(() => {
    closeRef.current = onClose;
  }, [onClose]);
  useEffect(() => {
    if (!autoClose) return;
    const timer = window.setTimeout(() => closeRef.current(), duration);
    return () => window.clearTimeout(timer);
  }, [autoClose, duration, title, message]);

  const download = async () => {
    try {
      await onDownload?.();
    } catch (error) {
      console.error('❌ Error al descargar:', error);
    }
    closeRef.current();
  };

  const { box, Icon } = TONES[type];
  return (
    <div
      role="status"
      data-testid="order-notice"
      data-notice-type={type}
      className={`fixed bottom-6 right-6 z-[100] w-80 max-w-[calc(100vw-3rem)] rounded-xl border p-4 shadow-2xl ${box}`}
    >
      <div className="flex items-start gap-3">
        <Icon className="mt-0.5 h-5 w-5 shrink-0" aria-hidden="true" />
        <div className="min-w-0 flex-1">
          <div className="flex items-start justify-between gap-2">
            <p className="truncate font-semibold" title={title}>
              {title}
            </p>
            <button
              type="button"
              onClick={onClose}
              aria-label={t('pdfNotification.close')}
              className="opacity-70 hover:opacity-100"
            >
              <X className="h-4 w-4" aria-hidden="true" />
            </button>
          </div>
          <p className="mt-1 break-words text-sm opacity-90">{message}</p>
          {fileName && <p className="mt-1 truncate font-mono text-xs opacity-80">📄 {fileName}</p>}
          <div className="mt-3 flex gap-2">
            {onDownload && (
              <button
                type="button"
                onClick={() => void download()}
                className="flex flex-1 items-center justify-center gap-2 rounded-lg bg-emerald-600 px-3 py-1.5 text-sm text-white hover:bg-emerald-500"
              >
                <Download className="h-4 w-4" aria-hidden="true" />
                {t('pdfNotification.download')}
              </button>
            )}
            <button
              type="button"
              onClick={onClose}
              className="flex-1 rounded-lg bg-white/10 px-3 py-1.5 text-sm hover:bg-white/20"
            >
              {t('pdfNotification.close')}
            </button>
          </div>
        </div>
      </div>
    </div>
  );
}
