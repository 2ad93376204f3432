import { renderHook } from '@testing-library/react';
import type { PdfRequest } from '../pdf/pdfTypes';
import { calculatorSheetRequest } from './sheetRequests';

const pdf = vi.hoisted(() => ({ requests: [] as PdfRequest[], downloads: [] as string[] }));

vi.mock('../pdf/usePDFGenerator', () => ({
  usePDFGenerator: () => ({
    generatePDF: async (request: PdfRequest) => {
      pdf.requests.push(request);
      return null;
    },
  }),
}));
vi.mock('../pdf/pdfArchive', () => ({
  downloadSavedPDF: async (id: string) => {
    pdf.downloads.push(id);
    return 'saved';
  },
}));

const { useSheetService } = await import('./sheetService');

describe('useSheetService', () => {
  it('hands the whole request and both callbacks to the document service, and downloads by id', async () => {
    const { result } = renderHook(() => useSheetService());
    const request = calculatorSheetRequest('Suma SPL', [['SPL Total', '93.01 dB']], (k) => k, 'es', new Date());
    const onSuccess = vi.fn();
    const onError = vi.fn();
    await result.current.generateSheet(request, { onSuccess, onError });
    const sent = pdf.requests[0];
    expect(sent).toMatchObject({
      type: 'calculator',
      fileName: 'Suma SPL',
      data: request.data,
      labels: request.labels,
    });
    sent.onError?.(new Error('x'));
    expect(onError).toHaveBeenCalledWith(new Error('x'));
    expect(sent.onSuccess).toBe(onSuccess);
    await result.current.downloadSheet('pdf_7');
    expect(pdf.downloads).toEqual(['pdf_7']);
  });
});
