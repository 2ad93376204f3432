import type { Dispatch, SetStateAction } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';

export interface QuotesViewProps<Q = Record<string, unknown>> {
  quotes: Q[];
  setQuotes: Dispatch<SetStateAction<Q[]>>;
  onEditQuote: (quote: Q) => void;
}

// Placeholder until the quote board is built.
export function QuotesView(_props: QuotesViewProps) {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.quotesList')} language={language} testId="view-quotesList" />;
}

export default QuotesView;
