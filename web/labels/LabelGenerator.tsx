import { useCallback, useDeferredValue, useEffect, useMemo, useRef, useState } from 'react';
import { FileDown, RefreshCw, Search, Settings2, X } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import { usePDFGenerator } from '../pdf/usePDFGenerator';
import { downloadSavedPDF } from '../pdf/pdfArchive';
import { PDFNotification } from '../pdf/PDFNotification';
import { getCategoryLabel } from '../inventory/inventoryRecords';
import { listKeys, useProgressiveCount } from '../common/progressiveList';
import { fieldText } from '../common/text';
import { loadCodeEncoders, type CodeEncoders } from './codes';
import {
  allListedSelected,
  buildQrPayload,
  categoryOptions,
  filterLabelItems,
  labelSize,
  onlyAvailable,
  previewSizes,
  selectAllToggle,
  selectedItems,
  STATUS_FILTERS,
  toggleId,
  type CodeType,
  type LabelFlags,
  type LabelSizeKey,
} from './labelRules';
import { LabelItemCard, LabelPreviewCard, statusText } from './LabelCards';
import { LabelSettingsPanel } from './LabelSettingsPanel';
import { useLabelInventory } from './useLabelInventory';

interface Notice {
  type: 'success' | 'error';
  title: string;
  message: string;
  fileName?: string;
  id?: string;
}

const CODE_TYPES: Array<[CodeType, string | null]> = [
  ['qr', null],
  ['barcode', 'qr.barcode'],
  ['both', 'qr.both'],
];
const PREVIEW_CHUNK = 24;

