import type { Dispatch, SetStateAction } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';

export interface QuoteGeneratorProps<Q = Record<string, unknown>> {
  quotes: Q[];
  setQuotes: Dispatch<SetStateAction<Q[]>>;
  /** The quote being edited; null for a new one. */
  initialData: Q | null;
  onCancelEdit: () => void;
}

// Placeholder until the quote editor is built.
export function QuoteGenerator(_props: QuoteGeneratorProps) {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.newQuote')} language={language} testId="view-quotes" />;
}

export default QuoteGenerator;
