import { useEffect, useMemo, useState } from 'react';
import { InfoTooltip } from '../services/InfoTooltip';
import { useLanguage } from '../i18n/LanguageContext';
import {
  SPEED_OF_SOUND,
  calculateFrequency,
  frequencyCopyText,
  frequencyReport,
  frequencyText,
  wavelengthText,
  type FrequencyMode,
  type FrequencyWavelength,
} from './acoustics';
import {
  CalculateButton,
  CopyButton,
  FieldWithUnit,
  LabelledField,
  ResultRow,
  ResultTile,
  cardClass,
  inputClass,
} from './calculatorUi';
import type { CalculatorPanelProps } from './panelContract';

export function FrequencyWavelengthCalculator({ onCopy, copied, onDataChange }: CalculatorPanelProps) {
  const { t } = useLanguage();
  const [mode, setMode] = useState<FrequencyMode>('freq');
  const [waveField, setWaveField] = useState('');
  const [freqField, setFreqField] = useState('');
  const [result, setResult] = useState<FrequencyWavelength>({ frequency: 0, wavelength: 0 });

  const rows = useMemo(
    () =>
      frequencyReport(result, {
        frequency: t('calculator.frequency'),
        wavelength: t('calculator.waveLength'),
        speed: t('calculator.soundSpeedFixed'),
      }),
    [result, t],
  );
  useEffect(() => onDataChange(rows), [rows, onDataChange]);

  const help = <InfoTooltip textKey="glossary.wavelength" size="xs" />;
  const target = mode === 'freq' ? t('calculator.frequency') : t('calculator.waveLength');
  return (
    <div className={cardClass} data-testid="frequency-panel">
      <h2 className="mb-4 flex items-center gap-2 text-lg font-semibold text-white">
        {t('calculator.freqTitle')}
        <InfoTooltip textKey="glossary.wavelength" />
      </h2>
      <div className="grid gap-4 md:grid-cols-2">
        <LabelledField id="freq-mode" label={t('calculator.calculate')} hint={`⚡ ${t('calculator.soundSpeedFixed')}`}>
          <select
            id="freq-mode"
            value={mode}
            onChange={(event) => setMode(event.target.value as FrequencyMode)}
            className={inputClass}
          >
            <option value="freq">{t('calculator.freqOption')}</option>
            <option value="wave">{t('calculator.waveOption')}</option>
          </select>
        </LabelledField>
        {mode === 'freq' ? (
          <FieldWithUnit
            id="freq-wavelength"
            label={t('calculator.waveLength')}
            help={help}
            unit="m"
            placeholder={t('calculator.enterWave')}
            value={waveField}
            onChange={setWaveField}
          />
        ) : (
          <FieldWithUnit
            id="freq-frequency"
            label={t('calculator.frequency')}
            help={help}
            unit="Hz"
            placeholder={t('calculator.enterFreq')}
            value={freqField}
            onChange={setFreqField}
          />
        )}
      </div>
      <CalculateButton
        label={`${t('calculator.calculate')} ${target}`}
        onClick={() =>
          setResult((previous) => calculateFrequency(mode, mode === 'freq' ? waveField : freqField, previous))
        }
      />

      <ResultRow title={t('calculator.results')}>
        <ResultTile label={t('calculator.speed')} value={`${SPEED_OF_SOUND} m/s`} />
        <ResultTile
          label={t('calculator.frequency')}
          value={frequencyText(result.frequency)}
          highlight={mode === 'freq' && result.frequency > 0}
          testId="freq-frequency-tile"
        />
        <ResultTile
          label={t('calculator.waveLength')}
          value={wavelengthText(result.wavelength)}
          highlight={mode === 'wave' && result.wavelength > 0}
          testId="freq-wavelength-tile"
        />
      </ResultRow>
      {(result.frequency > 0 || result.wavelength > 0) && (
        <CopyButton
          label={t('calculator.copyResults')}
          copied={copied}
          onClick={() => onCopy(frequencyCopyText(result))}
          className="mt-4 w-full"
          testId="freq-copy"
        />
      )}
    </div>
  );
}
