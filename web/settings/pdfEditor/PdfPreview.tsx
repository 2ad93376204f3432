import { Eye, EyeOff } from 'lucide-react';
import { useLanguage } from '../../i18n/LanguageContext';
import type { PdfConfig } from '../../services/pdfConfigRules';
import { safeColor } from './pdfEditorData';

export function PdfPreview({ config, shown, onToggle }: { config: PdfConfig; shown: boolean; onToggle: () => void }) {
  const { t } = useLanguage();
  const primary = safeColor(config.primaryColor, '#4F46E5');
  const text = safeColor(config.textColor, '#1E293B');
  const background = safeColor(config.headerBgColor, '#F8FAFC');
  const font = { fontFamily: String(config.fontFamily), color: text };
  return (
    <section className="rounded-xl border border-slate-700 bg-slate-800/50 p-4">
      <div className="mb-3 flex items-center justify-between">
        <h3 className="text-sm font-semibold text-white">{t('settings.pdf.previewTitle')}</h3>
        <button
          type="button"
          onClick={onToggle}
          aria-label={shown ? 'Ocultar vista previa' : 'Mostrar vista previa'}
          className="flex items-center gap-1 rounded-lg px-2 py-1 text-xs text-slate-300 hover:bg-slate-700"
        >
          {shown ? <EyeOff className="h-4 w-4" /> : <Eye className="h-4 w-4" />}
          {shown ? t('settings.pdf.hide') : t('settings.pdf.show')}
        </button>
      </div>
      <div
        data-testid="pdf-preview"
        className={`rounded-lg p-4 transition-opacity ${shown ? 'border-2' : 'pointer-events-none opacity-40'}`}
        style={shown ? { backgroundColor: background, borderColor: primary } : undefined}
      >
        <div className="flex items-center gap-3">
          <span
            className="flex h-10 w-10 shrink-0 items-center justify-center rounded font-bold text-white"
            style={{ backgroundColor: primary }}
          >
            CV
          </span>
          <div className="min-w-0 flex-1" style={font}>
            <p className="font-bold">Corvantis</p>
            <p className="text-sm opacity-60">{t('settings.pdf.testDocument')}</p>
          </div>
          {shown && (
            <span
              className="rounded border px-2 py-0.5 text-xs"
              style={{ color: primary, borderColor: `${primary}40` }}
            >
              PDF Preview
            </span>
          )}
        </div>
        {shown && (
          <>
            <hr className="my-3 border-0 border-t" style={{ borderColor: `${primary}30` }} />
            <div className="flex justify-between text-xs opacity-60" style={font}>
              <span>📄 {t('settings.pdf.generatedBy')}</span>
              <span>
                {t('settings.pdf.page')} 1 {t('settings.pdf.of')} 1
              </span>
            </div>
            {config.showFooter && (
              <>
                <hr className="my-3 border-0 border-t" style={{ borderColor: `${primary}40` }} />
                <p className="truncate text-center text-xs opacity-50" style={font} data-testid="pdf-preview-footer">
                  {String(config.footerText ?? '')}
                </p>
              </>
            )}
          </>
        )}
      </div>
    </section>
  );
}
