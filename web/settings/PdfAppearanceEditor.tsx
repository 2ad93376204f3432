import { X } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';

// Placeholder until the PDF appearance editor is built.
export default function PdfAppearanceEditor({ onClose }: { onClose: () => void }) {
  const { language, t } = useLanguage();
  return (
    <div className="relative">
      <button
        type="button"
        onClick={onClose}
        aria-label={t('common.close')}
        className="absolute right-4 top-4 rounded-lg p-1 text-slate-400 hover:bg-slate-800 hover:text-white"
      >
        <X className="h-5 w-5" />
      </button>
      <ViewPlaceholder title={t('settings.pdf.title')} language={language} />
    </div>
  );
}
