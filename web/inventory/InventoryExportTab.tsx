import { FileCode, FileSpreadsheet } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import type { ImportExportMessage } from './ImportExportFrame';
import { withLandedFile } from '../common/download';
import { exportInventoryCsv, exportInventoryJson } from './inventoryCsv';

const exportButton =
  'flex flex-col items-center gap-2 rounded-xl border border-slate-700 bg-slate-800/60 p-6 text-white transition hover:border-indigo-500 hover:bg-slate-800';

interface ExportTabProps {
  items: readonly unknown[];
  onMessage: (message: ImportExportMessage) => void;
}

export function InventoryExportTab({ items, onMessage }: ExportTabProps) {
  const { t } = useLanguage();
  const onExport = async (kind: 'csv' | 'json') => {
    try {
      const landed = kind === 'csv' ? await exportInventoryCsv(items) : await exportInventoryJson(items);
      const text = t(kind === 'csv' ? 'importExport.csvSuccess' : 'importExport.jsonSuccess');
      onMessage({ ok: true, text: withLandedFile(text, landed) });
    } catch (error) {
      console.error(kind === 'csv' ? 'Error al exportar CSV:' : 'Error al exportar JSON:', error);
      onMessage({ ok: false, text: t(kind === 'csv' ? 'importExport.csvError' : 'importExport.jsonError') });
    }
  };

  return (
    <div className="space-y-4">
      <p className="text-sm text-slate-400">{t('importExport.exportDesc')}</p>
      <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
        <button type="button" className={exportButton} onClick={() => void onExport('csv')}>
          <FileSpreadsheet className="h-10 w-10 text-emerald-400" aria-hidden="true" />
          <span className="text-lg font-semibold">CSV</span>
          <span className="text-xs text-slate-400">{t('importExport.csvDesc')}</span>
        </button>
        <button type="button" className={exportButton} onClick={() => void onExport('json')}>
          <FileCode className="h-10 w-10 text-amber-400" aria-hidden="true" />
          <span className="text-lg font-semibold">JSON</span>
          <span className="text-xs text-slate-400">{t('importExport.jsonDesc')}</span>
        </button>
      </div>
    </div>
  );
}
