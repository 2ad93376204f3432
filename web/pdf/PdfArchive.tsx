import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';

// Placeholder until this screen is built.
export function PDFList() {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.pdfs')} language={language} testId="view-pdfs" />;
}

export default PDFList;
