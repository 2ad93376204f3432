import {
  buildTourSteps,
  endOnStep,
  enterStep,
  isSnoozedAt,
  runTourAction,
  shouldAutoStart,
  snoozeUntil,
  TOUR_EVENTS,
  type TourStep,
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
    expect(steps[4]).toMatchObject({ element: 'tour-add-inventory' });
    expect(steps[11]).toMatchObject({ element: 'tour-eq-submit', closesFormOnEnd: true });
    expect(steps[14]).toMatchObject({ element: 'tour-orders', page: { view: 'reports' } });
    expect(steps[21]).toMatchObject({ element: 'tour-order-submit', closesFormOnEnd: true });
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

// The page as the main screen and the views keep it: a form opens only over its own view
// (its listener lives there) and goes when the view goes.
function pageModel() {
  const page = { view: 'dashboard', form: 'none' };
  const formView = { equipment: 'inventory', order: 'reports' } as const;
  const target = new EventTarget();
  target.addEventListener(TOUR_EVENTS.navigate, (e) => {
    const tab = (e as CustomEvent).detail.tab;
    if (tab !== page.view) Object.assign(page, { view: tab, form: 'none' });
  });
  for (const form of ['equipment', 'order'] as const) {
    const [open, close] =
      form === 'equipment'
        ? [TOUR_EVENTS.openInventoryModal, TOUR_EVENTS.closeInventoryModal]
        : [TOUR_EVENTS.openOrderModal, TOUR_EVENTS.closeOrderModal];
    target.addEventListener(open, () => page.view === formView[form] && (page.form = form));
    target.addEventListener(close, () => page.view === formView[form] && page.form === form && (page.form = 'none'));
  }
  const enter = (step: TourStep) => {
    const { first, then } = enterStep(step);
    first.forEach((action) => runTourAction(action, target));
    then.forEach((action) => runTourAction(action, target));
    return `${page.view}${page.form === 'none' ? '' : ` + ${page.form} form`}`;
  };
  return { page, enter };
}

describe('the page each step is shown on', () => {
  const steps = buildTourSteps(TOUR_TEXTS.es);
  // Step numbers as the user counts them, and the page each needs: a step that highlights a
  // button has the form closed, since an open form would cover it.
  const PAGES: [from: number, to: number, page: string][] = [
    [1, 2, 'dashboard'],
    [3, 5, 'inventory'],
    [6, 12, 'inventory + equipment form'],
    [13, 14, 'clients'],
    [15, 17, 'reports'],
    [18, 22, 'reports + order form'],
    [23, 23, 'calculators'],
    [24, 24, 'bulk'],
    [25, 25, 'qr'],
    [26, 26, 'quotes'],
    [27, 27, 'quotesList'],
    [28, 28, 'pdfs'],
    [29, 29, 'trash'],
    [30, 31, 'settings'],
  ];
  const wanted = steps.map((_, i) => PAGES.find(([from, to]) => from <= i + 1 && i + 1 <= to)![2]);

  it('is the same whether the step is reached forward or back', () => {
    const model = pageModel();
    const seen: string[] = [];
    const order = [...steps.keys(), ...[...steps.keys()].reverse().slice(1)];
    for (const i of order) seen.push(`${i + 1}: ${model.enter(steps[i])}`);
    expect(seen).toEqual(order.map((i) => `${i + 1}: ${wanted[i]}`));
  });

  it('is put right when the user opened or closed a form meanwhile', () => {
    const model = pageModel();
    const at = (key: string) => steps.find((s) => s.key === key)!;
    model.enter(at('openInventoryModal'));
    model.page.form = 'equipment'; // the user pressed the highlighted add button
    expect(model.enter(at('openInventoryModal'))).toBe('inventory');
    model.enter(at('inventoryBrand'));
    model.page.form = 'none'; // Escape closed the form
    expect(model.enter(at('inventorySerial'))).toBe('inventory + equipment form');
  });

  it('opens a form only after its view is shown, and keeps a form already open', () => {
    const { first, then } = enterStep(steps[17]);
    expect(first).toEqual([
      { kind: 'event', name: TOUR_EVENTS.closeInventoryModal },
      { kind: 'navigate', tab: 'reports' },
    ]);
    expect(then).toEqual([{ kind: 'event', name: TOUR_EVENTS.openOrderModal }]);
    // The welcome leaves the view as it is.
    expect(enterStep(steps[0]).first.some((a) => a.kind === 'navigate')).toBe(false);
  });

  it('ending on the last step of a form closes it; on its other steps the form stays', () => {
    const ends = steps.map((step, i) => [i + 1, endOnStep(step)] as const).filter(([, end]) => end.length > 0);
    expect(ends).toEqual([
      [12, [{ kind: 'event', name: TOUR_EVENTS.closeInventoryModal }]],
      [22, [{ kind: 'event', name: TOUR_EVENTS.closeOrderModal }]],
    ]);
    expect(endOnStep(undefined)).toEqual([]);
  });
});
