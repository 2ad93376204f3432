import { beforeEach, describe, expect, it, vi } from 'vitest';
import { translate } from '../i18n/translate';
import type { TrashEntry } from '../services/trashStore';
import { LS_KEYS } from '../data/storageKeys';
import { documentBin } from './documentBin';
import { binRows, type BinRow } from './trashRows';
import {
  bulkDeleteToast,
  bulkRestoreToast,
  deleteRows,
  restoreRow,
  restoreRows,
  restoreToast,
  type BinAccess,
} from './trashActions';

const es = (key: string) => translate('es', key);

const entry = (type: string, data: Record<string, unknown>): TrashEntry => ({
  id: `trash_1_${type}_${String(data.id)}`,
  type,
  data,
  deletedAt: '2026-12-16T10:00:00.000Z',
  originalId: String(data.id),
  metadata: {},
});

const ITEM = entry('inventory', { id: 'CV-1001', brand: 'Yamaha', model: 'CL5' });
const CLIENT = entry('client', { id: 'CL-1', name: 'Sol' });
const ORDER = entry('order', { id: 'ORD-1', eventName: 'Boda', status: 'Activa' });
const ODD = entry('quote', { id: 'Q-1', name: 'Cotización' });
const PDF_ENTRY = {
  id: 'pdf_trash_5',
  pdfRecord: {
    id: 'PDF-5',
    orderId: 'ORD-1',
    fileName: 'nota.pdf',
    pdfData: 'data:application/pdf;base64,QUJD',
    createdAt: 'x',
  },
  deletedAt: '2026-12-16T11:00:00.000Z',
};

// A record bin held in memory, and collections that refuse an id they already hold.
function setUp(taken: string[] = [], throwing = false) {
  let records: TrashEntry[] = [ITEM, CLIENT, ORDER, ODD];
  const collections: unknown[] = [];
  const accept = (record: unknown) => {
    if (throwing) throw new Error('disco lleno');
    const id = (record as { id: string }).id;
    if (taken.includes(id)) return false;
    collections.push(record);
    return true;
  };
  const bin: BinAccess = {
    records: {
      getItem: (id) => records.find((e) => e.id === id),
      removeFromTrash: (id) => {
        records = records.filter((e) => e.id !== id);
      },
    },
    documents: documentBin,
    callbacks: { onRestoreInventory: accept, onRestoreClient: accept, onRestoreOrder: accept },
  };
  const rows = () => binRows(records, documentBin.getTrash());
  const row = (id: string) => rows().find((r) => r.id === id) as BinRow;
  return { bin, rows, row, collections, records: () => records };
}

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem(LS_KEYS.pdfsTrash, JSON.stringify([PDF_ENTRY]));
  vi.restoreAllMocks();
});

