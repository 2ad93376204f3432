import { lazy, Suspense, useState } from 'react';
import { Settings } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import { SETTINGS_BACKUP_VERSION } from './settingsBackup';
import { BANNER_CLASSES, useBanner } from './useBanner';
import { CompanyCard } from './CompanyCard';
import { AppearanceCard, CurrencyCard, LanguageCard, PdfCard, TutorialCard } from './PreferenceCards';
import { DownloadFolderCard } from './DownloadFolderCard';
import { DataCard, type CollectionsOperation, type CollectionsReset } from './DataCard';

const PdfAppearanceEditor = lazy(() => import('./PdfAppearanceEditor'));

export interface SettingsViewProps {
  inventoryCount: number;
  clientsCount: number;
  ordersCount: number;
  onExportData?: CollectionsOperation;
  onImportData?: CollectionsOperation;
  onResetData?: CollectionsReset;
}

export function SettingsView(props: SettingsViewProps) {
  const { t } = useLanguage();
  const { config } = useAppConfig();
  const { banner, show } = useBanner();
  const [pdfEditorOpen, setPdfEditorOpen] = useState(false);
  const counters: Array<[number, string]> = [
    [props.inventoryCount, 'settings.stats.equipment'],
    [props.clientsCount, 'settings.stats.clients'],
    [props.ordersCount, 'settings.stats.orders'],
  ];

  return (
    <div className="mx-auto max-w-5xl space-y-6 p-8" data-testid="view-settings">
      <header className="flex items-center gap-3">
        <Settings className="h-8 w-8 shrink-0 text-indigo-400" />
        <div className="min-w-0">
          <h1 className="truncate text-3xl font-bold text-white">{t('settings.title')}</h1>
          <p className="text-slate-400">{t('settings.subtitle')}</p>
        </div>
      </header>

      {banner && (
        // Kept in view while the page scrolls, since most buttons sit below the fold.
        <div
          role="status"
          data-testid="settings-banner"
          className={`sticky top-2 z-20 rounded-lg border px-4 py-3 text-sm whitespace-pre-line backdrop-blur ${BANNER_CLASSES[banner.kind]}`}
        >
          {banner.text}
        </div>
      )}

      <div className="grid gap-4 sm:grid-cols-3">
        {counters.map(([count, key]) => (
          <div key={key} className="rounded-xl border border-slate-700 bg-slate-800/50 p-4">
            <p className="text-2xl font-bold text-white">{count}</p>
            <p className="truncate text-sm text-slate-400">{t(key)}</p>
          </div>
        ))}
      </div>

      <CompanyCard show={show} />
      <CurrencyCard show={show} />
      <AppearanceCard show={show} />
      <LanguageCard show={show} />
      <TutorialCard />
      <PdfCard onConfigure={() => setPdfEditorOpen(true)} />
      <DownloadFolderCard show={show} />
      <DataCard {...props} show={show} />

      <footer className="truncate pt-2 text-center text-sm text-slate-500">
        {/* The footer names the release the settings backups are written by. */}
        {config.companyName} v{SETTINGS_BACKUP_VERSION} • {t('settings.footer')}
      </footer>

      {pdfEditorOpen && (
        <div className="fixed inset-0 z-50 flex items-center justify-center bg-black/70 p-4">
          <div className="max-h-[90vh] w-full max-w-6xl overflow-y-auto rounded-xl border border-slate-700 bg-slate-900">
            <Suspense fallback={<p className="p-8 text-slate-400">Cargando...</p>}>
              <PdfAppearanceEditor onClose={() => setPdfEditorOpen(false)} />
            </Suspense>
          </div>
        </div>
      )}
    </div>
  );
}

export default SettingsView;
