// The overlay that dims the page and draws the popovers, behind a small seam so the
// provider can be tested without it. The library and its stylesheet load with the first tour.

import { runTourAction, type TourStep } from './tourSteps';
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

export const createDriverOverlay: TourOverlayFactory = async ({ texts, steps, onPopover, onEnd }) => {
  const [{ driver }] = await Promise.all([import('driver.js'), import('driver.js/dist/driver.css')]);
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
    steps: steps.map((step) => ({
      element: step.element ? `#${step.element}` : undefined,
      popover: { title: step.title, description: step.description, side: step.side, align: step.align },
      onHighlightStarted: () => runTourAction(step.start),
      onDeselected: () => runTourAction(step.leave),
    })),
    onPopoverRender: (popover) => onPopover(popover.wrapper),
    onDestroyed: () => onEnd(),
  });
  tour.drive(0);
  return { end: () => tour.destroy() };
};
