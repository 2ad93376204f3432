import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { AppConfigProvider } from '../services/AppConfigContext';
import { LS_KEYS } from '../data/storageKeys';
import { TourProvider } from '../services/tour/TourContext';
import type { TourOverlayFactory } from '../services/tour/tourOverlay';
import { SettingsView, type SettingsViewProps } from './SettingsPage';
import { DataCard } from './DataCard';
import { MAX_LOGO_BYTES } from './logoRules';

// jsdom draws no images: the page's own decoding is checked in Chromium; here it answers as told.
const decodes = vi.hoisted(() => ({ result: true }));
vi.mock('./imageDecode', () => ({ decodesAsImage: async () => decodes.result }));

const tourStarts = vi.fn();
const overlay: TourOverlayFactory = async () => {
  tourStarts();
  return { end: () => {} };
};

function renderSettings(props: Partial<SettingsViewProps> = {}) {
  return render(
    <LanguageProvider>
      <AppConfigProvider>
        <TourProvider overlay={overlay}>
          <SettingsView inventoryCount={4} clientsCount={2} ordersCount={1} {...props} />
        </TourProvider>
      </AppConfigProvider>
    </LanguageProvider>,
  );
}

const banner = () => screen.queryByTestId('settings-banner')?.textContent ?? null;

// Reading a file is asynchronous in jsdom; a data URL of the right size is not needed.
function chooseLogo(type: string, size: number) {
  const file = new File(['x'], 'logo', { type });
  Object.defineProperty(file, 'size', { value: size });
  fireEvent.change(screen.getByTestId('logo-input'), { target: { files: [file] } });
}

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
  tourStarts.mockClear();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('company card', () => {
  it.each([
    ['exactly 2 MB', 'image/png', MAX_LOGO_BYTES, '✅ Logo actualizado correctamente.'],
    ['one byte over', 'image/png', MAX_LOGO_BYTES + 1, '⚠️ La imagen no debe superar los 2MB.'],
    [
      'not an image, even when small',
      'application/pdf',
      10,
      '⚠️ Por favor, selecciona un archivo de imagen (PNG, JPG, SVG).',
    ],
  ])('a logo of %s', async (_name, type, size, expected) => {
    renderSettings();
    chooseLogo(type, size);
    await waitFor(() => expect(banner()).toBe(expected));
  });

  it('refuses a file that does not decode as an image, keeping the stored logo and its preview', async () => {
    const stored = 'data:image/png;base64,iVBORw0KGgo=';
    localStorage.setItem(LS_KEYS.appConfig, JSON.stringify({ companyLogo: stored }));
    renderSettings();
    decodes.result = false;
    try {
      chooseLogo('image/png', 40);
      await waitFor(() => expect(banner()).toBe('⚠️ Por favor, selecciona un archivo de imagen (PNG, JPG, SVG).'));
    } finally {
      decodes.result = true;
    }
    expect(JSON.parse(localStorage.getItem(LS_KEYS.appConfig)!).companyLogo).toBe(stored);
    expect(screen.getByTestId('logo-preview')).toHaveAttribute('src', stored);
  });

  it('stores a trimmed name while the field keeps its blanks; an empty name is refused', () => {
    renderSettings();
    const field = screen.getByLabelText('Nombre de la Empresa') as HTMLInputElement;
    fireEvent.change(field, { target: { value: '  Sonido Sur  ' } });
    fireEvent.click(screen.getByRole('button', { name: 'Guardar' }));
    expect(banner()).toBe('✅ Nombre de empresa actualizado correctamente.');
    expect(JSON.parse(localStorage.getItem(LS_KEYS.appConfig)!).companyName).toBe('Sonido Sur');
    expect(field.value).toBe('  Sonido Sur  ');
    fireEvent.change(field, { target: { value: '   ' } });
    fireEvent.click(screen.getByRole('button', { name: 'Guardar' }));
    expect(banner()).toBe('❌ El nombre de la empresa no puede estar vacío.');
  });

  it('reports a name the configuration refuses as an error, not a success', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    renderSettings();
    fireEvent.change(screen.getByLabelText('Nombre de la Empresa'), { target: { value: 'data:evil' } });
    fireEvent.click(screen.getByRole('button', { name: 'Guardar' }));
    expect(banner()).toBe('❌ No se pudo guardar el cambio.');
  });
});

