import { describe, expect, it } from 'vitest';
import { inPage, launchHost } from '../support/host';
import { hostSession } from '../support/hostSession';
import { LS_KEYS } from '../../web/data/storageKeys';

// Before the page's scripts: past the first-run screens, in Spanish.
const skipFirstRun = inPage(
  (keys: typeof LS_KEYS) => {
    for (const key of [keys.welcomeCompleted, keys.onboardingCompleted, keys.tourCompleted]) {
      localStorage.setItem(key, 'true');
    }
    localStorage.setItem(keys.language, 'es');
    return 'prepared';
  },
  { at: 'start', arg: LS_KEYS },
);

// Drives the calculator page as a user would and reports what the copy left behind.
const copyFromCalculator = inPage(async () => {
  const wait = async <T>(find: () => T | null | undefined, what: string): Promise<T> => {
    for (let i = 0; i < 200; i++) {
      const found = find();
      if (found) return found;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`no ${what}`);
  };
  const type = (input: HTMLInputElement, text: string) => {
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
    setter.call(input, text);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  };
  const buttonNamed = (name: string) =>
    [...document.querySelectorAll('button')].find((b) => b.textContent?.trim() === name) ?? null;

  (await wait(() => document.getElementById('tour-quick-calculator'), 'sidebar entry')).click();
  const field = await wait(() => document.getElementById('spl-source') as HTMLInputElement | null, 'source field');
  for (const [index, level] of ['90', '90'].entries()) {
    type(field, level);
    // React draws the enabled button and the new row a moment after each event.
    const add = await wait(() => buttonNamed('Agregar'), 'add button');
    await wait(() => !add.disabled || null, 'enabled add button');
    add.click();
    await wait(
      () => document.querySelectorAll('[data-testid=spl-sources] button').length === index + 1 || null,
      'source row',
    );
  }
  (await wait(() => buttonNamed('Calcular'), 'calculate button')).click();
  const copy = await wait(() => document.querySelector<HTMLButtonElement>('[data-testid=spl-copy]'), 'copy button');
  copy.click();
  await wait(() => copy.getAttribute('data-copied') === 'true' || null, 'copied mark');
  return {
    total: document.querySelector('[data-testid=spl-total]')?.textContent,
    clipboard: await navigator.clipboard.readText(),
  };
});

describe('calculators in the host', () => {
  const session = hostSession();

  it('copies a result to the system clipboard and shows the copied mark', async () => {
    const host = await launchHost({
      display: session.display,
      home: session.home.path,
      scripts: [skipFirstRun, copyFromCalculator],
    });
    try {
      expect(await host.nextMessage(30_000)).toEqual({ ok: true, value: 'prepared' });
      expect(await host.nextMessage(30_000)).toEqual({
        ok: true,
        value: { total: '93.01', clipboard: 'SPL Total: 93.01 dB' },
      });
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });
});
