import { act, fireEvent, render, screen } from '@testing-library/react';
import { LanguageProvider } from '../../i18n/LanguageContext';
import { PDFConfigProvider, usePDFConfig } from '../../services/PDFConfigContext';
import { SimpleToastProvider } from '../../services/SimpleToast';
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
afterEach(() => vi.useRealTimers());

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
});
