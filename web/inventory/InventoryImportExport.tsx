import { useDeferredValue, useEffect, useMemo, useRef, useState, type ChangeEvent } from 'react';
import {
  CircleAlert,
  CircleCheck,
  Download,
  FileCode,
  FileSpreadsheet,
  FolderOpen,
  LoaderCircle,
  Upload,
} from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { useLanguage } from '../i18n/LanguageContext';
import {
  INVENTORY_CSV_EXAMPLE,
  MAX_IMPORT_BYTES,
  checkInventoryCsv,
  decodeCsvBytes,
  exportInventoryCsv,
  exportInventoryJson,
  parseInventoryCsv,
  type CsvCheck,
  type InventoryCsvRow,
} from './inventoryCsv';

export const IMPORT_CLOSE_DELAY_MS = 2000;

export interface ImportExportModalProps {
  /** The whole inventory. */
  items: readonly unknown[];
  /** Receives the rows; false when they could not be taken in (nothing was imported). */
  onImportItems: (rows: InventoryCsvRow[]) => boolean | void;
  onClose: () => void;
  /** How many new items can still get an id; a larger import is refused up front with this number. */
  freeIdCount?: () => number;
}

// Typed or pasted text up to this length is counted at once; longer text, and every file,
// is read and checked in slices so the window keeps answering.
const COUNT_AT_ONCE_CHARS = 64 * 1024;
// Longer text is shown by its first lines, read-only: drawing megabytes of text in the
// field would hold up the window for seconds. The whole text is still what gets imported.
const SHOWN_TEXT_CHARS = 256 * 1024;
const PREVIEW_LINES = 200;

function previewOf(text: string): string {
  let end = 0;
  for (let line = 0; line < PREVIEW_LINES && end !== -1; line++) end = text.indexOf('\n', end + 1);
  return `${text.slice(0, end === -1 ? SHOWN_TEXT_CHARS : Math.min(end, SHOWN_TEXT_CHARS))}\n…`;
}

type Tab = 'export' | 'import';
interface Message {
  ok: boolean;
  text: string;
}

function readAsBytes(file: Blob): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () =>
      resolve(reader.result instanceof ArrayBuffer ? new Uint8Array(reader.result) : new Uint8Array());
    reader.onerror = () => reject(reader.error ?? new Error('FileReader'));
    reader.readAsArrayBuffer(file);
  });
}

/** A size in megabytes with one decimal, as people read file sizes. */
function megabytes(bytes: number): string {
  return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
}

const tabClass = (active: boolean) =>
  `flex flex-1 items-center justify-center gap-2 rounded-lg px-4 py-2 text-sm font-medium transition ${
    active ? 'bg-indigo-600 text-white' : 'bg-slate-800 text-slate-300 hover:bg-slate-700'
  }`;
const exportButton =
  'flex flex-col items-center gap-2 rounded-xl border border-slate-700 bg-slate-800/60 p-6 text-white transition hover:border-indigo-500 hover:bg-slate-800';