describe('banner and preferences', () => {
  it('a second banner within 4000 ms goes when the first one’s time is up', () => {
    vi.useFakeTimers();
    renderSettings();
    fireEvent.click(screen.getByRole('button', { name: 'Ver Ruta' }));
    act(() => vi.advanceTimersByTime(3000));
    fireEvent.click(screen.getByRole('button', { name: 'Restablecer' }));
    expect(banner()).toBe('✅ Ruta restablecida.');
    act(() => vi.advanceTimersByTime(1000));
    expect(banner()).toBeNull();
  });

  it('confirms a language change in the language in force when it was chosen', () => {
    renderSettings();
    fireEvent.change(screen.getByLabelText('Seleccionar idioma'), { target: { value: 'en' } });
    expect(banner()).toBe('✅ Language changed to English');
    expect(localStorage.getItem(LS_KEYS.language)).toBe('en');
    fireEvent.change(screen.getByLabelText('Select language'), { target: { value: 'es' } });
    expect(banner()).toMatch(/^✅ /);
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('Configuración');
  });

  it('shows the currency preview in the chosen currency', () => {
    renderSettings();
    fireEvent.change(screen.getByLabelText('Seleccionar Moneda'), { target: { value: 'EUR' } });
    expect(screen.getByTestId('currency-preview').textContent).toMatch(/1\.234,56\s€/);
    expect(JSON.parse(localStorage.getItem(LS_KEYS.appConfig)!).currency).toBe('EUR');
  });

  it('warns when the shortcut list is not there, and opens it when it is', () => {
    renderSettings();
    fireEvent.click(screen.getByRole('button', { name: 'Ver atajos' }));
    expect(banner()).toBe('⚠️ Los atajos de teclado no están disponibles');
    const open = vi.fn();
    (window as Window & { openKeyboardShortcuts?: () => void }).openKeyboardShortcuts = open;
    fireEvent.click(screen.getByRole('button', { name: 'Ver atajos' }));
    expect(open).toHaveBeenCalledTimes(1);
    delete (window as Window & { openKeyboardShortcuts?: () => void }).openKeyboardShortcuts;
  });

  it('restarts the tutorial: completion forgotten at once, the tour 100 ms later', async () => {
    localStorage.setItem(LS_KEYS.tourCompleted, 'true');
    vi.useFakeTimers();
    renderSettings();
    fireEvent.click(screen.getByRole('button', { name: 'Iniciar Tutorial' }));
    expect(localStorage.getItem(LS_KEYS.tourCompleted)).toBeNull();
    await act(async () => vi.advanceTimersByTime(99));
    expect(tourStarts).not.toHaveBeenCalled();
    await act(async () => vi.advanceTimersByTime(1));
    expect(tourStarts).toHaveBeenCalledTimes(1);
  });

  it('without the desktop host, the folder button falls back to the browser picker and stores the folder name', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(HTMLInputElement.prototype, 'click').mockImplementation(function (this: HTMLInputElement) {
      const file = new File(['x'], 'a.wav');
      Object.defineProperty(file, 'webkitRelativePath', { value: 'Eventos 2026/sub/a.wav' });
      Object.defineProperty(this, 'files', { value: [file] });
      this.dispatchEvent(new Event('change'));
    });
    renderSettings();
    fireEvent.click(screen.getByRole('button', { name: 'Seleccionar' }));
    await waitFor(() => expect(banner()).toBe('✅ Ruta guardada: /Eventos 2026'));
    expect(screen.getByTestId('download-path').textContent).toBe('/Eventos 2026');
  });
});

