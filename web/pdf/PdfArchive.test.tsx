import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LanguageProvider } from '../i18n/LanguageContext';
import { SimpleToastProvider } from '../services/SimpleToast';
import { PDFList } from './PdfArchive';
import { PDFPreviewModal } from './PDFPreviewModal';
import { getTrash } from './pdfArchive';
import { getSavedPDFs } from './pdfList';
import { QuotaStorage } from './pdfTestFixtures';
import type { SavedPDF } from './pdfTypes';

const DATA = 'data:application/pdf;base64,JVBERi0xLjMK';

const record = (id: string, type: string, orderId: string, eventName: string, fileName: string): SavedPDF => ({
  id,
  orderId,
  orderNumber: fileName.replace(/\.pdf$/, ''),
  eventName,
  fileName,
  createdAt: '2026-12-16T15:00:00.000Z',
  size: 10,
  type: type as SavedPDF['type'],
});

const ARCHIVE = [
  record('PDF-1', 'order', 'ORD-123456', 'Boda Pérez', 'orden_ORD-123456_2026-12-16.pdf'),
  record('PDF-2', 'report', 'quote-1', 'Cotización COT-1', 'cotizacion_COT-1_2026-12-16.pdf'),
  record('PDF-3', 'calculator', 'calc-1', 'Suma SPL', 'calculadora_Suma_SPL_2026-12-16.pdf'),
  record('PDF-4', 'order', 'x', 'PDF Restaurado', 'etiquetas_qr_A_2026-12-16.pdf'),
  record('PDF-5', 'qr', 'qr-1', 'Bodega', 'etiquetas_qr_Bodega_2026-12-16.pdf'),
];

let storage: QuotaStorage;

function seed(list: SavedPDF[] = ARCHIVE) {
  storage.setItem('corvantis_pdfs', JSON.stringify(list));
  for (const pdf of list) storage.setItem(`pdf_${pdf.id}`, DATA);
}

function renderList() {
  const user = userEvent.setup();
  render(
    <LanguageProvider>
      <SimpleToastProvider>
        <PDFList />
      </SimpleToastProvider>
    </LanguageProvider>,
  );
  return user;
}

const rowNames = () => screen.queryAllByTestId('pdf-row').map((row) => within(row).getAllByRole('cell')[0].textContent);

