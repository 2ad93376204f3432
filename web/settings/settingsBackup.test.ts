import { LS_KEYS, LS_PREFIXES, STORAGE_CATALOG } from '../data/storageKeys';
import { translate } from '../i18n/translate';
import {
  collectSettingsBackup,
  importConfirmMessage,
  INVALID_BACKUP_MESSAGE,
  isExportedKey,
  isKeptOnReset,
  parseSettingsBackup,
  resetSettings,
  restoreSettingsBackup,
  settingsBackupFileName,
} from './settingsBackup';

const stats = { inventory: 3, clients: 2, orders: 0 };
const t = (key: string) => translate('es', key);

beforeEach(() => localStorage.clear());

describe('which keys travel and which stay', () => {
  // A prefix entry stands for its keys; "x" makes one of them.
  const sampleKey = (key: string, where: string) => (where === 'localStorage-prefix' ? `${key}x` : key);
  const localEntries = STORAGE_CATALOG.filter((e) => e.where.startsWith('localStorage'));

  it.each(localEntries.map((e) => [sampleKey(e.key, e.where), e.backup, e.reset]))(
    '%s: exported %s, removed by reset %s',
    (key, backup, reset) => {
      expect(isExportedKey(key)).toBe(backup);
      expect(!isKeptOnReset(key)).toBe(reset);
    },
  );

  it('exports parsed JSON or text, skips device keys, document data, old bin entries and empty texts', () => {
    localStorage.setItem(LS_KEYS.language, 'en');
    localStorage.setItem(LS_KEYS.sidebarCollapsed, 'true');
    localStorage.setItem(LS_KEYS.theme, 'dark');
    localStorage.setItem(`${LS_PREFIXES.pdfData}abc`, 'data:application/pdf;base64,AAAA');
    localStorage.setItem('trash_1', '{}');
    localStorage.setItem(LS_KEYS.tourCompleted, 'true');
    localStorage.setItem(LS_KEYS.tourSnoozedUntil, '2026-12-18T10:00:00.000Z');
    localStorage.setItem(LS_KEYS.appConfig, '{"companyName":"Sonido Sur","currency":"GTQ"}');
    localStorage.setItem(LS_KEYS.pdfs, '');
    const backup = collectSettingsBackup(localStorage, stats, new Date('2026-12-18T02:30:00.000Z'));
    expect(Object.keys(backup)).toEqual(['version', 'exportedAt', 'appName', 'data', 'stats']);
    expect(backup).toMatchObject({ version: '2.0.0', appName: 'Corvantis', exportedAt: '2026-12-18T02:30:00.000Z' });
    expect(backup.data).toEqual({
      [LS_KEYS.tourCompleted]: true,
      [LS_KEYS.tourSnoozedUntil]: '2026-12-18T10:00:00.000Z',
      [LS_KEYS.appConfig]: { companyName: 'Sonido Sur', currency: 'GTQ' },
    });
    expect(backup.stats).toEqual(stats);
  });

  it('names the file by the UTC date, the next day in a western evening', () => {
    // 20:30 on the 17th in Guatemala is already the 18th in UTC.
    expect(settingsBackupFileName(new Date('2026-12-18T02:30:00.000Z'))).toBe('Corvantis_Backup_2026-12-18.json');
  });
});

describe('import', () => {
  it('round-trips values: true comes back as "true", an ISO time as itself, objects as JSON; other keys stay', () => {
    localStorage.setItem(LS_KEYS.tourCompleted, 'true');
    localStorage.setItem(LS_KEYS.tourSnoozedUntil, '2026-12-18T10:00:00.000Z');
    localStorage.setItem(LS_KEYS.pdfConfig, '{"primaryColor":"#112233"}');
    const text = JSON.stringify(collectSettingsBackup(localStorage, stats, new Date()), null, 2);
    localStorage.clear();
    localStorage.setItem('untouched', 'still here');
    const backup = parseSettingsBackup(text);
    expect(restoreSettingsBackup(localStorage, backup.data)).toBe(3);
    expect(localStorage.getItem(LS_KEYS.tourCompleted)).toBe('true');
    expect(localStorage.getItem(LS_KEYS.tourSnoozedUntil)).toBe('2026-12-18T10:00:00.000Z');
    expect(localStorage.getItem(LS_KEYS.pdfConfig)).toBe('{"primaryColor":"#112233"}');
    expect(localStorage.getItem('untouched')).toBe('still here');
  });

  it.each([
    ['data as a string', { version: '2.0.0', exportedAt: 'x', data: 'oops' }],
    ['data as a list', { version: '2.0.0', exportedAt: 'x', data: [1, 2] }],
    ['data as a number', { version: '2.0.0', exportedAt: 'x', data: 7 }],
    ['no version', { exportedAt: 'x', data: {} }],
    ['empty exportedAt', { version: '1', exportedAt: '', data: {} }],
    ['a collections backup', { version: '2.0.0', inventory: [], clients: [] }],
    ['a top-level list', [{ version: '2.0.0' }]],
  ])('refuses %s', (_name, value) => {
    expect(() => parseSettingsBackup(JSON.stringify(value))).toThrow(INVALID_BACKUP_MESSAGE);
  });

  it('refuses text that is not JSON', () => {
    expect(() => parseSettingsBackup('not json')).toThrow(SyntaxError);
  });

  it('counts only the keys written when storage refuses one', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const storage = {
      setItem: (key: string) => {
        if (key === 'big') throw new DOMException('full', 'QuotaExceededError');
      },
    } as unknown as Storage;
    expect(restoreSettingsBackup(storage, { a: 1, big: 'x', c: null })).toBe(2);
    expect(warn).toHaveBeenCalledWith('No se pudo restaurar la clave: big', expect.any(DOMException));
  });

  it('confirms with the backup facts, N/A for a zero or missing count', () => {
    const backup = parseSettingsBackup(
      JSON.stringify({ version: '2.0.0', exportedAt: '2026-12-18T02:30:00.000Z', data: {}, stats }),
    );
    const lines = importConfirmMessage(backup, t).split('\n');
    expect(lines[0]).toBe('¿Estás seguro de que quieres importar este backup?');
    expect(lines.slice(3, 7)).toEqual(['📦 Versión: 2.0.0', '📊 Equipos: 3', '👥 Clientes: 2', '📋 Órdenes: N/A']);
    expect(lines[8]).toBe('⚠️ Esto SOBRESCRIBIRÁ todos los datos actuales. ¿Continuar?');
  });
});

describe('reset', () => {
  it('removes what is not kept and counts it; documents, device keys and the app configuration stay', () => {
    const kept = [LS_KEYS.language, LS_KEYS.theme, LS_KEYS.sidebarCollapsed, LS_KEYS.appConfig, 'pdf_1', 'trash_9'];
    const removed = [LS_KEYS.pdfs, LS_KEYS.trash, LS_KEYS.welcomeCompleted, LS_KEYS.orderSavedFilters, 'other'];
    for (const key of [...kept, ...removed]) localStorage.setItem(key, '1');
    expect(resetSettings(localStorage)).toBe(removed.length);
    expect(kept.every((key) => localStorage.getItem(key) === '1')).toBe(true);
    expect(removed.some((key) => localStorage.getItem(key) !== null)).toBe(false);
  });
});
