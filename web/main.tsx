// First, before any other module runs: switch off console log, info and debug.
import './shell/pageConsole';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { AppProviders } from './shell/App';
import './styles/index.css';

const rootElement = document.getElementById('root');
if (!rootElement) throw new Error('La página no tiene el elemento #root');

createRoot(rootElement).render(
  <StrictMode>
    <AppProviders />
  </StrictMode>,
);