beforeEach(() => {
  storage = new QuotaStorage();
  storage.setItem('corvantis_language', 'es');
  vi.stubGlobal('localStorage', storage);
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('document archive screen', () => {
  it('filters and searches as a table; chip counts stay those of the whole archive', async () => {
    seed();
    const user = renderList();
    await user.click(screen.getByRole('button', { name: 'Vista de tabla' }));
    expect(rowNames()).toHaveLength(5);
    await user.click(screen.getByRole('button', { name: 'Cotizaciones (1)' }));
    expect(rowNames()).toEqual(['cotizacion_COT-1_2026-12-16.pdf']);
    expect(screen.getByTestId('pdf-count')).toHaveTextContent('1 de 5 documentos generados');
    expect(screen.getByRole('button', { name: 'Todos (5)' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Órdenes (2)' })).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Todos (5)' }));
    await user.type(screen.getByRole('searchbox'), 'ord-12');
    expect(rowNames()).toEqual(['orden_ORD-123456_2026-12-16.pdf']);
    await user.clear(screen.getByRole('searchbox'));
    await user.type(screen.getByRole('searchbox'), 'restaurado');
    expect(rowNames()).toEqual(['etiquetas_qr_A_2026-12-16.pdf']);
    expect(within(screen.getByTestId('pdf-row')).getByTestId('pdf-type-badge')).toHaveTextContent('Orden');
    await user.clear(screen.getByRole('searchbox'));
    await user.type(screen.getByRole('searchbox'), 'nada');
    expect(screen.getByText('Sin resultados')).toBeInTheDocument();
    expect(screen.getByTestId('pdf-summary')).toHaveTextContent('📊 2 Órdenes · 1 Calculadora · 1 Cotizaciones · 1 QR');
  });

  it('draws entries that are no records (null, a number) in both layouts without failing', async () => {
    storage.setItem('corvantis_pdfs', JSON.stringify([ARCHIVE[0], null, 5]));
    const user = renderList();
    expect(screen.getAllByTestId('pdf-card')).toHaveLength(3);
    await user.click(screen.getByRole('button', { name: 'Vista de tabla' }));
    expect(screen.getAllByTestId('pdf-row')).toHaveLength(3);
    expect(screen.getAllByTestId('pdf-type-badge').map((b) => b.textContent)).toEqual([
      'Orden',
      'Desconocido',
      'Desconocido',
    ]);
  });

  it('moves one document to the bin with its data', async () => {
    seed();
    const user = renderList();
    await user.click(screen.getByRole('button', { name: 'Mover a papelera orden_ORD-123456_2026-12-16.pdf' }));
    const dialog = screen.getByTestId('pdf-move-confirm');
    expect(dialog).toHaveTextContent('Estás a punto de eliminar el PDF orden_ORD-123456_2026-12-16.pdf.');
    await user.click(within(dialog).getByRole('button', { name: 'Mover a papelera' }));
    expect(screen.queryByTestId('pdf-move-confirm')).toBeNull();
    expect(screen.getByText('📄 PDF enviado a la papelera')).toBeInTheDocument();
    expect(screen.queryAllByTestId('pdf-card')).toHaveLength(4);
    expect(getTrash().map((e) => e.pdfRecord.id)).toEqual(['PDF-1']);
    expect(storage.getItem('pdf_PDF-1')).toBeNull();
  });

  it('offers the permanent delete, naming the document, when the bin cannot be written', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    seed();
    const user = renderList();
    const setItem = storage.setItem.bind(storage);
    vi.spyOn(storage, 'setItem').mockImplementation((key, value) => {
      if (key === 'corvantis_pdfs_trash_v1')
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      setItem(key, value);
    });
    await user.click(screen.getByRole('button', { name: 'Mover a papelera orden_ORD-123456_2026-12-16.pdf' }));
    await user.click(within(screen.getByTestId('pdf-move-confirm')).getByRole('button', { name: 'Mover a papelera' }));
    const dialog = screen.getByTestId('pdf-move-confirm');
    expect(dialog).toHaveTextContent('orden_ORD-123456_2026-12-16.pdf');
    expect(within(dialog).getByTestId('pdf-move-refused')).toHaveTextContent('el almacenamiento está lleno');
    expect(getSavedPDFs()).toHaveLength(5);
    expect(storage.getItem('pdf_PDF-1')).toBe(DATA);

    await user.click(within(dialog).getByRole('button', { name: 'Eliminar definitivamente' }));
    expect(screen.queryByTestId('pdf-move-confirm')).toBeNull();
    expect(getSavedPDFs().map((p) => p.id)).not.toContain('PDF-1');
    expect(storage.getItem('pdf_PDF-1')).toBeNull();
    expect(getTrash()).toEqual([]);
    expect(screen.getByText('🗑️ PDF eliminado definitivamente: orden_ORD-123456_2026-12-16.pdf')).toBeInTheDocument();
  });

  it('moves a document to the bin with the storage full: its data moves, it is not copied', async () => {
    seed();
    storage.setItem('corvantis_pdfs_trash_v1', '[]');
    const user = renderList();
    storage.quotaBytes = storage.used();
    await user.click(screen.getByRole('button', { name: 'Mover a papelera orden_ORD-123456_2026-12-16.pdf' }));
    await user.click(within(screen.getByTestId('pdf-move-confirm')).getByRole('button', { name: 'Mover a papelera' }));
    expect(screen.queryByTestId('pdf-move-confirm')).toBeNull();
    expect(getSavedPDFs()).toHaveLength(4);
    expect(getTrash().map((e) => e.pdfRecord.id)).toEqual(['PDF-1']);
  });

  it('empties the whole archive, not only the shown documents, in archive order', async () => {
    seed();
    const user = renderList();
    await user.type(screen.getByRole('searchbox'), 'bodega');
    await user.click(screen.getByRole('button', { name: 'Vaciar Todo' }));
    const dialog = screen.getByTestId('pdf-empty-all');
    expect(dialog).toHaveTextContent('Estás a punto de eliminar 5 documentos generados.');
    const confirm = within(dialog).getByRole('button', { name: 'Sí, vaciar todo' });
    expect(confirm).toHaveFocus();
    await user.click(confirm);
    expect(screen.queryByTestId('pdf-empty-all')).toBeNull();
    expect(getSavedPDFs()).toEqual([]);
    expect(getTrash().map((e) => e.pdfRecord.id)).toEqual(['PDF-1', 'PDF-2', 'PDF-3', 'PDF-4', 'PDF-5']);
    expect(screen.getByText('Sin PDFs Guardados')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Vaciar Todo' })).toBeNull();
  });

  it('stops emptying at the first document the bin cannot take', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    seed();
    const user = renderList();
    // The third bin write fails, as a full store would.
    const setItem = storage.setItem.bind(storage);
    let binWrites = 0;
    vi.spyOn(storage, 'setItem').mockImplementation((key: string, value: string) => {
      if (key === 'corvantis_pdfs_trash_v1' && ++binWrites === 3) {
        throw new DOMException('full', 'QuotaExceededError');
      }
      setItem(key, value);
    });
    await user.click(screen.getByRole('button', { name: 'Vaciar Todo' }));
    await user.click(screen.getByRole('button', { name: 'Sí, vaciar todo' }));
    expect(screen.getByTestId('pdf-empty-all')).toBeInTheDocument();
    expect(screen.getByText('❌ Error al vaciar los PDFs')).toBeInTheDocument();
    expect(getTrash().map((e) => e.pdfRecord.id)).toEqual(['PDF-1', 'PDF-2']);
    expect(getSavedPDFs().map((p) => p.id)).toEqual(['PDF-3', 'PDF-4', 'PDF-5']);
    expect(storage.getItem('pdf_PDF-3')).toBe(DATA);
    expect(screen.queryAllByTestId('pdf-card')).toHaveLength(3);
    expect(console.error).toHaveBeenCalledWith('❌ Error vaciando PDFs:', expect.anything());
  });
});

describe('document preview', () => {
  function renderPreview(id = 'PDF-1') {
    const onClose = vi.fn();
    render(
      <LanguageProvider>
        <PDFPreviewModal isOpen pdfId={id} pdfName="orden_ORD-1.pdf" onClose={onClose} />
      </LanguageProvider>,
    );
    return onClose;
  }

  beforeEach(() => {
    vi.spyOn(URL, 'createObjectURL').mockReturnValue('blob:corvantis://localhost/x');
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation(() => {});
  });
  afterEach(() => {
    delete window.hostBridge;
  });

  it('shows the stored document in a frame and releases its URL on close', () => {
    seed();
    const view = render(
      <LanguageProvider>
        <PDFPreviewModal isOpen pdfId="PDF-1" pdfName="orden_ORD-1.pdf" onClose={() => {}} />
      </LanguageProvider>,
    );
    expect(screen.getByTitle('Vista previa PDF')).toHaveAttribute('src', 'blob:corvantis://localhost/x');
    const blob = vi.mocked(URL.createObjectURL).mock.calls[0][0] as Blob;
    expect(blob.type).toBe('application/pdf');
    expect(blob.size).toBe(9);
    expect(URL.revokeObjectURL).not.toHaveBeenCalled();
    view.rerender(
      <LanguageProvider>
        <PDFPreviewModal isOpen={false} pdfId="PDF-1" pdfName="orden_ORD-1.pdf" onClose={() => {}} />
      </LanguageProvider>,
    );
    expect(screen.queryByTitle('Vista previa PDF')).toBeNull();
    expect(URL.revokeObjectURL).toHaveBeenCalledWith('blob:corvantis://localhost/x');
  });

  it('shows the load error and loads again on retry once the data exists', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const user = userEvent.setup();
    renderPreview();
    expect(screen.getByText('Error al cargar el PDF')).toBeInTheDocument();
    seed();
    await user.click(screen.getByRole('button', { name: 'Reintentar' }));
    expect(screen.getByTitle('Vista previa PDF')).toBeInTheDocument();
  });

  it('says a cancelled save dialog for 4 s, and success after the file write', async () => {
    seed();
    const invoke = vi.fn(async (command: string): Promise<string | null | undefined> =>
      command === 'plugin:dialog|save' ? null : undefined,
    );
    window.hostBridge = { invoke: invoke as never, transformCallback: () => 0, unregisterCallback: () => {} };
    vi.useFakeTimers({ shouldAdvanceTime: true });
    try {
      renderPreview();
      await act(async () => screen.getByRole('button', { name: 'Descargar' }).click());
      expect(screen.getByTestId('pdf-preview-banner')).toHaveTextContent('Descarga cancelada');
      expect(invoke).toHaveBeenCalledWith('plugin:dialog|save', {
        options: { defaultPath: 'orden_ORD-1.pdf', filters: [{ name: 'PDF', extensions: ['pdf'] }] },
      });
      act(() => vi.advanceTimersByTime(3900));
      expect(screen.getByTestId('pdf-preview-banner')).toBeInTheDocument();
      act(() => vi.advanceTimersByTime(200));
      expect(screen.queryByTestId('pdf-preview-banner')).toBeNull();

      invoke.mockImplementation(async (command: string) =>
        command === 'plugin:dialog|save' ? '/home/u/o.pdf' : undefined,
      );
      await act(async () => screen.getByRole('button', { name: 'Descargar' }).click());
      expect(screen.getByTestId('pdf-preview-banner')).toHaveTextContent('PDF descargado correctamente');
      expect(invoke).toHaveBeenLastCalledWith('plugin:fs|write_file', expect.any(Uint8Array), expect.anything());
    } finally {
      vi.useRealTimers();
    }
  });
});
