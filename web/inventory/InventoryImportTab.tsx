import { useRef, type ChangeEvent } from 'react';
import { FolderOpen, LoaderCircle, Upload } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';

interface ImportTabProps {
  /** The text in the field: the whole text, or its first lines read-only when it is long. */
  shownText: string;
  readOnly: boolean;
  fileName: string | null;
  /** Choosing a file waits while an import or a check runs. */
  fileLocked: boolean;
  onLoadExample: () => void;
  onChooseFile: (event: ChangeEvent<HTMLInputElement>) => void;
  onEditText: (text: string) => void;
}

export function InventoryImportTab(props: ImportTabProps) {
  const { shownText, readOnly, fileName, fileLocked, onLoadExample, onChooseFile, onEditText } = props;
  const { t } = useLanguage();
  const fileInput = useRef<HTMLInputElement>(null);
  return (
    <div className="space-y-4">
      <p className="text-sm text-slate-400">{t('importExport.importDesc')}</p>
      <button
        type="button"
        onClick={onLoadExample}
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
          onChange={onChooseFile}
          className="sr-only"
        />
        <div className="flex min-w-0 items-center gap-3">
          <button
            type="button"
            onClick={() => fileInput.current?.click()}
            disabled={fileLocked}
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
          value={shownText}
          readOnly={readOnly}
          onChange={(event) => onEditText(event.target.value)}
          placeholder="ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad,Estado,Condición,Ubicación,Notas..."
          className="w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 font-mono text-xs text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none"
        />
      </label>
    </div>
  );
}

/** The bar shown while a long text or a file is read slice by slice. */
export function ImportProgress({ progress }: { progress: number }) {
  const { t } = useLanguage();
  const percent = Math.round(progress * 100);
  return (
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
  );
}

interface ImportButtonProps {
  busy: boolean;
  disabled: boolean;
  /** Rows found so far; null while they are still being counted. */
  rowCount: number | null;
  onImport: () => void;
}

export function ImportButton({ busy, disabled, rowCount, onImport }: ImportButtonProps) {
  const { t } = useLanguage();
  return (
    <button
      type="button"
      onClick={onImport}
      disabled={disabled}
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
  );
}
