import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { LS_KEYS } from '../data/storageKeys';
import { safeGetItem, safeSetItem } from '../common/safeStorage';
import { translate } from './translate';
import { languageReady, loadLanguage } from './tableLoader';
import { DEFAULT_LANGUAGE, type LanguageCode, type TranslationParams } from './types';

export const LANGUAGE_CHANGE_EVENT = 'languageChange';

export interface LanguageContextValue {
  /** The current code. A stored code other than the three is kept as it is; its texts then come from Spanish. */
  language: LanguageCode;
  /** Switches at once when the language's texts are in place, else as soon as they arrive. */
  setLanguage: (code: LanguageCode) => void;
  t: (key: string, params?: TranslationParams) => string;
}

const LanguageContext = createContext<LanguageContextValue | null>(null);

function readStoredLanguage(): LanguageCode {
  const stored = safeGetItem(LS_KEYS.language);
  return (stored === null || stored === '' ? DEFAULT_LANGUAGE : stored) as LanguageCode;
}

/** Fetches the stored language's texts; the page awaits this before its first drawing. */
export function loadStoredLanguage(): Promise<void> {
  const code = readStoredLanguage();
  return loadLanguage(code).catch((error: unknown) => {
    console.error(`❌ No se pudieron cargar los textos del idioma ${code}:`, error);
  });
}

export function LanguageProvider({ children }: { children: ReactNode }) {
  const [language, setLanguageState] = useState<LanguageCode>(readStoredLanguage);

  // Runs after the first showing and after every real change (same code: no re-run).
  useEffect(() => {
    safeSetItem(LS_KEYS.language, language);
    document.documentElement.lang = language;
    window.dispatchEvent(new CustomEvent(LANGUAGE_CHANGE_EVENT, { detail: language }));
  }, [language]);

  // The latest choice wins: a slower fetch of an earlier one does not switch afterwards.
  const latestChoice = useRef(0);
  const setLanguage = useCallback((code: LanguageCode) => {
    const choice = ++latestChoice.current;
    if (languageReady(code)) {
      setLanguageState(code);
      return;
    }
    loadLanguage(code).then(
      () => {
        if (choice === latestChoice.current) setLanguageState(code);
      },
      (error: unknown) => console.error(`❌ No se pudieron cargar los textos del idioma ${code}:`, error),
    );
  }, []);
  const t = useCallback((key: string, params?: TranslationParams) => translate(language, key, params), [language]);
  const value = useMemo(() => ({ language, setLanguage, t }), [language, setLanguage, t]);

  return <LanguageContext.Provider value={value}>{children}</LanguageContext.Provider>;
}

export function useLanguage(): LanguageContextValue {
  const value = useContext(LanguageContext);
  if (!value) throw new Error('useLanguage must be used within a LanguageProvider');
  return value;
}
