import { backupFileName, buildBackupText, readBackup } from './collectionsBackup';

describe('collections backup file', () => {
  it('writes the four collections, the company name and the time, indented by two', () => {
    const text = buildBackupText(
      { inventory: [{ id: 'A' }], clients: [], orders: [], quotes: [{ id: 'QT-1' }] },
      'Sonido GT',
      new Date('2026-12-31T23:59:00.000Z'),
    );
    expect(Object.keys(JSON.parse(text))).toEqual([
      'inventory',
      'clients',
      'orders',
      'quotes',
      'companyName',
      'exportedAt',
    ]);
    expect(text).toContain('\n  "inventory": [\n    {\n      "id": "A"');
    expect(JSON.parse(text).exportedAt).toBe('2026-12-31T23:59:00.000Z');
    expect(backupFileName(new Date('2026-12-31T23:59:00.000Z'))).toBe('corvantis_backup_2026-12-31.json');
  });

  it.each([
    ['not JSON', '{"inventory": ['],
    ['a top-level list (the inventory export)', '[{"id": "A"}]'],
    ['a bare value', '"hola"'],
    ['null', 'null'],
    ['inventory not a list', '{"inventory": {"id": "A"}}'],
    ['clients not a list', '{"inventory": [], "clients": "x"}'],
    ['orders not a list', '{"orders": 5}'],
    ['quotes not a list', '{"quotes": true}'],
    ['an element without id', '{"clients": [{"id": "C1"}, {"name": "sin id"}]}'],
    ['an element with an empty id', '{"orders": [{"id": ""}]}'],
    ['an element that is a list', '{"quotes": [["id"]]}'],
    ['an element that is null', '{"inventory": [null]}'],
    ['a bad element after good members', '{"inventory": [{"id": "A"}], "quotes": [{"id": {}}]}'],
  ])('refuses %s', (_name, text) => {
    expect(readBackup(text).ok).toBe(false);
  });

  it.each([
    [
      'the settings backup',
      { version: '2.0.0', exportedAt: '2026-12-16T10:00:00.000Z', appName: 'Corvantis', data: {} },
      'settings-backup',
    ],
    ['an empty object', {}, 'not-collections'],
    ['only other members', { companyName: 'X', corvantis_language: 'es' }, 'not-collections'],
    ['only empty members', { inventory: null, clients: 0, orders: '', quotes: false }, 'not-collections'],
  ])('refuses %s, which holds no collection list, and says what it is', (_name, file, refusal) => {
    expect(readBackup(JSON.stringify(file))).toMatchObject({ ok: false, refusal });
  });

  it('takes only members present and not empty', () => {
    expect(readBackup('{"clients": [], "orders": null, "quotes": 0, "inventory": ""}')).toEqual({
      ok: true,
      changes: { clients: [] },
    });
  });

  it.each([
    [{ id: 'A', available: 0, quantity: 5 }, 0, 0],
    [{ id: 'A', quantity: 5 }, 5, 0],
    [{ id: 'A' }, 1, 0],
    [{ id: 'A', available: null, quantity: null, reserved: null }, 1, 0],
    [{ id: 7, available: 2, reserved: 3 }, 2, 3],
  ])('imports item %o with available %d and reserved %d', (item, available, reserved) => {
    const read = readBackup(JSON.stringify({ inventory: [item] }));
    expect(read.ok && read.changes.inventory?.[0]).toEqual({ ...item, available, reserved });
  });
});
