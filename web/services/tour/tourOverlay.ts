// The overlay that dims the page and draws the popovers, behind a small seam so the
// provider can be tested without it. The library and its stylesheet load with the first tour.

import { flushSync } from 'react-dom';
import { planMove, runTourAction, waitsForElement, type TourStep } from './tourSteps';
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
  /** Ends the tour; the step it ends on runs its leave action first. */
  end: () => void;
}

export type TourOverlayFactory = (options: TourOverlayOptions) => Promise<TourOverlay>;

/** How long a step that switched the view waits for its element before showing in the middle. */
export const ELEMENT_WAIT_MS = 3000;

export const createDriverOverlay: TourOverlayFactory = async ({ texts, steps, onPopover, onEnd }) => {
  const [{ driver }] = await Promise.all([import('driver.js'), import('driver.js/dist/driver.css')]);
  // The overlay looks for a step's element as soon as it moves there, so the page is changed
  // and drawn first (a form opens once the view it belongs to is drawn). Drawn at once, the
  // views' own redrawing cannot later wipe the overlay's marks from the element.
  const show = (to: number | undefined) => {
    const { first, then } = planMove(steps, tour.getActiveIndex(), to);
    flushSync(() => first.forEach((action) => runTourAction(action)));
    flushSync(() => then.forEach((action) => runTourAction(action)));
    if (to === undefined) tour.destroy();
    else tour.moveTo(to);
  };
  const step = (delta: number) => () => {
    const to = (tour.getActiveIndex() ?? 0) + delta;
    if (to >= 0) show(to < steps.length ? to : undefined);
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
      waitForElement: waitsForElement(s) ? ELEMENT_WAIT_MS : 0,
      popover: { title: s.title, description: s.description, side: s.side, align: s.align },
    })),
    onNextClick: step(1),
    onPrevClick: step(-1),
    onPopoverRender: (popover) => onPopover(popover.wrapper),
    onDestroyed: () => onEnd(),
  });
  flushSync(() => planMove(steps, undefined, 0).then.forEach((action) => runTourAction(action)));
  tour.drive(0);
  return {
    end: () => {
      planMove(steps, tour.getActiveIndex(), undefined).first.forEach((action) => runTourAction(action));
      tour.destroy();
    },
  };
};
