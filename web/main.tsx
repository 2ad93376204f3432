import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './styles/index.css';

function Placeholder() {
  return (
    <main className="min-h-screen flex items-center justify-center bg-slate-950 text-slate-100">
      <h1 className="text-3xl font-semibold" data-testid="product-name">Corvantis</h1>
    </main>
  );
}

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <Placeholder />
  </StrictMode>,
);
