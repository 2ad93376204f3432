import { describe, expect, it } from 'vitest';
import { countPdfs, filterPdfs, pdfTypeBadge } from './pdfListRules';

const pdfs = [
  {
    id: 'PDF-1',
    orderId: 'ORD-123456',
    eventName: 'Boda Pérez',
    fileName: 'orden_ORD-123456_2026-12-16.pdf',
    type: 'order',
  },
  {
    id: 'PDF-2',
    orderId: 'quote-9',
    eventName: 'Cotización COT-1',
    fileName: 'cotizacion_COT-1_2026-12-16.pdf',
    type: 'report',
  },
  {
    id: 'PDF-3',
    orderId: 'calc-7',
    eventName: 'Suma SPL',
    fileName: 'calculadora_Suma_SPL_2026-12-16.pdf',
    type: 'calculator',
  },
  { id: 'PDF-4', orderId: 'x', eventName: 'PDF Restaurado', fileName: 'etiquetas_qr_A_2026-12-16.pdf', type: 'order' },
  { id: 'PDF-5', orderId: 'qr-1', fileName: 'etiquetas_qr_B.pdf', type: 'qr' },
  { id: 'PDF-6', orderId: 7, eventName: null, type: 'weird' },
];

describe('archive list', () => {
  it.each([
    ['all', '', ['PDF-1', 'PDF-2', 'PDF-3', 'PDF-4', 'PDF-5', 'PDF-6']],
    ['report', '', ['PDF-2']],
    ['all', 'ord-12', ['PDF-1']],
    ['all', '   ', ['PDF-1', 'PDF-2', 'PDF-3', 'PDF-4', 'PDF-5', 'PDF-6']],
    ['order', 'restaurado', ['PDF-4']],
    ['all', ' ETIQUETAS ', ['PDF-4', 'PDF-5']],
    ['qr', 'etiquetas', ['PDF-5']],
    ['all', '7', ['PDF-3', 'PDF-6']],
  ] as const)('type %s, search "%s"', (type, search, ids) => {
    expect(filterPdfs(pdfs, type, search).map((p) => p.id)).toEqual(ids);
  });

  it('counts the whole archive by type', () => {
    expect(countPdfs(pdfs)).toEqual({ total: 6, order: 2, calculator: 1, report: 1, qr: 1 });
  });

  it.each([
    ['order', 'pdfList.order', 'blue'],
    ['report', 'pdfList.quote', 'purple'],
    ['qr', 'QR', 'orange'],
    ['constructor', 'pdfList.unknown', 'slate'],
  ])('badge of %s', (type, text, colour) => {
    const badge = pdfTypeBadge(type);
    expect(badge.text).toBe(text);
    expect(badge.classes).toContain(colour);
  });
});
