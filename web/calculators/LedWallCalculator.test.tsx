import type { ComponentType, ReactNode } from 'react';
import { act, fireEvent, render, screen } from '@testing-library/react';
import { IDBFactory } from 'fake-indexeddb';
import { translate } from '../i18n/translate';
import { CONFIG_KEYS, LS_KEYS } from '../data/storageKeys';
import type { SheetRequest } from './sheetRequests';
import type { SheetHandlers } from './sheetService';

const mocks = vi.hoisted(() => ({
  requests: [] as unknown[],
  confirmAnswer: true,
  confirmCalls: [] as unknown[][],
}));

vi.mock('./sheetService', () => ({
  useSheetService: () => ({
    generateSheet: async (request: unknown, handlers: SheetHandlers) => {
      mocks.requests.push(request);
      handlers.onSuccess({ id: 'pdf_9', fileName: 'calculadora_Calculadora_de_Pantallas_LED_2026-12-17.pdf' });
    },
    downloadSheet: async () => {},
  }),
}));

vi.mock('../services/native', () => ({
  confirm: async (...args: unknown[]) => {
    mocks.confirmCalls.push(args);
    return mocks.confirmAnswer;
  },
}));

const es = (key: string) => translate('es', key);
let LanguageProvider: ComponentType<{ children: ReactNode }>;
let ThemeProvider: ComponentType<{ children: ReactNode }>;
let LEDScreenCalculator: ComponentType;
let db: typeof import('../data/db');
let writeText: ReturnType<typeof vi.fn>;

async function until(check: () => boolean | Promise<boolean>): Promise<void> {
  for (let i = 0; i < 500; i++) {
    if (await check()) return;
    await act(() => new Promise<void>((resolve) => setImmediate(resolve)));
  }
  throw new Error('condition not reached');
}

async function setup() {
  const view = render(
    <LanguageProvider>
      <ThemeProvider>
        <LEDScreenCalculator />
      </ThemeProvider>
    </LanguageProvider>,
  );
  // The history read has ended once the list read is written back, 500 ms later.
  await until(async () => {
    await act(() => vi.advanceTimersByTimeAsync(500));
    return (await db.getConfigValue(CONFIG_KEYS.ledHistory)) !== null;
  });
  return view;
}

const shown = (testId: string) => screen.getByTestId(testId).querySelector('[data-role=value]')?.textContent;
const notice = () => screen.queryByTestId('pdf-notification');
const button = (name: string | RegExp) => screen.getByRole('button', { name });
const containing = (text: string) => (name: string) => name.includes(text);
const buttonWith = (key: string) => screen.getByRole('button', { name: containing(es(key)) });
const historyCount = () => screen.getByTestId('led-history-open').textContent;
const storedHistory = () => db.getConfigValue<Array<Record<string, unknown>>>(CONFIG_KEYS.ledHistory);

