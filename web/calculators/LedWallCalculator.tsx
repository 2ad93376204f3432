import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';

// Placeholder until this screen is built.
export function LEDScreenCalculator() {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.bulk')} language={language} testId="view-bulk" />;
}

export default LEDScreenCalculator;
