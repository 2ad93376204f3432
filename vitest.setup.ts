import '@testing-library/jest-dom/vitest';
import 'fake-indexeddb/auto';
import { cleanup } from '@testing-library/react';
import { afterEach } from 'vitest';
import { loadLanguage } from './web/i18n/tableLoader';

// The page fetches the stored language's texts before it draws; components under test
// find every table in place, as the page does for the language it runs in.
await Promise.all([loadLanguage('en'), loadLanguage('pt')]);

afterEach(() => {
  cleanup();
});
