import { useCallback, useEffect, useRef, useState, type Dispatch, type SetStateAction } from 'react';
import { Check, Copy, FileText, X } from 'lucide-react';
import { asText, fieldText } from '../common/text';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import {
  allocateQuoteNumber,
  buildQuoteRecord,
  findQuote,
  linkQuoteSheet,
  upsertQuote,
  type QuoteIdentity,
} from './quoteRecords';
import { buildQuotePdfData, quoteSheetLabels, quoteSummaryText } from './quoteSheetData';
import { draftOf, editorStateOf, emptyEditorState, setField, totalsOf, type EditorState } from './quoteEditorState';
import { QuoteLinesCard, onTyped } from './QuoteLinesCard';
import { QuoteTotalsCard } from './QuoteTotalsCard';
import { QuoteNoticeCard, sheetFailureNotice, useQuoteSheet, type QuoteNotice } from './quoteSheet';

export interface QuoteGeneratorProps<Q = Record<string, unknown>> {
  quotes: Q[];
  setQuotes: Dispatch<SetStateAction<Q[]>>;
  /** The quote being edited; null for a new one. */
  initialData: Q | null;
  onCancelEdit: () => void;
}

const COPIED_MARK_MS = 2000;

const field =
  'w-full rounded-lg border border-slate-700 bg-slate-950 px-3 py-2 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none';

type ClientFieldName = 'clientName' | 'clientEmail' | 'clientPhone' | 'clientAddress' | 'validUntil';

// The client block's fields, in the order of the form; the address takes the whole row.
const CLIENT_FIELDS: ReadonlyArray<{
  name: ClientFieldName;
  id: string;
  labelKey: string;
  type?: string;
  placeholder?: string;
  wide?: boolean;
}> = [
  { name: 'clientName', id: 'quote-client-name', labelKey: 'quote.clientName', placeholder: 'Juan Pérez' },
  {
    name: 'clientEmail',
    id: 'quote-client-email',
    labelKey: 'quote.email',
    type: 'email',
    placeholder: 'cliente@ejemplo.com',
  },
  { name: 'clientPhone', id: 'quote-client-phone', labelKey: 'quote.phone', placeholder: '+502 5555-5555' },
  { name: 'validUntil', id: 'quote-valid-until', labelKey: 'quote.validUntil', type: 'date' },
  {
    name: 'clientAddress',
    id: 'quote-client-address',
    labelKey: 'quote.address',
    placeholder: 'Dirección del cliente',
    wide: true,
  },
];

/** A quote id the collection does not hold yet, stepped up from the clock. */
function freshQuoteId(quotes: readonly unknown[], now: number): string {
  const ids = new Set(quotes.map((q) => fieldText(q, 'id')));
  let n = now;
  while (ids.has(`QT-${n}`)) n += 1;
  return `QT-${n}`;
}

