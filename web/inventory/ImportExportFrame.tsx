import type { ReactNode } from 'react';
import { CircleAlert, CircleCheck, Download, FileSpreadsheet, Upload } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { useLanguage } from '../i18n/LanguageContext';

export type ImportExportTab = 'export' | 'import';
export interface ImportExportMessage {
  ok: boolean;
  text: string;
}

const tabClass = (active: boolean) =>
  `flex flex-1 items-center justify-center gap-2 rounded-lg px-4 py-2 text-sm font-medium transition ${
    active ? 'bg-indigo-600 text-white' : 'bg-slate-800 text-slate-300 hover:bg-slate-700'
  }`;

interface FrameProps {
  tab: ImportExportTab;
  onTab: (tab: ImportExportTab) => void;
  itemCount: number;
  onClose: () => void;
  /** The tab's content: the only part that scrolls. */
  children: ReactNode;
  /** What stays in view under the content: progress, message, import button. */
  below: ReactNode;
}

/** The dialog around both tabs: title, tab bar, one scrolling body and the footer. */
export function ImportExportFrame({ tab, onTab, itemCount, onClose, children, below }: FrameProps) {
  const { t } = useLanguage();
  const title = (
    <div className="flex items-center gap-3">
      <div className="rounded-lg bg-indigo-500/20 p-2 text-indigo-400">
        <FileSpreadsheet className="h-5 w-5" aria-hidden="true" />
      </div>
      <div>
        <div>{t('inventory.importExport')}</div>
        <div className="text-sm font-normal text-slate-400">{t('importExport.subtitle')}</div>
      </div>
    </div>
  );

  return (
    <DialogOverlay onClose={onClose} title={title} closeLabel={t('importExport.close')} testId="import-export-dialog">
      {/* Tabs, message, import button and footer stay in view; only the tab's content scrolls. */}
      <div className="flex max-h-[calc(90vh-9rem)] flex-col gap-4">
        <div className="flex shrink-0 gap-2" role="tablist">
          <button
            type="button"
            role="tab"
            aria-selected={tab === 'export'}
            className={tabClass(tab === 'export')}
            onClick={() => onTab('export')}
          >
            <Download className="h-4 w-4" aria-hidden="true" />
            {t('importExport.export')}
          </button>
          <button
            type="button"
            role="tab"
            aria-selected={tab === 'import'}
            className={tabClass(tab === 'import')}
            onClick={() => onTab('import')}
          >
            <Upload className="h-4 w-4" aria-hidden="true" />
            {t('importExport.import')}
          </button>
        </div>

        <div className="min-h-0 flex-1 overflow-y-auto" data-testid="import-export-body">
          {children}
        </div>

        {below}

        <div className="flex shrink-0 items-center justify-between border-t border-slate-700 pt-4 text-sm text-slate-400">
          <span>
            {itemCount} {t('importExport.totalItems')}
          </span>
          <button
            type="button"
            onClick={onClose}
            className="rounded-lg bg-slate-800 px-4 py-2 text-slate-200 hover:bg-slate-700"
          >
            {t('importExport.close')}
          </button>
        </div>
      </div>
    </DialogOverlay>
  );
}

/** The outcome line: green when it went well, red otherwise. */
export function ImportExportStatus({ message }: { message: ImportExportMessage }) {
  return (
    <div
      role="status"
      data-ok={message.ok}
      className={`flex shrink-0 items-start gap-2 rounded-lg border px-3 py-2 text-sm ${
        message.ok
          ? 'border-emerald-500/30 bg-emerald-500/10 text-emerald-300'
          : 'border-red-500/30 bg-red-500/10 text-red-300'
      }`}
    >
      {message.ok ? (
        <CircleCheck className="mt-0.5 h-4 w-4 shrink-0" aria-hidden="true" />
      ) : (
        <CircleAlert className="mt-0.5 h-4 w-4 shrink-0" aria-hidden="true" />
      )}
      <span className="min-w-0 break-words whitespace-pre-line">{message.text}</span>
    </div>
  );
}
