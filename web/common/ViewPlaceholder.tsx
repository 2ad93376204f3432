import { Construction } from 'lucide-react';
import { ownValue } from './ownKey';

// Stands in for a view whose screen has not been built yet, so navigation works end to end.
// Its notice is temporary and has no key in the translation tables.
const NOTICE: Readonly<Record<string, string>> = {
  es: 'Esta vista aún no está disponible.',
  en: 'This view is not available yet.',
  pt: 'Esta tela ainda não está disponível.',
};

export interface ViewPlaceholderProps {
  title: string;
  language: string;
  testId?: string;
}

export function ViewPlaceholder({ title, language, testId }: ViewPlaceholderProps) {
  return (
    <section className="p-8" data-testid={testId}>
      <h1 className="text-2xl font-bold text-white">{title}</h1>
      <div className="mt-6 flex items-center gap-3 rounded-xl border border-slate-800 bg-slate-900 p-6 text-slate-400">
        <Construction className="h-5 w-5 shrink-0" aria-hidden="true" />
        <p>{ownValue(NOTICE, language) ?? NOTICE.es}</p>
      </div>
    </section>
  );
}
