import { act, fireEvent, render, screen } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';
import { translate } from '../i18n/translate';
import { AppProviders } from './App';
import { WELCOME_LEAVE_MS, WELCOME_NEUTRAL } from './welcomeTexts';

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

const mainScreen = () => screen.findByTestId('view-dashboard', {}, { timeout: 3000 });

describe('first start', () => {
  it('welcomes in neutral texts, switches to the chosen language and opens the dashboard without a reload', async () => {
    render(<AppProviders />);
    expect(screen.getByRole('heading')).toHaveTextContent(WELCOME_NEUTRAL.title);
    expect(screen.getByText(WELCOME_NEUTRAL.subtitle)).toBeInTheDocument();
    expect(screen.getByText(`💡 ${WELCOME_NEUTRAL.hint}`)).toBeInTheDocument();
    const next = screen.getByTestId('welcome-continue');
    expect(next).toBeDisabled();
    expect(next).toHaveTextContent(/^Continuar$/);

    // A choice alone changes the texts and nothing else.
    fireEvent.click(screen.getByTestId('welcome-language-en'));
    expect(screen.getByRole('heading')).toHaveTextContent('Welcome to Corvantis!');
    fireEvent.click(screen.getByTestId('welcome-language-pt'));
    expect(screen.getByRole('heading')).toHaveTextContent('Bem-vindo ao Corvantis!');
    expect(screen.getByText('Selecione seu idioma para começar')).toBeInTheDocument();
    expect(next).toBeEnabled();
    expect(next).toHaveTextContent('Continuar em Português');
    expect(screen.getByText('💡 Você pode alterar o idioma mais tarde em Configurações')).toBeInTheDocument();
    expect(localStorage.getItem(LS_KEYS.welcomeCompleted)).toBeNull();

    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    fireEvent.click(next);
    // The language is taken at once; the hand-over waits for the fade.
    expect(localStorage.getItem(LS_KEYS.language)).toBe('pt');
    expect(localStorage.getItem(LS_KEYS.welcomeCompleted)).toBeNull();
    act(() => vi.advanceTimersByTime(WELCOME_LEAVE_MS - 1));
    expect(screen.getByTestId('welcome-screen')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    vi.useRealTimers();

    expect(localStorage.getItem(LS_KEYS.welcomeCompleted)).toBe('true');
    expect(localStorage.getItem(LS_KEYS.onboardingCompleted)).toBe('true');
    expect(localStorage.getItem(LS_KEYS.language)).toBe('pt');
    expect(screen.queryByTestId('welcome-screen')).not.toBeInTheDocument();
    await mainScreen();
    expect(document.getElementById('tour-dashboard')).toHaveAttribute('aria-current', 'page');
    expect(document.getElementById('tour-inventory')).toHaveTextContent(translate('pt', 'nav.inventory'));
    expect(document.documentElement.lang).toBe('pt');
  });

  it('opens the main path even when the welcome choice cannot be stored', async () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<AppProviders />);
    fireEvent.click(screen.getByTestId('welcome-language-en'));
    fireEvent.click(screen.getByTestId('welcome-continue'));
    await mainScreen();
    expect(document.documentElement.lang).toBe('en');
  });
});

describe('later starts', () => {
  it.each(['TRUE', 'True', ' true', 'yes', '1', ''])('show the welcome again for the stored flag %j', (stored) => {
    localStorage.setItem(LS_KEYS.welcomeCompleted, stored);
    render(<AppProviders />);
    expect(screen.getByTestId('welcome-screen')).toBeInTheDocument();
  });

  it('shows the welcome when the flag cannot be read', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<AppProviders />);
    expect(screen.getByTestId('welcome-screen')).toBeInTheDocument();
  });

  it.each([null, 'true', 'false'])(
    'with the welcome done go through the loading view to the dashboard (onboarding flag %j)',
    async (onboarding) => {
      localStorage.setItem(LS_KEYS.welcomeCompleted, 'true');
      localStorage.setItem(LS_KEYS.language, 'en');
      if (onboarding !== null) localStorage.setItem(LS_KEYS.onboardingCompleted, onboarding);
      render(<AppProviders />);
      expect(screen.queryByTestId('welcome-screen')).not.toBeInTheDocument();
      expect(screen.getByText('Cargando Corvantis...')).toBeInTheDocument();
      await mainScreen();
      expect(screen.queryByText('Cargando Corvantis...')).not.toBeInTheDocument();
      expect(document.getElementById('tour-inventory')).toHaveTextContent(translate('en', 'nav.inventory'));
    },
  );
});
