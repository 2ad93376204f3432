import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { LS_KEYS } from '../data/storageKeys';
import { DataCard } from './DataCard';
import type { DownloadOutcome } from '../common/download';

// Each download resolves only when the test says what became of it.
const downloads = vi.hoisted(() => [] as Array<{ name: string; settle: (outcome: DownloadOutcome) => void }>);
vi.mock('../common/download', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../common/download')>()),
  downloadText: (_text: string, name: string) =>
    new Promise<DownloadOutcome>((settle) => downloads.push({ name, settle })),
}));

function renderCard() {
  const show = vi.fn();
  const onExportData = vi.fn();
  render(
    <LanguageProvider>
      <DataCard inventoryCount={4} clientsCount={2} ordersCount={1} show={show} onExportData={onExportData} />
    </LanguageProvider>,
  );
  fireEvent.click(screen.getByRole('button', { name: /Exportar Datos/ }));
  return { show, onExportData };
}

beforeEach(() => {
  downloads.length = 0;
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
});

describe('settings export', () => {
  it('asks for the collections file only once the settings file has landed, and says so then, naming it', async () => {
    const { show, onExportData } = renderCard();
    await waitFor(() => expect(downloads.map((d) => d.name)).toEqual([expect.stringMatching(/^Corvantis_Backup_/)]));
    expect(show).not.toHaveBeenCalled();
    expect(onExportData).not.toHaveBeenCalled();
    // The host names the file it wrote, which need not be the name asked for.
    downloads[0].settle({ ok: true, fileName: 'Corvantis_Backup_2025-01-31 (1).json', folder: '/home/u/Exportes' });
    await waitFor(() => expect(onExportData).toHaveBeenCalledTimes(1));
    expect(show.mock.calls).toEqual([
      ['✅ Backup exportado correctamente\n📄 Corvantis_Backup_2025-01-31 (1).json', 'success'],
    ]);
  });

  it('reports a settings file that could not be saved as an error and exports nothing more', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { show, onExportData } = renderCard();
    await waitFor(() => expect(downloads).toHaveLength(1));
    downloads[0].settle({ ok: false, reason: 'cannot create /home/u/Downloads: Not a directory' });
    await waitFor(() => expect(show).toHaveBeenCalled());
    expect(show.mock.calls).toEqual([['❌ Error al exportar los datos', 'error']]);
    expect(onExportData).not.toHaveBeenCalled();
  });
});
