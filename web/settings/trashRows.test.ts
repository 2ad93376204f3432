import { describe, expect, it } from 'vitest';
import { binRows, displayName } from './trashRows';
import type { TrashEntry } from '../services/trashStore';
import type { PdfTrashEntry } from './documentBin';

describe('bin rows', () => {
  it('reads entries that are no records (null, numbers, a document without its record) as empty rows', () => {
    const records = [null, 5, { id: 'trash_1_A', type: 'client', data: { name: 'Ana' }, metadata: 3 }];
    const documents = [null, 7, { id: 'pdf_trash_1', pdfRecord: null, deletedAt: '2026-12-16T10:00:00.000Z' }];
    const rows = binRows(records as unknown as TrashEntry[], documents as unknown as PdfTrashEntry[]);
    expect(rows.map((row) => [row.id, row.type, displayName(row, '?')])).toEqual([
      ['', '', '?'],
      ['', '', '?'],
      ['trash_1_A', 'client', 'Ana'],
      ['', 'pdf', '?'],
      ['', 'pdf', '?'],
      ['pdf_trash_1', 'pdf', '?'],
    ]);
    expect(rows[2].metadata).toEqual({});
  });
});
