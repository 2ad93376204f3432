import { describe, expect, it } from 'vitest';
import { inPage, launchHost, tempHome } from '../support/host';
import { hostSession } from '../support/hostSession';
import { LS_KEYS } from '../../web/data/storageKeys';
import { buildTourSteps } from '../../web/services/tour/tourSteps';
import { TOUR_TEXTS } from '../../web/services/tour/tourTexts';

// Before the page's scripts: past the welcome, the tour not yet seen, so it starts by itself.
const firstTour = (language: string) =>
  inPage(
    ({ keys, language }: { keys: typeof LS_KEYS; language: string }) => {
      localStorage.setItem(keys.welcomeCompleted, 'true');
      localStorage.setItem(keys.onboardingCompleted, 'true');
      localStorage.setItem(keys.language, language);
      return 'prepared';
    },
    { at: 'start', arg: { keys: LS_KEYS, language } },
  );

interface WalkArg {
  width: number;
  height: number;
  /** Element id of each step, 'nothing' for a popover in the middle of the window. */
  elements: string[];
}

// Walks the tour from its first step to its last and back with its own buttons. At every step
// it reports the element the overlay highlights and whether that element is the topmost one at
// its own centre (a form over it, or the popover, would be hit instead). Each step is given up
// to 3 s to settle: its view, its form, the overlay's move and the scroll to the element.
const walkTour = (arg: WalkArg) =>
  inPage(
    async ({ width, height, elements }: WalkArg) => {
      const total = elements.length;
      const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
      const waitFor = async (ok: () => boolean, what: string, ms: number) => {
        for (const until = Date.now() + ms; !ok(); await sleep(50)) {
          if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
        }
      };
      const popover = () => document.querySelector('.corvantis-tour-popover');
      const shownStep = () => {
        const text = popover()?.querySelector('.driver-popover-progress-text')?.textContent ?? '';
        return Number(new RegExp(`(\\d+) de ${total}$`).exec(text)?.[1] ?? 0);
      };
      const name = (el: Element | null) => {
        if (el === null) return 'nothing';
        if (el.closest('.driver-popover')) return 'the popover';
        const dialog = el.closest('[role=dialog]');
        return dialog ? `a dialog (${dialog.textContent?.trim().slice(0, 30)})` : el.tagName.toLowerCase();
      };

      // What the overlay highlights, and what a click at that element's centre would reach.
      // The overlay lets clicks through to the highlighted element only, so its marks come
      // off for the look-up: what is drawn on top is what counts.
      const look = () => {
        const active = document.querySelector('.driver-active-element');
        if (active === null || active.id === 'driver-dummy-element') return { id: 'nothing', rect: '', top: '' };
        const r = active.getBoundingClientRect();
        const dimmer = document.querySelector<SVGElement>('.driver-overlay');
        document.body.classList.remove('driver-active');
        if (dimmer) dimmer.style.visibility = 'hidden';
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        document.body.classList.add('driver-active');
        if (dimmer) dimmer.style.visibility = '';
        const top = hit !== null && active.contains(hit) ? 'on top' : `under ${name(hit)}`;
        return { id: active.id, rect: [r.left, r.top, r.width, r.height].map(Math.round).join(','), top };
      };

      await waitFor(
        () => window.innerWidth === width && window.innerHeight === height,
        `a ${width}x${height} window`,
        15_000,
      );
      await waitFor(() => shownStep() === 1, 'the tour to start', 20_000);

      const seen: string[] = [];
      const visit = async (target: number, button: 'next' | 'prev') => {
        const find = () => popover()?.querySelector<HTMLButtonElement>(`.driver-popover-${button}-btn:not([disabled])`);
        await waitFor(() => Boolean(find()), `the ${button} button`, 10_000);
        find()!.click();
        await waitFor(() => shownStep() === target, `step ${target}`, 10_000);
        // Settled: the wanted element highlighted, on top and still (the overlay's move and
        // the smooth scroll are over); otherwise what the step shows after 3 s.
        const want = elements[target - 1];
        let last = look();
        for (const until = Date.now() + 3000; Date.now() < until;) {
          await sleep(150);
          const now = look();
          const still = now.rect === last.rect;
          last = now;
          if (still && now.id === want && (want === 'nothing' || now.top === 'on top')) break;
        }
        seen.push(`${button === 'next' ? '>' : '<'}${target} ${last.id}${last.top ? ` ${last.top}` : ''}`);
      };
      for (let step = 2; step <= total; step++) await visit(step, 'next');
      for (let step = total - 1; step >= 1; step--) await visit(step, 'prev');
      return seen;
    },
    { arg },
  );

describe('guided tour in the host window', () => {
  const session = hostSession({ home: false });
  const elements = buildTourSteps(TOUR_TEXTS.es).map((s) => s.element ?? 'nothing');
  const line = (dir: string, step: number) =>
    `${dir}${step} ${elements[step - 1]}${elements[step - 1] === 'nothing' ? '' : ' on top'}`;
  const expected = [
    ...elements
      .map((_, i) => i + 1)
      .filter((step) => step > 1)
      .map((step) => line('>', step)),
    ...elements
      .map((_, i) => elements.length - i)
      .filter((step) => step < elements.length)
      .map((step) => line('<', step)),
  ];

  it.each([
    ['es', 1280, 720],
    ['pt', 1024, 600],
  ])(
    'in %s at %ix%i every step shows its own element on top, forward and back',
    async (language, width, height) => {
      const home = await tempHome();
      const host = await launchHost({
        display: session.display,
        home: home.path,
        scripts: [firstTour(language), walkTour({ width, height, elements })],
      });
      try {
        const id = await host.windowId();
        if (width !== 1280) await session.display.x('xdotool', 'windowsize', id, String(width), String(height));
        expect(await host.nextMessage(30_000)).toEqual({ ok: true, value: 'prepared' });
        expect(await host.nextMessage(240_000)).toEqual({ ok: true, value: expected });
        expect(await host.close()).toBe(0);
      } finally {
        host.kill();
        await home.remove();
      }
    },
    300_000,
  );
});
