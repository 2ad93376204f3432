import { act, render, screen, waitFor } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';
import { clearStore, getAllRecords, replaceStoreRecords } from '../data/db';
import { AppProviders } from './App';
import { NAVIGATE_EVENT } from './AppShell';
import type { SettingsViewProps } from '../settings/SettingsPage';
import type { DashboardViewProps } from '../reports/Dashboard';

// The settings page reports the collection callbacks the main screen gives it.
const seen = vi.hoisted(() => ({
  settings: null as SettingsViewProps | null,
  dashboard: null as DashboardViewProps | null,
  downloads: [] as Array<{ text: string; name: string; type: string }>,
  downloadOutcome: { ok: true } as { ok: true } | { ok: false; reason: string },
}));

vi.mock('../settings/SettingsPage', () => ({
  default: (props: SettingsViewProps) => {
    seen.settings = props;
    return <div data-testid="view-settings" />;
  },
}));
vi.mock('../reports/Dashboard', () => ({
  default: (props: DashboardViewProps) => {
    seen.dashboard = props;
    return <div data-testid="view-dashboard" />;
  },
}));
vi.mock('../common/download', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../common/download')>()),
  downloadText: async (text: string, name: string, type: string) => {
    seen.downloads.push({ text, name, type });
    return seen.downloadOutcome;
  },
}));

const COLLECTIONS = {
  inventory: [{ id: 'CV-1', brand: 'Shure', quantity: 4, available: 3, reserved: 1 }],
  clients: [{ id: 'CL-1', name: 'Ana' }],
  orders: [{ id: 'ORD-000001', orderNumber: 'ORD-000001', status: 'Activa', items: [] }],
  quotes: [{ id: 'QT-1', quoteNumber: 'COT-000001', status: 'draft', total: 10 }],
};
const NAMES = ['inventory', 'clients', 'orders', 'quotes'] as const;

async function openSettings() {
  for (const name of NAMES) {
    await clearStore(name);
    await replaceStoreRecords(name, COLLECTIONS[name]);
  }
  localStorage.setItem(LS_KEYS.welcomeCompleted, 'true');
  render(<AppProviders />);
  await screen.findByTestId('view-dashboard');
  await waitFor(() => expect(seen.dashboard?.clients).toHaveLength(1));
  act(() => void window.dispatchEvent(new CustomEvent(NAVIGATE_EVENT, { detail: { tab: 'settings' } })));
  await screen.findByTestId('view-settings');
  return () => seen.settings!;
}

/** The next file picker the page opens gets `text` as the chosen file (or is cancelled). */
function chooseFile(text: string | null) {
  const click = vi.spyOn(HTMLInputElement.prototype, 'click').mockImplementation(function (this: HTMLInputElement) {
    if (text === null) {
      this.dispatchEvent(new Event('cancel'));
      return;
    }
    Object.defineProperty(this, 'files', { value: [new File([text], 'backup.json', { type: 'application/json' })] });
    this.dispatchEvent(new Event('change'));
  });
  return click;
}

const storeContents = async () =>
  Object.fromEntries(await Promise.all(NAMES.map(async (n) => [n, await getAllRecords(n)] as const)));

beforeEach(() => {
  seen.settings = null;
  seen.dashboard = null;
  seen.downloads = [];
  seen.downloadOutcome = { ok: true };
});
afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('collections backup, import and reset of the main screen', () => {
  it('says the export failed, never that it succeeded, when the file could not be saved', async () => {
    const settings = await openSettings();
    seen.downloadOutcome = { ok: false, reason: 'cannot create /home/u/Downloads: Not a directory' };
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await act(() => settings().onExportData!());
    await screen.findByText('❌ Error al exportar los datos');
    expect(screen.queryByText('✅ Datos exportados correctamente')).toBeNull();
  });

  it('export, reset and import give back the same four collections', async () => {
    const settings = await openSettings();
    await act(() => settings().onExportData!());
    expect(seen.downloads).toHaveLength(1);
    const [backup] = seen.downloads;
    expect(backup.name).toMatch(/^corvantis_backup_\d{4}-\d{2}-\d{2}\.json$/);
    expect(backup.type).toBe('application/json');
    expect(JSON.parse(backup.text)).toMatchObject({ ...COLLECTIONS, companyName: 'Corvantis' });
    await screen.findByText('✅ Datos exportados correctamente');

    localStorage.setItem(LS_KEYS.legacyClients, '[]');
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    await act(() => settings().onResetData!());
    // Settled: the stores are already empty and the older copies gone.
    expect(await storeContents()).toEqual({ inventory: [], clients: [], orders: [], quotes: [] });
    expect(localStorage.getItem(LS_KEYS.legacyClients)).toBeNull();
    expect(settings()).toMatchObject({ inventoryCount: 0, clientsCount: 0, ordersCount: 0 });

    chooseFile(backup.text);
    await act(() => settings().onImportData!());
    expect(await storeContents()).toEqual(COLLECTIONS);
    await screen.findByText('✅ Datos importados correctamente');

    await act(() => settings().onExportData!());
    const again = JSON.parse(seen.downloads[1].text);
    for (const name of NAMES) expect(again[name]).toEqual(COLLECTIONS[name]);
  });

  it('a refused file or a cancelled choice changes nothing', async () => {
    const settings = await openSettings();
    const outcomes: unknown[] = [];
    const importOnce = () =>
      act(async () => {
        outcomes.push(await settings().onImportData!());
      });
    chooseFile('{"inventory": [{"id": "CV-9"}');
    await importOnce();
    await screen.findByText('❌ Error al importar los datos');
    chooseFile('{"clients": [], "quotes": [{"nombre": "sin id"}]}');
    await importOnce();
    chooseFile(null);
    await importOnce();
    expect(screen.getAllByText('❌ Error al importar los datos')).toHaveLength(2);
    // The settings backup holds none of the lists: refused, and the user is told what it is.
    chooseFile(JSON.stringify({ version: '2.0.0', exportedAt: '2026-12-16T10:00:00.000Z', data: {}, stats: {} }));
    await importOnce();
    await screen.findByText(/^❌ Error al importar los datos: este archivo es el backup de ajustes/);
    chooseFile('{}');
    await importOnce();
    await screen.findByText(/^❌ Error al importar los datos: el archivo no es un backup de colecciones/);
    expect(screen.queryByText('✅ Datos importados correctamente')).toBeNull();
    // The settings page reloads only after an import that did not fail.
    expect(outcomes).toEqual(['failed', 'failed', 'nothing-chosen', 'settings-backup', 'not-collections']);
    vi.spyOn(window, 'confirm').mockReturnValue(false);
    const beforeChange = vi.fn();
    await expect(act(() => settings().onResetData!(beforeChange))).resolves.toBe('cancelled');
    expect(beforeChange).not.toHaveBeenCalled();
    expect(await storeContents()).toEqual(COLLECTIONS);
    expect(settings().clientsCount).toBe(1);
  });
});
