import { useEffect, useMemo, useState } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import {
  calculateTimeDistance,
  distanceText,
  speedInUse,
  timeCopyText,
  timeReport,
  timeText,
  type TimeDistance,
  type TimeMode,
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

export function TimeDistanceCalculator({ onCopy, copied, onDataChange }: CalculatorPanelProps) {
  const { t } = useLanguage();
  const [mode, setMode] = useState<TimeMode>('ms');
  const [speedField, setSpeedField] = useState('343');
  const [distanceField, setDistanceField] = useState('');
  const [timeField, setTimeField] = useState('');
  const [result, setResult] = useState<TimeDistance>({ time: 0, distance: 0 });
  const speed = speedInUse(speedField);

  const rows = useMemo(
    () =>
      timeReport(result, speed, {
        speed: t('calculator.soundSpeed'),
        time: t('calculator.time'),
        distance: t('calculator.distance'),
      }),
    [result, speed, t],
  );
  useEffect(() => onDataChange(rows), [rows, onDataChange]);

  const target = mode === 'ms' ? t('calculator.time') : t('calculator.distance');
  return (
    <div className={cardClass} data-testid="time-panel">
      <h2 className="mb-4 text-lg font-semibold text-white">{t('calculator.timeTitle')}</h2>
      <div className="grid gap-4 md:grid-cols-2">
        <LabelledField id="time-mode" label={t('calculator.calculate')}>
          <select
            id="time-mode"
            value={mode}
            onChange={(event) => setMode(event.target.value as TimeMode)}
            className={inputClass}
          >
            <option value="ms">{t('calculator.timeOption')}</option>
            <option value="dist">{t('calculator.distOption')}</option>
          </select>
        </LabelledField>
        <FieldWithUnit
          id="time-speed"
          label={t('calculator.soundSpeed')}
          unit="m/s"
          placeholder="343"
          value={speedField}
          onChange={setSpeedField}
        />
        {mode === 'ms' ? (
          <FieldWithUnit
            id="time-distance"
            label={t('calculator.distance')}
            unit="m"
            placeholder={t('calculator.enterDistance')}
            value={distanceField}
            onChange={setDistanceField}
          />
        ) : (
          <FieldWithUnit
            id="time-time"
            label={t('calculator.time')}
            unit="ms"
            placeholder={t('calculator.enterTime')}
            value={timeField}
            onChange={setTimeField}
          />
        )}
      </div>
      <CalculateButton
        label={`${t('calculator.calculate')} ${target}`}
        onClick={() =>
          setResult((previous) =>
            calculateTimeDistance(mode, { distance: distanceField, time: timeField, speed: speedField }, previous),
          )
        }
      />

      <ResultRow title={t('calculator.results')}>
        <ResultTile label={t('calculator.speed')} value={`${speed} m/s`} testId="time-speed-tile" />
        <ResultTile
          label={t('calculator.time')}
          value={timeText(result.time)}
          highlight={mode === 'ms' && result.time > 0}
          testId="time-time-tile"
        />
        <ResultTile
          label={t('calculator.distance')}
          value={distanceText(result.distance)}
          highlight={mode === 'dist' && result.distance > 0}
          testId="time-distance-tile"
        />
      </ResultRow>
      {(result.time > 0 || result.distance > 0) && (
        <CopyButton
          label={t('calculator.copyResults')}
          copied={copied}
          onClick={() => onCopy(timeCopyText(result, speed))}
          className="mt-4 w-full"
          testId="time-copy"
        />
      )}
    </div>
  );
}
