import { Plus, Trash2 } from 'lucide-react';
import {
  addLine,
  removeLine,
  setLineDescription,
  settleLine,
  typePrice,
  typeQuantity,
  type EditorState,
} from './quoteEditorState';
import { fieldTextOf } from './quoteInput';

export type EditorUpdate = (change: (state: EditorState) => EditorState) => void;

/** An input's change handler: applies `change` with the text as typed (read before React reuses the event). */
export const onTyped =
  (update: EditorUpdate, change: (state: EditorState, text: string) => EditorState) =>
  (event: { target: { value: string } }) => {
    const value = event.target.value;
    update((s) => change(s, value));
  };

/** What the editor hands each of its cards. */
export interface EditorCardProps {
  state: EditorState;
  update: EditorUpdate;
  t: (key: string) => string;
  formatMoney: (amount: number) => string;
}

const input =
  'w-full rounded-lg border border-slate-700 bg-slate-950 px-2 py-1.5 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none';

export function QuoteLinesCard({ state, update, t, formatMoney }: EditorCardProps) {
  const single = state.lines.length <= 1;
  return (
    <section className="rounded-xl border border-slate-800 bg-slate-900 p-5">
      <div className="mb-4 flex items-center justify-between gap-4">
        <h2 className="truncate text-lg font-semibold text-white">{t('quote.items')}</h2>
        <button
          type="button"
          data-testid="quote-add-line"
          onClick={() => update((s) => addLine(s))}
          className="flex shrink-0 items-center gap-2 rounded-lg bg-indigo-600 px-3 py-1.5 text-sm font-medium text-white hover:bg-indigo-500"
        >
          <Plus className="h-4 w-4" />
          {t('quote.addItem')}
        </button>
      </div>
      <div className="overflow-x-auto">
        <table className="w-full text-sm">
          <thead>
            <tr className="border-b border-slate-800 text-left text-xs text-slate-400 uppercase">
              <th className="w-8 px-2 py-2">#</th>
              <th className="px-2 py-2">{t('quote.description')}</th>
              <th className="w-24 px-2 py-2">{t('quote.quantity')}</th>
              <th className="w-32 px-2 py-2">{t('quote.unitPrice')}</th>
              <th className="w-32 px-2 py-2 text-right">{t('quote.total')}</th>
              <th className="w-16 px-2 py-2 text-center">{t('quote.action')}</th>
            </tr>
          </thead>
          <tbody>
            {state.lines.map((line, index) => (
              <tr key={`${index}-${line.id}`} className="border-b border-slate-800/60" data-testid="quote-line">
                <td className="px-2 py-2 text-slate-400">{index + 1}</td>
                <td className="px-2 py-2">
                  <input
                    className={input}
                    value={line.description}
                    placeholder={t('quote.itemPlaceholder')}
                    aria-label={t('quote.description')}
                    onChange={onTyped(update, (s, text) => setLineDescription(s, index, text))}
                  />
                </td>
                <td className="px-2 py-2">
                  <input
                    className={input}
                    inputMode="numeric"
                    value={fieldTextOf(line.quantity)}
                    placeholder="0"
                    aria-label={t('quote.quantity')}
                    onChange={onTyped(update, (s, text) => typeQuantity(s, index, text))}
                    onBlur={() => update((s) => settleLine(s, index))}
                  />
                </td>
                <td className="px-2 py-2">
                  <input
                    className={input}
                    inputMode="decimal"
                    value={line.priceText}
                    placeholder="0.00"
                    aria-label={t('quote.unitPrice')}
                    onChange={onTyped(update, (s, text) => typePrice(s, index, text))}
                    onBlur={() => update((s) => settleLine(s, index))}
                  />
                </td>
                <td className="truncate px-2 py-2 text-right font-medium text-white" data-testid="quote-line-total">
                  {formatMoney(line.total)}
                </td>
                <td className="px-2 py-2 text-center">
                  <button
                    type="button"
                    disabled={single}
                    onClick={() => update((s) => removeLine(s, index))}
                    aria-label={t('common.delete')}
                    className="rounded-lg p-1.5 text-red-400 hover:bg-red-500/10 disabled:cursor-not-allowed disabled:opacity-30"
                  >
                    <Trash2 className="h-4 w-4" />
                  </button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}
