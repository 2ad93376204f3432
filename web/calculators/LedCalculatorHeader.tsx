import { History, Save, Sparkles } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { useTheme } from '../services/ThemeContext';

const headerButton =
  'inline-flex items-center gap-2 rounded-lg border border-slate-700 bg-slate-900 px-3 py-2 text-sm font-medium text-slate-200 hover:bg-slate-800';

interface LedCalculatorHeaderProps {
  historyCount: number;
  wizardOpen: boolean;
  onHistory: () => void;
  onToggleWizard: () => void;
  onSave: () => void;
}

export function LedCalculatorHeader(props: LedCalculatorHeaderProps) {
  const { historyCount, wizardOpen, onHistory, onToggleWizard, onSave } = props;
  const { t } = useLanguage();
  const { themeClasses: tc } = useTheme();
  return (
    <header className="flex flex-wrap items-center justify-between gap-4">
      <div className="min-w-0">
        <h1 className={`truncate text-2xl font-bold ${tc.text}`}>{t('calculator.ledTitle')}</h1>
        <p className={`truncate text-sm ${tc.textSecondary}`}>{t('calculator.ledSubtitle')}</p>
      </div>
      <div className="flex flex-wrap gap-2">
        <button type="button" className={headerButton} onClick={onHistory} data-testid="led-history-open">
          <History className="h-4 w-4" aria-hidden="true" />
          {`${t('calculator.history')} (${historyCount})`}
        </button>
        <button type="button" className={headerButton} data-testid="led-wizard-toggle" onClick={onToggleWizard}>
          <Sparkles className="h-4 w-4" aria-hidden="true" />
          {wizardOpen ? t('calculator.wizardExit') : t('calculator.wizardStart')}
        </button>
        <button
          type="button"
          onClick={onSave}
          data-testid="led-save"
          className="inline-flex items-center gap-2 rounded-lg bg-indigo-600 px-3 py-2 text-sm font-medium text-white hover:bg-indigo-500"
        >
          <Save className="h-4 w-4" aria-hidden="true" />
          {t('calculator.save')}
        </button>
      </div>
    </header>
  );
}
