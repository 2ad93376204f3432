import { FileDown } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { useTheme } from '../services/ThemeContext';
import { CopyButton, inputClass } from './calculatorUi';
import { PHASES, SCREEN_MODELS, VOLTAGES, sanitizeSizeText, type ScreenModel } from './ledWall';

export interface LedFieldTexts {
  width: string;
  height: string;
  safety: string;
}

export interface LedInputCardProps {
  modelId: string;
  voltage: number;
  phases: number;
  texts: LedFieldTexts;
  copied: boolean;
  onModel: (id: string) => void;
  onVoltage: (volts: number) => void;
  onPhases: (phases: number) => void;
  onTexts: (texts: LedFieldTexts) => void;
  onCopySummary: () => void;
  onSheet: () => void;
}

export const modelOptionText = (m: ScreenModel): string =>
  `${m.name} ${m.indoor ? '🏠' : '🌤️'}${m.rental ? ' 🔁' : ''}`;

export function LedInputCard(props: LedInputCardProps) {
  const { t } = useLanguage();
  const { themeClasses: tc } = useTheme();
  const { texts, onTexts } = props;
  const label = `mb-1 block text-sm ${tc.textLight}`;
  return (
    <div className={`rounded-xl border ${tc.border} ${tc.bgCard} p-5`} data-testid="led-input">
      <h2 className={`mb-4 text-lg font-semibold ${tc.text}`}>{t('calculator.input')}</h2>
      <label htmlFor="led-model" className={label}>
        {t('calculator.screenModel')}
      </label>
      <select
        id="led-model"
        value={props.modelId}
        onChange={(event) => props.onModel(event.target.value)}
        className={inputClass}
      >
        {SCREEN_MODELS.map((m) => (
          <option key={m.id} value={m.id}>
            {modelOptionText(m)}
          </option>
        ))}
      </select>

      <div className="mt-3 grid grid-cols-2 gap-3">
        <div>
          <label htmlFor="led-width" className={label}>
            {t('calculator.desiredWidth')}
          </label>
          <input
            id="led-width"
            type="text"
            inputMode="decimal"
            value={texts.width}
            onChange={(event) => onTexts({ ...texts, width: sanitizeSizeText(event.target.value) })}
            className={inputClass}
          />
        </div>
        <div>
          <label htmlFor="led-height" className={label}>
            {t('calculator.desiredHeight')}
          </label>
          <input
            id="led-height"
            type="text"
            inputMode="decimal"
            value={texts.height}
            onChange={(event) => onTexts({ ...texts, height: sanitizeSizeText(event.target.value) })}
            className={inputClass}
          />
        </div>
      </div>

      <h3 className={`mt-4 mb-2 text-sm font-semibold ${tc.textSecondary}`}>{t('calculator.electricalConfig')}</h3>
      <div className="grid grid-cols-3 gap-3">
        <div>
          <label htmlFor="led-voltage" className={label}>
            {t('calculator.voltage')}
          </label>
          <select
            id="led-voltage"
            value={props.voltage}
            onChange={(event) => props.onVoltage(Number(event.target.value))}
            className={inputClass}
          >
            {VOLTAGES.map((v) => (
              <option key={v} value={v}>{`${v} V`}</option>
            ))}
          </select>
        </div>
        <div>
          <label htmlFor="led-phases" className={label}>
            {t('calculator.phases')}
          </label>
          <select
            id="led-phases"
            value={props.phases}
            onChange={(event) => props.onPhases(Number(event.target.value))}
            className={inputClass}
          >
            {PHASES.map((p) => (
              <option key={p} value={p}>{`${p} φ`}</option>
            ))}
          </select>
        </div>
        <div>
          <label htmlFor="led-safety" className={`${label} truncate`}>
            {t('calculator.safetyFactor')}
          </label>
          <input
            id="led-safety"
            type="number"
            step={0.05}
            min={1}
            max={2}
            value={texts.safety}
            onChange={(event) => onTexts({ ...texts, safety: event.target.value })}
            className={inputClass}
          />
        </div>
      </div>

      <div className="mt-4 grid grid-cols-2 gap-2">
        <CopyButton
          label={t('calculator.copyInfo')}
          copied={props.copied}
          onClick={props.onCopySummary}
          testId="led-copy"
        />
        <button
          type="button"
          onClick={props.onSheet}
          data-testid="led-pdf"
          className="inline-flex items-center justify-center gap-2 rounded-lg bg-indigo-600 px-3 py-2 text-sm font-medium text-white hover:bg-indigo-500"
        >
          <FileDown className="h-4 w-4" aria-hidden="true" />
          <span className="truncate">{t('calculator.generatePDF')}</span>
        </button>
      </div>
    </div>
  );
}
