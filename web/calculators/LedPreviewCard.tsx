import { forwardRef } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { useTheme } from '../services/ThemeContext';
import { previewLayout, tileOpacity, type LedResult } from './ledWall';
import { fixedHalfUp } from './numberText';

const RED = { solid: '#dc2626', gradient: 'radial-gradient(circle, #ef4444, #991b1b)', glow: 'rgba(220,38,38,0.45)' };
const ORANGE = {
  solid: '#f97316',
  gradient: 'radial-gradient(circle, #fb923c, #c2410c)',
  glow: 'rgba(249,115,22,0.4)',
};

/** Real proportions of the wall with one tile per module (at most 20 × 15 drawn). */
export const LedPreviewCard = forwardRef<HTMLDivElement, { result: LedResult }>(function LedPreviewCard(
  { result: r },
  ref,
) {
  const { t } = useLanguage();
  const { themeClasses: tc } = useTheme();
  const layout = previewLayout(r);
  const colour = r.exceedsOutputCapacity ? RED : ORANGE;
  const warnings = [
    r.exceedsOutputCapacity ? t('calculator.exceedsCapacityShort') : null,
    r.exceedsMaxWidth ? `• ${t('calculator.exceedsMaxWidth')}` : null,
    r.exceedsMaxHeight ? `• ${t('calculator.exceedsMaxHeight')}` : null,
  ].filter((text): text is string => text !== null);

  const tiles = [];
  for (let row = 0; row < layout.rows; row++) {
    for (let column = 0; column < layout.columns; column++) {
      tiles.push(
        <div
          key={`${row}-${column}`}
          title={`Módulo ${row + 1}-${column + 1}`}
          data-testid="led-module"
          style={{
            backgroundColor: colour.solid,
            backgroundImage: colour.gradient,
            opacity: tileOpacity(row, column),
            minWidth: layout.minTilePx,
            minHeight: layout.minTilePx,
          }}
          className="rounded-[2px]"
        />,
      );
    }
  }

  return (
    <div ref={ref} className={`rounded-xl border ${tc.border} ${tc.bgCard} p-5`} data-testid="led-preview">
      <div className="mb-3 flex items-center justify-between gap-2">
        <h2 className={`truncate text-lg font-semibold ${tc.text}`}>{t('calculator.preview')}</h2>
        <span className={`shrink-0 text-sm ${tc.textSecondary}`}>
          {`${fixedHalfUp(r.realWidthM, 1)}m × ${fixedHalfUp(r.realHeightM, 1)}m`}
        </span>
      </div>
      <div
        className="flex min-h-40 items-center justify-center overflow-hidden rounded-lg bg-black p-4"
        style={{ boxShadow: `inset 0 0 40px ${colour.glow}` }}
        data-exceeds={r.exceedsOutputCapacity ? 'true' : 'false'}
        data-testid="led-stage"
      >
        {layout.columns > 0 && layout.rows > 0 && (
          <div
            className="grid gap-[2px]"
            style={{
              width: `${layout.widthPercent}%`,
              maxWidth: 500,
              maxHeight: 320,
              aspectRatio: String(layout.aspect),
              gridTemplateColumns: `repeat(${layout.columns}, minmax(0, 1fr))`,
              gridTemplateRows: `repeat(${layout.rows}, minmax(0, 1fr))`,
            }}
          >
            {tiles}
          </div>
        )}
      </div>
      <dl className="mt-3 grid grid-cols-2 gap-2 text-sm">
        {[
          [t('calculator.model'), r.model.name.split(' ').slice(0, 2).join(' ')],
          [t('calculator.resolution'), `${r.pxW}×${r.pxH}`],
          [t('calculator.measure'), `${fixedHalfUp(r.realWidthM, 1)}×${fixedHalfUp(r.realHeightM, 1)}m`],
          [t('calculator.area'), `${fixedHalfUp(r.areaM2, 1)}m²`],
        ].map(([label, value]) => (
          <div key={label} className="min-w-0 rounded-lg bg-slate-950 px-2 py-1.5">
            <dt className={`truncate text-xs ${tc.textMuted}`}>{label}</dt>
            <dd className={`truncate font-medium ${tc.text}`}>{value}</dd>
          </div>
        ))}
      </dl>
      {warnings.length > 0 && (
        <p className={`mt-3 text-sm ${tc.textError}`} data-testid="led-warning">
          ⚠️ {warnings.join(' ')}
        </p>
      )}
    </div>
  );
});
