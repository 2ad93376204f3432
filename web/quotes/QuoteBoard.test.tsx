import { fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { AppConfigProvider } from '../services/AppConfigContext';
import { QuotesView } from './QuoteBoard';

const calls = vi.hoisted(() => ({
  downloads: [] as Array<{ text: string; name: string; type: string }>,
  messages: [] as Array<{ text: string; options: unknown }>,
  failDownload: false,
}));

vi.mock('../common/download', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../common/download')>()),
  downloadText: async (text: string, name: string, type: string) => {
    if (calls.failDownload) throw new Error('disco lleno');
    calls.downloads.push({ text, name, type });
    return { ok: true };
  },
}));
vi.mock('../services/native', () => ({
  message: async (text: string, options: unknown) => {
    calls.messages.push({ text, options });
    return 'Ok';
  },
}));

const QUOTES = [
  {
    id: 'QT-1',
    quoteNumber: 'COT-000001',
    clientName: 'Ana',
    status: 'draft',
    total: 10,
    createdAt: '2026-01-01T12:00:00Z',
  },
  { id: 'QT-2', quoteNumber: 'COT-000002', clientName: 'Beto', status: 'paid', total: 5.5, pdfId: 'p2' },
];

function renderBoard(onEditQuote = vi.fn(), setQuotes = vi.fn()) {
  localStorage.setItem('corvantis_language', 'es');
  render(
    <LanguageProvider>
      <AppConfigProvider>
        <QuotesView quotes={QUOTES} setQuotes={setQuotes} onEditQuote={onEditQuote} />
      </AppConfigProvider>
    </LanguageProvider>,
  );
  return { onEditQuote, setQuotes };
}

afterEach(() => {
  calls.downloads = [];
  calls.messages = [];
  calls.failDownload = false;
  localStorage.clear();
});

describe('QuotesView', () => {
  it('shows each quote in its column with the column sum, and edits on a click', () => {
    const { onEditQuote } = renderBoard();
    const draft = screen.getByTestId('quote-column-draft');
    expect(draft).toHaveTextContent('BORRADOR');
    expect(draft).toHaveTextContent('$10.00');
    const paid = within(screen.getByTestId('quote-column-paid'));
    // A paid card offers only the way back, and its sheet.
    expect(paid.queryByTitle('Rechazar')).toBeNull();
    expect(paid.getByTitle('Ver PDF')).toBeInTheDocument();
    expect(screen.getByTestId('quote-column-sent')).toHaveTextContent('No hay cotizaciones registradas.');
    fireEvent.click(within(draft).getByText('Ana'));
    expect(onEditQuote).toHaveBeenCalledWith(QUOTES[0]);
  });

  it('exports the shown quotes as CSV, and says so when it fails', async () => {
    renderBoard();
    fireEvent.change(screen.getByPlaceholderText('Buscar por cliente o número...'), { target: { value: 'beto' } });
    fireEvent.click(screen.getByTestId('quotes-export-csv'));
    await waitFor(() => expect(calls.downloads).toHaveLength(1));
    const [file] = calls.downloads;
    expect(file.name).toMatch(/^cotizaciones_\d{4}-\d{2}-\d{2}\.csv$/);
    expect(file.type).toBe('text/csv;charset=utf-8');
    expect(file.text.startsWith('\uFEFFN° Cotización,')).toBe(true);
    expect(file.text.split('\n')).toHaveLength(2);

    calls.failDownload = true;
    vi.spyOn(console, 'error').mockImplementation(() => {});
    fireEvent.click(screen.getByTestId('quotes-export-csv'));
    await waitFor(() => expect(calls.messages).toHaveLength(1));
    expect(calls.messages[0]).toEqual({ text: 'Error al exportar CSV', options: { title: 'Error', kind: 'error' } });
    await waitFor(() => expect(screen.getByTestId('quotes-export-csv')).toBeEnabled());
  });
});
