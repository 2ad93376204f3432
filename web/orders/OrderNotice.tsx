import { useEffect } from 'react';
import { Download, X } from 'lucide-react';

export type NoticeType = 'success' | 'error' | 'info';

/** The screen's one notice card; a new notice replaces the current one. */
export interface OrderNoticeState {
  type: NoticeType;
  title: string;
  message: string;
  fileName?: string;
  onDownload?: () => void;
}

export const NOTICE_AUTO_CLOSE_MS = 8000;

const TONES: Record<NoticeType, string> = {
  success: 'border-emerald-500/40 bg-emerald-950/90 text-emerald-100',
  error: 'border-red-500/40 bg-red-950/90 text-red-100',
  info: 'border-blue-500/40 bg-blue-950/90 text-blue-100',
};

/** Drawn at the bottom right, over the screen; only a success closes by itself. */
export function OrderNotice({ notice, onClose }: { notice: OrderNoticeState; onClose: () => void }) {
  useEffect(() => {
    if (notice.type !== 'success') return;
    const timer = window.setTimeout(onClose, NOTICE_AUTO_CLOSE_MS);
    return () => window.clearTimeout(timer);
  }, [notice, onClose]);
  return (
    <div
      role="status"
      data-testid="order-notice"
      data-notice-type={notice.type}
      className={`fixed bottom-6 right-6 z-[100] w-80 max-w-[calc(100vw-3rem)] rounded-xl border p-4 shadow-2xl ${TONES[notice.type]}`}
    >
      <div className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <p className="font-semibold">{notice.title}</p>
          <p className="mt-1 break-words text-sm opacity-90">{notice.message}</p>
          {notice.fileName && <p className="mt-1 truncate font-mono text-xs opacity-80">{notice.fileName}</p>}
        </div>
        <button
          type="button"
          onClick={onClose}
          aria-label="Cerrar"
          className="rounded p-1 opacity-70 hover:opacity-100"
        >
          <X className="h-4 w-4" aria-hidden="true" />
        </button>
      </div>
      {notice.onDownload && (
        <button
          type="button"
          onClick={notice.onDownload}
          className="mt-3 flex w-full items-center justify-center gap-2 rounded-lg bg-white/10 px-3 py-2 text-sm hover:bg-white/20"
        >
          <Download className="h-4 w-4" aria-hidden="true" />
          {notice.fileName}
        </button>
      )}
    </div>
  );
}
