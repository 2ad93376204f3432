import { useEffect } from 'react';
import { useLanguage } from '../i18n/LanguageContext';

// The card announcing a generated sheet, a failure, or another calculator event.

export type NoticeType = 'success' | 'error' | 'info';

export interface Notice {
  type: NoticeType;
  title: string;
  message: string;
  fileName?: string;
  onDownload?: () => void;
}

export interface CalculatorNoticeProps {
  notice: Notice | null;
  /** Milliseconds before a success card closes by itself. */
  duration: number;
  onClose: () => void;
}

export function CalculatorNotice({ notice, duration, onClose }: CalculatorNoticeProps) {
  const { t } = useLanguage();
  useEffect(() => {
    if (!notice || notice.type !== 'success') return;
    const timer = window.setTimeout(onClose, duration);
    return () => window.clearTimeout(timer);
  }, [notice, duration, onClose]);

  if (!notice) return null;
  const tone =
    notice.type === 'success'
      ? 'border-emerald-500/50'
      : notice.type === 'error'
        ? 'border-red-500/50'
        : 'border-indigo-500/50';
  return (
    <div
      role="status"
      data-testid="calculator-notice"
      data-type={notice.type}
      className={`fixed right-4 bottom-4 z-40 w-80 max-w-[calc(100vw-2rem)] rounded-xl border ${tone} bg-slate-900 p-4 text-white shadow-2xl`}
    >
      <div className="flex items-start gap-2">
        <p className="min-w-0 flex-1 truncate font-semibold">{notice.title}</p>
        <button
          type="button"
          onClick={onClose}
          aria-label={t('pdfNotification.close')}
          className="text-slate-500 hover:text-white"
        >
          ✕
        </button>
      </div>
      <p className="mt-1 text-sm text-slate-300">{notice.message}</p>
      {notice.fileName && <p className="mt-1 truncate font-mono text-xs text-slate-400">📄 {notice.fileName}</p>}
      {notice.onDownload && (
        <button
          type="button"
          onClick={() => {
            notice.onDownload?.();
            onClose();
          }}
          className="mt-3 rounded-lg bg-emerald-600 px-3 py-1.5 text-sm font-medium hover:bg-emerald-500"
        >
          {t('pdfNotification.download')}
        </button>
      )}
    </div>
  );
}
