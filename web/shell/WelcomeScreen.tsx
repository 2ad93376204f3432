import { useEffect, useRef, useState } from 'react';
import { ArrowRight, Check, Globe } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import type { LanguageCode } from '../i18n/types';
import { LS_KEYS } from '../data/storageKeys';
import { safeSetItem } from '../common/safeStorage';
import { WELCOME_LANGUAGES, WELCOME_LEAVE_MS, WELCOME_NEUTRAL } from './welcomeTexts';

export interface WelcomeScreenProps {
  onComplete: (code: LanguageCode) => void;
}

export function WelcomeScreen({ onComplete }: WelcomeScreenProps) {
  const { setLanguage } = useLanguage();
  const [chosen, setChosen] = useState<LanguageCode | null>(null);
  const [leaving, setLeaving] = useState(false);
  const timers = useRef<number[]>([]);

  useEffect(
    () => () => {
      for (const timer of timers.current) window.clearTimeout(timer);
    },
    [],
  );

  const row = WELCOME_LANGUAGES.find((entry) => entry.code === chosen) ?? null;
  const texts = row ?? WELCOME_NEUTRAL;

  const handleContinue = () => {
    if (!chosen) return;
    setLeaving(true);
    setLanguage(chosen);
    safeSetItem(LS_KEYS.language, chosen);
    timers.current.push(window.setTimeout(() => onComplete(chosen), WELCOME_LEAVE_MS));
  };

  return (
    <div
      data-testid="welcome-screen"
      className={`fixed inset-0 z-[9999] flex items-center justify-center overflow-y-auto bg-slate-950 p-4 transition-opacity duration-300 ${
        leaving ? 'opacity-0' : 'opacity-100'
      }`}
    >
      <div aria-hidden="true" className="pointer-events-none absolute inset-0 overflow-hidden">
        <div className="absolute -top-32 -left-32 h-96 w-96 rounded-full bg-indigo-600/20 blur-3xl" />
        <div className="absolute -right-32 -bottom-32 h-96 w-96 rounded-full bg-violet-600/20 blur-3xl" />
        <div className="absolute top-1/2 left-1/2 h-[32rem] w-[32rem] -translate-x-1/2 -translate-y-1/2 rounded-full bg-indigo-500/5 blur-3xl" />
      </div>

      <div
        className={`relative w-full max-w-[42rem] rounded-2xl border border-slate-800 bg-slate-900/90 p-8 shadow-2xl transition-all duration-300 ${
          leaving ? 'scale-95 opacity-0' : 'scale-100 opacity-100'
        }`}
      >
        <div className="mb-8 text-center">
          <div className="mx-auto mb-4 flex h-16 w-16 items-center justify-center rounded-2xl bg-gradient-to-br from-indigo-500 to-violet-600 shadow-lg shadow-indigo-500/30">
            <Globe className="h-8 w-8 text-white" aria-hidden="true" />
          </div>
          <h1 className="text-3xl font-bold text-white">{texts.title}</h1>
          <p className="mt-2 text-slate-400">{texts.subtitle}</p>
        </div>

        <div className="mb-8 grid grid-cols-1 gap-4 md:grid-cols-3">
          {WELCOME_LANGUAGES.map((entry) => {
            const selected = entry.code === chosen;
            return (
              <button
                key={entry.code}
                type="button"
                onClick={() => setChosen(entry.code)}
                aria-pressed={selected}
                data-testid={`welcome-language-${entry.code}`}
                className={`relative flex flex-col items-center gap-1 rounded-xl border-2 p-5 transition-all duration-200 ${
                  selected
                    ? 'scale-105 border-indigo-500 bg-indigo-500/15 shadow-lg shadow-indigo-500/20'
                    : 'border-slate-700 bg-slate-800/50 hover:border-slate-500 hover:bg-slate-800'
                }`}
              >
                {selected && (
                  <span className="absolute -top-2 -right-2 flex h-6 w-6 items-center justify-center rounded-full bg-indigo-500 text-white shadow">
                    <Check className="h-4 w-4" aria-hidden="true" />
                  </span>
                )}
                <span className="text-4xl" aria-hidden="true">
                  {entry.flag}
                </span>
                <span className="font-bold text-white">{entry.name}</span>
                <span className="font-mono text-xs text-slate-400">{entry.code.toUpperCase()}</span>
                <span className="text-sm text-slate-300">{entry.name}</span>
              </button>
            );
          })}
        </div>

        <button
          type="button"
          onClick={handleContinue}
          disabled={!chosen}
          data-testid="welcome-continue"
          className={`flex w-full items-center justify-center gap-2 rounded-xl px-6 py-4 font-semibold transition-all ${
            chosen
              ? 'bg-gradient-to-r from-indigo-600 to-violet-600 text-white shadow-lg shadow-indigo-500/30 hover:from-indigo-500 hover:to-violet-500'
              : 'cursor-not-allowed bg-slate-700 text-slate-400'
          }`}
        >
          {texts.continueText}
          {chosen && <ArrowRight className="h-5 w-5" aria-hidden="true" />}
        </button>

        <p className="mt-4 text-center text-sm text-slate-500">{`💡 ${texts.hint}`}</p>
      </div>

      <div aria-hidden="true" className="absolute bottom-6 left-1/2 flex -translate-x-1/2 gap-2">
        <span className="h-2 w-2 rounded-full bg-indigo-500" />
        <span className="h-2 w-2 rounded-full bg-slate-600" />
      </div>
    </div>
  );
}

export default WelcomeScreen;
