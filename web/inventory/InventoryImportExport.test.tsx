import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { LanguageProvider } from '../i18n/LanguageContext';
import { translate } from '../i18n/translate';
import { LS_KEYS } from '../data/storageKeys';
import { downloadText } from '../common/download';
import { IMPORT_CLOSE_DELAY_MS, ImportExportModal } from './InventoryImportExport';
import { INVENTORY_CSV_HEADER, MAX_IMPORT_BYTES } from './inventoryCsv';

vi.mock('../common/download', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../common/download')>()),
  downloadText: vi.fn(async () => ({ ok: true })),
  downloadBlob: vi.fn(async () => ({ ok: true })),
}));

const es = (key: string) => translate('es', key);
const twoRows = `${INVENTORY_CSV_HEADER}\n"X","JBL","SRX835","Audio"\n"Y","Shure","SM58","Audio"`;

function setup(onImportItems: (rows: unknown[]) => boolean | void = () => true, freeIdCount?: () => number) {
  const onClose = vi.fn();
  const importSpy = vi.fn(onImportItems);
  const user = userEvent.setup();
  const view = render(
    <LanguageProvider>
      <ImportExportModal
        items={[{ id: 'CV-1000' }]}
        onImportItems={importSpy}
        onClose={onClose}
        freeIdCount={freeIdCount}
      />
    </LanguageProvider>,
  );
  const message = () => screen.queryByRole('status');
  const fileInput = () => document.querySelector('input[type="file"]') as HTMLInputElement;
  const chooseFile = (file: File) => fireEvent.change(fileInput(), { target: { files: [file] } });
  return { user, view, onClose, importSpy, message, fileInput, chooseFile };
}

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('export tab', () => {
  it('reports success, and failure when the download throws', async () => {
    const { user, message } = setup();
    expect(screen.getByText(`1 ${es('importExport.totalItems')}`)).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: /CSV/ }));
    expect(message()).toHaveTextContent(es('importExport.csvSuccess'));
    expect(vi.mocked(downloadText).mock.calls.at(-1)![1]).toMatch(/^Corvantis_Inventario_\d{4}-\d{2}-\d{2}\.csv$/);

    vi.mocked(downloadText).mockImplementationOnce(() => {
      throw new Error('blocked');
    });
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await user.click(screen.getByRole('button', { name: /JSON/ }));
    expect(message()).toHaveTextContent(es('importExport.jsonError'));
    expect(message()).toHaveAttribute('data-ok', 'false');
    expect(logged).toHaveBeenCalledWith('Error al exportar JSON:', expect.any(Error));
  });
});

