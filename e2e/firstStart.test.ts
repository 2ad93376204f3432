import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { appSuite, openApp } from './support/app';
import { LS_KEYS } from '../web/data/storageKeys';

// The main screen shows the dashboard: its sidebar entry is the current one and the
// view's module has loaded.
async function waitForDashboard(page: Page) {
  await page.locator('#tour-dashboard[aria-current="page"]').waitFor();
  await page.waitForFunction(() => {
    const main = document.querySelector('[data-testid="main-area"]');
    return !!main && main.childElementCount > 0 && !main.textContent?.includes('Cargando...');
  });
}

const storedKeys = (page: Page, keys: typeof LS_KEYS) =>
  page.evaluate(
    (k) => [k.language, k.welcomeCompleted, k.onboardingCompleted].map((key) => localStorage.getItem(key)),
    keys,
  );

describe('first start in Chromium', () => {
  const app = appSuite();

  it('goes through the welcome into the dashboard in the chosen language, and a reload keeps it', async () => {
    const { context, page, pageErrors } = await openApp(app, { firstRun: true });
    const heading = page.getByRole('heading', { level: 1 });
    await expect(heading.textContent()).resolves.toBe('Welcome to Corvantis');
    await expect(page.getByTestId('welcome-continue').isDisabled()).resolves.toBe(true);

    await page.getByTestId('welcome-language-pt').click();
    await expect(heading.textContent()).resolves.toBe('Bem-vindo ao Corvantis!');
    await page.getByTestId('welcome-continue').click();
    await waitForDashboard(page);
    await expect(page.getByTestId('welcome-screen').count()).resolves.toBe(0);
    await expect(page.evaluate(() => document.documentElement.lang)).resolves.toBe('pt');
    await expect(page.locator('#tour-settings').textContent()).resolves.toBe('Configurações');
    await expect(storedKeys(page, LS_KEYS)).resolves.toEqual(['pt', 'true', 'true']);

    // A reload skips the welcome and keeps Portuguese.
    await page.reload();
    await waitForDashboard(page);
    await expect(page.getByTestId('welcome-screen').count()).resolves.toBe(0);
    await expect(page.locator('#tour-settings').textContent()).resolves.toBe('Configurações');
    expect(pageErrors).toEqual([]);
    await context.close();
  });

  it('prints only the print document, whole, from the top left corner', async () => {
    const { context, page } = await openApp(app);
    await waitForDashboard(page);

    // A printable sheet inside a scrolling dialog, as the dispatch sheet is shown.
    await page.evaluate(() => {
      const overlay = document.createElement('div');
      overlay.className = 'fixed inset-0 z-50 flex items-center justify-center p-4';
      overlay.innerHTML = `
        <div class="relative max-h-[50vh] w-full max-w-2xl overflow-y-auto bg-slate-900" id="frame">
          <div class="no-print" id="buttons"><button>Imprimir</button></div>
          <div class="print-document" id="sheet"><p id="first">Hoja</p><div style="height:2000px"></div><p id="last">Fin</p></div>
        </div>`;
      document.body.appendChild(overlay);
    });
    await page.emulateMedia({ media: 'print' });
    const look = await page.evaluate(() => {
      const style = (selector: string) => getComputedStyle(document.querySelector(selector)!);
      const sheet = document.getElementById('sheet')!.getBoundingClientRect();
      return {
        sidebar: style('aside').visibility,
        main: style('[data-testid="main-area"]').visibility,
        sheet: style('#sheet').visibility,
        text: style('#first').visibility,
        buttons: style('#buttons').display,
        box: { left: sheet.left, top: sheet.top, width: sheet.width },
        pageWidth: document.documentElement.clientWidth,
        frame: style('#frame').visibility,
        frameOverflow: style('#frame').overflowY,
        frameMaxHeight: style('#frame').maxHeight,
      };
    });
    expect(look).toMatchObject({
      sidebar: 'hidden',
      main: 'hidden',
      frame: 'hidden',
      sheet: 'visible',
      text: 'visible',
      buttons: 'none',
      box: { left: 0, top: 0, width: look.pageWidth },
      // The dialog's scrolling box no longer cuts the sheet off.
      frameOverflow: 'visible',
      frameMaxHeight: 'none',
    });
    await context.close();
  });

  it('draws the house palette over the generated colours and keeps typed text selectable', async () => {
    const { context, page } = await openApp(app);
    await waitForDashboard(page);
    const colours = await page.evaluate(() => {
      const probe = (className: string, tag = 'div') => {
        const element = document.createElement(tag);
        element.className = className;
        document.body.appendChild(element);
        const style = getComputedStyle(element);
        return { background: style.backgroundColor, color: style.color, select: style.userSelect };
      };
      return {
        card: probe('bg-slate-800').background,
        translucent: probe('bg-slate-800/50').background,
        white: probe('text-white').color,
        grey: probe('text-slate-400').color,
        body: getComputedStyle(document.body).userSelect,
        input: probe('', 'input').select,
        textarea: probe('', 'textarea').select,
      };
    });
    expect(colours).toMatchObject({
      card: 'rgb(31, 41, 61)',
      white: 'rgb(241, 245, 249)',
      grey: 'rgb(148, 163, 184)',
      body: 'none',
      input: 'text',
      textarea: 'text',
    });
    // The translucent variant keeps the generator's own slate, not the house colour.
    expect(colours.translucent).not.toContain('31, 41, 61');
    await context.close();
  });
});
