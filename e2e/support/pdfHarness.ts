/**
 * The page's document modules bundled into one classic script (`window.corvantisPdf`:
 * generate, downloadSavedPDF, getSavedPDFs, getPdfData) for Chromium init scripts and the
 * test host's page scripts. Built once per test process.
 */
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { build } from 'vite';
import { REPO_ROOT } from './host';

const STUB = join(REPO_ROOT, 'web/pdf/writerOptionalStub.ts');
let source: Promise<string> | undefined;

async function bundle(): Promise<string> {
  const outDir = await mkdtemp(join(tmpdir(), 'corvantis-pdf-harness-'));
  try {
    await build({
      configFile: false,
      root: REPO_ROOT,
      logLevel: 'error',
      resolve: { alias: { html2canvas: STUB, dompurify: STUB, canvg: STUB } },
      build: {
        outDir,
        emptyOutDir: true,
        target: 'es2022',
        minify: false,
        lib: {
          entry: join(REPO_ROOT, 'e2e/support/pdfHarnessEntry.ts'),
          formats: ['iife'],
          name: 'corvantisPdfHarness',
          fileName: () => 'harness.js',
        },
      },
    });
    return await readFile(join(outDir, 'harness.js'), 'utf8');
  } finally {
    await rm(outDir, { recursive: true, force: true });
  }
}

export function pdfHarnessSource(): Promise<string> {
  source ??= bundle();
  return source;
}
