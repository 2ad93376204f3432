import { useState } from 'react';
import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { AppConfigProvider } from '../services/AppConfigContext';
import { QuoteGenerator } from './QuoteEditor';
import type { QuoteSheetRequest } from './quoteSheet';

const sheet = vi.hoisted(() => ({
  request: vi.fn<(r: QuoteSheetRequest) => Promise<{ id: string; fileName: string }>>(),
}));

vi.mock('./quoteSheet', async (importOriginal) => {
  const actual = await importOriginal<typeof import('./quoteSheet')>();
  return { ...actual, useQuoteSheet: () => ({ requestQuoteSheet: sheet.request }) };
});

type Q = Record<string, unknown>;
const seen = { quotes: [] as Q[] };

function Harness({
  initial = [],
  editing = null,
  onCancelEdit = () => {},
}: {
  initial?: Q[];
  editing?: Q | null;
  onCancelEdit?: () => void;
}) {
  const [quotes, setQuotes] = useState<Q[]>(initial);
  seen.quotes = quotes;
  return <QuoteGenerator quotes={quotes} setQuotes={setQuotes} initialData={editing} onCancelEdit={onCancelEdit} />;
}

function renderEditor(props: Parameters<typeof Harness>[0] = {}) {
  localStorage.setItem('corvantis_language', 'es');
  return render(
    <LanguageProvider>
      <AppConfigProvider>
        <Harness {...props} />
      </AppConfigProvider>
    </LanguageProvider>,
  );
}

const generate = () => fireEvent.click(screen.getByTestId('quote-generate'));

afterEach(() => {
  sheet.request.mockReset();
  localStorage.clear();
});

describe('QuoteGenerator saving', () => {
  it('refuses a blank client name and saves nothing', () => {
    renderEditor();
    fireEvent.change(document.getElementById('quote-client-name')!, { target: { value: '   ' } });
    generate();
    expect(screen.getByTestId('pdf-notification')).toHaveTextContent('Ingresa el nombre del cliente.');
    expect(seen.quotes).toEqual([]);
    expect(sheet.request).not.toHaveBeenCalled();
  });

  it('a retry after a failed sheet saves the same quote again, then links the sheet', async () => {
    const onCancelEdit = vi.fn();
    renderEditor({ initial: [{ id: 'QT-0', quoteNumber: 'COT-000000', status: 'paid' }], onCancelEdit });
    fireEvent.change(document.getElementById('quote-client-name')!, { target: { value: 'Ana' } });
    const [quantity, price] = [screen.getByLabelText('Cant.'), screen.getByLabelText('Precio Unit.')];
    fireEvent.change(quantity, { target: { value: '2' } });
    fireEvent.change(price, { target: { value: '150' } });

    sheet.request.mockRejectedValueOnce(new Error('Almacenamiento lleno'));
    generate();
    await screen.findByText('Almacenamiento lleno');
    expect(seen.quotes).toHaveLength(2);
    const first = seen.quotes[0];
    expect(first).toMatchObject({ clientName: 'Ana', status: 'draft', subtotal: 300, total: 348 });
    expect(first.quoteNumber).toMatch(/^COT-\d{6}$/);
    expect(first).not.toHaveProperty('pdfId');

    sheet.request.mockResolvedValueOnce({ id: 'pdf_9', fileName: 'cotizacion_x.pdf' });
    fireEvent.change(document.getElementById('quote-client-name')!, { target: { value: 'Ana María' } });
    generate();
    await waitFor(() => expect(onCancelEdit).toHaveBeenCalledTimes(1));
    expect(seen.quotes).toHaveLength(2);
    expect(seen.quotes[0]).toMatchObject({
      id: first.id,
      quoteNumber: first.quoteNumber,
      createdAt: first.createdAt,
      clientName: 'Ana María',
      pdfId: 'pdf_9',
      pdfFileName: 'cotizacion_x.pdf',
    });
    const request = sheet.request.mock.calls[1][0];
    expect(request.fileName).toBe(first.quoteNumber);
    expect(request.data.Cliente).toBe('Ana María');
    expect(request.labels.itemTableHeaders).toEqual(['#', 'Descripción', 'Cant.', 'Precio Unit.', 'Total']);
    expect(request.translations).toEqual({ 'common.yes': 'Sí', 'common.no': 'No' });
  });

  it('disables both generate buttons while the sheet is being made', async () => {
    let finish: (v: { id: string; fileName: string }) => void = () => {};
    sheet.request.mockReturnValueOnce(new Promise((resolve) => (finish = resolve)));
    renderEditor();
    fireEvent.change(document.getElementById('quote-client-name')!, { target: { value: 'Ana' } });
    generate();
    const buttons = [
      screen.getByTestId('quote-generate'),
      screen.getByText('Generar Cotización PDF').closest('button')!,
    ];
    for (const button of buttons) expect(button).toBeDisabled();
    fireEvent.click(buttons[1]);
    expect(sheet.request).toHaveBeenCalledTimes(1);
    finish({ id: 'p', fileName: 'f.pdf' });
    await waitFor(() => expect(seen.quotes[0]).toHaveProperty('pdfId', 'p'));
  });

  it('editing keeps the number, status and board stamps', async () => {
    const stored = {
      id: 'QT-5',
      quoteNumber: 'COT-000005',
      clientName: 'Luis',
      status: 'accepted',
      createdAt: '2026-01-01T00:00:00.000Z',
      sentAt: '2026-01-02T00:00:00.000Z',
      acceptedAt: '2026-01-03T00:00:00.000Z',
      pdfId: 'old',
      items: [{ id: '1', description: 'Cable', quantity: 1, unitPrice: 10, total: 10 }],
      taxes: [],
    };
    sheet.request.mockRejectedValueOnce(new Error('x'));
    renderEditor({ initial: [stored], editing: stored });
    expect(screen.getByText(/Estás editando la cotización COT-000005/)).toBeInTheDocument();
    generate();
    await screen.findByTestId('pdf-notification');
    expect(seen.quotes).toHaveLength(1);
    expect(seen.quotes[0]).toMatchObject({
      id: 'QT-5',
      quoteNumber: 'COT-000005',
      status: 'accepted',
      createdAt: '2026-01-01T00:00:00.000Z',
      sentAt: '2026-01-02T00:00:00.000Z',
      acceptedAt: '2026-01-03T00:00:00.000Z',
      total: 10,
    });
    expect(seen.quotes[0]).not.toHaveProperty('pdfId');
  });
});
