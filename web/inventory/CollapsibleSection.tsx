import type { ReactNode } from 'react';
import { ChevronDown, ChevronUp, type LucideIcon } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { ACCENT_CLASSES, type AccentColor } from './equipmentFormCards';

export interface CollapsibleSectionProps {
  title: string;
  icon: LucideIcon;
  color: AccentColor;
  isExpanded: boolean;
  onToggle: () => void;
  children?: ReactNode;
}

export function CollapsibleSection({
  title,
  icon: Icon,
  color,
  isExpanded,
  onToggle,
  children,
}: CollapsibleSectionProps) {
  const { t } = useLanguage();
  const accent = ACCENT_CLASSES[color];
  return (
    <section className={`rounded-xl border ${accent.border} ${accent.soft}`}>
      <button
        type="button"
        aria-expanded={isExpanded}
        onClick={onToggle}
        className="flex w-full items-center justify-between gap-3 px-4 py-3 text-left"
      >
        <span className={`flex items-center gap-2 font-semibold ${accent.text}`}>
          <Icon className="h-5 w-5" />
          {title}
        </span>
        <span className="flex items-center gap-1 text-xs text-slate-300">
          {isExpanded ? t('common.hide') : t('common.show')}
          {isExpanded ? <ChevronUp className="h-4 w-4" /> : <ChevronDown className="h-4 w-4" />}
        </span>
      </button>
      {isExpanded && <div className="px-4 pb-4">{children}</div>}
    </section>
  );
}

export default CollapsibleSection;
