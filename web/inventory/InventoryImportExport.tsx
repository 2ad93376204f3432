import { useEffect, useMemo, useRef, useState, type ChangeEvent } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import {
  INVENTORY_CSV_EXAMPLE,
  MAX_IMPORT_BYTES,
  checkInventoryCsv,
  decodeCsvBytes,
  type CsvCheck,
  type InventoryCsvRow,
} from './inventoryCsv';
import { COUNT_AT_ONCE_CHARS, SHOWN_TEXT_CHARS, csvProblemKey, megabytes, previewOf, readAsBytes } from './importText';
import { useCsvSliceCheck } from './useCsvSliceCheck';
import {
  ImportExportFrame,
  ImportExportStatus,
  type ImportExportMessage,
  type ImportExportTab,
} from './ImportExportFrame';
import { InventoryExportTab } from './InventoryExportTab';
import { ImportButton, ImportProgress, InventoryImportTab } from './InventoryImportTab';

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

export function ImportExportModal({ items, onImportItems, onClose, freeIdCount }: ImportExportModalProps) {
  const { t } = useLanguage();
  const [tab, setTab] = useState<ImportExportTab>('export');
  const [csvText, setCsvText] = useState('');
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<ImportExportMessage | null>(null);
  const [fileName, setFileName] = useState<string | null>(null);
  const { progress, setProgress, rowCount, checkInSlices, stopCheck, checkedResult } = useCsvSliceCheck(csvText);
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

  const preview = useMemo(() => (csvText.length > SHOWN_TEXT_CHARS ? previewOf(csvText) : null), [csvText]);

  const problemText = (result: CsvCheck): string | null => {
    const key = csvProblemKey(result);
    return key ? t(key) : null;
  };

  const loadExample = () => {
    stopCheck();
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
      stopCheck();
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
      let result = checkedResult(text);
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

  const below = (
    <>
      {progress !== null && <ImportProgress progress={progress} />}
      {message && <ImportExportStatus message={message} />}
      {tab === 'import' && (
        <ImportButton
          busy={busy}
          disabled={csvText.trim() === '' || busy || progress !== null}
          rowCount={rowCount}
          onImport={runImport}
        />
      )}
    </>
  );

  return (
    <ImportExportFrame tab={tab} onTab={setTab} itemCount={items.length} onClose={onClose} below={below}>
      {tab === 'export' ? (
        <InventoryExportTab items={items} onMessage={setMessage} />
      ) : (
        <InventoryImportTab
          shownText={preview ?? csvText}
          readOnly={preview !== null}
          fileName={fileName}
          fileLocked={busy || progress !== null}
          onLoadExample={loadExample}
          onChooseFile={(event) => void chooseFile(event)}
          onEditText={editText}
        />
      )}
    </ImportExportFrame>
  );
}

export default ImportExportModal;