describe('import tab', () => {
  it('counts the rows while typing, imports, then closes itself after 2 s', async () => {
    vi.useFakeTimers();
    const { importSpy, onClose, message } = setup();
    fireEvent.click(screen.getByRole('tab', { name: es('importExport.import') }));
    const importButton = () => screen.getByRole('button', { name: /Importar \d+ equipos/ });
    expect(importButton()).toBeDisabled();
    fireEvent.change(screen.getByRole('textbox'), { target: { value: twoRows.split('\n').slice(0, 2).join('\n') } });
    expect(importButton()).toHaveTextContent('Importar 1 equipos');
    fireEvent.change(screen.getByRole('textbox'), { target: { value: twoRows } });
    expect(importButton()).toHaveTextContent('Importar 2 equipos');
    fireEvent.click(importButton());
    expect(screen.getByRole('button', { name: es('importExport.importing') })).toBeDisabled();
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(importSpy).toHaveBeenCalledTimes(1);
    expect(importSpy.mock.calls[0][0]).toMatchObject([{ brand: 'JBL' }, { brand: 'Shure' }]);
    expect(message()).toHaveTextContent(`✅ 2 ${es('importExport.imported')}`);
    expect(screen.getByRole('textbox')).toHaveValue('');
    await act(() => vi.advanceTimersByTimeAsync(IMPORT_CLOSE_DELAY_MS - 10));
    expect(onClose).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(10));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it.each<[string, string, boolean, string]>([
    ['header alone', INVENTORY_CSV_HEADER, true, 'importExport.parseError'],
    ['rows refused by the screen (no free ids)', twoRows, false, 'importExport.importError'],
  ])('%s: failure message, nothing closes', async (_name, text, accepted, key) => {
    vi.useFakeTimers();
    const { onClose, message } = setup(() => accepted);
    fireEvent.click(screen.getByRole('tab', { name: es('importExport.import') }));
    fireEvent.change(screen.getByRole('textbox'), { target: { value: text } });
    fireEvent.click(screen.getByRole('button', { name: /Importar \d+ equipos/ }));
    await act(() => vi.advanceTimersByTimeAsync(IMPORT_CLOSE_DELAY_MS + 100));
    expect(message()).toHaveTextContent(es(key));
    expect(screen.getByRole('textbox')).toHaveValue(text);
    expect(onClose).not.toHaveBeenCalled();
  });

  it('the self-close timer dies with the dialog', async () => {
    vi.useFakeTimers();
    const { onClose, view, message } = setup();
    fireEvent.click(screen.getByRole('tab', { name: es('importExport.import') }));
    fireEvent.change(screen.getByRole('textbox'), { target: { value: twoRows } });
    fireEvent.click(screen.getByRole('button', { name: /Importar 2 equipos/ }));
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(message()).toHaveAttribute('data-ok', 'true');
    view.unmount();
    await act(() => vi.advanceTimersByTimeAsync(IMPORT_CLOSE_DELAY_MS * 2));
    expect(onClose).not.toHaveBeenCalled();
  });

  it('reads a chosen file, again when the same file is chosen again, and reports unusable files and read errors', async () => {
    const { user, message, fileInput, chooseFile } = setup();
    await user.click(screen.getByRole('tab', { name: es('importExport.import') }));
    const file = new File([twoRows], 'inventario.csv', { type: 'text/csv' });
    chooseFile(file);
    await waitFor(() =>
      expect(message()).toHaveTextContent(
        `✅ 2 ${es('importExport.itemsDetected')}. ${es('importExport.clickImport')}`,
      ),
    );
    expect(screen.getByRole('textbox')).toHaveValue(twoRows);
    expect(fileInput().value).toBe('');

    fireEvent.change(screen.getByRole('textbox'), { target: { value: 'otro' } });
    chooseFile(file);
    await waitFor(() => expect(screen.getByRole('textbox')).toHaveValue(twoRows));

    chooseFile(new File(['sin filas'], 'malo.csv'));
    await waitFor(() => expect(message()).toHaveTextContent(es('importExport.invalidFile')));

    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    vi.spyOn(FileReader.prototype, 'readAsArrayBuffer').mockImplementation(function (this: FileReader) {
      setTimeout(() => this.onerror?.(new ProgressEvent('error') as ProgressEvent<FileReader>), 0);
    });
    chooseFile(file);
    await waitFor(() => expect(message()).toHaveTextContent(es('importExport.readError')));
    expect(logged).toHaveBeenCalledWith('Error al leer archivo:', expect.anything());
  });
});

describe('refusals', () => {
  const importTab = () => fireEvent.click(screen.getByRole('tab', { name: es('importExport.import') }));

  it("names the chosen file in the app's language and refuses one over the size limit at once", async () => {
    localStorage.setItem(LS_KEYS.language, 'en');
    const { message, chooseFile, importSpy } = setup();
    const en = (key: string) => translate('en', key);
    fireEvent.click(screen.getByRole('tab', { name: en('importExport.import') }));
    expect(screen.getByRole('button', { name: en('importExport.chooseFile') })).toBeInTheDocument();
    expect(screen.getByTestId('chosen-file-name')).toHaveTextContent(en('importExport.noFileChosen'));

    const read = vi.spyOn(FileReader.prototype, 'readAsArrayBuffer');
    const huge = new File([new Uint8Array(10)], 'inventario-enorme.csv');
    Object.defineProperty(huge, 'size', { value: 50 * 1024 * 1024 });
    chooseFile(huge);
    expect(message()).toHaveTextContent(
      translate('en', 'importExport.tooLarge', { size: '50.0 MB', limit: `${MAX_IMPORT_BYTES / 1024 / 1024}.0 MB` }),
    );
    expect(screen.getByTestId('chosen-file-name')).toHaveTextContent('inventario-enorme.csv');
    expect(read).not.toHaveBeenCalled();
    expect(importSpy).not.toHaveBeenCalled();
  });

  it.each([
    ['random bytes', new Uint8Array([0, 159, 200, 1, 2, 3, 0, 7, 44, 44, 44, 10, 44, 44, 44]), 'importExport.notText'],
    [
      'a JSON backup',
      new TextEncoder().encode(JSON.stringify({ inventory: [{ id: 'CV-1', notes: 'a, b, c, d' }] }, null, 2)),
      'importExport.noColumns',
    ],
  ])('refuses %s with its reason; importing it takes in nothing', async (_name, bytes, key) => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { message, chooseFile, importSpy } = setup();
    importTab();
    chooseFile(new File([bytes], 'datos.csv'));
    await act(() => vi.advanceTimersByTimeAsync(50));
    expect(message()).toHaveTextContent(es(key));
    expect(message()).toHaveAttribute('data-ok', 'false');
    fireEvent.click(screen.getByRole('button', { name: /Importar \d+ equipos/ }));
    await act(() => vi.advanceTimersByTimeAsync(IMPORT_CLOSE_DELAY_MS));
    expect(message()).toHaveTextContent(es(key));
    expect(importSpy).not.toHaveBeenCalled();
  });

  it('says how many rows fit when the file has more than the free ids', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { message, importSpy } = setup(
      () => true,
      () => 1,
    );
    importTab();
    fireEvent.change(screen.getByRole('textbox'), { target: { value: twoRows } });
    fireEvent.click(screen.getByRole('button', { name: /Importar 2 equipos/ }));
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(message()).toHaveTextContent(translate('es', 'importExport.noFreeIds', { free: 1, rows: 2 }));
    expect(importSpy).not.toHaveBeenCalled();
  });

  it('shows a long text by its first lines, read-only, and still imports all of it', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { importSpy, message } = setup();
    importTab();
    const rows = Array.from(
      { length: 4000 },
      (_, i) => `"X","Marca ${i}","Modelo con nombre largo ${i}","Audio","","S-${i}",2`,
    );
    const text = [INVENTORY_CSV_HEADER, ...rows].join('\n');
    fireEvent.change(screen.getByRole('textbox'), { target: { value: text } });
    const button = () => screen.getByRole('button', { name: /Importar [\d…]+ equipos/ });
    for (let i = 0; i < 100 && !button().textContent?.includes('4000'); i++) {
      await act(() => vi.advanceTimersByTimeAsync(20));
    }
    const field = screen.getByRole('textbox');
    expect(field).toHaveAttribute('readonly');
    expect((field as HTMLTextAreaElement).value.split('\n')).toHaveLength(201);
    expect((field as HTMLTextAreaElement).value.endsWith('\n…')).toBe(true);

    fireEvent.click(button());
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(importSpy.mock.calls[0][0]).toHaveLength(4000);
    expect(message()).toHaveTextContent(`✅ 4000 ${es('importExport.imported')}`);
  });
});