beforeEach(async () => {
  globalThis.indexedDB = new IDBFactory();
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
  mocks.requests = [];
  mocks.confirmAnswer = true;
  mocks.confirmCalls = [];
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  writeText = vi.fn().mockResolvedValue(undefined);
  Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
  Element.prototype.scrollIntoView = vi.fn();
  vi.resetModules();
  ({ LanguageProvider } = await import('../i18n/LanguageContext'));
  ({ ThemeProvider } = await import('../services/ThemeContext'));
  ({ LEDScreenCalculator } = await import('./LedWallCalculator'));
  db = await import('../data/db');
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('LEDScreenCalculator', () => {
  it('shows the default wall over capacity, and reads a decimal comma as a point', async () => {
    await setup();
    expect(shown('led-modules')).toBe('10 × 3');
    expect(shown('led-pixels')).toBe((1699830).toLocaleString());
    expect(shown('led-breaker')).toBe('80 A');
    expect(shown('led-cable')).toBe('2 AWG');
    expect(screen.getByTestId('led-stage')).toHaveAttribute('data-exceeds', 'true');
    expect(screen.getByTestId('led-warning')).toHaveTextContent(es('calculator.exceedsCapacityShort'));
    expect(screen.getAllByTestId('led-module')).toHaveLength(30);
    expect(screen.getAllByTestId('led-module')[0]).toHaveAttribute('title', 'Módulo 1-1');

    fireEvent.change(screen.getByLabelText(es('calculator.desiredWidth')), { target: { value: '4,5' } });
    expect(screen.getByLabelText(es('calculator.desiredWidth'))).toHaveValue('4.5');
    expect(shown('led-modules')).toBe('9 × 3');
  });

  it('applies the concert preset: 220 V three phase and 5000 nits', async () => {
    await setup();
    fireEvent.click(button(/Concierto masivo/));
    expect(shown('led-brightness')).toBe('5000 nits');
    expect(shown('led-amperage')).toBe('326.51 A');
    expect(shown('led-breaker')).toBe('400 A');
    expect(notice()).toHaveTextContent(`✨ ${es('calculator.presets.applied')}`);
    await act(() => vi.advanceTimersByTimeAsync(4999));
    expect(notice()).not.toBeNull();
    // Closes 5000 ms after it was shown, after its 300 ms slide-out.
    await act(() => vi.advanceTimersByTimeAsync(301));
    expect(notice()).toBeNull();
    // The same wall on one phase at 120 V needs more than any listed breaker.
    fireEvent.change(screen.getByLabelText(es('calculator.voltage')), { target: { value: '120' } });
    fireEvent.change(screen.getByLabelText(es('calculator.phases')), { target: { value: '1' } });
    expect(shown('led-breaker')).toBe('> 400 A');
  });

  it('walks the wizard to a recommendation and saves it 200 ms after closing', async () => {
    await setup();
    const wizard = () => screen.getByTestId('led-wizard');
    fireEvent.click(screen.getByTestId('led-wizard-toggle'));
    expect(screen.queryByTestId('led-presets')).toBeNull();
    expect(wizard()).toHaveAttribute('data-step', '0');
    expect(button(es('common.previous'))).toBeDisabled();
    fireEvent.click(buttonWith('calculator.wizardFixed'));
    expect(wizard()).toHaveAttribute('data-step', '1');
    fireEvent.click(buttonWith('calculator.wizardFar'));
    expect(wizard()).toHaveAttribute('data-step', '2');
    fireEvent.change(screen.getByLabelText(es('calculator.desiredWidth')), { target: { value: '12' } });
    fireEvent.click(button(es('calculator.wizardRecommend')));
    expect(wizard()).toHaveAttribute('data-step', '4');
    expect(screen.getByTestId('wizard-model')).toHaveTextContent('P-6.66 960x960 Outdoor');

    // Back from the recommendation passes over the empty step 3.
    fireEvent.click(button(es('common.previous')));
    expect(wizard()).toHaveAttribute('data-step', '2');
    fireEvent.click(button(es('calculator.wizardRecommend')));
    fireEvent.click(button(es('calculator.wizardUse')));
    expect(screen.queryByTestId('led-wizard')).toBeNull();
    expect(historyCount()).toMatch(/\(0\)$/);
    await act(() => vi.advanceTimersByTimeAsync(200));
    expect(historyCount()).toMatch(/\(1\)$/);
    expect(shown('led-modules')).toBe('13 × 4');

    await act(() => vi.advanceTimersByTimeAsync(500));
    await until(async () => (await storedHistory())?.length === 1);
    expect((await storedHistory())![0]).toMatchObject({
      modelId: 'p6.66-960x960-outdoor',
      widthM: 12,
      fromWizard: true,
    });
    fireEvent.click(screen.getByTestId('led-history-open'));
    expect(screen.getByTestId('led-history-row')).toHaveTextContent(`✨ ${es('calculator.wizardStart')}`);
  });

  it('loads saved entries, refuses an unknown model and clears only when confirmed', async () => {
    await db.setConfigValue(CONFIG_KEYS.ledHistory, [
      { id: 'calc_3', modelId: 'gone', modelName: 'Otro', widthM: 9 },
      { id: 'calc_2', modelName: 'P-8 960x960 Outdoor', widthM: 0, heightM: 1.92 },
    ]);
    await setup();
    expect(historyCount()).toMatch(/\(2\)$/);
    fireEvent.click(screen.getByTestId('led-history-open'));
    const rows = screen.getAllByTestId('led-history-row');
    fireEvent.click(rows[0]);
    expect(notice()).toHaveTextContent('No se pudo encontrar el modelo');
    expect(shown('led-modules')).toBe('10 × 3');

    fireEvent.click(rows[1]);
    expect(screen.queryByTestId('led-history')).toBeNull();
    expect(screen.getByLabelText(es('calculator.screenModel'))).toHaveValue('p8-960x960-outdoor');
    expect(screen.getByLabelText(es('calculator.desiredWidth'))).toHaveValue('5');
    expect(shown('led-modules')).toBe('6 × 2');
    expect(notice()).toHaveTextContent(`✅ ${es('calculator.loaded')}`);
    await act(() => vi.advanceTimersByTimeAsync(100));
    expect(Element.prototype.scrollIntoView).toHaveBeenCalledWith({ behavior: 'smooth', block: 'start' });

    fireEvent.click(screen.getByTestId('led-history-open'));
    mocks.confirmAnswer = false;
    await act(async () => fireEvent.click(buttonWith('calculator.clearHistory')));
    expect(mocks.confirmCalls[0]).toEqual([
      es('calculator.confirmClearHistory'),
      { title: es('calculator.history'), kind: 'warning' },
    ]);
    expect(screen.getAllByTestId('led-history-row')).toHaveLength(2);
    mocks.confirmAnswer = true;
    await act(async () => fireEvent.click(buttonWith('calculator.clearHistory')));
    expect(screen.getByText(es('calculator.noHistory'))).toBeInTheDocument();
    expect(notice()).toHaveTextContent(`🗑️ ${es('calculator.historyCleared')}`);
    // An info card stays until it is closed.
    await act(() => vi.advanceTimersByTimeAsync(6000));
    expect(notice()).not.toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(500));
    await until(async () => (await storedHistory())?.length === 0);
  });

  it('copies the summary with its card only when the clipboard took it', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await setup();
    writeText.mockRejectedValueOnce(new DOMException('denied', 'NotAllowedError'));
    await act(async () => fireEvent.click(screen.getByTestId('led-copy')));
    expect(notice()).toBeNull();
    expect(screen.getByTestId('led-copy')).toHaveAttribute('data-copied', 'false');

    await act(async () => fireEvent.click(screen.getByTestId('led-copy')));
    expect(String(writeText.mock.lastCall?.[0]).split('\n')[2]).toBe('📦 Modelo: P-2.9 500x1000 Outdoor');
    expect(notice()).toHaveTextContent(`✅ ${es('qr.copied')}`);
    expect(notice()).toHaveTextContent('Información copiada al portapapeles');
    expect(screen.getByTestId('led-copy')).toHaveAttribute('data-copied', 'true');
    await act(() => vi.advanceTimersByTimeAsync(2000));
    expect(screen.getByTestId('led-copy')).toHaveAttribute('data-copied', 'false');
  });

  it('requests the technical sheet with its 18 rows', async () => {
    await setup();
    await act(async () => fireEvent.click(screen.getByTestId('led-pdf')));
    const request = mocks.requests[0] as SheetRequest;
    expect(request).toMatchObject({ type: 'calculator', fileName: es('calculator.ledTitle'), language: 'es' });
    expect(Object.keys(request.data)).toHaveLength(18);
    expect(request.data[es('calculator.modules')]).toBe('10 × 3 = 30');
    expect(request.data[es('calculator.outputsNeeded')]).toBe('3');
    expect(notice()).toHaveTextContent('calculadora_Calculadora_de_Pantallas_LED_2026-12-17.pdf');
  });
});