export function QuoteGenerator({ quotes, setQuotes, initialData, onCancelEdit }: QuoteGeneratorProps) {
  const { t, language } = useLanguage();
  const { config, formatCurrency } = useAppConfig();
  const { requestQuoteSheet } = useQuoteSheet();

  const [loadedFrom, setLoadedFrom] = useState(initialData);
  const [state, setState] = useState<EditorState>(() =>
    initialData ? editorStateOf(initialData) : emptyEditorState(),
  );
  const [notice, setNotice] = useState<QuoteNotice | null>(null);
  const [copied, setCopied] = useState(false);
  const [busy, setBusy] = useState(false);
  // Once saved, later presses save the same quote again (a retry after a failed sheet).
  const saved = useRef<QuoteIdentity | null>(null);
  const running = useRef(false);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  // Another quote (or none) handed in: start over from it.
  if (loadedFrom !== initialData) {
    setLoadedFrom(initialData);
    setState(initialData ? editorStateOf(initialData) : emptyEditorState());
    setNotice(null);
    saved.current = null;
  }

  useEffect(() => {
    if (!copied) return;
    const timer = window.setTimeout(() => setCopied(false), COPIED_MARK_MS);
    return () => window.clearTimeout(timer);
  }, [copied]);

  const update = useCallback((change: (s: EditorState) => EditorState) => setState(change), []);
  const totals = totalsOf(state);
  const editing = initialData !== null;
  const editedNumber = editing ? fieldText(initialData, 'quoteNumber') : '';
  const today = new Date().toLocaleDateString();

  const saveAndGenerate = async () => {
    if (running.current) return;
    if (state.clientName.trim() === '') {
      setNotice({ type: 'error', title: '⚠️ Falta el cliente', message: 'Ingresa el nombre del cliente.' });
      return;
    }
    let identity = saved.current;
    if (!identity && initialData) {
      identity = { id: fieldText(initialData, 'id'), quoteNumber: fieldText(initialData, 'quoteNumber') };
    }
    if (!identity) {
      try {
        const now = Date.now();
        identity = { id: freshQuoteId(quotes, now), quoteNumber: allocateQuoteNumber(quotes, now) };
      } catch (error) {
        setNotice({
          type: 'error',
          title: '❌ Error',
          message: error instanceof Error ? error.message : String(error),
        });
        return;
      }
    }
    const record = buildQuoteRecord(draftOf(state), identity, findQuote(quotes, identity.id) ?? initialData);
    running.current = true;
    setBusy(true);
    setNotice(null);
    saved.current = identity;
    setQuotes((list) => upsertQuote(list, record));
    try {
      const sheet = await requestQuoteSheet({
        data: buildQuotePdfData(record, formatCurrency),
        fileName: record.quoteNumber,
        companyName: asText(config.companyName),
        companyLogo: asText(config.companyLogo),
        language,
        translations: { 'common.yes': t('common.yes'), 'common.no': t('common.no') },
        labels: quoteSheetLabels(t),
      });
      setQuotes((list) => linkQuoteSheet(list, record.id, sheet.id, sheet.fileName));
      onCancelEdit();
    } catch (error) {
      if (mounted.current) setNotice(sheetFailureNotice(error, t));
    } finally {
      running.current = false;
      if (mounted.current) setBusy(false);
    }
  };

  const copySummary = () => {
    const text = quoteSummaryText(state.clientName, formatCurrency(totals.total), state.lines.length);
    navigator.clipboard?.writeText(text).then(
      () => {
        if (mounted.current) setCopied(true);
      },
      () => {},
    );
  };

  const generateLabel = editing ? 'Guardar y Actualizar PDF' : t('quote.generatePDF');

  const clientInput = (name: ClientFieldName) => ({
    value: state[name],
    onChange: onTyped(update, (s, text) => setField(s, name, text)),
  });

  return (
    <div className="mx-auto max-w-6xl space-y-6 p-8" data-testid="view-quotes">
      {editing && (
        <div className="flex items-center justify-between gap-4 rounded-xl border border-amber-500/40 bg-amber-500/10 px-4 py-3 text-amber-300">
          <p className="min-w-0 truncate">Estás editando la cotización {editedNumber}</p>
          <button
            type="button"
            onClick={onCancelEdit}
            className="flex shrink-0 items-center gap-1 rounded-lg border border-amber-500/40 px-3 py-1 text-sm hover:bg-amber-500/20"
          >
            <X className="h-4 w-4" /> Cancelar Edición
          </button>
        </div>
      )}

      <header className="flex flex-wrap items-center justify-between gap-4">
        <div className="min-w-0">
          <h1 className="truncate text-2xl font-bold text-white">{editing ? 'Editar Cotización' : t('quote.title')}</h1>
          <p className="truncate text-sm text-slate-400">{t('quote.subtitle')}</p>
        </div>
        <button
          type="button"
          data-testid="quote-generate"
          disabled={busy}
          onClick={() => void saveAndGenerate()}
          className="flex items-center gap-2 rounded-lg bg-indigo-600 px-4 py-2 font-medium text-white hover:bg-indigo-500 disabled:cursor-wait disabled:opacity-60"
        >
          <FileText className="h-4 w-4" />
          {generateLabel}
        </button>
      </header>

      <section className="rounded-xl border border-slate-800 bg-slate-900 p-5">
        <h2 className="mb-4 text-lg font-semibold text-white">{t('quote.clientInfo')}</h2>
        <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
          {CLIENT_FIELDS.map(({ name, id, labelKey, type, placeholder, wide }) => (
            <label key={name} className={`text-sm text-slate-300${wide ? ' md:col-span-2' : ''}`}>
              {t(labelKey)}
              <input id={id} type={type} className={`${field} mt-1`} placeholder={placeholder} {...clientInput(name)} />
            </label>
          ))}
        </div>
      </section>

      <QuoteLinesCard state={state} update={update} t={t} formatMoney={formatCurrency} />
      <QuoteTotalsCard state={state} update={update} t={t} formatMoney={formatCurrency} />

      <section className="rounded-xl border border-slate-800 bg-slate-900 p-5">
        <label className="text-sm text-slate-300">
          {t('quote.notes')}
          <textarea
            id="quote-notes"
            rows={3}
            className={`${field} mt-1`}
            placeholder={t('quote.notesPlaceholder')}
            value={state.notes}
            onChange={onTyped(update, (s, text) => setField(s, 'notes', text))}
          />
        </label>
      </section>

      <footer className="flex flex-wrap items-center justify-between gap-4 rounded-xl border border-slate-800 bg-slate-900 p-5">
        <div className="min-w-0 text-sm text-slate-400">
          <p className="truncate">
            {t('quote.generatedBy')} <span className="font-semibold text-white">{asText(config.companyName)}</span>
          </p>
          <p className="truncate">
            {today} • {state.lines.length} {t('quote.items')}
          </p>
        </div>
        <div className="flex gap-3">
          <button
            type="button"
            data-testid="quote-copy-summary"
            onClick={copySummary}
            className="flex items-center gap-2 rounded-lg border border-slate-700 px-4 py-2 text-sm text-slate-200 hover:bg-slate-800"
          >
            {copied ? <Check className="h-4 w-4 text-emerald-400" /> : <Copy className="h-4 w-4" />}
            {t('quote.copySummary')}
          </button>
          <button
            type="button"
            disabled={busy}
            onClick={() => void saveAndGenerate()}
            className="flex items-center gap-2 rounded-lg bg-emerald-600 px-4 py-2 text-sm font-medium text-white hover:bg-emerald-500 disabled:cursor-wait disabled:opacity-60"
          >
            <FileText className="h-4 w-4" />
            {t('quote.generateQuotePDF')}
          </button>
        </div>
      </footer>

      {notice && <QuoteNoticeCard notice={notice} onClose={() => setNotice(null)} />}
    </div>
  );
}

export default QuoteGenerator;
