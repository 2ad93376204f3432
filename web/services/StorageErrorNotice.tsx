// Tells the user when changes could not be stored: the database layer keeps them in
// memory and tries again, but closing the app before then would lose them.

import { useEffect } from 'react';
import { STORAGE_ERROR_EVENT } from '../data/db';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from './SimpleToast';

export function StorageErrorNotice() {
  const { t } = useLanguage();
  const { showToast } = useSimpleToast();
  useEffect(() => {
    const onError = () => showToast(t('common.storageUnsaved'), 'error');
    window.addEventListener(STORAGE_ERROR_EVENT, onError);
    return () => window.removeEventListener(STORAGE_ERROR_EVENT, onError);
  }, [t, showToast]);
  return null;
}
