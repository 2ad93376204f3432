import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { translate } from '../i18n/translate';
import { LS_KEYS } from '../data/storageKeys';
import type { SheetRequest } from './sheetRequests';
import type { SheetHandlers } from './sheetService';

const sheets = vi.hoisted(() => ({
  requests: [] as unknown[],
  outcome: null as null | ((handlers: SheetHandlers) => void),
  downloads: [] as string[],
}));

vi.mock('./sheetService', () => ({
  useSheetService: () => ({
    generateSheet: async (request: unknown, handlers: SheetHandlers) => {
      sheets.requests.push(request);
      sheets.outcome?.(handlers);
    },
    downloadSheet: async (id: string) => {
      sheets.downloads.push(id);
    },
  }),
}));

const { CalculatorView } = await import('./CalculatorPage');

const es = (key: string) => translate('es', key);
let writeText: ReturnType<typeof vi.fn>;

function setup() {
  render(
    <LanguageProvider>
      <CalculatorView />
    </LanguageProvider>,
  );
}

const field = (id: string) => document.getElementById(id) as HTMLInputElement;
const type = (id: string, text: string) => fireEvent.change(field(id), { target: { value: text } });
const click = (name: string) => fireEvent.click(screen.getByRole('button', { name }));
const tab = (key: string) => fireEvent.click(screen.getByRole('tab', { name: es(key) }));

async function lastRequest(): Promise<SheetRequest> {
  await act(async () => {
    fireEvent.click(screen.getByTestId('calculator-pdf'));
  });
  return sheets.requests.at(-1) as SheetRequest;
}

