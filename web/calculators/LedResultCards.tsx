import type { ReactNode } from 'react';
import { InfoTooltip } from '../services/InfoTooltip';
import { useLanguage } from '../i18n/LanguageContext';
import { useTheme } from '../services/ThemeContext';
import { cableComparison, powerComparison, weightComparison, type LedInputs, type LedResult } from './ledWall';
import { fixedHalfUp } from './numberText';

function Card({ title, children, testId }: { title: ReactNode; children: ReactNode; testId?: string }) {
  const { themeClasses: tc } = useTheme();
  return (
    <div className={`rounded-xl border ${tc.border} ${tc.bgCard} p-5`} data-testid={testId}>
      <h2 className={`mb-3 flex items-center gap-2 text-lg font-semibold ${tc.text}`}>{title}</h2>
      {children}
    </div>
  );
}

function Tile({
  label,
  value,
  sub,
  highlight = false,
  testId,
}: {
  label: ReactNode;
  value: string;
  sub?: ReactNode;
  highlight?: boolean;
  testId?: string;
}) {
  const { themeClasses: tc } = useTheme();
  return (
    <div
      data-testid={testId}
      className={`min-w-0 rounded-lg border p-3 ${highlight ? 'border-indigo-500 bg-indigo-500/10' : `${tc.border} bg-slate-950`}`}
    >
      <p className={`flex items-center gap-1 truncate text-xs ${tc.textSecondary}`}>{label}</p>
      <p className={`truncate text-lg font-bold ${tc.text}`} data-role="value">
        {value}
      </p>
      {sub && <div className={`text-xs ${tc.textMuted}`}>{sub}</div>}
    </div>
  );
}

function Row({ label, value, sub, testId }: { label: ReactNode; value: string; sub?: string; testId?: string }) {
  const { themeClasses: tc } = useTheme();
  return (
    <div
      className="flex items-start justify-between gap-3 border-b border-slate-800 py-2 last:border-0"
      data-testid={testId}
    >
      <span className={`flex min-w-0 items-center gap-1 text-sm ${tc.textSecondary}`}>{label}</span>
      <span className="min-w-0 text-right">
        <span className={`block font-semibold ${tc.text}`} data-role="value">
          {value}
        </span>
        {sub && <span className={`block text-xs ${tc.textMuted}`}>{sub}</span>}
      </span>
    </div>
  );
}

export function LedElectricalCard({ result: r }: { result: LedResult }) {
  const { t } = useLanguage();
  return (
    <Card title={t('calculator.electrical')} testId="led-electrical">
      <Row
        label={
          <>
            {t('calculator.peakPower')}
            <InfoTooltip textKey="glossary.kw" size="xs" />
          </>
        }
        value={`${fixedHalfUp(r.totalPowerKW, 2)} kW`}
        sub={powerComparison(r.totalPowerKW, t)}
        testId="led-peak"
      />
      <Row label={t('calculator.avgPower')} value={`${fixedHalfUp(r.avgPowerKW, 2)} kW`} />
      <Row label={t('calculator.amperage')} value={`${fixedHalfUp(r.amperageWithSafety, 2)} A`} testId="led-amperage" />
      <Row label={t('calculator.breaker')} value={`${r.recommendedBreakerText} A`} testId="led-breaker" />
      <Row
        label={
          <>
            {t('calculator.cable')}
            <InfoTooltip textKey="glossary.awg" size="xs" />
          </>
        }
        value={r.recommendedCable}
        sub={cableComparison(r.recommendedCable, t)}
        testId="led-cable"
      />
    </Card>
  );
}

export function LedViewingCard({ result: r }: { result: LedResult }) {
  const { t } = useLanguage();
  return (
    <Card title={t('calculator.viewingDistance')}>
      <div className="grid grid-cols-3 gap-2">
        <Tile
          label={t('calculator.minDistance')}
          value={`${fixedHalfUp(r.minViewingDistance, 1)} m`}
          sub="Pitch × 1.0"
        />
        <Tile
          label={t('calculator.optimalDistance')}
          value={`${fixedHalfUp(r.optimalViewingDistance, 1)} m`}
          sub="Pitch × 2.0"
          highlight
        />
        <Tile
          label={t('calculator.maxDistance')}
          value={`${fixedHalfUp(r.maxViewingDistance, 1)} m`}
          sub="Pitch × 3.5"
        />
      </div>
    </Card>
  );
}

export function LedContentCard({ result: r }: { result: LedResult }) {
  const { t } = useLanguage();
  return (
    <Card title={t('calculator.content')}>
      <div className="grid grid-cols-2 gap-2">
        <Tile
          label={t('calculator.contentResolution')}
          value={`${r.contentWidth} × ${r.contentHeight}`}
          sub={t('calculator.contentMultiple128')}
          testId="led-content"
        />
        <Tile
          label={t('calculator.aspectRatio')}
          value={r.aspectRatioName}
          sub={`${r.pxW}:${r.pxH}`}
          testId="led-aspect"
        />
      </div>
    </Card>
  );
}

export function LedResultsCard({ result: r, inputs }: { result: LedResult; inputs: LedInputs }) {
  const { t } = useLanguage();
  return (
    <Card title={t('calculator.ledResults')} testId="led-results">
      <div className="grid grid-cols-2 gap-2 md:grid-cols-3">
        <Tile
          label={t('calculator.modules')}
          value={`${r.modulesW} × ${r.modulesH}`}
          sub={`${t('calculator.total')} ${r.totalModules}`}
          testId="led-modules"
        />
        <Tile
          label={
            <>
              {t('calculator.pixels')}
              <InfoTooltip textKey="glossary.pitch" size="xs" />
            </>
          }
          value={r.totalPixels.toLocaleString()}
          sub={`${r.pxW}×${r.pxH}`}
          testId="led-pixels"
        />
        <Tile label={t('calculator.area')} value={`${fixedHalfUp(r.areaM2, 1)} m²`} />
        <Tile
          label={t('calculator.weight')}
          value={`${Math.round(r.totalWeightKg)} kg`}
          sub={
            <>
              <span className="block">{weightComparison(r.totalWeightKg, t)}</span>
              <span className="block">{`${r.model.weight} ${t('calculator.kgPerM2')}`}</span>
            </>
          }
          testId="led-weight"
        />
        <Tile
          label={t('calculator.outputs')}
          value={String(r.outputsNeeded)}
          sub={`${inputs.outputCapacity.toLocaleString()} ${t('calculator.perOutput')}`}
          testId="led-outputs"
        />
        <Tile
          label={
            <>
              {t('calculator.brightness')}
              <InfoTooltip textKey="glossary.nits" size="xs" />
            </>
          }
          value={`${r.adjustedBrightness} nits`}
          sub={`${t('calculator.max')}: ${r.model.brightness}`}
          testId="led-brightness"
        />
      </div>
    </Card>
  );
}
