import { useMemo, useState, type Dispatch, type SetStateAction } from 'react';
import { Download, Search } from 'lucide-react';
import { fieldText } from '../common/text';
import { assertLanded, downloadText } from '../common/download';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import { message } from '../services/native';
import { QUOTE_STATUSES, type QuoteStatus } from './quoteRecords';
import {
  columnsOf,
  columnTotal,
  moveQuote,
  quotesCsv,
  quotesCsvFileName,
  searchQuotes,
  type QuoteMove,
} from './quoteBoardRules';
import { QuoteCard } from './QuoteCard';
import { QuoteSheetPreview } from './quoteSheet';

export interface QuotesViewProps<Q = Record<string, unknown>> {
  quotes: Q[];
  setQuotes: Dispatch<SetStateAction<Q[]>>;
  onEditQuote: (quote: Q) => void;
}

const COLUMN_COLOURS: Record<QuoteStatus, string> = {
  draft: 'border-slate-500 text-slate-300',
  sent: 'border-blue-500 text-blue-300',
  received: 'border-amber-500 text-amber-300',
  accepted: 'border-emerald-500 text-emerald-300',
  paid: 'border-teal-500 text-teal-300',
  rejected: 'border-red-500 text-red-300',
};

export function QuotesView({ quotes, setQuotes, onEditQuote }: QuotesViewProps) {
  const { t } = useLanguage();
  const { formatCurrency } = useAppConfig();
  const [search, setSearch] = useState('');
  const [preview, setPreview] = useState<{ id: string; name: string } | null>(null);
  const [exporting, setExporting] = useState(false);

  const shown = useMemo(() => searchQuotes(quotes, search), [quotes, search]);
  const columns = useMemo(() => columnsOf(shown), [shown]);

  const move = (quote: Record<string, unknown>, which: QuoteMove) => {
    setQuotes((list) => moveQuote(list, quote, which, new Date()));
  };

  const exportCsv = async () => {
    setExporting(true);
    try {
      if (shown.length === 0) {
        await message(t('quotes.noQuotesToExport'), { title: t('common.error'), kind: 'warning' });
        return;
      }
      assertLanded(await downloadText(quotesCsv(shown, t), quotesCsvFileName(), 'text/csv;charset=utf-8'));
    } catch (error) {
      console.error('Error exportando CSV:', error);
      await message(t('quotes.exportError'), { title: t('common.error'), kind: 'error' }).catch(() => {});
    } finally {
      setExporting(false);
    }
  };

  return (
    <div className="flex h-full min-h-0 flex-col p-8" data-testid="view-quotesList">
      <header className="mb-6 flex flex-wrap items-center justify-between gap-4">
        <div className="min-w-0">
          <h1 className="truncate text-2xl font-bold text-white">{t('nav.quotesList')}</h1>
          <p className="truncate text-sm text-slate-400">{t('quotes.subtitle')}</p>
        </div>
        <div className="flex items-center gap-3">
          <div className="relative">
            <Search className="pointer-events-none absolute top-1/2 left-3 h-4 w-4 -translate-y-1/2 text-slate-500" />
            <input
              type="search"
              value={search}
              onChange={(e) => setSearch(e.target.value)}
              placeholder={t('quotes.search')}
              className="w-72 rounded-lg border border-slate-700 bg-slate-900 py-2 pr-3 pl-9 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none"
            />
          </div>
          <button
            type="button"
            data-testid="quotes-export-csv"
            title={t('quotes.exportCSV')}
            disabled={exporting || shown.length === 0}
            onClick={() => void exportCsv()}
            className="flex items-center gap-2 rounded-lg bg-emerald-600 px-4 py-2 text-sm font-medium text-white hover:bg-emerald-500 disabled:cursor-not-allowed disabled:opacity-50"
          >
            <Download className="h-4 w-4" />
            {t('quotes.exportCSV')}
          </button>
        </div>
      </header>

      <div id="tour-quotes-board" className="flex min-h-0 flex-1 gap-4 overflow-x-auto pb-2">
        {QUOTE_STATUSES.map((status) => {
          const cards = columns[status];
          return (
            <section
              key={status}
              data-testid={`quote-column-${status}`}
              className="flex max-h-full w-80 shrink-0 flex-col rounded-xl border border-slate-800 bg-slate-900/60"
            >
              <header className={`border-t-4 px-4 py-3 ${COLUMN_COLOURS[status]} rounded-t-xl`}>
                <div className="flex items-center justify-between gap-2">
                  <h2 className="truncate text-sm font-bold tracking-wide">
                    {t(`quotes.status.${status}`).toLocaleUpperCase()}
                  </h2>
                  <span className="rounded-full bg-slate-800 px-2 py-0.5 text-xs text-slate-300">{cards.length}</span>
                </div>
                <p className="mt-1 truncate text-xs text-slate-400">{formatCurrency(columnTotal(cards))}</p>
              </header>
              <div className="min-h-0 flex-1 space-y-3 overflow-y-auto p-3">
                {cards.length === 0 ? (
                  <p className="py-6 text-center text-xs text-slate-500">{t('quotes.noQuotes')}</p>
                ) : (
                  cards.map((quote, index) => (
                    <QuoteCard
                      key={`${fieldText(quote, 'id')}-${index}`}
                      quote={quote}
                      t={t}
                      formatMoney={formatCurrency}
                      onMove={(which) => move(quote, which)}
                      onEdit={() => onEditQuote(quote)}
                      onPreview={() =>
                        setPreview({
                          id: fieldText(quote, 'pdfId'),
                          name: fieldText(quote, 'pdfFileName') || 'Cotización',
                        })
                      }
                    />
                  ))
                )}
              </div>
            </section>
          );
        })}
      </div>

      {preview && <QuoteSheetPreview pdfId={preview.id} pdfName={preview.name} onClose={() => setPreview(null)} />}
    </div>
  );
}

export default QuotesView;
