import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';

// Placeholder until this screen is built.
export function CalculatorView() {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.calculators')} language={language} testId="view-calculators" />;
}

export default CalculatorView;
