/**
 * The built page in Chromium, for end-to-end suites. Typical use:
 *
 *   describe('some screen', () => {
 *     const app = appSuite();                              // dist/ served, Chromium started
 *     it('...', async () => {
 *       const { context, page, pageErrors } = await openApp(app);
 *       await openView(page, 'clients', '#tour-add-client');
 *       ...
 *       expect(pageErrors).toEqual([]);
 *       await context.close();
 *     });
 *   });
 */
import { afterAll, beforeAll, expect } from 'vitest';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { launchChromium, newContext } from './chromium';
import { serveDist, type DistServer } from './server';
import { LS_KEYS } from '../../web/data/storageKeys';

export interface AppSuite {
  readonly browser: Browser;
  readonly server: DistServer;
}

/** Serves dist/ and starts Chromium before the suite's tests; both end after them. */
export function appSuite(): AppSuite {
  let browser: Browser | undefined;
  let server: DistServer | undefined;
  beforeAll(async () => {
    server = await serveDist();
    browser = await launchChromium();
  });
  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });
  const started = <T>(value: T | undefined): T => {
    if (value === undefined) throw new Error('the suite has not started');
    return value;
  };
  return {
    get browser() {
      return started(browser);
    },
    get server() {
      return started(server);
    },
  };
}

// Runs in the page before its scripts: past the first-run welcome and without the guided
// tour, straight to the main screen; Spanish unless a language is already stored.
export function skipFirstRun(keys: typeof LS_KEYS) {
  localStorage.setItem(keys.welcomeCompleted, 'true');
  localStorage.setItem(keys.onboardingCompleted, 'true');
  localStorage.setItem(keys.tourCompleted, 'true');
  if (!localStorage.getItem(keys.language)) localStorage.setItem(keys.language, 'es');
}

export interface OpenedApp {
  context: BrowserContext;
  page: Page;
  /** Uncaught errors of the page, in order. */
  pageErrors: string[];
}

export interface OpenOptions {
  /** Start as a new user would, at the welcome screen. */
  firstRun?: boolean;
  /** The context's own set-up (init scripts), before the page is loaded. */
  prepare?: (context: BrowserContext) => Promise<unknown>;
}

/** Loads the app in a fresh context and collects the page's uncaught errors. */
export async function openApp(suite: AppSuite, options: OpenOptions = {}): Promise<OpenedApp> {
  const context = await newContext(suite.browser);
  if (!options.firstRun) await context.addInitScript(skipFirstRun, LS_KEYS);
  await options.prepare?.(context);
  const page = await context.newPage();
  const pageErrors: string[] = [];
  page.on('pageerror', (error) => pageErrors.push(error.message));
  await page.goto(suite.server.url + '/');
  return { context, page, pageErrors };
}

/**
 * Opens a view from the sidebar and waits for `ready`: a selector of the view's own, by
 * default its sidebar entry marked as the current one.
 */
export async function openView(page: Page, view: string, ready = `#tour-${view}[aria-current="page"]`) {
  await page.locator(`#tour-${view}`).click();
  await page.locator(ready).first().waitFor();
}

/** Opens the order modal from the orders view with Mod+N (pressed again until the view has taken it). */
export async function openOrderModal(page: Page) {
  await openView(page, 'orders');
  const modal = page.getByTestId('order-modal');
  await expect
    .poll(async () => {
      await page.keyboard.press('Control+n');
      return modal.count();
    })
    .toBe(1);
  return modal;
}

/** The stock cell (total, available, reserved) of an item's row on the inventory screen. */
export const stockCell = (page: Page, id: string) =>
  page.getByTestId('inventory-row').filter({ hasText: id }).locator('td').nth(3);
