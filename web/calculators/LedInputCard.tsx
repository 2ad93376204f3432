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

interface FieldProps<T> {
  id: string;
  label: string;
  labelClass: string;
  value: T;
  onChange: (value: T) => void;
}

/** A size in metres, typed as text so a decimal comma can be kept while typing. */
function SizeField({ id, label, labelClass, value, onChange }: FieldProps<string>) {
  return (
    <div>
      <label htmlFor={id} className={labelClass}>
        {label}
      </label>
      <input
        id={id}
        type="text"
        inputMode="decimal"
        value={value}
        onChange={(event) => onChange(sanitizeSizeText(event.target.value))}
        className={inputClass}
      />
    </div>
  );
}

/** One of a fixed list of numbers, each shown with its unit. */
function NumberChoice({
  id,
  label,
  labelClass,
  value,
  choices,
  unit,
  onChange,
}: FieldProps<number> & { choices: readonly number[]; unit: string }) {
  return (
    <div>
      <label htmlFor={id} className={labelClass}>
        {label}
      </label>
      <select id={id} value={value} onChange={(event) => onChange(Number(event.target.value))} className={inputClass}>
        {choices.map((n) => (
          <option key={n} value={n}>{`${n} ${unit}`}</option>
        ))}
      </select>
    </div>
  );
}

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
        <SizeField
          id="led-width"
          label={t('calculator.desiredWidth')}
          labelClass={label}
          value={texts.width}
          onChange={(width) => onTexts({ ...texts, width })}
        />
        <SizeField
          id="led-height"
          label={t('calculator.desiredHeight')}
          labelClass={label}
          value={texts.height}
          onChange={(height) => onTexts({ ...texts, height })}
        />
      </div>

      <h3 className={`mt-4 mb-2 text-sm font-semibold ${tc.textSecondary}`}>{t('calculator.electricalConfig')}</h3>
      <div className="grid grid-cols-3 gap-3">
        <NumberChoice
          id="led-voltage"
          label={t('calculator.voltage')}
          labelClass={label}
          value={props.voltage}
          choices={VOLTAGES}
          unit="V"
          onChange={props.onVoltage}
        />
        <NumberChoice
          id="led-phases"
          label={t('calculator.phases')}
          labelClass={label}
          value={props.phases}
          choices={PHASES}
          unit="φ"
          onChange={props.onPhases}
        />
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
