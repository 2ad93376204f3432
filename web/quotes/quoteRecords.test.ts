import {
  allocateQuoteNumber,
  buildQuoteRecord,
  computeTotals,
  freshRowId,
  upsertQuote,
  type QuoteDraft,
} from './quoteRecords';
import { buildQuotePdfData, quoteSummaryText } from './quoteSheetData';
import { quoteItemRows, quoteTaxKeys } from '../pdf/quotePdf';

const money = (n: number) => `Q${n.toFixed(2)}`;

const DRAFT: QuoteDraft = {
  clientName: 'Eventos "La Fiesta"',
  clientEmail: 'ana@fiesta.gt',
  clientPhone: '',
  clientAddress: '',
  items: [
    { id: '1', description: 'Parlante activo', quantity: 2, unitPrice: 150, total: 300 },
    { id: '2', description: 'Consola - Digital', quantity: 1, unitPrice: 99.5, total: 99.5 },
  ],
  taxes: [{ id: '1', nombre: 'IVA', tasa: 16 }],
  validUntil: '2026-12-31',
  notes: '',
};

const NOW = new Date('2026-12-16T15:04:05.000Z');

describe('quote totals and sheet data', () => {
  it('works out a hand-checked quote without rounding', () => {
    const totals = computeTotals(DRAFT.items, DRAFT.taxes);
    expect(totals.subtotal).toBe(399.5);
    expect(totals.taxes[0].monto).toBeCloseTo(63.92, 10);
    expect(totals.totalTax).toBeCloseTo(63.92, 10);
    expect(totals.total).toBeCloseTo(463.42, 10);
  });

  it('gives the sheet its keys in reading order', () => {
    const quote = buildQuoteRecord(DRAFT, { id: 'QT-1', quoteNumber: 'COT-123456' }, null, NOW);
    const today = new Date(2026, 11, 16);
    const data = buildQuotePdfData(quote, money, today);
    expect(Object.entries(data)).toEqual([
      ['Cotización N°', 'COT-123456'],
      ['Cliente', 'Eventos "La Fiesta"'],
      ['Email', 'ana@fiesta.gt'],
      ['Teléfono', 'N/A'],
      ['Dirección', 'N/A'],
      ['Fecha de Emisión', today.toLocaleDateString()],
      ['Válido Hasta', '2026-12-31'],
      ['Items', '1. Parlante activo - 2 x Q150.00 = Q300.00\n2. Consola - Digital - 1 x Q99.50 = Q99.50'],
      ['Subtotal', 'Q399.50'],
      ['IVA (16%)', 'Q63.92'],
      ['Total Impuestos', 'Q63.92'],
      ['Total', 'Q463.42'],
      ['Notas', 'N/A'],
    ]);
    expect(buildQuotePdfData({ ...quote, validUntil: '' }, money, today)['Válido Hasta']).toBe('No especificado');
    // The sheet reads the lines back into its table, a dash inside a description included.
    expect(quoteItemRows(data.Items, '(Sin items)')).toEqual([
      ['1', 'Parlante activo', '2', 'Q150.00', 'Q300.00'],
      ['2', 'Consola - Digital', '1', 'Q99.50', 'Q99.50'],
    ]);
    expect(quoteTaxKeys(data)).toEqual(['IVA (16%)']);
  });

  it('puts two taxes of one name and rate under one key while the totals count both', () => {
    const taxes = [
      { id: '1', nombre: 'IVA', tasa: 12 },
      { id: '2', nombre: 'IVA', tasa: 12 },
      { id: '3', nombre: 'Timbre', tasa: 0.5 },
    ];
    const quote = buildQuoteRecord({ ...DRAFT, taxes }, { id: 'QT-1', quoteNumber: 'COT-000001' }, null, NOW);
    expect(quote.totalTax).toBeCloseTo(399.5 * 0.245, 10);
    const data = buildQuotePdfData(quote, money, NOW);
    expect(Object.keys(data).filter((k) => k.endsWith('%)'))).toEqual(['IVA (12%)', 'Timbre (0.5%)']);
    expect(data['IVA (12%)']).toBe(money(47.94));
  });

  it('copies a four-line summary', () => {
    expect(quoteSummaryText('Ana', 'Q10.00', 3)).toBe('COTIZACIÓN\nCliente: Ana\nTotal: Q10.00\nItems: 3');
  });
});

