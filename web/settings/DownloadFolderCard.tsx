import { useEffect, useRef, useState } from 'react';
import { Check, FolderOpen } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import { pickFolderInBrowser } from './downloadFolder';
import { secondaryButton, SettingsCard } from './SettingsCard';
import type { BannerKind } from './useBanner';

const SAVED_MARK_MS = 3000;

export function DownloadFolderCard({ show }: { show: (text: string, kind: BannerKind) => void }) {
  const { t } = useLanguage();
  const { config, updateDownloadPath } = useAppConfig();
  const [marked, setMarked] = useState(false);
  const markTimer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(markTimer.current), []);

  const store = (path: string) => {
    if (!updateDownloadPath(path)) return show(`❌ ${t('settings.errors.notSaved')}`, 'error');
    setMarked(true);
    window.clearTimeout(markTimer.current);
    markTimer.current = window.setTimeout(() => setMarked(false), SAVED_MARK_MS);
    show(`✅ ${t('settings.pathSaved')}: ${path}`, 'success');
  };

  const select = async () => {
    let picked: unknown;
    try {
      const native = await import('../services/native');
      picked = await native.open({ directory: true, multiple: false, title: t('settings.selectDownloadFolder') });
    } catch (error) {
      console.error('Error al seleccionar carpeta:', error);
      picked = await pickFolderInBrowser();
    }
    if (typeof picked === 'string' && picked !== '') store(picked);
  };

  const reset = () => {
    if (!updateDownloadPath('')) return show(`❌ ${t('settings.errors.notSaved')}`, 'error');
    show(`✅ ${t('settings.pathReset')}`, 'success');
  };

  const view = () =>
    show(`📁 ${t('settings.currentPath')}: ${config.downloadPath || t('settings.notConfigured')}`, 'info');

  return (
    <SettingsCard icon={<FolderOpen className="h-5 w-5 text-yellow-400" />} title={t('settings.downloadPath.title')}>
      <div className="space-y-3">
        <div className="flex items-center gap-2">
          <p
            className="min-w-0 flex-1 truncate rounded-lg border border-slate-700 bg-slate-900 px-3 py-2 font-mono text-sm text-slate-300"
            data-testid="download-path"
          >
            {config.downloadPath || t('settings.downloadPath.notConfigured')}
          </p>
          <button type="button" className={secondaryButton} onClick={select}>
            <FolderOpen className="h-4 w-4" />
            {t('settings.downloadPath.select')}
          </button>
        </div>
        {marked && (
          <p className="flex items-center gap-1 text-sm text-emerald-400">
            <Check className="h-4 w-4" />
            {t('settings.downloadPath.saved')}
          </p>
        )}
        <div className="flex flex-wrap gap-2">
          <button type="button" className={secondaryButton} onClick={reset}>
            {t('settings.downloadPath.reset')}
          </button>
          <button type="button" className={secondaryButton} onClick={view}>
            {t('settings.downloadPath.view')}
          </button>
        </div>
      </div>
    </SettingsCard>
  );
}