describe('data card', () => {
  function pickFile(text: string) {
    vi.spyOn(HTMLInputElement.prototype, 'click').mockImplementation(function (this: HTMLInputElement) {
      Object.defineProperty(this, 'files', { value: [new File([text], 'b.json', { type: 'application/json' })] });
      this.dispatchEvent(new Event('change'));
    });
  }
  const renderCard = (props: Partial<Parameters<typeof DataCard>[0]>) =>
    render(
      <LanguageProvider>
        <DataCard inventoryCount={4} clientsCount={2} ordersCount={1} show={show} reload={reload} {...props} />
      </LanguageProvider>,
    );
  const show = vi.fn();
  const reload = vi.fn();
  beforeEach(() => {
    show.mockClear();
    reload.mockClear();
  });

  it('imports the settings, then offers the collections step, and reloads 2000 ms after it settled', async () => {
    const backup = { version: '2.0.0', exportedAt: '2026-12-18T02:30:00.000Z', data: { a: 1, b: { c: true } } };
    pickFile(JSON.stringify(backup));
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    let finishImport = () => {};
    const onImportData = vi.fn(() => new Promise<void>((resolve) => (finishImport = resolve)));
    renderCard({ onImportData });
    fireEvent.click(screen.getByRole('button', { name: 'Importar Datos' }));
    await screen.findByTestId('collections-step');
    expect(localStorage.getItem('b')).toBe('{"c":true}');
    expect(show).toHaveBeenCalledWith('✅ Backup importado correctamente 2 elementos restaurados.', 'success');

    vi.useFakeTimers();
    fireEvent.click(screen.getByRole('button', { name: 'Importar colecciones' }));
    expect(onImportData).toHaveBeenCalledTimes(1);
    await act(async () => vi.advanceTimersByTime(5000));
    expect(reload).not.toHaveBeenCalled(); // the collections file is still being chosen
    await act(async () => finishImport());
    await act(() => vi.advanceTimersByTimeAsync(1999));
    expect(reload).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(reload).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['is refused', () => Promise.resolve('failed' as const), '❌ Error al importar los datos. '],
    ['throws', () => Promise.reject(new Error('truncated')), '❌ Error al importar los datos. '],
    [
      'finds the settings backup again',
      () => Promise.resolve('settings-backup' as const),
      '❌ Error al importar los datos: este archivo es el backup de ajustes (Corvantis_Backup_…), no el de colecciones (corvantis_backup_…). ',
    ],
  ])('a collections import that %s keeps the page: no reload, the error stays until closed', async (_, run, said) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    pickFile(JSON.stringify({ version: '2.0.0', exportedAt: '2026-12-18T02:30:00.000Z', data: { a: 1 } }));
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    renderCard({ onImportData: vi.fn(run) });
    fireEvent.click(screen.getByRole('button', { name: 'Importar Datos' }));
    await screen.findByTestId('collections-step');
    vi.useFakeTimers();
    fireEvent.click(screen.getByRole('button', { name: 'Importar colecciones' }));
    await act(() => vi.advanceTimersByTimeAsync(10_000));
    expect(reload).not.toHaveBeenCalled();
    expect(screen.getByRole('alert')).toHaveTextContent(
      `${said}Las colecciones no se restauraron. Los ajustes ya importados se conservan.`,
    );
    expect(localStorage.getItem('a')).toBe('1');
    fireEvent.click(screen.getByRole('button', { name: 'Cerrar' }));
    expect(screen.queryByRole('alert')).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(10_000));
    expect(reload).not.toHaveBeenCalled();
  });

  it('a declined confirmation writes nothing; a file that is not a settings backup is refused', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    pickFile(JSON.stringify({ version: '2.0.0', exportedAt: 'x', data: { a: 1 } }));
    vi.spyOn(window, 'confirm').mockReturnValue(false);
    renderCard({});
    fireEvent.click(screen.getByRole('button', { name: 'Importar Datos' }));
    await waitFor(() => expect(window.confirm).toHaveBeenCalled());
    expect(localStorage.getItem('a')).toBeNull();
    vi.restoreAllMocks();

    vi.spyOn(console, 'error').mockImplementation(() => {});
    pickFile(JSON.stringify({ inventory: [] }));
    fireEvent.click(screen.getByRole('button', { name: 'Importar Datos' }));
    await waitFor(() => expect(show).toHaveBeenCalledWith('❌ Error al importar el backup', 'error'));
    expect(reload).not.toHaveBeenCalled();
  });

  it('resets after both confirmations: the settings go only once the collections reset has its OK, then it reloads', async () => {
    localStorage.setItem(LS_KEYS.appConfig, '{}');
    localStorage.setItem(LS_KEYS.pdfs, '[]');
    let pdfsWhenAsked: string | null = null;
    const onResetData = vi.fn(async (beforeChange?: () => void) => {
      pdfsWhenAsked = localStorage.getItem(LS_KEYS.pdfs);
      beforeChange?.();
      return 'reset' as const;
    });
    renderCard({ onResetData });
    fireEvent.click(screen.getByRole('button', { name: 'Resetear Datos' }));
    expect(screen.getByTestId('reset-confirm')).toHaveTextContent('• 4 equipos en inventario');
    vi.useFakeTimers();
    fireEvent.click(screen.getByRole('button', { name: 'Sí, Limpiar Todo' }));
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(onResetData).toHaveBeenCalledTimes(1);
    expect(pdfsWhenAsked).toBe('[]');
    expect(localStorage.getItem(LS_KEYS.pdfs)).toBeNull();
    expect(localStorage.getItem(LS_KEYS.appConfig)).toBe('{}');
    expect(show).toHaveBeenCalledWith(expect.stringMatching(/^✅ Todos los datos han sido eliminados \d+ /), 'success');
    await act(() => vi.advanceTimersByTimeAsync(1999));
    expect(reload).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(reload).toHaveBeenCalledTimes(1);
  });

  it.each(['cancelled', 'failed'] as const)(
    'a collections reset that is %s leaves every setting, says no success and does not reload',
    async (outcome) => {
      localStorage.setItem(LS_KEYS.pdfs, '[]');
      localStorage.setItem(LS_KEYS.tourCompleted, 'true');
      renderCard({ onResetData: vi.fn(async () => outcome) });
      fireEvent.click(screen.getByRole('button', { name: 'Resetear Datos' }));
      vi.useFakeTimers();
      fireEvent.click(screen.getByRole('button', { name: 'Sí, Limpiar Todo' }));
      await act(() => vi.advanceTimersByTimeAsync(10_000));
      expect(localStorage.getItem(LS_KEYS.pdfs)).toBe('[]');
      expect(localStorage.getItem(LS_KEYS.tourCompleted)).toBe('true');
      expect(show).not.toHaveBeenCalled();
      expect(reload).not.toHaveBeenCalled();
    },
  );
});
