// Tells the user when changes could not be stored: the database layer keeps them in
// memory and tries again, but closing the app before then would lose them; a setting the
// full page storage refused lasts only until the app closes.

import { useEffect } from 'react';
import { STORAGE_ERROR_EVENT } from '../data/db';
import { STORAGE_FULL_EVENT } from '../common/safeStorage';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from './SimpleToast';

export function StorageErrorNotice() {
  const { t } = useLanguage();
  const { showToast } = useSimpleToast();
  useEffect(() => {
    const onError = () => showToast(t('common.storageUnsaved'), 'error');
    // A setting or flag the full page storage refused: kept in memory for this session only.
    const onFull = () => showToast(`❌ ${t('common.storageFull')}`, 'error');
    window.addEventListener(STORAGE_ERROR_EVENT, onError);
    window.addEventListener(STORAGE_FULL_EVENT, onFull);
    return () => {
      window.removeEventListener(STORAGE_ERROR_EVENT, onError);
      window.removeEventListener(STORAGE_FULL_EVENT, onFull);
    };
  }, [t, showToast]);
  return null;
}
