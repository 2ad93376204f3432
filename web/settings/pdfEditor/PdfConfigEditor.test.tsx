import { act, fireEvent, render, screen } from '@testing-library/react';
import { LanguageProvider } from '../../i18n/LanguageContext';
import { PDFConfigProvider, usePDFConfig } from '../../services/PDFConfigContext';
import { SimpleToastProvider } from '../../services/SimpleToast';
import { StorageErrorNotice } from '../../services/StorageErrorNotice';
import { DEFAULT_PDF_CONFIG, type PdfConfig } from '../../services/pdfConfigRules';
import { LS_KEYS } from '../../data/storageKeys';
import { PdfConfigEditor } from './PdfConfigEditor';

let live: PdfConfig = DEFAULT_PDF_CONFIG;
function Spy() {
  live = usePDFConfig().config;
  return null;
}

function renderEditor(onClose = vi.fn()) {
  const view = render(
    <LanguageProvider>
      <SimpleToastProvider>
        <StorageErrorNotice />
        <PDFConfigProvider>
          <Spy />
          <PdfConfigEditor onClose={onClose} />
        </PDFConfigProvider>
      </SimpleToastProvider>
    </LanguageProvider>,
  );
  return { ...view, onClose };
}

const footer = () => screen.getByLabelText('Texto de Pie de Página') as HTMLInputElement;
const type = (value: string) => fireEvent.change(footer(), { target: { value } });
const settle = () => act(() => vi.advanceTimersByTime(300));
const ctrl = (key: string, extra: Partial<KeyboardEventInit> = {}) =>
  fireEvent.keyDown(footer(), { key, ctrlKey: true, ...extra });

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

/** From now on the storage is full: it refuses every write that needs more room. The spy counts the writes. */
function fillStorage() {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  const setItem = Storage.prototype.setItem;
  return vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
    const old = this.getItem(key);
    if (old === null || value.length > old.length) throw new DOMException('full', 'QuotaExceededError');
    setItem.call(this, key, value);
  });
}
const toasts = () => screen.queryAllByRole('status').map((toast) => toast.textContent);

