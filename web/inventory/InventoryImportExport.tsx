import { useDeferredValue, useEffect, useMemo, useRef, useState, type ChangeEvent } from 'react';
import { CircleAlert, CircleCheck, Download, FileCode, FileSpreadsheet, LoaderCircle, Upload } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { useLanguage } from '../i18n/LanguageContext';
import {
  INVENTORY_CSV_EXAMPLE,
  exportInventoryCsv,
  exportInventoryJson,
  parseInventoryCsv,
  type InventoryCsvRow,
} from './inventoryCsv';

export const IMPORT_CLOSE_DELAY_MS = 2000;

export interface ImportExportModalProps {
  /** The whole inventory. */
  items: readonly unknown[];
  /** Receives the rows; false when they could not be taken in (nothing was imported). */
  onImportItems: (rows: InventoryCsvRow[]) => boolean | void;
  onClose: () => void;
}

type Tab = 'export' | 'import';
interface Message {
  ok: boolean;
  text: string;
}

function readAsText(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(typeof reader.result === 'string' ? reader.result : '');
    reader.onerror = () => reject(reader.error ?? new Error('FileReader'));
    reader.readAsText(file);
  });
}

const tabClass = (active: boolean) =>
  `flex flex-1 items-center justify-center gap-2 rounded-lg px-4 py-2 text-sm font-medium transition ${
    active ? 'bg-indigo-600 text-white' : 'bg-slate-800 text-slate-300 hover:bg-slate-700'
  }`;
const exportButton =
  'flex flex-col items-center gap-2 rounded-xl border border-slate-700 bg-slate-800/60 p-6 text-white transition hover:border-indigo-500 hover:bg-slate-800';

