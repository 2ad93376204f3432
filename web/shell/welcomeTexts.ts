// The first-run screen speaks before any language is chosen, so its texts are fixed here
// in all three languages instead of coming from the translation tables.

import type { LanguageCode } from '../i18n/types';

export interface WelcomeLanguage {
  code: LanguageCode;
  flag: string;
  /** Also the language's native name. */
  name: string;
  title: string;
  subtitle: string;
  continueText: string;
  hint: string;
}

export const WELCOME_LANGUAGES: readonly WelcomeLanguage[] = [
  {
    code: 'es',
    flag: '🇪🇸',
    name: 'Español',
    title: '¡Bienvenido a Corvantis!',
    subtitle: 'Selecciona tu idioma para comenzar',
    continueText: 'Continuar en Español',
    hint: 'Podrás cambiar el idioma más tarde desde Configuración',
  },
  {
    code: 'en',
    flag: '🇺🇸',
    name: 'English',
    title: 'Welcome to Corvantis!',
    subtitle: 'Select your language to get started',
    continueText: 'Continue in English',
    hint: 'You can change the language later from Settings',
  },
  {
    code: 'pt',
    flag: '🇧🇷',
    name: 'Português',
    title: 'Bem-vindo ao Corvantis!',
    subtitle: 'Selecione seu idioma para começar',
    continueText: 'Continuar em Português',
    hint: 'Você pode alterar o idioma mais tarde em Configurações',
  },
];

/** Shown while no language is chosen. */
export const WELCOME_NEUTRAL = {
  title: 'Welcome to Corvantis',
  subtitle: 'Select your language / Selecciona tu idioma / Selecione seu idioma',
  continueText: 'Continuar',
  hint: 'You can change the language later from Settings',
} as const;

/** Time between the continue press and the hand-over, covering the 300 ms fade. */
export const WELCOME_LEAVE_MS = 350;