describe('quote numbers', () => {
  const withNumbers = (...numbers: string[]) => numbers.map((quoteNumber, i) => ({ id: `QT-${i}`, quoteNumber }));

  it.each([
    { clock: 1_765_000_123_456, taken: [], expected: 'COT-123456' },
    { clock: 1_765_000_123_456, taken: ['COT-123456'], expected: 'COT-123457' },
    { clock: 1_765_000_123_456, taken: ['COT-123456', 'COT-123457'], expected: 'COT-123458' },
    { clock: 1_765_000_999_999, taken: ['COT-999999'], expected: 'COT-000000' },
    { clock: 1_765_000_999_998, taken: ['COT-999998', 'COT-999999', 'COT-000000'], expected: 'COT-000001' },
    { clock: 1_765_000_000_042, taken: [], expected: 'COT-000042' },
  ])('clock $clock with $taken taken gives $expected', ({ clock, taken, expected }) => {
    expect(allocateQuoteNumber(withNumbers(...taken), clock)).toBe(expected);
  });

  it('gives up once every number is taken instead of looping', { timeout: 30_000 }, () => {
    const all = Array.from({ length: 1_000_000 }, (_, n) => ({ quoteNumber: `COT-${String(n).padStart(6, '0')}` }));
    expect(() => allocateQuoteNumber(all, 5)).toThrow('No quedan números de cotización libres');
  });

  it('reads odd stored quotes without failing', () => {
    expect(allocateQuoteNumber([null, 'x', { quoteNumber: 7 }], 7)).toBe('COT-000007');
  });
});

describe('saving a quote', () => {
  it('keeps the number, status, creation time and board stamps of the quote it edits, but not its old sheet', () => {
    const stored = {
      id: 'QT-9',
      quoteNumber: 'COT-000009',
      status: 'accepted',
      createdAt: '2026-01-01T00:00:00.000Z',
      sentAt: '2026-01-02T00:00:00.000Z',
      acceptedAt: '2026-01-03T00:00:00.000Z',
      pdfId: 'pdf_1',
      pdfFileName: 'old.pdf',
    };
    const record = buildQuoteRecord(DRAFT, { id: 'QT-9', quoteNumber: 'COT-000009' }, stored, NOW);
    expect(record).toMatchObject({
      id: 'QT-9',
      quoteNumber: 'COT-000009',
      status: 'accepted',
      createdAt: '2026-01-01T00:00:00.000Z',
      updatedAt: NOW.toISOString(),
      sentAt: '2026-01-02T00:00:00.000Z',
      acceptedAt: '2026-01-03T00:00:00.000Z',
    });
    expect(record).not.toHaveProperty('paidAt');
    expect(record).not.toHaveProperty('pdfId');
    expect(record).not.toHaveProperty('pdfFileName');

    const list = [{ id: 'QT-1' }, stored, { id: 'QT-9', note: 'duplicate' }];
    const next = upsertQuote(list, record);
    expect(next).toEqual([{ id: 'QT-1' }, record, { id: 'QT-9', note: 'duplicate' }]);
    expect(upsertQuote([{ id: 'QT-1' }], record)[0]).toBe(record);
  });

  it('a new quote starts as a draft created now', () => {
    const record = buildQuoteRecord(DRAFT, { id: 'QT-1', quoteNumber: 'COT-000001' }, null, NOW);
    expect(record).toMatchObject({ status: 'draft', createdAt: NOW.toISOString(), updatedAt: NOW.toISOString() });
  });

  it('steps row ids past the ones taken', () => {
    expect(freshRowId(['100', '101', '103'], 100)).toBe('102');
    expect(freshRowId([], 100)).toBe('100');
  });
});
