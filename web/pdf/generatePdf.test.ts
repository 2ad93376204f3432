// @vitest-environment node
process.env.TZ = 'America/Guatemala';

import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { generatePDF, MISSING_ORDER_ERROR, UNSUPPORTED_TYPE_ERROR, type PdfGeneratorContext } from './generatePdf';
import { archiveFields, pdfFileName, safeFileName } from './pdfNaming';
import { getSavedPDFs } from './pdfList';
import { QuotaStorage, sampleOrder } from './pdfTestFixtures';
import { DEFAULT_PDF_CONFIG } from '../services/pdfConfigRules';
import { readPdf } from './pdfReadBack';

// 23:30 on 16 December in Guatemala is already 17 December in UTC.
const NEAR_MIDNIGHT = new Date(2026, 11, 16, 23, 30);

describe('document file names', () => {
  it('reads the clock in Guatemala', () => {
    expect(NEAR_MIDNIGHT.toISOString()).toBe('2026-12-17T05:30:00.000Z');
  });

  it.each([
    [{ type: 'order', order: { orderNumber: 'ORD-123456', id: 'x' } }, 'orden_ORD-123456_2026-12-17.pdf'],
    [
      { type: 'order', order: { orderNumber: '', id: 'ORD-123456' }, language: 'en' },
      'orden_ORD-123456_2026-12-17.pdf',
    ],
    [{ type: 'quote', name: 'COT-2026 001', language: 'es' }, 'cotizacion_COT-2026_001_2026-12-17.pdf'],
    [{ type: 'quote', name: 'Q1', language: 'en' }, 'quote_Q1_2026-12-17.pdf'],
    [{ type: 'quote', name: 'Q1', language: 'pt' }, 'cotacao_Q1_2026-12-17.pdf'],
    [{ type: 'calculator', name: 'Suma  SPL', language: 'es' }, 'calculadora_Suma_SPL_2026-12-17.pdf'],
    [{ type: 'calculator', name: 'Suma SPL', language: 'en' }, 'calculator_Suma_SPL_2026-12-17.pdf'],
    [{ type: 'calculator', name: 'Suma SPL', language: 'pt' }, 'calculadora_Suma_SPL_2026-12-17.pdf'],
    [{ type: 'qr', name: 'Bodega', language: 'en' }, 'qr_labels_Bodega_2026-12-17.pdf'],
    [{ type: 'qr', name: 'Bodega' }, 'etiquetas_qr_Bodega_2026-12-17.pdf'],
    [
      { type: 'screenTruss', name: 'Ficha Técnica - Pantalla 3x2' },
      'screen_truss_Ficha_Técnica_-_Pantalla_3x2_2026-12-17.pdf',
    ],
    // Titles that would leave the chosen folder or break the name.
    [{ type: 'calculator', name: 'Delay / Distancia' }, 'calculadora_Delay_Distancia_2026-12-17.pdf'],
    [{ type: 'calculator', name: '../../etc/passwd' }, 'calculadora_.._.._etc_passwd_2026-12-17.pdf'],
    [{ type: 'qr', name: 'a\u0000b\tc:d*e?"<>|f\\g' }, 'etiquetas_qr_a_b_c_d_e_f_g_2026-12-17.pdf'],
    [{ type: 'order', order: { orderNumber: '..\\ORD/1' } }, 'orden_.._ORD_1_2026-12-17.pdf'],
  ] as const)('%o -> %s', (input, expected) => {
    expect(pdfFileName({ ...input, now: NEAR_MIDNIGHT })).toBe(expected);
  });

  it.each([
    ['.hidden.pdf', '_hidden.pdf'],
    ['...pdf', '_pdf'],
    ['ok_name-1.pdf', 'ok_name-1.pdf'],
    ['a__b.pdf', 'a__b.pdf'],
  ])('safeFileName(%s) = %s', (name, expected) => {
    expect(safeFileName(name)).toBe(expected);
  });

  it.each([
    ['order', { id: 'ORD-1', eventName: 'Boda' }, { orderId: 'ORD-1', eventName: 'Boda', type: 'order' }],
    ['quote', undefined, { orderId: 'quote-42', eventName: 'Cotización N', type: 'report' }],
    ['calculator', undefined, { orderId: 'calc-42', eventName: 'N', type: 'calculator' }],
    ['qr', undefined, { orderId: 'qr-42', eventName: 'N', type: 'qr' }],
    ['screenTruss', undefined, { orderId: 'screen-42', eventName: 'N', type: 'calculator' }],
  ] as const)('archive fields of a %s request', (type, order, expected) => {
    expect(archiveFields(type, 'N', order, 42)).toEqual(expected);
  });
});

