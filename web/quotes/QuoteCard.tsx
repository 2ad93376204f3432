import type { ReactNode } from 'react';
import { AlertTriangle, ChevronLeft, ChevronRight, Eye, Pencil, XCircle } from 'lucide-react';
import { fieldText } from '../common/text';
import { asNumber } from '../common/text';
import { fieldValue } from './quoteRecords';
import { availableMoves, isQuoteExpired, type QuoteMove } from './quoteBoardRules';

interface Props {
  quote: Record<string, unknown>;
  t: (key: string) => string;
  formatMoney: (amount: number) => string;
  onMove: (move: QuoteMove) => void;
  onEdit: () => void;
  onPreview: () => void;
}

const iconButton = 'rounded p-1 text-slate-400 hover:bg-slate-700 hover:text-white';

// The card's move buttons, in their order: rejecting is named by its tooltip, the column moves by their arrows.
const MOVE_BUTTONS: ReadonlyArray<{ move: QuoteMove; title?: string; label?: string; icon: ReactNode }> = [
  { move: 'reject', title: 'Rechazar', icon: <XCircle className="h-4 w-4 text-red-400" /> },
  { move: 'back', label: '←', icon: <ChevronLeft className="h-4 w-4" /> },
  { move: 'forward', label: '→', icon: <ChevronRight className="h-4 w-4" /> },
];

export function QuoteCard({ quote, t, formatMoney, onMove, onEdit, onPreview }: Props) {
  const moves = availableMoves(fieldText(quote, 'status'));
  const expired = isQuoteExpired(quote);
  const email = fieldText(quote, 'clientEmail');
  const hasSheet = fieldText(quote, 'pdfId') !== '';
  const stop = (action: () => void) => (event: { stopPropagation: () => void }) => {
    event.stopPropagation();
    action();
  };
  return (
    <div
      role="button"
      tabIndex={0}
      data-testid="quote-card"
      data-quote-number={fieldText(quote, 'quoteNumber')}
      onClick={onEdit}
      onKeyDown={(event) => {
        if (event.target === event.currentTarget && (event.key === 'Enter' || event.key === ' ')) {
          event.preventDefault();
          onEdit();
        }
      }}
      className={`group cursor-pointer rounded-lg border bg-slate-900 p-3 text-sm shadow hover:border-indigo-500/60 ${
        expired ? 'border-red-500/70 ring-1 ring-red-500/50' : 'border-slate-700'
      }`}
    >
      <div className="flex items-center justify-between gap-2">
        <div className="flex min-w-0 items-center gap-1">
          <span className="truncate rounded bg-slate-800 px-2 py-0.5 font-mono text-xs text-indigo-300">
            {fieldText(quote, 'quoteNumber')}
          </span>
          {expired && (
            <span
              title={t('quotes.expiredTooltip')}
              data-testid="quote-expired"
              className="flex shrink-0 items-center gap-1 rounded bg-red-500/20 px-1.5 py-0.5 text-xs text-red-300"
            >
              <AlertTriangle className="h-3 w-3" />
              {t('quotes.expired')}
            </span>
          )}
        </div>
        <div className="flex shrink-0 gap-0.5 opacity-0 transition-opacity group-focus-within:opacity-100 group-hover:opacity-100">
          {MOVE_BUTTONS.map(
            ({ move, title, label, icon }) =>
              moves[move] && (
                <button
                  key={move}
                  type="button"
                  title={title}
                  data-move={move}
                  aria-label={label}
                  className={iconButton}
                  onClick={stop(() => onMove(move))}
                >
                  {icon}
                </button>
              ),
          )}
        </div>
      </div>
      <p className="mt-2 truncate font-medium text-white">{fieldText(quote, 'clientName')}</p>
      <p className="truncate text-xs text-slate-400">{email === '' ? t('quotes.noEmail') : email}</p>
      <div className="mt-3 flex items-end justify-between gap-2">
        <div className="min-w-0">
          <p className="text-xs text-slate-500">{t('quote.total')}</p>
          <p className="truncate font-semibold text-emerald-400">{formatMoney(asNumber(fieldValue(quote, 'total')))}</p>
        </div>
        <div className="flex shrink-0 gap-1">
          <button type="button" title={t('common.edit')} className={iconButton} onClick={stop(onEdit)}>
            <Pencil className="h-4 w-4" />
          </button>
          {hasSheet && (
            <button type="button" title={t('quotes.viewPdf')} className={iconButton} onClick={stop(onPreview)}>
              <Eye className="h-4 w-4" />
            </button>
          )}
        </div>
      </div>
    </div>
  );
}
