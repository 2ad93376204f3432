import { describe, expect, it } from 'vitest';
import { inPage, launchHost, screenshot } from './support/host';
import { hostSession } from './support/hostSession';

// Runs in the page: chooses Português on the welcome screen and waits for the dashboard.
function chooseLanguageOnWelcome() {
  const until = <T>(probe: () => T | null | undefined | false, ms = 20_000) =>
    new Promise<T>((resolve, reject) => {
      const started = performance.now();
      const tick = () => {
        const value = probe();
        if (value) return resolve(value);
        if (performance.now() - started > ms) return reject(new Error('timed out'));
        setTimeout(tick, 50);
      };
      tick();
    });
  const byTestId = (id: string) => document.querySelector<HTMLButtonElement>(`[data-testid="${id}"]`);
  return (async () => {
    const heading = (await until(() => document.querySelector('h1')))!.textContent;
    (await until(() => byTestId('welcome-language-pt')))!.click();
    const next = await until(() => {
      const button = byTestId('welcome-continue');
      return button && !button.disabled ? button : null;
    });
    next.click();
    await until(() => {
      const main = document.querySelector('[data-testid="main-area"]');
      return (
        document.querySelector('#tour-dashboard[aria-current="page"]') &&
        main &&
        main.childElementCount > 0 &&
        !main.textContent!.includes('Cargando...')
      );
    });
    return {
      neutralHeading: heading,
      lang: document.documentElement.lang,
      settings: document.getElementById('tour-settings')!.textContent,
      stored: ['corvantis_language', 'corvantis_welcome_completed', 'corvantis_onboarding_completed'].map((k) =>
        localStorage.getItem(k),
      ),
    };
  })();
}

// Runs in the page at the next start: what the user sees first.
function firstScreenAtRestart() {
  return new Promise((resolve, reject) => {
    const started = performance.now();
    const tick = () => {
      if (document.querySelector('[data-testid="welcome-screen"]')) return resolve({ welcome: true });
      if (document.querySelector('#tour-dashboard[aria-current="page"]')) {
        return resolve({
          welcome: false,
          lang: document.documentElement.lang,
          settings: document.getElementById('tour-settings')!.textContent,
        });
      }
      if (performance.now() - started > 20_000) return reject(new Error('timed out'));
      setTimeout(tick, 50);
    };
    tick();
  });
}

describe('first start in the desktop host', () => {
  const session = hostSession();

  it('goes through the welcome into the dashboard in Portuguese, and the next start skips the welcome', async () => {
    const { display, home } = session;
    const host = await launchHost({ display, home: home.path, scripts: [inPage(chooseLanguageOnWelcome)] });
    try {
      const first = await host.nextMessage(40_000);
      expect(first).toEqual({
        ok: true,
        value: {
          neutralHeading: 'Welcome to Corvantis',
          lang: 'pt',
          settings: 'Configurações',
          stored: ['pt', 'true', 'true'],
        },
      });
      await new Promise((r) => setTimeout(r, 750)); // let the window paint before the picture
      await screenshot(display, 'shell-main-screen');
      expect(await host.close()).toBe(0);
    } catch (error) {
      host.kill();
      throw error;
    }

    const again = await launchHost({ display, home: home.path, scripts: [inPage(firstScreenAtRestart)] });
    try {
      expect(await again.nextMessage(40_000)).toEqual({
        ok: true,
        value: { welcome: false, lang: 'pt', settings: 'Configurações' },
      });
      expect(await again.close()).toBe(0);
    } catch (error) {
      again.kill();
      throw error;
    }
  });
});
