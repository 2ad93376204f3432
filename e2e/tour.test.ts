import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp } from './support/app';
import { LS_KEYS } from '../web/data/storageKeys';
import { buildTourSteps } from '../web/services/tour/tourSteps';
import { TOUR_TEXTS } from '../web/services/tour/tourTexts';

const popover = (page: Page) => page.locator('.corvantis-tour-popover');

const highlighted = (page: Page) =>
  page.evaluate(() => document.querySelector('.driver-active-element')?.id ?? 'nothing');

async function next(page: Page, progress: string) {
  await popover(page).locator('.driver-popover-next-btn').click();
  await popover(page).locator('.driver-popover-progress-text', { hasText: progress }).waitFor();
}

describe('guided tour in Chromium', () => {
  const app = appSuite();

  it('starts after the first welcome, walks the first screens and the equipment form, and skip stores the flag', async () => {
    const { context, page, pageErrors } = await openApp(app, { firstRun: true });
    await page.getByTestId('welcome-language-es').click();
    await page.getByTestId('welcome-continue').click();

    await popover(page).locator('.driver-popover-progress-text', { hasText: 'Paso 1 de 31' }).waitFor();
    await expect(popover(page).locator('.driver-popover-title').textContent()).resolves.toBe(
      '👋 ¡Bienvenido a Corvantis!',
    );
    await expect(popover(page).locator('.corvantis-tour-extra-buttons button').allTextContents()).resolves.toEqual([
      '⏰ Ver más tarde',
      '✕ Saltar',
    ]);
    // Escape does not end it.
    await page.keyboard.press('Escape');
    await expect(popover(page).count()).resolves.toBe(1);

    await next(page, 'Paso 2 de 31');
    await next(page, 'Paso 3 de 31');
    // The user reads while the view loads; the test waits for it the same way.
    await page.locator('#tour-add-inventory').waitFor();
    await next(page, 'Paso 4 de 31');
    await next(page, 'Paso 5 de 31');
    // Step 6 opens the equipment form and highlights its category field.
    await next(page, 'Paso 6 de 31');
    await expect(page.locator('.driver-active-element').getAttribute('id')).resolves.toBe('tour-eq-category');

    await popover(page).getByText('✕ Saltar').click();
    await popover(page).waitFor({ state: 'detached' });
    await expect(page.evaluate((k) => localStorage.getItem(k), LS_KEYS.tourCompleted)).resolves.toBe('true');
    // Skipping on a form field step leaves the form open.
    await expect(page.locator('#tour-eq-category').count()).resolves.toBe(1);

    // It does not come back by itself.
    await page.reload();
    await page.locator('#tour-dashboard[aria-current="page"]').waitFor();
    await page.waitForTimeout(1500);
    await expect(popover(page).count()).resolves.toBe(0);
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('highlights the element of every step when it starts, walking forward and back as fast as the buttons allow', async () => {
    const { context, page, pageErrors } = await openApp(app, { firstRun: true });
    await page.getByTestId('welcome-language-es').click();
    await page.getByTestId('welcome-continue').click();
    await popover(page).locator('.driver-popover-progress-text', { hasText: 'Paso 1 de 31' }).waitFor();
    const steps = buildTourSteps(TOUR_TEXTS.es);
    const seen: string[] = [];
    const expected: string[] = [];
    const visit = async (index: number, button: string, backward: boolean) => {
      await popover(page).locator(`.driver-popover-${button}-btn:not([disabled])`).click();
      await popover(page)
        .locator('.driver-popover-progress-text', { hasText: `Paso ${index + 1} de 31` })
        .waitFor();
      // Wait for the highlight's move to end: the popover is drawn half-way through it.
      await page.waitForTimeout(450);
      const step = steps[index];
      const want = step.element ?? 'nothing';
      const got = await highlighted(page);
      seen.push(`${backward ? '<' : '>'}${index + 1} ${got === 'driver-dummy-element' ? 'nothing' : got}`);
      expected.push(`${backward ? '<' : '>'}${index + 1} ${want}`);
    };
    for (let i = 1; i < steps.length; i++) await visit(i, 'next', false);
    for (let i = steps.length - 2; i >= 0; i--) await visit(i, 'prev', true);
    expect(seen).toEqual(expected);
    expect(pageErrors).toEqual([]);
    await context.close();
  });
});
