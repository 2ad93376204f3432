// Tells the user when a download went to the Downloads folder because the folder chosen in
// the settings is missing or cannot be written, naming the file and where it went.

import { useEffect } from 'react';
import { DOWNLOAD_FALLBACK_EVENT } from '../common/download';
import { fieldText } from '../common/text';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from './SimpleToast';

export function DownloadFallbackNotice() {
  const { t } = useLanguage();
  const { showToast } = useSimpleToast();
  useEffect(() => {
    const onFallback = (event: Event) => {
      const detail = (event as CustomEvent<unknown>).detail;
      const params = { fileName: fieldText(detail, 'fileName'), folder: fieldText(detail, 'folder') };
      showToast(`⚠️ ${t('settings.downloadPath.unavailable', params)}`, 'warning');
    };
    window.addEventListener(DOWNLOAD_FALLBACK_EVENT, onFallback);
    return () => window.removeEventListener(DOWNLOAD_FALLBACK_EVENT, onFallback);
  }, [t, showToast]);
  return null;
}
