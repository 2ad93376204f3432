import { act, render, screen } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';
import { LANGUAGE_CHANGE_EVENT, LanguageProvider, useLanguage } from './LanguageContext';
import type { LanguageCode } from './types';

function Probe() {
  const { language, setLanguage, t } = useLanguage();
  return (
    <div>
      <span data-testid="language">{language}</span>
      <span data-testid="text">{t('common.yes')}</span>
      {(['es', 'en', 'pt'] as LanguageCode[]).map((code) => (
        <button key={code} onClick={() => setLanguage(code)}>
          {code}
        </button>
      ))}
    </div>
  );
}

let events: string[];
const listener = (event: Event) => events.push((event as CustomEvent<string>).detail);

beforeEach(() => {
  localStorage.clear();
  document.documentElement.removeAttribute('lang');
  events = [];
  window.addEventListener(LANGUAGE_CHANGE_EVENT, listener);
});
afterEach(() => window.removeEventListener(LANGUAGE_CHANGE_EVENT, listener));

const renderProbe = () =>
  render(
    <LanguageProvider>
      <Probe />
    </LanguageProvider>,
  );

describe('LanguageProvider', () => {
  it.each([
    ['nothing stored', null, 'es', 'Sí'],
    ['empty text stored', '', 'es', 'Sí'],
    ['a stored code', 'pt', 'pt', 'Sim'],
    ['an unknown stored code reads Spanish', 'fr', 'fr', 'Sí'],
  ])('start with %s', (_case, stored, language, text) => {
    if (stored !== null) localStorage.setItem(LS_KEYS.language, stored);
    renderProbe();
    expect(screen.getByTestId('language')).toHaveTextContent(language);
    expect(screen.getByTestId('text')).toHaveTextContent(text);
    expect(localStorage.getItem(LS_KEYS.language)).toBe(language);
    expect(document.documentElement.lang).toBe(language);
    expect(events).toEqual([language]);
  });

  it('a change stores the code, sets lang, sends one event and switches the texts', () => {
    renderProbe();
    events = [];
    act(() => screen.getByRole('button', { name: 'en' }).click());
    expect(screen.getByTestId('text')).toHaveTextContent('Yes');
    expect(localStorage.getItem(LS_KEYS.language)).toBe('en');
    expect(document.documentElement.lang).toBe('en');
    expect(events).toEqual(['en']);
  });

  it('setting the current language sends nothing', () => {
    localStorage.setItem(LS_KEYS.language, 'en');
    renderProbe();
    events = [];
    act(() => screen.getByRole('button', { name: 'en' }).click());
    expect(events).toEqual([]);
  });

  it('keeps working when storage refuses the write', () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    try {
      renderProbe();
      act(() => screen.getByRole('button', { name: 'pt' }).click());
      expect(screen.getByTestId('text')).toHaveTextContent('Sim');
      expect(events).toEqual(['es', 'pt']);
    } finally {
      setItem.mockRestore();
      error.mockRestore();
    }
  });
});

describe('useLanguage', () => {
  it('fails outside its provider with a message naming it', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    try {
      expect(() => render(<Probe />)).toThrow('useLanguage must be used within a LanguageProvider');
    } finally {
      error.mockRestore();
    }
  });
});
