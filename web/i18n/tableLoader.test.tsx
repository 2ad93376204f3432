import { act, render, screen, waitFor } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';

// The setup file puts every table in place; these tests start from a fresh module graph in
// which only Spanish is there, as the page starts.
type Fresh = {
  loader: typeof import('./tableLoader');
  translate: typeof import('./translate');
  context: typeof import('./LanguageContext');
};

async function freshModules(): Promise<Fresh> {
  vi.resetModules();
  return {
    loader: await import('./tableLoader'),
    translate: await import('./translate'),
    context: await import('./LanguageContext'),
  };
}

afterEach(() => {
  vi.doUnmock('./locales/pt');
  localStorage.clear();
});

describe('tableLoader', () => {
  it.each([
    ['es', []],
    ['en', ['en']],
    ['pt', ['pt']],
    ['fr', []],
  ])('%s reads the fetched tables %j', async (code, tables) => {
    const { loader } = await freshModules();
    expect(loader.tablesFor(code)).toEqual(tables);
  });

  it('fetches a language, and only then reads its texts', async () => {
    const { loader, translate } = await freshModules();
    expect(loader.languageReady('es')).toBe(true);
    expect(loader.languageReady('en')).toBe(false);
    expect(translate.translate('en', 'common.yes')).toBe('common.yes');
    await loader.loadLanguage('en');
    expect(loader.languageReady('en')).toBe(true);
    expect(translate.translate('en', 'common.yes')).toBe('Yes');
    expect(loader.languageReady('pt')).toBe(false);
  });

  it('a failed fetch rejects and is tried again on the next call', async () => {
    vi.resetModules();
    let fail = true;
    vi.doMock('./locales/pt', async (importOriginal) => {
      if (fail) throw new Error('chunk gone');
      return importOriginal();
    });
    const loader = await import('./tableLoader');
    await expect(loader.loadLanguage('pt')).rejects.toBeInstanceOf(Error);
    expect(loader.languageReady('pt')).toBe(false);
    fail = false;
    vi.resetModules();
    // A new graph re-evaluates the mock; the loader of the old one asks again.
    await expect(loader.loadLanguage('pt')).resolves.toBeUndefined();
    expect(loader.languageReady('pt')).toBe(true);
  });
});

function probe({ useLanguage }: Fresh['context']) {
  return function Probe() {
    const { language, setLanguage, t } = useLanguage();
    return (
      <div>
        <span data-testid="language">{language}</span>
        <span data-testid="text">{t('common.yes')}</span>
        {(['es', 'en', 'pt'] as const).map((code) => (
          <button key={code} onClick={() => setLanguage(code)}>
            {code}
          </button>
        ))}
      </div>
    );
  };
}

describe('LanguageProvider with tables still to fetch', () => {
  it('switches only once the texts are in, with one change event', async () => {
    const fresh = await freshModules();
    const { LanguageProvider, LANGUAGE_CHANGE_EVENT } = fresh.context;
    const Probe = probe(fresh.context);
    const events: string[] = [];
    const listener = (event: Event) => events.push((event as CustomEvent<string>).detail);
    window.addEventListener(LANGUAGE_CHANGE_EVENT, listener);
    try {
      render(
        <LanguageProvider>
          <Probe />
        </LanguageProvider>,
      );
      act(() => screen.getByRole('button', { name: 'pt' }).click());
      // Never the new code with missing texts.
      expect(screen.getByTestId('language')).toHaveTextContent('es');
      expect(screen.getByTestId('text')).toHaveTextContent('Sí');
      await waitFor(() => expect(screen.getByTestId('text')).toHaveTextContent('Sim'));
      expect(screen.getByTestId('language')).toHaveTextContent('pt');
      expect(events).toEqual(['es', 'pt']);
    } finally {
      window.removeEventListener(LANGUAGE_CHANGE_EVENT, listener);
    }
  });

  it('the latest choice wins over a fetch still under way', async () => {
    const fresh = await freshModules();
    const Probe = probe(fresh.context);
    render(
      <fresh.context.LanguageProvider>
        <Probe />
      </fresh.context.LanguageProvider>,
    );
    act(() => screen.getByRole('button', { name: 'en' }).click());
    act(() => screen.getByRole('button', { name: 'es' }).click());
    expect(screen.getByTestId('language')).toHaveTextContent('es');
    await act(() => fresh.loader.loadLanguage('en'));
    expect(screen.getByTestId('language')).toHaveTextContent('es');
    expect(screen.getByTestId('text')).toHaveTextContent('Sí');
  });

  it('a language whose texts cannot be fetched is not switched to', async () => {
    vi.resetModules();
    vi.doMock('./locales/pt', () => {
      throw new Error('chunk gone');
    });
    const context = await import('./LanguageContext');
    const Probe = probe(context as Fresh['context']);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    try {
      render(
        <context.LanguageProvider>
          <Probe />
        </context.LanguageProvider>,
      );
      act(() => screen.getByRole('button', { name: 'pt' }).click());
      await waitFor(() => expect(error).toHaveBeenCalled());
      expect(screen.getByTestId('language')).toHaveTextContent('es');
      expect(screen.getByTestId('text')).toHaveTextContent('Sí');
    } finally {
      error.mockRestore();
    }
  });

  it('the stored language is fetched before the first drawing', async () => {
    localStorage.setItem(LS_KEYS.language, 'en');
    const fresh = await freshModules();
    await fresh.context.loadStoredLanguage();
    const Probe = probe(fresh.context);
    render(
      <fresh.context.LanguageProvider>
        <Probe />
      </fresh.context.LanguageProvider>,
    );
    expect(screen.getByTestId('language')).toHaveTextContent('en');
    expect(screen.getByTestId('text')).toHaveTextContent('Yes');
  });
});
