// The orders screen holds at most one notice, drawn with the generation notification.

export type NoticeType = 'success' | 'error' | 'info';

export interface OrderNoticeState {
  type: NoticeType;
  title: string;
  message: string;
  fileName?: string;
  onDownload?: () => unknown;
}

/** Only a success closes by itself, after this long. */
export const NOTICE_AUTO_CLOSE_MS = 8000;
