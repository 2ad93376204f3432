import '@testing-library/jest-dom/vitest';
import 'fake-indexeddb/auto';
import { cleanup, configure } from '@testing-library/react';
import { afterEach } from 'vitest';
import { loadLanguage } from './web/i18n/tableLoader';

// Texts the page fetches before it needs them (the stored language's table before the first
// drawing, the tour's texts while the tour waits to start) are in place for components under
// test as they are in the page.
await Promise.all([loadLanguage('en'), loadLanguage('pt'), import('./web/services/tour/tourTexts')]);

// Views and dialogs load on first use; on a busy machine a first load (module transform
// included) can outlast the default second of findBy and waitFor.
configure({ asyncUtilTimeout: 3000 });

afterEach(() => {
  cleanup();
});
