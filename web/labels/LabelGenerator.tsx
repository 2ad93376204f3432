import { useCallback, useDeferredValue, useEffect, useMemo, useState } from 'react';
import { FileDown, RefreshCw, Settings2 } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { downloadSavedPDF, downloadUnstoredPDF } from '../pdf/pdfArchive';
import { PDFNotification } from '../pdf/PDFNotification';
import { loadCodeEncoders, type CodeEncoders } from './codes';
import {
  allListedSelected,
  categoryOptions,
  filterLabelItems,
  labelSize,
  onlyAvailable,
  previewSizes,
  selectAllToggle,
  selectedItems,
  toggleId,
  type CodeType,
  type LabelFilters,
  type LabelFlags,
  type LabelSizeKey,
} from './labelRules';
import { LabelSettingsPanel } from './LabelSettingsPanel';
import { LabelFilterBar } from './LabelFilterBar';
import { LabelListPane, LabelPreviewPane } from './LabelPanes';
import { useLabelInventory } from './useLabelInventory';
import { useLabelSheet, type LabelSheetNotice } from './useLabelSheet';

const CODE_TYPES: Array<[CodeType, string | null]> = [
  ['qr', null],
  ['barcode', 'qr.barcode'],
  ['both', 'qr.both'],
];

export function QrGeneratorView() {
  const { t } = useLanguage();
  const { items, selected, setSelected, loading, load } = useLabelInventory();
  const sheet = useLabelSheet();
  const [filters, setFilters] = useState<LabelFilters>({ search: '', category: 'all', status: 'all' });
  const [size, setSize] = useState<LabelSizeKey>('4x4');
  const [codeType, setCodeType] = useState<CodeType>('qr');
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [flags, setFlags] = useState<LabelFlags>({ includeBrand: true, includeSerial: true, includeStatus: true });
  const [encoders, setEncoders] = useState<CodeEncoders | null>(null);

  useEffect(() => {
    let alive = true;
    loadCodeEncoders().then(
      (loaded) => alive && setEncoders(loaded),
      (error: unknown) => console.error('❌ No se pudieron cargar los códigos:', error),
    );
    return () => {
      alive = false;
    };
  }, []);

  const deferredSearch = useDeferredValue(filters.search);
  const listed = useMemo(
    () => filterLabelItems(items, { ...filters, search: deferredSearch }),
    [items, filters, deferredSearch],
  );
  const picked = useMemo(() => selectedItems(items, selected), [items, selected]);
  const categories = useMemo(() => categoryOptions(items), [items]);
  const sizes = useMemo(() => previewSizes(size, codeType), [size, codeType]);
  const chosenSize = labelSize(size);
  const toggle = useCallback((id: string) => setSelected((s) => toggleId(s, id)), [setSelected]);
  const save = () => void sheet.save(picked, codeType, size, flags);

  return (
    <div className="flex h-full flex-col gap-4 p-6" data-testid="view-qr">
      <header className="flex flex-wrap items-start justify-between gap-4">
        <div className="min-w-0">
          <h1 className="flex flex-wrap items-center gap-3 text-2xl font-bold text-white">
            {t('qr.title')}
            <span
              className="rounded-full bg-indigo-500/20 px-3 py-0.5 text-sm font-medium text-indigo-200"
              data-testid="qr-count"
            >
              {items.length} {t('qr.equipment')}
            </span>
          </h1>
          <p className="text-slate-400">{t('qr.subtitle')}</p>
        </div>
        <div className="flex flex-wrap gap-2">
          <button
            type="button"
            onClick={() => setSettingsOpen((open) => !open)}
            className="flex items-center gap-2 rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-slate-200 hover:bg-slate-700"
          >
            <Settings2 className="h-4 w-4" />
            {t('qr.configure')}
          </button>
          <button
            type="button"
            onClick={() => void load()}
            disabled={loading}
            className="flex items-center gap-2 rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-slate-200 hover:bg-slate-700 disabled:opacity-50"
          >
            <RefreshCw className={`h-4 w-4 ${loading ? 'animate-spin' : ''}`} />
            {t('qr.refresh')}
          </button>
          <button
            type="button"
            onClick={save}
            disabled={picked.length === 0 || sheet.generating}
            className="flex items-center gap-2 rounded-lg bg-indigo-600 px-3 py-2 text-sm font-medium text-white hover:bg-indigo-500 disabled:opacity-50"
          >
            <FileDown className="h-4 w-4" />
            {t('qr.savePDF')}
          </button>
        </div>
      </header>

      <div className="flex flex-wrap gap-2" role="group" aria-label={t('qr.codeType')}>
        {CODE_TYPES.map(([type, key]) => (
          <button
            key={type}
            type="button"
            aria-pressed={codeType === type}
            onClick={() => setCodeType(type)}
            className={`rounded-lg px-4 py-1.5 text-sm ${
              codeType === type
                ? 'bg-indigo-600 text-white'
                : 'border border-slate-600 text-slate-300 hover:bg-slate-800'
            }`}
          >
            {key ? t(key) : 'QR'}
          </button>
        ))}
      </div>

      {settingsOpen && (
        <LabelSettingsPanel
          size={size}
          onSize={setSize}
          flags={flags}
          onFlags={setFlags}
          onOnlyAvailable={() => setSelected(onlyAvailable(items))}
          onClear={() => setSelected(new Set())}
          onClose={() => setSettingsOpen(false)}
          t={t}
        />
      )}

      <LabelFilterBar
        filters={filters}
        onFilters={setFilters}
        categories={categories}
        everyListedSelected={allListedSelected(selected, listed)}
        onSelectAll={() => setSelected((s) => selectAllToggle(s, listed))}
        t={t}
      />

      {/* The panes keep a usable height when the settings panel takes the top of a small
          window; the view then scrolls instead of squeezing the list away. */}
      <div className="grid min-h-[16rem] flex-1 gap-4 lg:grid-cols-[minmax(0,2fr)_minmax(0,3fr)]">
        <LabelListPane
          listed={listed}
          selected={selected}
          pickedCount={picked.length}
          sizeName={chosenSize.name}
          onToggle={toggle}
          t={t}
        />
        <LabelPreviewPane
          picked={picked}
          codeType={codeType}
          size={size}
          sizeName={chosenSize.name}
          sizes={sizes}
          flags={flags}
          companyName={sheet.companyName}
          encoders={encoders}
          t={t}
        />
      </div>

      {sheet.notice && (
        <PDFNotification
          type={sheet.notice.type}
          title={sheet.notice.title}
          message={sheet.notice.message}
          fileName={sheet.notice.fileName}
          autoClose={sheet.notice.type === 'success'}
          duration={8000}
          onDownload={noticeDownload(sheet.notice)}
          onClose={sheet.closeNotice}
        />
      )}
    </div>
  );
}

export default QrGeneratorView;

/** The stored sheet's download, or that of a sheet the full archive could not keep. */
function noticeDownload(notice: LabelSheetNotice): (() => Promise<unknown>) | undefined {
  const { id, unstored } = notice;
  if (unstored) return () => downloadUnstoredPDF(unstored);
  return id ? () => downloadSavedPDF(id) : undefined;
}
