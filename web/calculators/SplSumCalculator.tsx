import { useEffect, useMemo, useState } from 'react';
import { Plus, X } from 'lucide-react';
import { InfoTooltip } from '../services/InfoTooltip';
import { useLanguage } from '../i18n/LanguageContext';
import { sourceFromField, splCopyText, splReport, splTotal } from './acoustics';
import { fixedHalfUp } from './numberText';
import { CopyButton, cardClass, inputClass } from './calculatorUi';
import type { CalculatorPanelProps } from './panelContract';

export function SplSumCalculator({ onCopy, copied, onDataChange }: CalculatorPanelProps) {
  const { t } = useLanguage();
  const [field, setField] = useState('');
  const [sources, setSources] = useState<number[]>([]);
  const [total, setTotal] = useState(0);

  const rows = useMemo(
    () =>
      splReport(total, sources, {
        total: t('calculator.splTotal'),
        count: t('calculator.numSources'),
        values: t('calculator.sourceValues'),
      }),
    [total, sources, t],
  );
  useEffect(() => onDataChange(rows), [rows, onDataChange]);

  const candidate = sourceFromField(field);
  const add = () => {
    if (candidate === null) return;
    setSources((list) => [...list, candidate]);
    setField('');
  };

  return (
    <div className={cardClass} data-testid="spl-panel">
      <h2 className="mb-4 flex items-center gap-2 text-lg font-semibold text-white">
        {t('calculator.calculatorTitle')}
        <InfoTooltip textKey="glossary.spl" />
      </h2>
      <label htmlFor="spl-source" className="mb-1 flex items-center gap-1 text-sm text-slate-300">
        {t('calculator.source')}
        <InfoTooltip textKey="glossary.spl" size="xs" />
      </label>
      <div className="flex gap-2">
        <input
          id="spl-source"
          type="text"
          inputMode="decimal"
          placeholder="Ej: 85"
          value={field}
          onChange={(event) => setField(event.target.value)}
          className={inputClass}
        />
        <button
          type="button"
          onClick={add}
          disabled={candidate === null}
          className="inline-flex shrink-0 items-center gap-1 rounded-lg bg-indigo-600 px-4 py-2 text-sm font-medium text-white hover:bg-indigo-500 disabled:cursor-not-allowed disabled:opacity-40"
        >
          <Plus className="h-4 w-4" aria-hidden="true" />
          {t('calculator.add')}
        </button>
      </div>

      <ul className="mt-4 max-h-48 space-y-1 overflow-y-auto" data-testid="spl-sources">
        {sources.length === 0 && <li className="text-sm text-slate-500">{t('calculator.noSources')}</li>}
        {sources.map((level, index) => (
          <li
            key={index}
            className="flex items-center justify-between rounded-lg bg-slate-950 px-3 py-1.5 text-sm text-slate-200"
          >
            <span>{level} dB</span>
            <button
              type="button"
              aria-label={`✕ ${level} dB`}
              onClick={() => setSources((list) => list.filter((_, i) => i !== index))}
              className="text-slate-500 hover:text-red-400"
            >
              <X className="h-4 w-4" aria-hidden="true" />
            </button>
          </li>
        ))}
      </ul>

      <div className="mt-4 flex gap-2">
        <button
          type="button"
          onClick={() => setTotal(splTotal(sources))}
          className="flex-1 rounded-lg bg-indigo-600 px-4 py-2 font-medium text-white hover:bg-indigo-500"
        >
          {t('calculator.calculate')}
        </button>
        <button
          type="button"
          onClick={() => {
            setSources([]);
            setTotal(0);
          }}
          className="rounded-lg border border-slate-700 px-4 py-2 text-slate-300 hover:bg-slate-800"
        >
          {t('calculator.clear')}
        </button>
      </div>

      <div className="mt-5 rounded-lg border border-slate-800 bg-slate-950 p-4 text-center">
        <p className="text-3xl font-bold text-white" data-testid="spl-total">
          {total > 0 ? fixedHalfUp(total, 2) : '—'}
        </p>
        <p className="text-sm text-slate-400">dB SPL Total</p>
        {total > 0 && (
          <CopyButton
            label={t('calculator.copyResult')}
            copied={copied}
            onClick={() => onCopy(splCopyText(total))}
            className="mt-3"
            testId="spl-copy"
          />
        )}
      </div>
    </div>
  );
}