describe('generatePDF', () => {
  let storage: QuotaStorage;
  const context = (uiLanguage = 'en'): PdfGeneratorContext => ({
    getConfigForPDF: () => ({ ...DEFAULT_PDF_CONFIG }),
    uiLanguage,
  });
  beforeEach(() => {
    storage = new QuotaStorage();
    vi.stubGlobal('localStorage', storage);
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('stores a delivery note in Spanish when the request names no language, and reports it', async () => {
    const onSuccess = vi.fn();
    const saved = await generatePDF(
      { type: 'order', order: sampleOrder(2), companyName: 'Acme', onSuccess, formatDate: (v) => v },
      context('en'),
    );
    expect(saved).toMatchObject({ orderId: 'ORD-123456', eventName: 'Boda Pérez', type: 'order' });
    expect(saved!.fileName).toMatch(/^orden_ORD-123456_\d{4}-\d{2}-\d{2}\.pdf$/);
    expect(onSuccess).toHaveBeenCalledWith(saved);
    expect(getSavedPDFs()).toEqual([saved]);
    const data = storage.getItem(`pdf_${saved!.id}`)!;
    const [page] = await readPdf(Buffer.from(data.split(',')[1], 'base64'));
    expect(page.text).toContain('LISTADO DE EQUIPOS ENTREGADOS');
    expect(page.text).toContain('2026-12-16');
  });

  it.each([
    [{ type: 'order' }, MISSING_ORDER_ERROR],
    [{ type: 'report' }, UNSUPPORTED_TYPE_ERROR],
    [{ type: 'order', order: { id: 'x', items: [] } }, 'La orden no tiene equipos asociados.'],
  ])('%o yields null and reports "%s"', async (request, message) => {
    const onError = vi.fn();
    const onSuccess = vi.fn();
    expect(await generatePDF({ ...request, onError, onSuccess }, context())).toBeNull();
    expect(onError).toHaveBeenCalledWith(expect.objectContaining({ message }));
    expect(onSuccess).not.toHaveBeenCalled();
    expect(console.error).toHaveBeenCalledWith('❌ Error al generar PDF:', expect.any(Error));
    expect(storage.length).toBe(0);
  });

  it('reports a full store as a failure and stores nothing', async () => {
    storage.quotaBytes = 1000;
    const onError = vi.fn();
    expect(await generatePDF({ type: 'order', order: sampleOrder(1), onError }, context())).toBeNull();
    expect(onError).toHaveBeenCalledWith(expect.objectContaining({ name: 'QuotaExceededError' }));
    expect(storage.length).toBe(0);
  });

  it('works without callbacks, and a failing success callback is not a failed generation', async () => {
    expect(await generatePDF({ type: 'order', order: sampleOrder(1) }, context())).not.toBeNull();
    const onError = vi.fn();
    const saved = await generatePDF(
      {
        type: 'order',
        order: sampleOrder(1),
        onError,
        onSuccess: () => {
          throw new Error('caller fault');
        },
      },
      context(),
    );
    expect(saved).not.toBeNull();
    expect(onError).not.toHaveBeenCalled();
    expect(getSavedPDFs()).toHaveLength(2);
  });

  it('copies the settings per request and never changes them', async () => {
    const config = { ...DEFAULT_PDF_CONFIG, footerText: 'Pie propio' };
    const saved = await generatePDF(
      { type: 'order', order: sampleOrder(1), language: 'pt' },
      { getConfigForPDF: () => config, uiLanguage: 'es' },
    );
    expect(config).toEqual({ ...DEFAULT_PDF_CONFIG, footerText: 'Pie propio' });
    const [page] = await readPdf(Buffer.from(storage.getItem(`pdf_${saved!.id}`)!.split(',')[1], 'base64'));
    expect(page.text).toContain('LISTA DE EQUIPAMENTOS ENTREGUES');
    expect(page.text).toContain('Pie propio');
  });

  it.each([
    [
      'with a payload: a label sheet',
      { items: [{ id: 'CV-1', serialNumber: 'SN-1' }], preset: 'label-2x2' },
      [50.8, 50.8],
      'SN-1',
    ],
    ['without a payload: a calculator sheet', undefined, [210, 297], 'Etiquetas QR - Bodega 1'],
  ])('a label request %s, stored as type qr', async (_name, qrPayload, size, text) => {
    const saved = await generatePDF(
      {
        type: 'qr',
        fileName: 'Bodega 1',
        data: { a: 1 },
        qrPayload,
        language: 'en',
        companyName: 'Acme',
        includeSerial: true,
      } as never,
      context('es'),
    );
    expect(saved).toMatchObject({ type: 'qr', eventName: 'Bodega 1' });
    expect(saved!.fileName).toMatch(/^qr_labels_Bodega_1_\d{4}-\d{2}-\d{2}\.pdf$/);
    const [page] = await readPdf(Buffer.from(storage.getItem(`pdf_${saved!.id}`)!.split(',')[1], 'base64'));
    expect([page.width, page.height]).toEqual(size);
    if (qrPayload) expect(page.texts.map((t) => t.str)).not.toContain('QR');
    else expect(page.text).toContain(text);
  });
});
