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
    // The header stays put above the scrolling cards and holds the banner in a place of its
    // own: a message covers no card and moves no button, and is in view wherever the page is
    // scrolled to.
    <div className="flex h-full flex-col" data-testid="view-settings">
      {/* Both bands draw a scroll bar (the header's has nothing to scroll), so the header lines
          up with the cards in every engine and the bar runs the view's full height. The header
          is tall enough for three lines of banner; a longer message shows whole on hover. */}
      <div className="shrink-0 overflow-y-scroll">
        <header className="mx-auto mt-6 mb-4 flex h-19 max-w-5xl items-center gap-3 px-8">
          <Settings className="h-8 w-8 shrink-0 text-indigo-400" />
          <div className="min-w-0">
            <h1 className="truncate text-3xl font-bold text-white">{t('settings.title')}</h1>
            <p className="truncate text-slate-400">{t('settings.subtitle')}</p>
          </div>
          <div className="flex h-full min-w-0 flex-1 items-center justify-end">
            {banner && (
              <div
                role="status"
                data-testid="settings-banner"
                title={banner.text}
                className={`max-h-full min-w-0 overflow-hidden rounded-lg border px-4 py-1.5 text-sm ${BANNER_CLASSES[banner.kind]}`}
              >
                <p className="line-clamp-3 whitespace-pre-line wrap-anywhere">{banner.text}</p>
              </div>
            )}
          </div>
        </header>
      </div>

      <div className="min-h-0 flex-1 overflow-y-scroll" data-testid="settings-body">
        <div className="mx-auto max-w-5xl space-y-6 px-8 pb-8">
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
        </div>
      </div>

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
