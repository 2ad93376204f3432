import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { AppConfigProvider } from '../services/AppConfigContext';
import { PDFConfigProvider } from '../services/PDFConfigContext';
import { LS_KEYS } from '../data/storageKeys';
import { clearStore, putRecord } from '../data/db';
import type { PdfRequest } from '../pdf/pdfTypes';
import { QrGeneratorView } from './LabelGenerator';

const requests: PdfRequest[] = [];
let finish: () => void = () => {};
vi.mock('../pdf/usePDFGenerator', () => ({
  usePDFGenerator: () => ({
    generatePDF: (request: PdfRequest) => {
      requests.push(request);
      return new Promise((resolve) => {
        finish = () => {
          const saved = { id: 'pdf_1', fileName: 'etiquetas_qr_x.pdf', type: 'qr' };
          request.onSuccess?.(saved as never);
          resolve(saved);
        };
      });
    },
  }),
}));

const ITEMS = [
  { id: 'CV-1', brand: 'Shure', model: 'SM58', serialNumber: 'SN-1', category: 'Audio', status: 'Disponible' },
  { id: 'CV-2', brand: 'Chauvet', model: 'Rogue', serialNumber: 'N/A', category: 'Luces', status: 'En Renta' },
  { id: 'CV-3', brand: 'Yamaha', model: 'QL5', serialNumber: 'Señal-Ω', category: 'Audio', status: 'Baja' },
];

function renderView() {
  return render(
    <LanguageProvider>
      <AppConfigProvider>
        <PDFConfigProvider>
          <QrGeneratorView />
        </PDFConfigProvider>
      </AppConfigProvider>
    </LanguageProvider>,
  );
}

beforeEach(async () => {
  localStorage.setItem(LS_KEYS.language, 'es');
  requests.length = 0;
  await clearStore('inventory');
});

describe('label generator', () => {
  it('an empty inventory shows 0, the empty text and a disabled save', async () => {
    renderView();
    await screen.findByText('No hay equipos en el inventario');
    expect(screen.getByTestId('qr-count')).toHaveTextContent('0 equipos');
    expect(screen.getByRole('button', { name: 'Guardar PDF' })).toBeDisabled();
  });

  it('selects every item on load, draws a label each, and a code that cannot be made shows a placeholder', async () => {
    for (const item of ITEMS) await putRecord('inventory', item);
    renderView();
    await waitFor(() => expect(screen.getAllByTestId('label-item')).toHaveLength(3));
    await waitFor(() => expect(screen.getAllByTestId('label-qr')).toHaveLength(3));
    fireEvent.click(screen.getByRole('button', { name: 'Código de Barras' }));
    // CODE128 has no symbol for "ñ" or "Ω": that label alone gets the placeholder.
    expect(screen.getAllByTestId('label-barcode')).toHaveLength(2);
    expect(screen.getAllByTestId('code-placeholder')).toHaveLength(1);
    // The N/A serial is not printed in the header; its code holds the id.
    const second = screen.getAllByTestId('label-preview')[1];
    expect(within(second).queryByText('N/A')).toBeNull();
    expect(within(second).getByRole('img').getAttribute('aria-label')).toBe('CV-2');
  });

  it('sends one request however often save is pressed while it runs, with the selected items in order', async () => {
    for (const item of ITEMS) await putRecord('inventory', item);
    renderView();
    await waitFor(() => expect(screen.getAllByTestId('label-item')).toHaveLength(3));
    fireEvent.click(screen.getAllByTestId('label-item')[1]);
    const save = screen.getByRole('button', { name: 'Guardar PDF' });
    fireEvent.click(save);
    fireEvent.click(save);
    await waitFor(() => expect(requests).toHaveLength(1));
    expect(requests[0]).toMatchObject({
      type: 'qr',
      fileName: 'Generador de Etiquetas QR_2_equipos',
      companyName: 'Corvantis',
      qrPayload: { preset: 'label-4x4', codeType: 'qr' },
    });
    expect(requests[0].qrPayload!.items.map((i) => i.id)).toEqual(['CV-1', 'CV-3']);
    await act(async () => finish());
    await screen.findByText('✅ QR Generado');
  });
});
