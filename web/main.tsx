// First, before any other module runs: switch off console log, info and debug.
import './shell/pageConsole';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { AppProviders } from './shell/App';
import { loadStoredLanguage } from './i18n/LanguageContext';
import './styles/index.css';

const rootElement = document.getElementById('root');
if (!rootElement) throw new Error('La página no tiene el elemento #root');

// The stored language's texts arrive first, so the first drawing is already in its words.
void loadStoredLanguage().then(() =>
  createRoot(rootElement).render(
    <StrictMode>
      <AppProviders />
    </StrictMode>,
  ),
);
