import {
  buildTourSteps,
  isSnoozedAt,
  planMove,
  runTourAction,
  shouldAutoStart,
  snoozeUntil,
  TOUR_EVENTS,
} from './tourSteps';
import { TOUR_STEP_KEYS, TOUR_TEXTS, tourTextsFor } from './tourTexts';

const NOW = new Date('2026-03-10T15:00:00.000Z');

describe('automatic start', () => {
  const base = { hasSeenTour: false, isTourActive: false, onboardingCompleted: 'true', snoozedUntil: null };
  it.each([
    ['a new user', {}, true],
    ['tour already seen', { hasSeenTour: true }, false],
    ['a tour running', { isTourActive: true }, false],
    ['onboarding flag missing', { onboardingCompleted: null }, false],
    ['onboarding flag not exactly "true"', { onboardingCompleted: 'TRUE' }, false],
    ['snoozed until later today', { snoozedUntil: '2026-03-10T16:00:00.000Z' }, false],
    ['snooze already past', { snoozedUntil: '2026-03-10T14:59:59.999Z' }, true],
    ['snooze text unreadable', { snoozedUntil: 'mañana' }, true],
  ])('%s', (_name, change, expected) => {
    expect(shouldAutoStart({ ...base, ...change }, NOW)).toBe(expected);
  });

  it('snoozes until the same local clock time on the next day, across a change of clocks', () => {
    // Local arithmetic: a day later on the calendar, whatever the zone's offset does meanwhile.
    const now = new Date(2026, 2, 7, 22, 30, 0, 0);
    const until = new Date(snoozeUntil(now));
    expect([until.getFullYear(), until.getMonth(), until.getDate(), until.getHours(), until.getMinutes()]).toEqual([
      2026, 2, 8, 22, 30,
    ]);
    expect(snoozeUntil(now)).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    expect(isSnoozedAt(snoozeUntil(now), now)).toBe(true);
  });
});

describe('steps', () => {
  it('has 31 steps in order, the first in the middle of the window and the modal steps wired', () => {
    const steps = buildTourSteps(TOUR_TEXTS.es);
    expect(steps.map((s) => s.key)).toEqual([...TOUR_STEP_KEYS]);
    expect(steps).toHaveLength(31);
    expect(steps[0]).toMatchObject({ element: undefined, side: undefined, align: undefined });
    expect(steps[4]).toMatchObject({ element: 'tour-add-inventory', start: { name: TOUR_EVENTS.openInventoryModal } });
    expect(steps[11]).toMatchObject({ element: 'tour-eq-submit', leave: { name: TOUR_EVENTS.closeInventoryModal } });
    expect(steps[14]).toMatchObject({ element: 'tour-orders', start: { kind: 'navigate', tab: 'reports' } });
    expect(steps[21]).toMatchObject({ leave: { name: TOUR_EVENTS.closeOrderModal } });
    expect(steps[26]).toMatchObject({ element: 'tour-quotes-board', side: 'top', align: 'center' });
  });

  it('has every title and description in all three languages, and Spanish for any other code', () => {
    for (const code of ['es', 'en', 'pt'] as const) {
      for (const step of buildTourSteps(TOUR_TEXTS[code])) {
        expect(step.title.length, `${code} ${step.key}`).toBeGreaterThan(0);
        expect(step.description.length, `${code} ${step.key}`).toBeGreaterThan(0);
      }
    }
    expect(tourTextsFor('fr')).toBe(TOUR_TEXTS.es);
    expect(TOUR_TEXTS.en.steps.orderReceiver.description).toContain('ID');
    expect(TOUR_TEXTS.pt.steps.orderReceiver.description).toContain('RG');
    // The app is always dark: the settings step promises no light theme.
    for (const code of ['es', 'en', 'pt'] as const) {
      expect(TOUR_TEXTS[code].steps.settings.description).not.toMatch(/clar|light/i);
    }
  });

  it('sends navigation as corvantis:navigate with the tab, and modal actions as plain events', () => {
    const target = new EventTarget();
    const seen: string[] = [];
    target.addEventListener(TOUR_EVENTS.navigate, (e) => seen.push(`nav:${(e as CustomEvent).detail.tab}`));
    target.addEventListener(TOUR_EVENTS.openOrderModal, () => seen.push('open-order'));
    runTourAction({ kind: 'navigate', tab: 'bulk' }, target);
    runTourAction({ kind: 'event', name: TOUR_EVENTS.openOrderModal }, target);
    runTourAction(undefined, target);
    expect(seen).toEqual(['nav:bulk', 'open-order']);
  });
});

describe('moving between steps', () => {
  const steps = buildTourSteps(TOUR_TEXTS.es);
  const at = (key: string) => steps.findIndex((s) => s.key === key);
  const nav = (tab: string) => ({ kind: 'navigate', tab });
  const event = (name: string) => ({ kind: 'event', name });

  it.each([
    ['forward onto the board: its view is switched to', 'quotes', 'quotesKanban', [], [nav('quotesList')]],
    ['back onto the board from the PDFs', 'pdfs', 'quotesKanban', [nav('quotesList')], [nav('quotesList')]],
    ['back from the orders onto the add-client button', 'orders', 'addClient', [nav('clients')], []],
    [
      'forward past the equipment form: it closes first',
      'inventorySubmit',
      'clients',
      [event(TOUR_EVENTS.closeInventoryModal)],
      [nav('clients')],
    ],
    [
      'back from the form to its fields: it closes, the view stays',
      'inventorySubmit',
      'inventoryStatus',
      [event(TOUR_EVENTS.closeInventoryModal)],
      [],
    ],
    [
      'back from the calculators onto the order form button: the orders view, then the form',
      'quickCalculator',
      'openOrderModal',
      [nav('reports')],
      [event(TOUR_EVENTS.openOrderModal)],
    ],
    [
      'back from the clients onto the equipment form button',
      'clients',
      'openInventoryModal',
      [nav('inventory')],
      [event(TOUR_EVENTS.openInventoryModal)],
    ],
    ['back within one view', 'createOrder', 'orders', [], [nav('reports')]],
  ])('%s', (_case, from, to, first, then) => {
    expect(planMove(steps, at(from), at(to))).toEqual({ first, then });
  });

  it('starts without letting go of anything, and ends by letting go of the form of the last step shown', () => {
    expect(planMove(steps, undefined, 0)).toEqual({ first: [], then: [] });
    expect(planMove(steps, at('orderSubmit'), undefined)).toEqual({
      first: [event(TOUR_EVENTS.closeOrderModal)],
      then: [],
    });
    expect(planMove(steps, at('orderReceiver'), undefined)).toEqual({ first: [], then: [] });
  });
});
