import { useLanguage } from '../i18n/LanguageContext';
import { useTheme } from '../services/ThemeContext';
import { LED_PRESETS, type LedPreset } from './ledPlanning';

/** Typical walls set up with one click. */
export function LedPresetsCard({ onPreset }: { onPreset: (preset: LedPreset) => void }) {
  const { t } = useLanguage();
  const { themeClasses: tc } = useTheme();
  return (
    <div className={`rounded-xl border ${tc.border} ${tc.bgCard} p-4`} data-testid="led-presets">
      <div className="mb-3 flex flex-wrap items-baseline gap-x-3">
        <h2 className={`font-semibold ${tc.text}`}>{t('calculator.presets.title')}</h2>
        <p className={`text-sm ${tc.textMuted}`}>{t('calculator.presets.subtitle')}</p>
      </div>
      <div className="grid grid-cols-2 gap-2 @3xl:grid-cols-4">
        {LED_PRESETS.map((preset) => (
          <button
            key={preset.id}
            type="button"
            onClick={() => onPreset(preset)}
            className="flex min-w-0 items-center gap-3 rounded-lg border border-slate-800 bg-slate-950 p-3 text-left hover:border-indigo-500"
          >
            <span className="text-2xl" aria-hidden="true">
              {preset.mark}
            </span>
            <span className="min-w-0">
              <span className="block truncate font-medium text-white">{t(`calculator.presets.${preset.id}`)}</span>
              <span className="block truncate text-xs text-slate-400">{t(`calculator.presets.${preset.id}Desc`)}</span>
            </span>
          </button>
        ))}
      </div>
    </div>
  );
}
