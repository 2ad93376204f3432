// What each tour step highlights and what it does to the page, and the rules that decide
// when the tour starts by itself. No overlay and no React here, so both are tested plainly.

import { TOUR_STEP_KEYS, type TourAlign, type TourSide, type TourStepKey, type TourTexts } from './tourKeys';

export const TOUR_EVENTS = {
  navigate: 'corvantis:navigate',
  openInventoryModal: 'corvantis:open-inventory-modal',
  closeInventoryModal: 'corvantis:close-inventory-modal',
  openOrderModal: 'corvantis:open-order-modal',
  closeOrderModal: 'corvantis:close-order-modal',
} as const;

/** Something a step does to the page: switch the view, or open or close a form. */
export type TourAction = { kind: 'navigate'; tab: string } | { kind: 'event'; name: string };

interface StepWiring {
  element?: string;
  start?: TourAction;
  leave?: TourAction;
}

const go = (tab: string): TourAction => ({ kind: 'navigate', tab });
const send = (name: string): TourAction => ({ kind: 'event', name });

const WIRING: Record<TourStepKey, StepWiring> = {
  welcome: {},
  dashboard: { element: 'tour-dashboard', start: go('dashboard') },
  inventory: { element: 'tour-inventory', start: go('inventory') },
  addInventory: { element: 'tour-add-inventory', start: go('inventory') },
  openInventoryModal: { element: 'tour-add-inventory', start: send(TOUR_EVENTS.openInventoryModal) },
  inventoryCategory: { element: 'tour-eq-category' },
  inventorySubcategory: { element: 'tour-eq-subcategory' },
  inventoryBrand: { element: 'tour-eq-brand' },
  inventorySerial: { element: 'tour-eq-serial' },
  inventoryLocation: { element: 'tour-eq-location' },
  inventoryStatus: { element: 'tour-eq-status' },
  inventorySubmit: { element: 'tour-eq-submit', leave: send(TOUR_EVENTS.closeInventoryModal) },
  clients: { element: 'tour-clients', start: go('clients') },
  addClient: { element: 'tour-add-client' },
  orders: { element: 'tour-orders', start: go('reports') },
  createOrder: { element: 'tour-create-order' },
  openOrderModal: { element: 'tour-create-order', start: send(TOUR_EVENTS.openOrderModal) },
  orderClient: { element: 'tour-order-client' },
  orderDates: { element: 'tour-order-dates' },
  orderItems: { element: 'tour-order-items' },
  orderReceiver: { element: 'tour-order-receiver' },
  orderSubmit: { element: 'tour-order-submit', leave: send(TOUR_EVENTS.closeOrderModal) },
  quickCalculator: { element: 'tour-quick-calculator', start: go('calculators') },
  ledCalculator: { element: 'tour-led-calculator', start: go('bulk') },
  qrGenerator: { element: 'tour-qr-generator', start: go('qr') },
  quotes: { element: 'tour-quotes', start: go('quotes') },
  quotesKanban: { element: 'tour-quotes-board', start: go('quotesList') },
  pdfs: { element: 'tour-pdfs', start: go('pdfs') },
  trash: { element: 'tour-trash', start: go('trash') },
  settings: { element: 'tour-settings', start: go('settings') },
  replay: { element: 'tour-settings' },
};

export interface TourStep {
  key: TourStepKey;
  /** Element id; none for a popover in the middle of the window. */
  element?: string;
  title: string;
  description: string;
  side?: TourSide;
  align?: TourAlign;
  start?: TourAction;
  leave?: TourAction;
}

export function buildTourSteps(texts: TourTexts): TourStep[] {
  return TOUR_STEP_KEYS.map((key) => {
    const { title, description, side, align } = texts.steps[key];
    const { element, start, leave } = WIRING[key];
    return { key, element, title, description, side, align, start, leave };
  });
}

/** Runs an action as the window event the main screen and the views answer. */
export function runTourAction(action: TourAction | undefined, target: EventTarget = window): void {
  if (!action) return;
  if (action.kind === 'navigate') {
    target.dispatchEvent(new CustomEvent(TOUR_EVENTS.navigate, { detail: { tab: action.tab } }));
  } else {
    target.dispatchEvent(new Event(action.name));
  }
}

/** The view a step is shown on: the last one a step up to it switched to. */
export function viewOfStep(steps: TourStep[], index: number): string | undefined {
  for (let i = Math.min(index, steps.length - 1); i >= 0; i--) {
    const start = steps[i].start;
    if (start?.kind === 'navigate') return start.tab;
  }
  return undefined;
}

export interface TourMove {
  /** Run at once: the step left lets go of its form; going back, the target's view returns. */
  first: TourAction[];
  /** Run once the page has drawn `first`: the target's own start action. */
  then: TourAction[];
}

/**
 * What moving from one step to another does to the page, all before the overlay looks for
 * the target's element, so it finds what they draw. `from` is none at the first step, `to`
 * none when the tour ends.
 */
export function planMove(steps: TourStep[], from: number | undefined, to: number | undefined): TourMove {
  const first: TourAction[] = [];
  const leave = from === undefined ? undefined : steps[from]?.leave;
  if (leave) first.push(leave);
  if (from !== undefined && to !== undefined && to < from) {
    const view = viewOfStep(steps, to);
    if (view !== undefined && view !== viewOfStep(steps, from)) first.push({ kind: 'navigate', tab: view });
  }
  const start = to === undefined ? undefined : steps[to]?.start;
  return { first, then: start ? [start] : [] };
}

/** A step that switches the view or opens a form waits for its element to be drawn (a view may still be loading). */
export function waitsForElement(step: TourStep): boolean {
  return step.element !== undefined && step.start !== undefined;
}

/** Snoozed while the stored time is later than now; a missing or unreadable time is not a snooze. */
export function isSnoozedAt(stored: string | null, now: Date): boolean {
  if (stored === null) return false;
  const until = Date.parse(stored);
  return Number.isFinite(until) && until > now.getTime();
}

/** The same local clock time on the next calendar day, as ISO text in UTC. */
export function snoozeUntil(now: Date): string {
  const next = new Date(now.getTime());
  next.setDate(next.getDate() + 1);
  return next.toISOString();
}

export interface AutoStartState {
  hasSeenTour: boolean;
  isTourActive: boolean;
  onboardingCompleted: string | null;
  snoozedUntil: string | null;
}

export function shouldAutoStart(state: AutoStartState, now: Date): boolean {
  return (
    !state.hasSeenTour &&
    !state.isTourActive &&
    state.onboardingCompleted === 'true' &&
    !isSnoozedAt(state.snoozedUntil, now)
  );
}

export const AUTO_START_DELAY_MS = 800;
