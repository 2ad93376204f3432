import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';

// Placeholder until this screen is built.
export function QrGeneratorView() {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.qr')} language={language} testId="view-qr" />;
}

export default QrGeneratorView;
