// What each tour step highlights and the page it is shown on, and the rules that decide
// when the tour starts by itself. No overlay and no React here, so both are tested plainly.

import { TOUR_STEP_KEYS, type TourAlign, type TourSide, type TourStepKey, type TourTexts } from './tourKeys';

export const TOUR_EVENTS = {
  navigate: 'corvantis:navigate',
  openInventoryModal: 'corvantis:open-inventory-modal',
  closeInventoryModal: 'corvantis:close-inventory-modal',
  openOrderModal: 'corvantis:open-order-modal',
  closeOrderModal: 'corvantis:close-order-modal',
} as const;

/** Something the tour does to the page: switch the view, or open or close a form. */
export type TourAction = { kind: 'navigate'; tab: string } | { kind: 'event'; name: string };

/** The two forms the tour explains; each opens over its own view. */
export type TourForm = 'equipment' | 'order';

/** The page a step is shown on: its view, and the one form open over it, if any. */
export interface TourPage {
  /** View id; none leaves the view as it is (the welcome in the middle of the window). */
  view?: string;
  form?: TourForm;
}

const FORM_EVENTS: Record<TourForm, { open: string; close: string }> = {
  equipment: { open: TOUR_EVENTS.openInventoryModal, close: TOUR_EVENTS.closeInventoryModal },
  order: { open: TOUR_EVENTS.openOrderModal, close: TOUR_EVENTS.closeOrderModal },
};

interface StepWiring {
  element?: string;
  page: TourPage;
  /** Ending the tour on this step closes its form: the form's last step. */
  closesFormOnEnd?: boolean;
}

const on = (view: string, form?: TourForm): TourPage => (form ? { view, form } : { view });

// A step that highlights a button shows it with its form closed (an open form would cover
// it); the form opens with the step that explains its first field.
const WIRING: Record<TourStepKey, StepWiring> = {
  welcome: { page: {} },
  dashboard: { element: 'tour-dashboard', page: on('dashboard') },
  inventory: { element: 'tour-inventory', page: on('inventory') },
  addInventory: { element: 'tour-add-inventory', page: on('inventory') },
  openInventoryModal: { element: 'tour-add-inventory', page: on('inventory') },
  inventoryCategory: { element: 'tour-eq-category', page: on('inventory', 'equipment') },
  inventorySubcategory: { element: 'tour-eq-subcategory', page: on('inventory', 'equipment') },
  inventoryBrand: { element: 'tour-eq-brand', page: on('inventory', 'equipment') },
  inventorySerial: { element: 'tour-eq-serial', page: on('inventory', 'equipment') },
  inventoryLocation: { element: 'tour-eq-location', page: on('inventory', 'equipment') },
  inventoryStatus: { element: 'tour-eq-status', page: on('inventory', 'equipment') },
  inventorySubmit: { element: 'tour-eq-submit', page: on('inventory', 'equipment'), closesFormOnEnd: true },
  clients: { element: 'tour-clients', page: on('clients') },
  addClient: { element: 'tour-add-client', page: on('clients') },
  orders: { element: 'tour-orders', page: on('reports') },
  createOrder: { element: 'tour-create-order', page: on('reports') },
  openOrderModal: { element: 'tour-create-order', page: on('reports') },
  orderClient: { element: 'tour-order-client', page: on('reports', 'order') },
  orderDates: { element: 'tour-order-dates', page: on('reports', 'order') },
  orderItems: { element: 'tour-order-items', page: on('reports', 'order') },
  orderReceiver: { element: 'tour-order-receiver', page: on('reports', 'order') },
  orderSubmit: { element: 'tour-order-submit', page: on('reports', 'order'), closesFormOnEnd: true },
  quickCalculator: { element: 'tour-quick-calculator', page: on('calculators') },
  ledCalculator: { element: 'tour-led-calculator', page: on('bulk') },
  qrGenerator: { element: 'tour-qr-generator', page: on('qr') },
  quotes: { element: 'tour-quotes', page: on('quotes') },
  quotesKanban: { element: 'tour-quotes-board', page: on('quotesList') },
  pdfs: { element: 'tour-pdfs', page: on('pdfs') },
  trash: { element: 'tour-trash', page: on('trash') },
  settings: { element: 'tour-settings', page: on('settings') },
  replay: { element: 'tour-settings', page: on('settings') },
};

export interface TourStep {
  key: TourStepKey;
  /** Element id; none for a popover in the middle of the window. */
  element?: string;
  title: string;
  description: string;
  side?: TourSide;
  align?: TourAlign;
  page: TourPage;
  closesFormOnEnd: boolean;
}

export function buildTourSteps(texts: TourTexts): TourStep[] {
  return TOUR_STEP_KEYS.map((key) => {
    const { title, description, side, align } = texts.steps[key];
    const { element, page, closesFormOnEnd = false } = WIRING[key];
    return { key, element, title, description, side, align, page, closesFormOnEnd };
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

export interface TourMove {
  /** Run at once: the forms the page must not show close, and the step's view is shown. */
  first: TourAction[];
  /** Run once the page has drawn `first`: the step's form opens over its view. */
  then: TourAction[];
}

const send = (name: string): TourAction => ({ kind: 'event', name });

/**
 * What entering a step does to the page, the same whether it is reached forward or back, so
 * the page is the one the step needs before the overlay looks for its element. It asks for
 * the whole state, not for a change from the step before: a form the user closed or opened
 * meanwhile is put right too. A form already open stays as it is (nothing typed is lost);
 * showing the view already shown changes nothing.
 */
export function enterStep(step: TourStep): TourMove {
  const { view, form } = step.page;
  const first: TourAction[] = (Object.keys(FORM_EVENTS) as TourForm[])
    .filter((f) => f !== form)
    .map((f) => send(FORM_EVENTS[f].close));
  if (view !== undefined) first.push({ kind: 'navigate', tab: view });
  return { first, then: form ? [send(FORM_EVENTS[form].open)] : [] };
}

/** Ending the tour on the last step of a form closes it; on its other steps the form stays. */
export function endOnStep(step: TourStep | undefined): TourAction[] {
  return step?.closesFormOnEnd && step.page.form ? [send(FORM_EVENTS[step.page.form].close)] : [];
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
