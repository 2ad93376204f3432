import { ArrowRight, Trash2 } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { hasOwn } from '../common/ownKey';
import { asNumber, fieldText } from '../common/text';
import { useLanguage } from '../i18n/LanguageContext';
import type { LedHistoryEntry } from './ledPlanning';
import { fixedHalfUp } from './numberText';

export interface LedHistoryDialogProps {
  history: readonly LedHistoryEntry[];
  onLoad: (entry: LedHistoryEntry) => void;
  onClear: () => void;
  onClose: () => void;
}

function savedAt(entry: unknown): string {
  const date = new Date(fieldText(entry, 'date'));
  return Number.isNaN(date.getTime()) ? '' : date.toLocaleString();
}

// A stored list may hold anything (null, texts): a field of a non-record is simply missing.
const fieldOf = (entry: unknown, key: string): unknown =>
  entry !== null && typeof entry === 'object' && hasOwn(entry, key)
    ? (entry as Record<string, unknown>)[key]
    : undefined;

const num = (entry: unknown, key: string) => asNumber(fieldOf(entry, key));

export function LedHistoryDialog({ history, onLoad, onClear, onClose }: LedHistoryDialogProps) {
  const { t } = useLanguage();
  return (
    <DialogOverlay
      onClose={onClose}
      closeLabel={t('common.close')}
      testId="led-history"
      title={
        <div className="flex min-w-0 items-center justify-between gap-3">
          <div className="min-w-0">
            <p className="truncate">{t('calculator.history')}</p>
            <p className="truncate text-sm font-normal text-slate-400">
              {`${history.length} ${t('calculator.savedCalculations')}`}
            </p>
          </div>
          {history.length > 0 && (
            <button
              type="button"
              onClick={onClear}
              className="inline-flex shrink-0 items-center gap-1 rounded-lg border border-red-500/40 px-3 py-1.5 text-sm font-normal text-red-300 hover:bg-red-500/10"
            >
              <Trash2 className="h-4 w-4" aria-hidden="true" />
              {t('calculator.clearHistory')}
            </button>
          )}
        </div>
      }
    >
      {history.length === 0 ? (
        <div className="py-8 text-center">
          <p className="font-medium text-slate-200">{t('calculator.noHistory')}</p>
          <p className="mt-1 text-sm text-slate-500">{t('calculator.noHistoryDesc')}</p>
        </div>
      ) : (
        <ul className="space-y-2">
          {history.map((entry, index) => (
            <li key={`${fieldText(entry, 'id')}-${index}`}>
              <button
                type="button"
                onClick={() => onLoad(entry)}
                data-testid="led-history-row"
                className="flex w-full items-center gap-3 rounded-lg border border-slate-800 bg-slate-950 p-3 text-left hover:border-indigo-500"
              >
                <span className="min-w-0 flex-1">
                  <span className="flex min-w-0 items-center gap-2">
                    <span className="truncate font-semibold text-white">{fieldText(entry, 'modelName')}</span>
                    {fieldOf(entry, 'fromWizard') === true && (
                      <span className="shrink-0 rounded bg-indigo-500/20 px-2 py-0.5 text-xs text-indigo-300">
                        {`✨ ${t('calculator.wizardStart')}`}
                      </span>
                    )}
                  </span>
                  <span className="mt-1 flex flex-wrap gap-x-3 text-xs text-slate-400">
                    <span>{`📐 ${fixedHalfUp(num(entry, 'widthM'), 1)}×${fixedHalfUp(num(entry, 'heightM'), 1)}m`}</span>
                    <span>{`📦 ${num(entry, 'totalModules')} ${t('calculator.modules')}`}</span>
                    <span>{`⚡ ${fixedHalfUp(num(entry, 'totalPowerKW'), 1)} kW`}</span>
                    <span>{`⚖️ ${Math.round(num(entry, 'totalWeightKg'))} kg`}</span>
                  </span>
                  <span className="mt-1 block text-xs text-slate-500">{savedAt(entry)}</span>
                </span>
                <span className="inline-flex shrink-0 items-center gap-1 text-sm text-indigo-300">
                  {t('calculator.load')}
                  <ArrowRight className="h-4 w-4" aria-hidden="true" />
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </DialogOverlay>
  );
}