function addSources(...levels: string[]) {
  for (const level of levels) {
    type('spl-source', level);
    click(es('calculator.add'));
  }
}

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
  sheets.requests = [];
  sheets.outcome = null;
  sheets.downloads = [];
  writeText = vi.fn().mockResolvedValue(undefined);
  Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('CalculatorView', () => {
  it('sums sources only on Calcular and reports the total, count and values', async () => {
    setup();
    addSources('90', '085');
    expect(screen.getByTestId('spl-total')).toHaveTextContent('—');
    click(es('calculator.calculate'));
    expect(screen.getByTestId('spl-total')).toHaveTextContent('91.19');
    expect(within(screen.getByTestId('spl-sources')).getByText('85 dB')).toBeInTheDocument();

    // A later source changes the listed values but not the total until the next press.
    addSources('90');
    const request = await lastRequest();
    expect(Object.entries(request.data).slice(1)).toEqual([
      [es('calculator.calcType'), 'Suma SPL'],
      ['SPL Total', '91.19 dB'],
      [es('calculator.numSources'), '3'],
      [es('calculator.sourceValues'), '90 dB, 85 dB, 90 dB'],
    ]);
    expect(request).toMatchObject({ type: 'calculator', fileName: 'Suma SPL', language: 'es' });
    expect(request.labels).toEqual({ parameter: 'Parámetro', value: 'Valor', subtitle: 'Documento técnico' });
    expect(Object.keys(request.translations)).toHaveLength(6);
  });

  it('refuses a comma decimal and a zero source', () => {
    setup();
    const add = screen.getByRole('button', { name: es('calculator.add') });
    for (const text of ['85,5', '0', '']) {
      type('spl-source', text);
      expect(add).toBeDisabled();
    }
    click(es('calculator.calculate'));
    expect(screen.getByTestId('spl-total')).toHaveTextContent('—');
  });

  it('empties the report on a tab change; the acoustic tabs then send only date and type', async () => {
    setup();
    addSources('90', '90');
    click(es('calculator.calculate'));
    tab('calculator.timeTab');
    expect(Object.keys((await lastRequest()).data)).toEqual([es('calculator.calcDate'), es('calculator.calcType')]);
    tab('calculator.splTab');
    expect(screen.getByTestId('spl-total')).toHaveTextContent('—');
    expect(screen.getByText(es('calculator.noSources'))).toBeInTheDocument();
  });

  it('the colour tab reports its twelve rows at once', async () => {
    setup();
    tab('calculator.rgbwTab');
    const data = (await lastRequest()).data;
    expect(Object.keys(data)).toHaveLength(14);
    expect(data).toMatchObject({ HEX: '#ff8000', DMX: '255,128,0,0', [es('calculator.dmxUniversesNeeded')]: '1' });
  });

  it('computes time from distance with the default speed, and the speed tile follows the field', () => {
    setup();
    tab('calculator.timeTab');
    type('time-distance', '10');
    click(`${es('calculator.calculate')} ${es('calculator.time')}`);
    expect(screen.getByTestId('time-time-tile')).toHaveTextContent('29 ms');
    expect(screen.getByTestId('time-time-tile')).toHaveAttribute('data-highlight', 'true');
    expect(screen.getByTestId('time-distance-tile')).toHaveTextContent('10.00 m');
    type('time-speed', '-5');
    expect(screen.getByTestId('time-speed-tile')).toHaveTextContent('-5 m/s');
    type('time-speed', '');
    expect(screen.getByTestId('time-speed-tile')).toHaveTextContent('343 m/s');
  });

  it('copies with a 2000 ms mark only when the clipboard took the text', async () => {
    vi.useFakeTimers();
    setup();
    addSources('90', '90');
    click(es('calculator.calculate'));
    const button = screen.getByTestId('spl-copy');

    writeText.mockRejectedValueOnce(new DOMException('denied', 'NotAllowedError'));
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await act(async () => {
      fireEvent.click(button);
    });
    expect(button).toHaveAttribute('data-copied', 'false');

    await act(async () => {
      fireEvent.click(button);
    });
    expect(writeText).toHaveBeenLastCalledWith('SPL Total: 93.01 dB');
    expect(button).toHaveAttribute('data-copied', 'true');
    await act(async () => {
      vi.advanceTimersByTime(1500);
    });
    // A new copy restarts the wait.
    await act(async () => {
      fireEvent.click(button);
    });
    await act(async () => {
      vi.advanceTimersByTime(1999);
    });
    expect(button).toHaveAttribute('data-copied', 'true');
    await act(async () => {
      vi.advanceTimersByTime(1);
    });
    expect(button).toHaveAttribute('data-copied', 'false');
  });

  it('shows the stored sheet with its download, or the failure', async () => {
    setup();
    sheets.outcome = (handlers) => handlers.onSuccess({ id: 'pdf_1', fileName: 'calculadora_Suma_SPL_2026-12-17.pdf' });
    await lastRequest();
    const card = screen.getByTestId('pdf-notification');
    expect(card).toHaveTextContent('✅ Ficha Técnica Generada');
    expect(card).toHaveTextContent('calculadora_Suma_SPL_2026-12-17.pdf');
    fireEvent.click(within(card).getByRole('button', { name: es('pdfNotification.download') }));
    expect(sheets.downloads).toEqual(['pdf_1']);
    await waitFor(() => expect(screen.queryByTestId('pdf-notification')).toBeNull());

    sheets.outcome = (handlers) => handlers.onError(new Error('disco lleno'));
    await lastRequest();
    expect(screen.getByTestId('pdf-notification')).toHaveTextContent('❌ Error');
    expect(screen.getByTestId('pdf-notification')).toHaveTextContent('Error al generar PDF: disco lleno');
  });

  it('closes a success card after 8000 ms and keeps an error card', async () => {
    vi.useFakeTimers();
    setup();
    sheets.outcome = (handlers) => handlers.onSuccess({ id: 'pdf_2', fileName: 'calculadora_Suma_SPL.pdf' });
    await lastRequest();
    await act(async () => {
      vi.advanceTimersByTime(7999);
    });
    expect(screen.getByTestId('pdf-notification')).toBeInTheDocument();
    await act(async () => {
      vi.advanceTimersByTime(301);
    });
    expect(screen.queryByTestId('pdf-notification')).toBeNull();

    sheets.outcome = (handlers) => handlers.onError(new Error('x'));
    await lastRequest();
    await act(async () => {
      vi.advanceTimersByTime(60000);
    });
    expect(screen.getByTestId('pdf-notification')).toHaveTextContent('Error al generar PDF: x');
  });
});