export function ImportExportModal({ items, onImportItems, onClose }: ImportExportModalProps) {
  const { t } = useLanguage();
  const [tab, setTab] = useState<Tab>('export');
  const [csvText, setCsvText] = useState('');
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<Message | null>(null);
  const timers = useRef<number[]>([]);
  const mounted = useRef(true);

  // Nothing scheduled outlives the dialog: a late timer would close a dialog opened afresh.
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      timers.current.forEach((id) => window.clearTimeout(id));
      timers.current = [];
    };
  }, []);

  const later = (run: () => void, ms: number) => {
    timers.current.push(window.setTimeout(run, ms));
  };

  // The count follows the text without holding up typing in a long paste.
  const deferredText = useDeferredValue(csvText);
  const rowCount = useMemo(
    () => (deferredText.trim() === '' ? 0 : parseInventoryCsv(deferredText).length),
    [deferredText],
  );

  const runExport = (kind: 'csv' | 'json') => {
    try {
      if (kind === 'csv') exportInventoryCsv(items);
      else exportInventoryJson(items);
      setMessage({ ok: true, text: t(kind === 'csv' ? 'importExport.csvSuccess' : 'importExport.jsonSuccess') });
    } catch (error) {
      console.error(kind === 'csv' ? 'Error al exportar CSV:' : 'Error al exportar JSON:', error);
      setMessage({ ok: false, text: t(kind === 'csv' ? 'importExport.csvError' : 'importExport.jsonError') });
    }
  };

  const loadExample = () => {
    setCsvText(INVENTORY_CSV_EXAMPLE);
    setMessage({ ok: true, text: t('importExport.exampleLoaded') });
  };

  const chooseFile = async (event: ChangeEvent<HTMLInputElement>) => {
    const input = event.target;
    const file = input.files?.[0];
    // Emptied so that choosing the same file again is read again.
    input.value = '';
    if (!file) return;
    try {
      const text = await readAsText(file);
      if (!mounted.current) return;
      setCsvText(text);
      setMessage(null);
      const rows = parseInventoryCsv(text);
      setMessage(
        rows.length > 0
          ? { ok: true, text: `✅ ${rows.length} ${t('importExport.itemsDetected')}. ${t('importExport.clickImport')}` }
          : { ok: false, text: t('importExport.invalidFile') },
      );
    } catch (error) {
      console.error('Error al leer archivo:', error);
      if (mounted.current) setMessage({ ok: false, text: t('importExport.readError') });
    }
  };

  const editText = (text: string) => {
    setCsvText(text);
    setMessage(null);
  };

  const runImport = () => {
    if (csvText.trim() === '') {
      setMessage({ ok: false, text: t('importExport.noData') });
      return;
    }
    const text = csvText;
    setBusy(true);
    // One turn later, so "Importing..." shows while a long file is taken in.
    later(() => {
      try {
        const rows = parseInventoryCsv(text);
        if (rows.length === 0) {
          setMessage({ ok: false, text: t('importExport.parseError') });
          return;
        }
        if (onImportItems(rows) === false) {
          setMessage({ ok: false, text: t('importExport.importError') });
          return;
        }
        setCsvText('');
        setMessage({ ok: true, text: `✅ ${rows.length} ${t('importExport.imported')}` });
        later(onClose, IMPORT_CLOSE_DELAY_MS);
      } catch (error) {
        console.error('Error al importar CSV:', error);
        setMessage({ ok: false, text: t('importExport.importError') });
      } finally {
        setBusy(false);
      }
    }, 0);
  };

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
      <div className="space-y-5">
        <div className="flex gap-2" role="tablist">
          <button
            type="button"
            role="tab"
            aria-selected={tab === 'export'}
            className={tabClass(tab === 'export')}
            onClick={() => setTab('export')}
          >
            <Download className="h-4 w-4" aria-hidden="true" />
            {t('importExport.export')}
          </button>
          <button
            type="button"
            role="tab"
            aria-selected={tab === 'import'}
            className={tabClass(tab === 'import')}
            onClick={() => setTab('import')}
          >
            <Upload className="h-4 w-4" aria-hidden="true" />
            {t('importExport.import')}
          </button>
        </div>

        {tab === 'export' ? (
          <div className="space-y-4">
            <p className="text-sm text-slate-400">{t('importExport.exportDesc')}</p>
            <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
              <button type="button" className={exportButton} onClick={() => runExport('csv')}>
                <FileSpreadsheet className="h-10 w-10 text-emerald-400" aria-hidden="true" />
                <span className="text-lg font-semibold">CSV</span>
                <span className="text-xs text-slate-400">{t('importExport.csvDesc')}</span>
              </button>
              <button type="button" className={exportButton} onClick={() => runExport('json')}>
                <FileCode className="h-10 w-10 text-amber-400" aria-hidden="true" />
                <span className="text-lg font-semibold">JSON</span>
                <span className="text-xs text-slate-400">{t('importExport.jsonDesc')}</span>
              </button>
            </div>
          </div>
        ) : (
          <div className="space-y-4">
            <p className="text-sm text-slate-400">{t('importExport.importDesc')}</p>
            <button
              type="button"
              onClick={loadExample}
              className="rounded-lg bg-slate-800 px-3 py-1.5 text-sm text-indigo-300 hover:bg-slate-700"
            >
              📋 {t('importExport.loadExample')}
            </button>
            <label className="block text-sm text-slate-300">
              <span className="mb-1 block">{t('importExport.selectFile')}</span>
              <input
                type="file"
                accept=".csv"
                onChange={(event) => void chooseFile(event)}
                className="block w-full text-sm text-slate-300 file:mr-3 file:rounded-lg file:border-0 file:bg-indigo-600 file:px-3 file:py-1.5 file:text-white"
              />
            </label>
            <label className="block text-sm text-slate-300">
              <span className="mb-1 block">{t('importExport.pasteCSV')}</span>
              <textarea
                rows={6}
                value={csvText}
                onChange={(event) => editText(event.target.value)}
                placeholder="ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad,Estado,Condición,Ubicación,Notas..."
                className="w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 font-mono text-xs text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none"
              />
            </label>
          </div>
        )}

        {message && (
          <div
            role="status"
            data-ok={message.ok}
            className={`flex items-start gap-2 rounded-lg border px-3 py-2 text-sm ${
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
            <span>{message.text}</span>
          </div>
        )}

        {tab === 'import' && (
          <button
            type="button"
            onClick={runImport}
            disabled={csvText.trim() === '' || busy}
            className="flex w-full items-center justify-center gap-2 rounded-lg bg-indigo-600 px-4 py-2.5 font-medium text-white hover:bg-indigo-500 disabled:cursor-not-allowed disabled:opacity-50"
          >
            {busy ? (
              <>
                <LoaderCircle className="h-4 w-4 animate-spin" aria-hidden="true" />
                {t('importExport.importing')}
              </>
            ) : (
              <>
                <Upload className="h-4 w-4" aria-hidden="true" />
                {t('importExport.import')} {rowCount} {t('importExport.equipment')}
              </>
            )}
          </button>
        )}

        <div className="flex items-center justify-between border-t border-slate-700 pt-4 text-sm text-slate-400">
          <span>
            {items.length} {t('importExport.totalItems')}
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

export default ImportExportModal;
