import { PDFNotification } from '../pdf/PDFNotification';

// The calculators' one card at a time: a generated sheet, a failure, or another event.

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
  /** Milliseconds before a success card closes by itself; other cards stay until closed. */
  duration: number;
  onClose: () => void;
}

// Each notice gets a card of its own, so a new one restarts the closing timer.
const serials = new WeakMap<Notice, number>();
let lastSerial = 0;
function serialOf(notice: Notice): number {
  let serial = serials.get(notice);
  if (serial === undefined) {
    serial = ++lastSerial;
    serials.set(notice, serial);
  }
  return serial;
}

export function CalculatorNotice({ notice, duration, onClose }: CalculatorNoticeProps) {
  if (!notice) return null;
  return (
    <PDFNotification
      key={serialOf(notice)}
      type={notice.type}
      title={notice.title}
      message={notice.message}
      fileName={notice.fileName}
      onDownload={notice.onDownload}
      onClose={onClose}
      autoClose={notice.type === 'success'}
      duration={duration}
    />
  );
}