export function ImportExportModal({ items, onImportItems, onClose, freeIdCount }: ImportExportModalProps) {
  const { t } = useLanguage();
  const [tab, setTab] = useState<Tab>('export');
  const [csvText, setCsvText] = useState('');
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<Message | null>(null);
  const [fileName, setFileName] = useState<string | null>(null);
  // Share of the text read so far while a slice-by-slice check runs; null otherwise.
  const [progress, setProgress] = useState<number | null>(null);
  // The last finished check and the text it was made of.
  const [checked, setChecked] = useState<{ text: string; result: CsvCheck } | null>(null);
  const checkedRef = useRef(checked);
  const remember = (value: { text: string; result: CsvCheck } | null) => {
    checkedRef.current = value;
    setChecked(value);
  };
  // Each check gets a number; a newer one (or the dialog closing) makes older ones stop.
  const checkRun = useRef(0);
  // The text the running check reads, so the count does not start a second one of it.
  const checkingText = useRef<string | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  const timers = useRef<number[]>([]);
  const mounted = useRef(true);

  // Nothing scheduled outlives the dialog: a late timer would close a dialog opened afresh.
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      checkRun.current += 1;
      timers.current.forEach((id) => window.clearTimeout(id));
      timers.current = [];
    };
  }, []);

  const later = (run: () => void, ms: number) => {
    timers.current.push(window.setTimeout(run, ms));
  };

  /** Checks the text slice by slice with progress shown; null when a newer check or the close stopped it. */
  const checkInSlices = async (text: string): Promise<CsvCheck | null> => {
    const run = ++checkRun.current;
    checkingText.current = text;
    const current = () => mounted.current && run === checkRun.current;
    setProgress(0);
    const result = await checkInventoryCsv(text, {
      onProgress: (share) => {
        if (current()) setProgress(share);
      },
      cancelled: () => !current(),
    });
    if (!result || !current()) return null;
    checkingText.current = null;
    setProgress(null);
    remember({ text, result });
    return result;
  };

  // The count follows the text without holding up typing in a long paste.
  const deferredText = useDeferredValue(csvText);
  const countAtOnce = useMemo(
    () =>
      deferredText.length > COUNT_AT_ONCE_CHARS
        ? null
        : deferredText.trim() === ''
          ? 0
          : parseInventoryCsv(deferredText).length,
    [deferredText],
  );
  useEffect(() => {
    if (deferredText.length <= COUNT_AT_ONCE_CHARS) return;
    if (checkedRef.current?.text === deferredText || checkingText.current === deferredText) return;
    void checkInSlices(deferredText);
    // checkInSlices works through refs and state setters only: the text alone decides a new check.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [deferredText]);
  const rowCount = checked?.text === csvText ? checked.result.rows.length : countAtOnce;
  const preview = useMemo(() => (csvText.length > SHOWN_TEXT_CHARS ? previewOf(csvText) : null), [csvText]);

  const problemText = (result: CsvCheck): string | null =>
    result.problem === 'binary'
      ? t('importExport.notText')
      : result.problem === 'noColumns'
        ? t('importExport.noColumns')
        : null;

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
    checkRun.current += 1;
    setProgress(null);
    setCsvText(INVENTORY_CSV_EXAMPLE);
    setMessage({ ok: true, text: t('importExport.exampleLoaded') });
  };

  const chooseFile = async (event: ChangeEvent<HTMLInputElement>) => {
    const input = event.target;
    const file = input.files?.[0];
    // Emptied so that choosing the same file again is read again.
    input.value = '';
    if (!file) return;
    setFileName(file.name);
    if (file.size > MAX_IMPORT_BYTES) {
      checkRun.current += 1;
      setProgress(null);
      setMessage({
        ok: false,
        text: t('importExport.tooLarge', { size: megabytes(file.size), limit: megabytes(MAX_IMPORT_BYTES) }),
      });
      return;
    }
    try {
      const text = decodeCsvBytes(await readAsBytes(file));
      if (!mounted.current) return;
      setCsvText(text);
      setMessage(null);
      const result = await checkInSlices(text);
      if (!result) return;
      const problem = problemText(result);
      setMessage(
        problem
          ? { ok: false, text: problem }
          : result.rows.length > 0
            ? {
                ok: true,
                text: `✅ ${result.rows.length} ${t('importExport.itemsDetected')}. ${t('importExport.clickImport')}`,
              }
            : { ok: false, text: t('importExport.invalidFile') },
      );
    } catch (error) {
      console.error('Error al leer archivo:', error);
      if (mounted.current) {
        setProgress(null);
        setMessage({ ok: false, text: t('importExport.readError') });
      }
    }
  };

  const editText = (text: string) => {
    setCsvText(text);
    setMessage(null);
  };

  const finishImport = async (text: string) => {
    try {
      let result = checkedRef.current?.text === text ? checkedRef.current.result : null;
      if (!result) {
        result =
          text.length <= COUNT_AT_ONCE_CHARS
            ? await checkInventoryCsv(text, { sliceMs: Number.POSITIVE_INFINITY })
            : await checkInSlices(text);
        if (!result || !mounted.current) return;
      }
      const problem = problemText(result);
      if (problem) {
        setMessage({ ok: false, text: problem });
        return;
      }
      const { rows } = result;
      if (rows.length === 0) {
        setMessage({ ok: false, text: t('importExport.parseError') });
        return;
      }
      const free = freeIdCount?.();
      const noRoom = () => t('importExport.noFreeIds', { free: free ?? 0, rows: rows.length });
      if (free !== undefined && rows.length > free) {
        setMessage({ ok: false, text: noRoom() });
        return;
      }
      if (onImportItems(rows) === false) {
        setMessage({ ok: false, text: free !== undefined ? noRoom() : t('importExport.importError') });
        return;
      }
      setCsvText('');
      setFileName(null);
      setMessage({ ok: true, text: `✅ ${rows.length} ${t('importExport.imported')}` });
      later(onClose, IMPORT_CLOSE_DELAY_MS);
    } catch (error) {
      console.error('Error al importar CSV:', error);
      if (mounted.current) setMessage({ ok: false, text: t('importExport.importError') });
    } finally {
      if (mounted.current) setBusy(false);
    }
  };

  const runImport = () => {
    if (csvText.trim() === '') {
      setMessage({ ok: false, text: t('importExport.noData') });
      return;
    }
    const text = csvText;
    setBusy(true);
    // One turn later, so "Importing..." shows while a long file is taken in.
    later(() => void finishImport(text), 0);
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

  const percent = progress === null ? 0 : Math.round(progress * 100);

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

        <div className="min-h-0 flex-1 overflow-y-auto" data-testid="import-export-body">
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
              <div className="text-sm text-slate-300">
                <span className="mb-1 block" id="import-file-label">
                  {t('importExport.selectFile')}
                </span>
                {/* The browser's own file field speaks the system's language; this one the app's. */}
                <input
                  ref={fileInput}
                  type="file"
                  accept=".csv,text/csv"
                  tabIndex={-1}
                  aria-labelledby="import-file-label"
                  onChange={(event) => void chooseFile(event)}
                  className="sr-only"
                />
                <div className="flex min-w-0 items-center gap-3">
                  <button
                    type="button"
                    onClick={() => fileInput.current?.click()}
                    disabled={busy || progress !== null}
                    className="flex shrink-0 items-center gap-2 rounded-lg bg-indigo-600 px-3 py-1.5 text-white hover:bg-indigo-500 disabled:opacity-50"
                  >
                    <FolderOpen className="h-4 w-4" aria-hidden="true" />
                    {t('importExport.chooseFile')}
                  </button>
                  <span className="min-w-0 truncate text-slate-400" data-testid="chosen-file-name">
                    {fileName ?? t('importExport.noFileChosen')}
                  </span>
                </div>
              </div>
              <label className="block text-sm text-slate-300">
                <span className="mb-1 block">{t('importExport.pasteCSV')}</span>
                <textarea
                  rows={6}
                  value={preview ?? csvText}
                  readOnly={preview !== null}
                  onChange={(event) => editText(event.target.value)}
                  placeholder="ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad,Estado,Condición,Ubicación,Notas..."
                  className="w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 font-mono text-xs text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none"
                />
              </label>
            </div>
          )}
        </div>

        {progress !== null && (
          <div className="shrink-0 space-y-1" data-testid="import-progress">
            <div className="flex justify-between text-xs text-slate-300">
              <span>{t('importExport.reading')}</span>
              <span>{percent} %</span>
            </div>
            <div
              role="progressbar"
              aria-label={t('importExport.reading')}
              aria-valuemin={0}
              aria-valuemax={100}
              aria-valuenow={percent}
              className="h-2 overflow-hidden rounded-full bg-slate-700"
            >
              <div className="h-full bg-indigo-500 transition-[width]" style={{ width: `${percent}%` }} />
            </div>
          </div>
        )}

        {message && (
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
            <span className="min-w-0 break-words">{message.text}</span>
          </div>
        )}

        {tab === 'import' && (
          <button
            type="button"
            onClick={runImport}
            disabled={csvText.trim() === '' || busy || progress !== null}
            className="flex w-full shrink-0 items-center justify-center gap-2 rounded-lg bg-indigo-600 px-4 py-2.5 font-medium text-white hover:bg-indigo-500 disabled:cursor-not-allowed disabled:opacity-50"
          >
            {busy ? (
              <>
                <LoaderCircle className="h-4 w-4 animate-spin" aria-hidden="true" />
                {t('importExport.importing')}
              </>
            ) : (
              <>
                <Upload className="h-4 w-4" aria-hidden="true" />
                {t('importExport.import')} {rowCount ?? '…'} {t('importExport.equipment')}
              </>
            )}
          </button>
        )}

        <div className="flex shrink-0 items-center justify-between border-t border-slate-700 pt-4 text-sm text-slate-400">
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
