import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchChromium } from './support/chromium';
import { serveDist, type DistServer } from './support/server';

describe('built page in Chromium', () => {
  let browser: Browser;
  let server: DistServer;
  beforeAll(async () => {
    server = await serveDist();
    browser = await launchChromium();
  });
  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });

  it('renders the product name', async () => {
    const page = await browser.newPage();
    await page.goto(server.url + '/');
    await expect(page.getByTestId('product-name').textContent()).resolves.toBe('Corvantis');
  });
});