describe('restoring one row', () => {
  it.each([
    [ITEM.id, '✅ Equipo restaurado: "Yamaha CL5"'],
    [CLIENT.id, '✅ Cliente restaurado: "Sol"'],
    [ORDER.id, '✅ Orden restaurada: "Boda"'],
  ])('%s goes back to its collection and leaves the bin', (id, toast) => {
    const s = setUp();
    const before = s.row(id);
    const outcome = restoreRow(before, s.bin);
    expect(restoreToast(outcome, es)).toEqual({ message: toast, kind: 'success' });
    expect(s.collections).toEqual([before.data]);
    expect(s.records().some((e) => e.id === id)).toBe(false);
  });

  it('puts a document back into the archive as a restored order document', () => {
    const s = setUp();
    const outcome = restoreRow(s.row('pdf_trash_5'), s.bin);
    expect(restoreToast(outcome, es)).toEqual({ message: '✅ PDF "nota.pdf" restaurado', kind: 'success' });
    expect(JSON.parse(localStorage.getItem(LS_KEYS.pdfs) ?? '[]')).toEqual([
      expect.objectContaining({ id: 'PDF-5', eventName: 'PDF Restaurado', type: 'order', orderNumber: 'nota' }),
    ]);
    expect(localStorage.getItem('pdf_PDF-5')).toBe(PDF_ENTRY.pdfRecord.pdfData);
    expect(documentBin.getTrash()).toEqual([]);
  });

  it.each([
    ['an unknown type', ODD.id, [], false, '⚠️ Tipo de elemento no reconocido', 'warning'],
    ['a taken id', CLIENT.id, ['CL-1'], false, '⚠️ No se puede restaurar este elemento', 'warning'],
    ['a throwing callback', ORDER.id, [], true, '❌ Error al restaurar el elemento', 'error'],
  ])('keeps its entry for %s', (_, id, taken, throwing, message, kind) => {
    const s = setUp(taken as string[], throwing as boolean);
    const outcome = restoreRow(s.row(id as string), s.bin);
    expect(restoreToast(outcome, es)).toEqual({ message, kind });
    expect(s.records()).toHaveLength(4);
    expect(s.collections).toEqual([]);
  });

  it('says a document the full storage cannot take back stays in the bin, and changes nothing', () => {
    const s = setUp();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });
    const outcome = restoreRow(s.row('pdf_trash_5'), s.bin);
    vi.mocked(Storage.prototype.setItem).mockRestore();
    expect(restoreToast(outcome, es)).toEqual({
      message: '❌ Error al restaurar el elemento: almacenamiento lleno; el elemento sigue en la papelera',
      kind: 'error',
    });
    expect(documentBin.getTrash()).toEqual([PDF_ENTRY]);
    expect(localStorage.getItem(LS_KEYS.pdfs)).toBeNull();
  });

  it('reports an entry that has already left the bin and changes nothing', () => {
    const s = setUp();
    const gone = s.row(CLIENT.id);
    s.bin.records.removeFromTrash(CLIENT.id);
    expect(restoreToast(restoreRow(gone, s.bin), es).kind).toBe('error');
    const pdf = s.row('pdf_trash_5');
    documentBin.clearTrash();
    expect(restoreRow(pdf, s.bin)).toEqual({ kind: 'missing' });
    expect(s.collections).toEqual([]);
  });
});

describe('bulk operations count only successes', () => {
  it('restores all it can, skips the unknown type and the taken id, and loses no entry', () => {
    const s = setUp(['CV-1001']);
    const onDocument = vi.fn();
    const result = restoreRows(s.rows(), s.bin, onDocument);
    expect(result).toEqual({ total: 5, done: 3, documentsTouched: true });
    expect(bulkRestoreToast(result, es)).toEqual({ message: '⚠️ 3/5 elementos restaurados', kind: 'info' });
    expect(onDocument).toHaveBeenCalledWith(expect.objectContaining({ id: 'PDF-5' }));
    expect(s.records().map((e) => e.id)).toEqual([ITEM.id, ODD.id]);
  });

  it('goes on after a throwing callback and writes it to the console', () => {
    const s = setUp([], true);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const result = restoreRows(s.rows().slice(0, 3), s.bin);
    expect(result.done).toBe(0);
    expect(error).toHaveBeenCalledTimes(3);
    expect(error.mock.calls[0][0]).toBe('Error restaurando item');
    expect(s.records()).toHaveLength(4);
  });

  it('says all were restored when they were', () => {
    const s = setUp();
    const result = restoreRows([s.row(ITEM.id), s.row(ORDER.id)], s.bin);
    expect(bulkRestoreToast(result, es)).toEqual({ message: '♻️ 2 elementos restaurados', kind: 'success' });
  });

  it('purges records and documents and counts each row that is really gone', () => {
    const s = setUp();
    const rows = s.rows();
    const result = deleteRows(rows, s.bin);
    expect(result).toEqual({ total: 5, done: 5, documentsTouched: true });
    expect(bulkDeleteToast(result, es).message).toBe('🗑️ 5 elementos eliminados permanentemente');
    expect(s.rows()).toEqual([]);
  });

  it('does not count a purge the bin did not carry out', () => {
    const s = setUp();
    const stuck = { ...s.bin, records: { ...s.bin.records, removeFromTrash: () => {} } };
    const result = deleteRows(s.rows(), stuck);
    expect(result.done).toBe(1);
    expect(bulkDeleteToast(result, es)).toEqual({ message: '⚠️ 1/5 elementos eliminados', kind: 'info' });
  });
});
