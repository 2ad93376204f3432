import { useCallback, useMemo, useState } from 'react';
import { FileText, LayoutGrid, List, Search, Trash2 } from 'lucide-react';
import { fieldText } from '../common/text';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from '../services/SimpleToast';
import { deletePDF, downloadSavedPDF, movePDFToTrash } from './pdfArchive';
import { getSavedPDFs } from './pdfList';
import { countPdfs, filterPdfs, type PdfTypeFilter } from './pdfListRules';
import { PdfCards, PdfTable } from './PdfArchiveItems';
import { EmptyAllDialog, MoveToTrashDialog } from './PdfArchiveDialogs';
import { PDFPreviewModal } from './PDFPreviewModal';
import type { SavedPDF } from './pdfTypes';

type Layout = 'cards' | 'table';

/** The document archive: filters, search, two layouts, preview, download and the move to the bin. */
export function PDFList() {
  const { language, t } = useLanguage();
  const { showToast } = useSimpleToast();
  const [pdfs, setPdfs] = useState<SavedPDF[]>(getSavedPDFs);
  const [search, setSearch] = useState('');
  const [layout, setLayout] = useState<Layout>('cards');
  const [filter, setFilter] = useState<PdfTypeFilter>('all');
  const [preview, setPreview] = useState<{ id: string; name: string } | null>(null);
  const [pendingMove, setPendingMove] = useState<SavedPDF | null>(null);
  // The bin could not take the document: the dialog offers to delete it for good instead.
  const [moveRefused, setMoveRefused] = useState(false);
  const [emptyAllOpen, setEmptyAllOpen] = useState(false);
  const [emptying, setEmptying] = useState(false);

  const reload = useCallback(() => setPdfs(getSavedPDFs()), []);
  const counts = useMemo(() => countPdfs(pdfs), [pdfs]);
  const shown = useMemo(() => filterPdfs(pdfs, filter, search), [pdfs, filter, search]);

  const confirmMove = () => {
    const pdf = pendingMove;
    if (!pdf) return;
    try {
      movePDFToTrash(pdf);
    } catch {
      // The document stays listed and the dialog open, now offering the permanent delete.
      reload();
      setMoveRefused(true);
      return;
    }
    reload();
    closeMove();
    showToast(`📄 ${t('pdfList.pdfSentToTrash')}`, 'success');
  };

  const closeMove = () => {
    setPendingMove(null);
    setMoveRefused(false);
  };

  const confirmDeleteForGood = () => {
    const pdf = pendingMove;
    if (!pdf) return;
    deletePDF(fieldText(pdf, 'id'));
    reload();
    closeMove();
    showToast(`🗑️ ${t('pdfList.deletedForGood')}: ${fieldText(pdf, 'fileName')}`, 'success');
  };

  const emptyAll = async () => {
    setEmptying(true);
    try {
      for (const pdf of getSavedPDFs()) movePDFToTrash(pdf);
      reload();
      setEmptyAllOpen(false);
      showToast(`🗑️ ${t('pdfList.allPdfsDeleted')}`, 'success');
    } catch (error) {
      console.error('❌ Error vaciando PDFs:', error);
      reload();
      showToast(`❌ ${t('pdfList.emptyError')}`, 'error');
    } finally {
      setEmptying(false);
    }
  };

  const chips: Array<[PdfTypeFilter, string, number]> = [
    ['all', t('pdfList.all'), counts.total],
    ['order', t('pdfList.orders'), counts.order],
    ['calculator', t('pdfList.calculators'), counts.calculator],
    ['report', t('pdfList.quotes'), counts.report],
    ['qr', 'QR', counts.qr],
  ];
  const layoutButton = (value: Layout) =>
    `rounded-lg p-2 ${layout === value ? 'bg-indigo-600 text-white' : 'text-slate-400 hover:bg-slate-700 hover:text-white'}`;
  const actions = {
    onPreview: (pdf: SavedPDF) => setPreview({ id: fieldText(pdf, 'id'), name: fieldText(pdf, 'fileName') }),
    onDownload: (pdf: SavedPDF) => void downloadSavedPDF(fieldText(pdf, 'id')),
    onMoveToTrash: (pdf: SavedPDF) => setPendingMove(pdf),
  };

  return (
    <div className="space-y-6 p-8" data-testid="view-pdfs">
      <div className="flex flex-wrap items-center justify-between gap-4">
        <div className="flex min-w-0 items-center gap-3">
          <div className="rounded-xl bg-indigo-500/20 p-3 text-indigo-400">
            <FileText className="h-6 w-6" aria-hidden="true" />
          </div>
          <div className="min-w-0">
            <h1 className="text-2xl font-bold text-white">{t('nav.pdfs')}</h1>
            <p className="text-sm text-slate-400" data-testid="pdf-count">
              {shown.length} {t('pdfList.of')} {counts.total} {t('pdfList.generatedDocs')}
            </p>
          </div>
        </div>
        <div className="flex flex-wrap items-center gap-3">
          <span className="rounded-full bg-slate-800 px-3 py-1 text-xs text-slate-300" data-testid="pdf-summary">
            📊 {counts.order} {t('pdfList.orders')} · {counts.calculator} {t('pdfList.calculator')} · {counts.report}{' '}
            {t('pdfList.quotes')} · {counts.qr} QR
          </span>
          {counts.total > 0 && (
            <button
              type="button"
              onClick={() => setEmptyAllOpen(true)}
              className="flex items-center gap-2 rounded-lg bg-red-600/20 px-4 py-2 text-sm font-medium text-red-400 hover:bg-red-600/30"
            >
              <Trash2 className="h-4 w-4" aria-hidden="true" />
              {t('pdfList.emptyAll')}
            </button>
          )}
        </div>
      </div>

      <div className="space-y-3">
        <div className="flex gap-3">
          <div className="relative min-w-0 flex-1">
            <Search className="absolute left-3 top-1/2 h-4 w-4 -translate-y-1/2 text-slate-500" aria-hidden="true" />
            <input
              type="search"
              value={search}
              onChange={(e) => setSearch(e.target.value)}
              placeholder={t('pdfList.searchPlaceholder')}
              aria-label={t('pdfList.searchPlaceholder')}
              className="w-full rounded-lg border border-slate-700 bg-slate-800 py-2 pl-10 pr-3 text-sm text-white placeholder-slate-500 focus:outline-none focus:ring-2 focus:ring-indigo-500"
            />
          </div>
          <div className="flex gap-1 rounded-lg border border-slate-700 bg-slate-800 p-1">
            <button
              type="button"
              onClick={() => setLayout('cards')}
              title={t('pdfList.cardView')}
              aria-label={t('pdfList.cardView')}
              aria-pressed={layout === 'cards'}
              className={layoutButton('cards')}
            >
              <LayoutGrid className="h-4 w-4" aria-hidden="true" />
            </button>
            <button
              type="button"
              onClick={() => setLayout('table')}
              title={t('pdfList.tableView')}
              aria-label={t('pdfList.tableView')}
              aria-pressed={layout === 'table'}
              className={layoutButton('table')}
            >
              <List className="h-4 w-4" aria-hidden="true" />
            </button>
          </div>
        </div>
        <div className="flex flex-wrap items-center gap-2 text-sm">
          <span className="text-slate-400">{t('pdfList.filter')}:</span>
          {chips.map(([value, label, count]) => (
            <button
              key={value}
              type="button"
              onClick={() => setFilter(value)}
              aria-pressed={filter === value}
              data-filter={value}
              className={`rounded-full px-3 py-1 ${
                filter === value ? 'bg-indigo-600 text-white' : 'bg-slate-800 text-slate-300 hover:bg-slate-700'
              }`}
            >
              {label} ({count})
            </button>
          ))}
        </div>
      </div>

      {counts.total === 0 ? (
        <div className="rounded-xl border border-slate-700 bg-slate-800/50 p-12 text-center">
          <div className="mb-4 text-5xl">📄</div>
          <h3 className="text-lg font-semibold text-white">{t('pdfList.emptyTitle')}</h3>
          <p className="text-sm text-slate-400">{t('pdfList.emptyDesc')}</p>
          <p className="mt-2 text-xs text-slate-500">{t('pdfList.emptyHint')}</p>
        </div>
      ) : shown.length === 0 ? (
        <div className="rounded-xl border border-slate-700 bg-slate-800/50 p-12 text-center">
          <div className="mb-4 text-5xl">🔍</div>
          <h3 className="text-lg font-semibold text-white">{t('pdfList.noResults')}</h3>
          <p className="text-sm text-slate-400">{t('pdfList.noResultsDesc')}</p>
        </div>
      ) : layout === 'cards' ? (
        <PdfCards pdfs={shown} language={language} t={t} {...actions} />
      ) : (
        <PdfTable pdfs={shown} language={language} t={t} {...actions} />
      )}

      {preview && <PDFPreviewModal isOpen onClose={() => setPreview(null)} pdfId={preview.id} pdfName={preview.name} />}
      {pendingMove && (
        <MoveToTrashDialog
          pdf={pendingMove}
          t={t}
          onCancel={closeMove}
          onConfirm={confirmMove}
          moveRefused={moveRefused}
          onDeleteForGood={confirmDeleteForGood}
        />
      )}
      {emptyAllOpen && (
        <EmptyAllDialog
          total={counts.total}
          emptying={emptying}
          t={t}
          onCancel={() => setEmptyAllOpen(false)}
          onConfirm={() => void emptyAll()}
        />
      )}
    </div>
  );
}

export default PDFList;