export function QrGeneratorView() {
  const { t, language } = useLanguage();
  const { config } = useAppConfig();
  const { generatePDF } = usePDFGenerator();
  const { items, selected, setSelected, loading, load } = useLabelInventory();
  const [search, setSearch] = useState('');
  const [category, setCategory] = useState('all');
  const [status, setStatus] = useState('all');
  const [size, setSize] = useState<LabelSizeKey>('4x4');
  const [codeType, setCodeType] = useState<CodeType>('qr');
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [flags, setFlags] = useState<LabelFlags>({ includeBrand: true, includeSerial: true, includeStatus: true });
  const [notice, setNotice] = useState<Notice | null>(null);
  const [encoders, setEncoders] = useState<CodeEncoders | null>(null);
  const busy = useRef(false);
  const [generating, setGenerating] = useState(false);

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

  const deferredSearch = useDeferredValue(search);
  const listed = useMemo(
    () => filterLabelItems(items, { search: deferredSearch, category, status }),
    [items, deferredSearch, category, status],
  );
  const picked = useMemo(() => selectedItems(items, selected), [items, selected]);
  const categories = useMemo(() => categoryOptions(items), [items]);
  const sizes = useMemo(() => previewSizes(size, codeType), [size, codeType]);
  const chosenSize = labelSize(size);
  const companyName = config.companyName || 'Corvantis';
  const listKeysOf = useMemo(() => listKeys(listed), [listed]);
  const pickedKeys = useMemo(() => listKeys(picked), [picked]);
  const list = useProgressiveCount(listed.length, listed);
  const preview = useProgressiveCount(picked.length, picked, PREVIEW_CHUNK);
  const toggle = useCallback((id: string) => setSelected((s) => toggleId(s, id)), [setSelected]);
  const everyListed = allListedSelected(selected, listed);

  const save = async () => {
    if (busy.current || picked.length === 0) return;
    busy.current = true;
    setGenerating(true);
    try {
      await generatePDF({
        type: 'qr',
        fileName: `${t('qr.title')}_${picked.length}_${t('qr.equipment')}`,
        companyName,
        companyLogo: config.companyLogo ?? undefined,
        language,
        translations: { 'common.yes': t('common.yes'), 'common.no': t('common.no') },
        data: {},
        qrPayload: buildQrPayload(picked, codeType, size, flags),
        onSuccess: (saved) =>
          setNotice({
            type: 'success',
            title: `✅ ${t('qr.generatedTitle')}`,
            message: t('qr.generatedDesc'),
            fileName: saved.fileName,
            id: saved.id,
          }),
        onError: (error) =>
          setNotice({
            type: 'error',
            title: `❌ ${t('qr.error')}`,
            message: `${t('qr.pdfError')}: ${error instanceof Error ? error.message : String(error)}`,
          }),
      });
    } catch (error) {
      setNotice({
        type: 'error',
        title: `❌ ${t('qr.error')}`,
        message: error instanceof Error ? error.message : String(error),
      });
    } finally {
      busy.current = false;
      setGenerating(false);
    }
  };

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
            onClick={() => void save()}
            disabled={picked.length === 0 || generating}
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

      <div className="flex flex-wrap items-center gap-2">
        <div className="relative min-w-[14rem] flex-1">
          <Search className="absolute left-3 top-2.5 h-4 w-4 text-slate-500" />
          <input
            value={search}
            onChange={(event) => setSearch(event.target.value)}
            placeholder={t('qr.searchPlaceholder')}
            className="w-full rounded-lg border border-slate-600 bg-slate-900 py-2 pl-9 pr-8 text-sm text-white"
          />
          {search && (
            <button
              type="button"
              onClick={() => setSearch('')}
              aria-label={t('qr.clear')}
              className="absolute right-2 top-2 p-0.5 text-slate-400"
            >
              <X className="h-4 w-4" />
            </button>
          )}
        </div>
        <select
          aria-label={t('qr.allCategories')}
          value={category}
          onChange={(event) => setCategory(event.target.value)}
          className="max-w-[14rem] rounded-lg border border-slate-600 bg-slate-900 px-3 py-2 text-sm text-white"
        >
          <option value="all">{t('qr.allCategories')}</option>
          {categories.map((c) => (
            <option key={c} value={c}>
              {getCategoryLabel(c, t)}
            </option>
          ))}
        </select>
        <select
          aria-label={t('qr.allStatuses')}
          value={status}
          onChange={(event) => setStatus(event.target.value)}
          className="max-w-[12rem] rounded-lg border border-slate-600 bg-slate-900 px-3 py-2 text-sm text-white"
        >
          {STATUS_FILTERS.map((s) => (
            <option key={s} value={s}>
              {s === 'all' ? t('qr.allStatuses') : statusText(s, t)}
            </option>
          ))}
        </select>
        <button
          type="button"
          onClick={() => setSelected((s) => selectAllToggle(s, listed))}
          className="rounded-lg border border-slate-600 px-3 py-2 text-sm text-slate-200 hover:bg-slate-800"
        >
          {everyListed ? t('qr.deselectAll') : t('qr.selectAll')}
        </button>
      </div>

      <div className="grid min-h-0 flex-1 gap-4 lg:grid-cols-[minmax(0,2fr)_minmax(0,3fr)]">
        <section className="flex min-h-0 flex-col rounded-xl border border-slate-700 bg-slate-900/60">
          <h2 className="flex justify-between gap-2 border-b border-slate-700 px-4 py-3 text-sm text-white">
            <span className="truncate">
              {t('qr.equipment')} ({listed.length})
            </span>
            <span className="shrink-0 text-slate-400">
              {picked.length} {t('qr.selected')}
            </span>
          </h2>
          <div className="min-h-0 flex-1 space-y-2 overflow-y-auto p-3" data-testid="label-list">
            {listed.length === 0 ? (
              <p className="p-6 text-center text-sm text-slate-400">{t('qr.noEquipment')}</p>
            ) : (
              listed
                .slice(0, list.shown)
                .map((item, i) => (
                  <LabelItemCard
                    key={listKeysOf[i]}
                    item={item}
                    selected={selected.has(fieldText(item, 'id'))}
                    onToggle={toggle}
                    t={t}
                  />
                ))
            )}
            {list.more && <div ref={list.sentinel} className="h-4" />}
          </div>
          <p className="truncate border-t border-slate-700 px-4 py-2 text-xs text-slate-400">
            {picked.length} {t('qr.of')} {listed.length} {t('qr.equipment')} • {chosenSize.name}
          </p>
        </section>

        <section className="flex min-h-0 flex-col rounded-xl border border-slate-700 bg-slate-900/60">
          <h2 className="flex flex-wrap justify-between gap-2 border-b border-slate-700 px-4 py-3 text-sm text-white">
            <span className="flex min-w-0 items-center gap-2">
              <span className="truncate">{t('qr.previewTitle')}</span>
              <span className="shrink-0 rounded bg-indigo-500/20 px-2 py-0.5 text-xs text-indigo-200">
                {codeType === 'qr' ? 'QR' : t(codeType === 'barcode' ? 'qr.barcode' : 'qr.both')} • {chosenSize.name}
              </span>
            </span>
            <span className="shrink-0 text-slate-400">
              {picked.length} {t('qr.labels')}
            </span>
          </h2>
          <div className="min-h-0 flex-1 overflow-y-auto p-4" data-testid="label-preview-area">
            {picked.length === 0 ? (
              <div className="p-8 text-center">
                <p className="text-slate-300">{t('qr.noSelected')}</p>
                <p className="text-sm text-slate-500">{t('qr.noSelectedDesc')}</p>
              </div>
            ) : (
              <div
                className={`grid gap-3 ${
                  size === 'A4' ? 'grid-cols-2 xl:grid-cols-4' : 'grid-cols-1 sm:grid-cols-2 xl:grid-cols-3'
                }`}
              >
                {picked.slice(0, preview.shown).map((item, i) => (
                  <LabelPreviewCard
                    key={pickedKeys[i]}
                    item={item}
                    companyName={companyName}
                    flags={flags}
                    size={size}
                    sizes={sizes}
                    encoders={encoders}
                    t={t}
                  />
                ))}
              </div>
            )}
            {preview.more && <div ref={preview.sentinel} className="h-4" />}
          </div>
        </section>
      </div>

      {notice && (
        <PDFNotification
          type={notice.type}
          title={notice.title}
          message={notice.message}
          fileName={notice.fileName}
          autoClose={notice.type === 'success'}
          duration={8000}
          onDownload={notice.id ? () => downloadSavedPDF(notice.id!) : undefined}
          onClose={() => setNotice(null)}
        />
      )}
    </div>
  );
}

export default QrGeneratorView;
