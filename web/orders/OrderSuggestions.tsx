import { fieldText } from '../common/text';
import { InfoTooltip } from '../services/InfoTooltip';
import type { Translate } from '../i18n/types';
import type { AccessorySuggestion } from './accessorySuggestions';
import { isSelectableItem } from './orderForm';

interface OrderSuggestionsProps {
  suggestions: AccessorySuggestion[];
  t: Translate;
  onPick: (itemId: string) => void;
}

/** Accessories the chosen lines usually need; the add button takes the first candidate that can go out. */
export function OrderSuggestions({ suggestions, t, onPick }: OrderSuggestionsProps) {
  if (suggestions.length === 0) return null;
  return (
    <div className="rounded-lg border border-amber-500/30 bg-amber-500/10 p-3" data-testid="order-suggestions">
      <h4 className="mb-2 text-sm font-semibold text-amber-300">💡 {t('orderModal.suggestions.title')}</h4>
      <ul className="space-y-2">
        {suggestions.map((suggestion) => {
          const pick = suggestion.availableItems.find(isSelectableItem);
          const shown = pick ?? suggestion.availableItems[0];
          const more = suggestion.availableItems.length - 1;
          return (
            <li
              key={`${suggestion.category}|${suggestion.subCategory}`}
              data-testid="order-suggestion"
              className="flex items-center gap-3 rounded-lg bg-slate-900/50 px-3 py-2 text-sm"
            >
              <span className="text-lg" aria-hidden="true">
                {suggestion.icon}
              </span>
              <div className="min-w-0 flex-1">
                <div className="flex items-center gap-1 font-medium text-white">
                  {t(suggestion.labelKey)}
                  {suggestion.glossaryKey && <InfoTooltip textKey={suggestion.glossaryKey} size="xs" />}
                </div>
                <div className="text-xs text-slate-400">{t(suggestion.reasonKey)}</div>
                <div className="truncate text-xs text-slate-300">
                  {fieldText(shown, 'brand')} {fieldText(shown, 'model')}
                  {more > 0 ? ` (+${more})` : ''}
                </div>
              </div>
              <button
                type="button"
                disabled={!pick}
                onClick={() => pick && onPick(fieldText(pick, 'id'))}
                className="rounded-lg bg-amber-600 px-3 py-1 text-xs font-semibold text-white hover:bg-amber-500 disabled:cursor-not-allowed disabled:opacity-40"
              >
                + {t('orderModal.suggestions.add')}
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
