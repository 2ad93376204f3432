import { Plus, X } from 'lucide-react';
import { MAX_TAX_ROWS } from './quoteRecords';
import { addTax, removeTax, setTaxName, settleRate, totalsOf, typeRate } from './quoteEditorState';
import { onTyped, type EditorCardProps } from './QuoteLinesCard';

const input =
  'rounded-lg border border-slate-700 bg-slate-950 px-2 py-1 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none';

export function QuoteTotalsCard({ state, update, t, formatMoney }: EditorCardProps) {
  const totals = totalsOf(state);
  return (
    <section className="flex justify-end">
      <div className="w-full max-w-lg space-y-2 rounded-xl border border-slate-800 bg-slate-900 p-5 text-sm">
        <div className="flex justify-between gap-4 text-slate-300">
          <span>{t('quote.subtotal')}:</span>
          <span className="font-medium text-white" data-testid="quote-subtotal">
            {formatMoney(totals.subtotal)}
          </span>
        </div>
        {state.taxes.map((tax, index) => (
          <div key={`${index}-${tax.id}`} className="flex items-center gap-2" data-testid="quote-tax">
            <input
              className={`${input} min-w-0 flex-1`}
              value={tax.nombre}
              placeholder="Nombre"
              aria-label="Nombre"
              onChange={onTyped(update, (s, text) => setTaxName(s, index, text))}
            />
            <input
              className={`${input} w-16 text-right`}
              inputMode="decimal"
              value={tax.rateText}
              placeholder="0"
              aria-label="%"
              onChange={onTyped(update, (s, text) => typeRate(s, index, text))}
              onBlur={() => update((s) => settleRate(s, index))}
            />
            <span className="text-slate-400">%</span>
            <span className="w-28 truncate text-right text-slate-200">{formatMoney(totals.taxes[index].monto)}</span>
            <button
              type="button"
              onClick={() => update((s) => removeTax(s, index))}
              aria-label={t('common.delete')}
              className="rounded p-1 text-red-400 hover:bg-red-500/10"
            >
              <X className="h-4 w-4" />
            </button>
          </div>
        ))}
        {state.taxes.length < MAX_TAX_ROWS && (
          <button
            type="button"
            data-testid="quote-add-tax"
            onClick={() => update((s) => addTax(s))}
            className="flex items-center gap-1 text-xs text-indigo-400 hover:text-indigo-300"
          >
            <Plus className="h-3 w-3" />
            {t('quote.addTax')}
          </button>
        )}
        <div className="flex justify-between gap-4 border-t border-slate-700 pt-2 text-base font-bold text-white">
          <span>{t('quote.total')}:</span>
          <span data-testid="quote-total">{formatMoney(totals.total)}</span>
        </div>
      </div>
    </section>
  );
}