describe('PDF appearance editor', () => {
  it('typing without a pause is one step: Ctrl+Z in the field restores the text from before typing', () => {
    renderEditor();
    type('Hola');
    type('Hola mundo');
    type('Hola mundo!');
    settle();
    ctrl('z');
    expect(live.footerText).toBe('');
    expect(footer().value).toBe('');
    settle();
    ctrl('Z', { shiftKey: true });
    expect(live.footerText).toBe('Hola mundo!');
  });

  it('undo right after a change, before it settled, still records and undoes it', () => {
    renderEditor();
    type('primero');
    settle();
    type('segundo');
    ctrl('z');
    expect(live.footerText).toBe('primero');
    settle();
    ctrl('y');
    expect(live.footerText).toBe('segundo');
  });

  it('closing without saving puts back the settings from opening; saving keeps them', () => {
    const first = renderEditor();
    type('cambiado');
    fireEvent.click(screen.getByRole('button', { name: /Minimalista/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Cancelar' }));
    expect(first.onClose).toHaveBeenCalledTimes(1);
    expect(live.footerText).toBe('');
    expect(live.showFooter).toBe(true);
    first.unmount();

    const second = renderEditor();
    type('guardado');
    fireEvent.click(screen.getByRole('button', { name: 'Guardar Configuración' }));
    expect(second.onClose).toHaveBeenCalledTimes(1);
    second.unmount();
    expect(JSON.parse(localStorage.getItem(LS_KEYS.pdfConfig)!).footerText).toBe('guardado');
  });

  it('leaving the page with unsaved changes restores the starting settings', () => {
    const { unmount } = renderEditor();
    type('sin guardar');
    unmount();
    expect(JSON.parse(localStorage.getItem(LS_KEYS.pdfConfig)!).footerText).toBe('');
  });

  it('a reset then closing without saving leaves the defaults', () => {
    localStorage.setItem(LS_KEYS.pdfConfig, JSON.stringify({ ...DEFAULT_PDF_CONFIG, primaryColor: '#123456' }));
    renderEditor();
    fireEvent.click(screen.getByRole('button', { name: 'Restaurar configuración predeterminada' }));
    fireEvent.click(screen.getByRole('button', { name: 'Confirmar' }));
    fireEvent.click(screen.getByRole('button', { name: 'Cerrar sin guardar' }));
    expect(live.primaryColor).toBe(DEFAULT_PDF_CONFIG.primaryColor);
  });

  it('the reset confirmation sits in the shared overlay: its close mark dismisses it and keeps the settings', () => {
    localStorage.setItem(LS_KEYS.pdfConfig, JSON.stringify({ ...DEFAULT_PDF_CONFIG, primaryColor: '#123456' }));
    const { onClose } = renderEditor();
    fireEvent.click(screen.getByRole('button', { name: 'Restaurar configuración predeterminada' }));
    const dialog = screen.getByTestId('pdf-config-confirm');
    expect(dialog.className).toMatch(/\bfixed\b.*\binset-0\b/);
    const close = dialog.querySelector<HTMLButtonElement>('button[class*="text-slate-400"]')!;
    expect(close.textContent).toBe('');
    expect(close.getAttribute('aria-label')).toBe('Cancelar');
    fireEvent.click(close);
    expect(screen.queryByTestId('pdf-config-confirm')).toBeNull();
    expect(live.primaryColor).toBe('#123456');
    expect(onClose).not.toHaveBeenCalled();
  });

  it('Escape in the preset name field only ends the naming; elsewhere it closes without saving', () => {
    const { onClose } = renderEditor();
    fireEvent.click(screen.getByRole('button', { name: 'Guardar preset actual' }));
    const name = screen.getByPlaceholderText('Nombre del preset...');
    expect(screen.getByRole('button', { name: 'Guardar' })).toBeDisabled();
    fireEvent.keyDown(name, { key: 'Enter' });
    expect(screen.getByText('No tienes presets guardados aún.')).toBeInTheDocument();
    fireEvent.keyDown(name, { key: 'Escape' });
    expect(screen.queryByPlaceholderText('Nombre del preset...')).toBeNull();
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.keyDown(footer(), { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('saves presets to storage, shows search only from four presets, and applies one', () => {
    renderEditor();
    for (const name of ['Uno', 'Dos', 'Tres']) {
      fireEvent.click(screen.getByRole('button', { name: 'Guardar preset actual' }));
      fireEvent.change(screen.getByPlaceholderText('Nombre del preset...'), { target: { value: `  ${name} ` } });
      fireEvent.keyDown(screen.getByPlaceholderText('Nombre del preset...'), { key: 'Enter' });
    }
    expect(screen.queryByPlaceholderText('Buscar preset...')).toBeNull();
    type('cuarto');
    fireEvent.click(screen.getByRole('button', { name: 'Guardar preset actual' }));
    fireEvent.change(screen.getByPlaceholderText('Nombre del preset...'), { target: { value: 'Cuatro' } });
    fireEvent.click(screen.getByRole('button', { name: 'Guardar' }));
    expect(screen.getByPlaceholderText('Buscar preset...')).toBeInTheDocument();
    const stored = JSON.parse(localStorage.getItem(LS_KEYS.pdfPresets)!);
    expect(stored.map((p: { name: string }) => p.name)).toEqual(['Uno', 'Dos', 'Tres', 'Cuatro']);
    type('otro');
    fireEvent.click(screen.getByRole('button', { name: 'Cuatro' }));
    expect(live.footerText).toBe('cuarto');
  });

  describe('with the storage full', () => {
    beforeEach(() => {
      localStorage.setItem(LS_KEYS.pdfConfig, JSON.stringify(DEFAULT_PDF_CONFIG));
    });

    it('opening and saving with nothing changed neither writes nor warns', () => {
      const writes = fillStorage();
      const { onClose } = renderEditor();
      fireEvent.click(screen.getByRole('button', { name: 'Guardar Configuración' }));
      expect(writes.mock.calls.filter(([key]) => key !== LS_KEYS.language)).toEqual([]);
      expect(toasts()).toEqual(['✅ Configuración guardada correctamente']);
      expect(onClose).toHaveBeenCalledTimes(1);
    });

    it('typing warns nothing; saving says once that nothing was stored and keeps the editor open', () => {
      fillStorage();
      const { onClose } = renderEditor();
      for (const text of ['N', 'No', 'Nuevo pie']) type(text);
      expect(toasts()).toEqual([]);
      fireEvent.click(screen.getByRole('button', { name: 'Guardar Configuración' }));
      expect(toasts()).toEqual([expect.stringMatching(/^❌ No se pudo guardar la configuración; los cambios siguen/)]);
      expect(onClose).not.toHaveBeenCalled();
      expect(screen.getByTestId('pdf-pending')).toBeInTheDocument();
      expect(JSON.parse(localStorage.getItem(LS_KEYS.pdfConfig)!).footerText).toBe('');

      // With room again, saving stores the change and closes.
      vi.mocked(Storage.prototype.setItem).mockRestore();
      fireEvent.click(screen.getByRole('button', { name: 'Guardar Configuración' }));
      expect(onClose).toHaveBeenCalledTimes(1);
      expect(JSON.parse(localStorage.getItem(LS_KEYS.pdfConfig)!).footerText).toBe('Nuevo pie');
    });
  });
});
