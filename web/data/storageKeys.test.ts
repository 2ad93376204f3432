import { COLLECTION_STORES, CONFIG_KEYS, LS_KEYS, LS_PREFIXES, STORAGE_CATALOG } from './storageKeys';

// The settings backup and reset walk the catalogue: a key named here but missing
// from it would silently be left out of both.
describe('storage catalogue', () => {
  const where = (entry: { where: string; key: string }) => `${entry.where}:${entry.key}`;

  it('lists every named store and key exactly once', () => {
    const named = [
      ...COLLECTION_STORES.map((key) => ({ where: 'indexeddb-store', key })),
      ...Object.values(CONFIG_KEYS).map((key) => ({ where: 'indexeddb-config', key })),
      ...Object.values(LS_KEYS).map((key) => ({ where: 'localStorage', key })),
    ].map(where);
    const listed = STORAGE_CATALOG.filter((e) => e.where !== 'localStorage-prefix').map(where);

    expect([...listed].sort()).toEqual([...named].sort());
    expect(new Set(listed).size).toBe(listed.length);
    for (const prefix of Object.values(LS_PREFIXES)) {
      expect(STORAGE_CATALOG.some((e) => e.where === 'localStorage-prefix' && e.key.startsWith(prefix))).toBe(true);
    }
  });

  it('never lets the reset remove a key it does not back up', () => {
    expect(STORAGE_CATALOG.filter((e) => e.reset && !e.backup)).toEqual([]);
  });
});
