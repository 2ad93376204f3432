import { createContext, useContext, useEffect, type ReactNode } from 'react';
import { LS_KEYS } from '../data/storageKeys';
import { safeGetItem, safeSetItem } from '../common/safeStorage';

export type Theme = 'dark';

/** Named class sets so screens share one look. */
export const themeClasses = Object.freeze({
  bg: 'bg-slate-950',
  bgSecondary: 'bg-slate-900',
  bgCard: 'bg-slate-900',
  bgInput: 'bg-slate-950',
  bgHover: 'hover:bg-slate-800',
  border: 'border-slate-800',
  borderHover: 'border-slate-700',
  text: 'text-white',
  textPrimary: 'text-indigo-400',
  textSecondary: 'text-slate-400',
  textMuted: 'text-slate-500',
  textLight: 'text-slate-300',
  textSuccess: 'text-emerald-400',
  textWarning: 'text-amber-400',
  textError: 'text-red-400',
  shadow: 'shadow-xl shadow-slate-900/50',
});

export type ThemeClasses = typeof themeClasses;

export interface ThemeContextValue {
  theme: Theme;
  /** The interface is always dark: both setters do nothing. */
  toggleTheme: () => void;
  setTheme: (theme: string) => void;
  themeClasses: ThemeClasses;
}

const noop = () => {};

const THEME_VALUE: ThemeContextValue = Object.freeze({
  theme: 'dark',
  toggleTheme: noop,
  setTheme: noop,
  themeClasses,
});

const ThemeContext = createContext<ThemeContextValue | null>(null);

export function ThemeProvider({ children }: { children: ReactNode }) {
  useEffect(() => {
    // Only records the appearance: written when missing, and a refusal is not announced.
    if (safeGetItem(LS_KEYS.theme) !== 'dark') safeSetItem(LS_KEYS.theme, 'dark', false);
    const root = document.documentElement;
    root.classList.add('dark');
    root.classList.remove('light');
    root.style.backgroundColor = '#0f172a';
    root.style.color = '#f8fafc';
  }, []);

  return <ThemeContext.Provider value={THEME_VALUE}>{children}</ThemeContext.Provider>;
}

export function useTheme(): ThemeContextValue {
  const value = useContext(ThemeContext);
  if (!value) throw new Error('useTheme must be used within ThemeProvider');
  return value;
}
