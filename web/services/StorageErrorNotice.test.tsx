import { act, render, screen } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { translate } from '../i18n/translate';
import { LS_KEYS } from '../data/storageKeys';
import { STORAGE_ERROR_EVENT } from '../data/db';
import { SimpleToastProvider } from './SimpleToast';
import { StorageErrorNotice } from './StorageErrorNotice';

it.each(['es', 'en'])(
  'shows an error toast in the current language (%s) when changes could not be stored',
  (language) => {
    localStorage.setItem(LS_KEYS.language, language);
    render(
      <LanguageProvider>
        <SimpleToastProvider>
          <StorageErrorNotice />
        </SimpleToastProvider>
      </LanguageProvider>,
    );
    expect(screen.queryByRole('status')).toBeNull();
    act(() => {
      window.dispatchEvent(new CustomEvent(STORAGE_ERROR_EVENT, { detail: { stores: ['clients'] } }));
    });
    const toast = screen.getByRole('status');
    expect(toast).toHaveTextContent(translate(language as 'es', 'common.storageUnsaved'));
    expect(toast).toHaveAttribute('data-toast-type', 'error');
  },
);
