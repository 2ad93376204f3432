import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { describe, expect, it } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import { appSuite, openApp } from './support/app';

const run = promisify(execFile);

async function waitForDashboard(page: Page) {
  await page.locator('#tour-dashboard[aria-current="page"]').waitFor();
  await page.waitForFunction(() => {
    const main = document.querySelector('[data-testid="main-area"]');
    return !!main && main.childElementCount > 0 && !main.textContent?.includes('Cargando...');
  });
}

const chunkName = (url: string) => new URL(url).pathname.match(/^\/assets\/(.+)-[\w-]{8}\.js$/)?.[1] ?? null;

/** Chunk names ("en", "OrderModal") of the scripts the context asks for, in order. */
function recordChunks(context: BrowserContext) {
  const chunks: string[] = [];
  context.on('request', (request) => {
    const name = chunkName(request.url());
    if (name) chunks.push(name);
  });
  return chunks;
}

// Runs in the page before its scripts: notes when the dashboard is first on screen.
function watchForDashboard() {
  const shown = () => {
    const main = document.querySelector('[data-testid="main-area"]');
    return (
      !!document.querySelector('#tour-dashboard[aria-current="page"]') &&
      !!main &&
      main.childElementCount > 0 &&
      !main.textContent?.includes('Cargando...')
    );
  };
  new MutationObserver((_, observer) => {
    if (shown()) {
      (window as unknown as { dashboardAt: number }).dashboardAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
}

/** Scripts the page had started to fetch when the dashboard first showed. */
const fetchedBeforeDashboard = (page: Page) =>
  page.evaluate(() => {
    const at = (window as unknown as { dashboardAt: number }).dashboardAt;
    return performance
      .getEntriesByType('resource')
      .filter((entry) => entry.name.endsWith('.js') && entry.startTime <= at)
      .map((entry) => entry.name);
  });

const LATER = ['en', 'pt', 'tourTexts', 'OrderModal'];

describe('what the start fetches', () => {
  const app = appSuite();

  it('a Spanish start fetches no other table, no tour texts and no order modal before the dashboard shows', async () => {
    let chunks: string[] = [];
    const { context, page, pageErrors } = await openApp(app, {
      prepare: async (context) => {
        chunks = recordChunks(context);
        await context.addInitScript(watchForDashboard);
      },
    });
    await waitForDashboard(page);
    await page.waitForFunction(() => 'dashboardAt' in window);
    const atDashboard = (await fetchedBeforeDashboard(page)).map(chunkName);
    expect(atDashboard).toContain('Dashboard');
    expect(atDashboard.filter((name) => name !== null && LATER.includes(name))).toEqual([]);

    // The sidebar's language button: English is fetched, then drawn.
    await page.getByTestId('sidebar-language').click();
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    await expect(page.locator('#tour-settings').textContent()).resolves.toBe('Settings');
    expect(chunks).toContain('en');
    expect(chunks).not.toContain('pt');

    // A reload starts in English, its table fetched before the first drawing.
    chunks.length = 0;
    await page.reload();
    await waitForDashboard(page);
    await expect(page.locator('#tour-settings').textContent()).resolves.toBe('Settings');
    expect(chunks).toContain('en');
    expect(chunks).not.toContain('pt');
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('the built page keeps within its Brotli budget', async () => {
    const { stdout } = await run('node', ['scripts/check-bundle-size.mjs']);
    expect(stdout).toContain('bundle size check passed');
  });
});
