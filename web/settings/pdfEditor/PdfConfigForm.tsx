import { AlignCenter, AlignLeft, AlignRight, Palette } from 'lucide-react';
import { useLanguage } from '../../i18n/LanguageContext';
import type { PdfConfig } from '../../services/pdfConfigRules';
import { ColorField } from './ColorField';
import { PDF_COLOR_SWATCHES, PDF_FONTS, WATERMARK_POSITIONS } from './pdfEditorData';

const ALIGN_ICONS = { center: AlignCenter, left: AlignLeft, right: AlignRight } as const;
const labelClass = 'mb-2 block text-sm font-medium text-slate-300';

export function PdfConfigForm({
  config,
  onChange,
}: {
  config: PdfConfig;
  onChange: (member: keyof PdfConfig, value: unknown) => void;
}) {
  const { t } = useLanguage();
  const opacity = Number(config.watermarkOpacity);
  const percent = Number.isFinite(opacity) ? Math.round(opacity * 100) : 0;
  return (
    <div className="grid gap-6 md:grid-cols-2">
      <ColorField
        label={t('settings.pdf.primaryColor')}
        icon={<Palette className="h-4 w-4" />}
        value={String(config.primaryColor)}
        onChange={(c) => onChange('primaryColor', c)}
        presetColors={PDF_COLOR_SWATCHES}
      />
      <ColorField
        label={t('settings.pdf.secondaryColor')}
        icon={<Palette className="h-4 w-4" />}
        value={String(config.secondaryColor)}
        onChange={(c) => onChange('secondaryColor', c)}
        presetColors={PDF_COLOR_SWATCHES}
      />
      <div>
        <label htmlFor="pdf-font" className={labelClass}>
          {t('settings.pdf.fontFamily')}
        </label>
        <select
          id="pdf-font"
          value={String(config.fontFamily)}
          onChange={(event) => onChange('fontFamily', event.target.value)}
          className="w-full rounded-lg border border-slate-600 bg-slate-900 px-3 py-2 text-sm text-white"
        >
          {PDF_FONTS.map((font) => (
            <option key={font.value} value={font.value} style={{ fontFamily: font.value }}>
              {font.label}
            </option>
          ))}
        </select>
        <p className="mt-1 text-xs text-slate-500">{t('settings.pdf.fontHint')}</p>
      </div>
      <div>
        <p className={labelClass}>{t('settings.pdf.watermarkPosition')}</p>
        <div className="grid grid-cols-2 gap-2">
          {WATERMARK_POSITIONS.map((position) => {
            const Icon = ALIGN_ICONS[position.align];
            const chosen = config.watermarkPosition === position.value;
            return (
              <button
                key={position.value}
                type="button"
                aria-pressed={chosen}
                onClick={() => onChange('watermarkPosition', position.value)}
                className={`flex items-center gap-2 truncate rounded-lg border px-3 py-2 text-xs ${
                  chosen
                    ? 'border-indigo-500 bg-indigo-500/20 text-white'
                    : 'border-slate-600 text-slate-300 hover:bg-slate-700'
                }`}
              >
                <Icon className="h-4 w-4 shrink-0" />
                <span className="truncate">{t(position.labelKey)}</span>
              </button>
            );
          })}
        </div>
      </div>
      <div>
        <p className={labelClass}>
          {t('settings.pdf.watermarkOpacity')} ({percent}%)
        </p>
        <input
          type="range"
          min={0}
          max={20}
          step={1}
          value={Math.min(20, Math.max(0, percent))}
          aria-label="Opacidad de marca de agua"
          onChange={(event) => onChange('watermarkOpacity', Number(event.target.value) / 100)}
          className="w-full"
        />
        <div className="flex justify-between text-xs text-slate-500">
          <span>{t('settings.pdf.transparent')}</span>
          <span>{t('settings.pdf.visible')}</span>
        </div>
      </div>
      <div>
        <label htmlFor="pdf-footer" className={labelClass}>
          {t('settings.pdf.footerText')}
        </label>
        <input
          id="pdf-footer"
          value={String(config.footerText ?? '')}
          placeholder={t('settings.pdf.footerPlaceholder')}
          onChange={(event) => onChange('footerText', event.target.value)}
          className="w-full rounded-lg border border-slate-600 bg-slate-900 px-3 py-2 text-sm text-white"
        />
        <label className="mt-2 flex items-center gap-2 text-sm text-slate-300">
          <input
            type="checkbox"
            checked={config.showFooter === true}
            onChange={(event) => onChange('showFooter', event.target.checked)}
          />
          {t('settings.pdf.showFooter')}
        </label>
      </div>
      <div>
        <p className={labelClass}>{t('settings.pdf.watermark')}</p>
        <label className="flex items-center gap-2 text-sm text-slate-300">
          <input
            type="checkbox"
            checked={config.watermark === true}
            onChange={(event) => onChange('watermark', event.target.checked)}
          />
          {t('settings.pdf.enableWatermark')}
        </label>
        {config.watermark === true && <p className="mt-1 text-xs text-slate-500">{t('settings.pdf.watermarkHint')}</p>}
      </div>
    </div>
  );
}
