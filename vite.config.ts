import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import { fileURLToPath } from 'node:url';

const webRoot = fileURLToPath(new URL('./web', import.meta.url));
// The PDF writer's optional HTML/SVG renderers are never used; a stub keeps them out of dist/.
const writerOptionalStub = fileURLToPath(new URL('./web/pdf/writerOptionalStub.ts', import.meta.url));

export default defineConfig({
  root: webRoot,
  base: '/',
  plugins: [react(), tailwindcss()],
  resolve: {
    alias: { html2canvas: writerOptionalStub, dompurify: writerOptionalStub, canvg: writerOptionalStub },
  },
  build: {
    outDir: fileURLToPath(new URL('./dist', import.meta.url)),
    emptyOutDir: true,
    target: 'es2022',
    // The host answers from an embedded table; no inline module preload polyfill needed.
    modulePreload: { polyfill: false },
  },
  server: { port: 1420, strictPort: true },
  test: {
    root: fileURLToPath(new URL('.', import.meta.url)),
    include: ['web/**/*.test.ts', 'web/**/*.test.tsx'],
    environment: 'jsdom',
    globals: true,
    setupFiles: ['./vitest.setup.ts'],
    // Form tests type through user-event; on a loaded machine they need more than the default 5 s.
    testTimeout: 15_000,
    css: false,
  },
});
