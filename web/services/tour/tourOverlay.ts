// The overlay that dims the page and draws the popovers, behind a small seam so the
// provider can be tested without it. The library and its stylesheet load with the first tour.

import { flushSync } from 'react-dom';
import { endOnStep, enterStep, runTourAction, type TourStep } from './tourSteps';
import type { TourTexts } from './tourKeys';

export interface TourOverlayOptions {
  texts: TourTexts;
  steps: TourStep[];
  /** Called each time a popover is drawn, with its outer element. */
  onPopover: (popover: HTMLElement) => void;
  /** Called once, however the tour ends. */
  onEnd: () => void;
}

export interface TourOverlay {
  /** Ends the tour; ending on the last step of a form closes that form first. */
  end: () => void;
}

export type TourOverlayFactory = (options: TourOverlayOptions) => Promise<TourOverlay>;

/** How long a step waits for its element (its view may still be loading) before showing in the middle. */
export const ELEMENT_WAIT_MS = 3000;

export const createDriverOverlay: TourOverlayFactory = async ({ texts, steps, onPopover, onEnd }) => {
  const [{ driver }] = await Promise.all([import('driver.js'), import('driver.js/dist/driver.css')]);
  // The overlay looks for a step's element as soon as it moves there, so the page is first
  // brought to the step's own state and drawn: forms it must not show closed and its view
  // shown, then its form opened once that view is drawn. Drawn at once, the views' own
  // redrawing cannot later wipe the overlay's marks from the element.
  const prepare = (to: number) => {
    const { first, then } = enterStep(steps[to]);
    flushSync(() => first.forEach((action) => runTourAction(action)));
    flushSync(() => then.forEach((action) => runTourAction(action)));
  };
  const finish = () => {
    const index = tour.getActiveIndex();
    endOnStep(index === undefined ? undefined : steps[index]).forEach((action) => runTourAction(action));
    tour.destroy();
  };
  const step = (delta: number) => () => {
    const to = (tour.getActiveIndex() ?? 0) + delta;
    if (to < 0) return;
    if (to >= steps.length) return finish();
    prepare(to);
    tour.moveTo(to);
  };
  const tour = driver({
    showProgress: true,
    progressText: texts.progressText,
    nextBtnText: texts.nextBtnText,
    prevBtnText: texts.prevBtnText,
    doneBtnText: texts.doneBtnText,
    animate: true,
    overlayOpacity: 0.75,
    // Only the tour's own buttons end it: no close button, no Escape, no click on the dimmed page.
    allowClose: false,
    overlayClickBehavior: () => undefined,
    showButtons: ['next', 'previous'],
    disableActiveInteraction: false,
    smoothScroll: true,
    popoverClass: 'corvantis-tour-popover',
    steps: steps.map((s) => ({
      element: s.element ? `#${s.element}` : undefined,
      waitForElement: s.element ? ELEMENT_WAIT_MS : 0,
      popover: { title: s.title, description: s.description, side: s.side, align: s.align },
    })),
    onNextClick: step(1),
    onPrevClick: step(-1),
    onPopoverRender: (popover) => onPopover(popover.wrapper),
    onDestroyed: () => onEnd(),
  });
  prepare(0);
  tour.drive(0);
  return { end: finish };
};
