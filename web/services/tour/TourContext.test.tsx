import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { LanguageProvider } from '../../i18n/LanguageContext';
import { LS_KEYS } from '../../data/storageKeys';
import { TourProvider, useTour } from './TourContext';
import { endOnStep, enterStep, runTourAction, TOUR_EVENTS } from './tourSteps';
import type { TourOverlayFactory, TourOverlayOptions } from './tourOverlay';

// A stand-in overlay that walks the steps the way the real one does: entering a step, in
// either direction, brings the page to that step's state; ending on a step runs its end.
function fakeOverlay() {
  const state = { options: null as TourOverlayOptions | null, index: -1, starts: 0, ended: false };
  const enter = (i: number) => {
    state.index = i;
    const { first, then } = enterStep(state.options!.steps[i]);
    [...first, ...then].forEach((action) => runTourAction(action));
    const popover = document.createElement('div');
    popover.append(document.createElement('header'));
    state.options!.onPopover(popover);
    current.popover = popover;
  };
  const leave = () => endOnStep(state.options!.steps[state.index]).forEach((action) => runTourAction(action));
  const current = {
    state,
    popover: null as HTMLElement | null,
    factory: (async (options) => {
      state.options = options;
      state.starts += 1;
      state.ended = false;
      enter(0);
      return {
        end: () => {
          if (state.ended) return;
          state.ended = true;
          leave();
          options.onEnd();
        },
      };
    }) as TourOverlayFactory,
    next() {
      if (state.index === state.options!.steps.length - 1) {
        leave();
        state.ended = true;
        state.options!.onEnd();
      } else enter(state.index + 1);
    },
    previous() {
      enter(state.index - 1);
    },
    press(label: 'snooze' | 'skip') {
      const buttons = current.popover!.querySelectorAll('.corvantis-tour-extra-buttons button');
      (buttons[label === 'snooze' ? 0 : 1] as HTMLButtonElement).click();
    },
  };
  return current;
}

function setup(overlay: ReturnType<typeof fakeOverlay>) {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <LanguageProvider>
      <TourProvider overlay={overlay.factory}>{children}</TourProvider>
    </LanguageProvider>
  );
  return renderHook(() => useTour(), { wrapper });
}

function recordEvents() {
  const seen: string[] = [];
  const names = Object.values(TOUR_EVENTS);
  const listener = (e: Event) =>
    seen.push(e.type === TOUR_EVENTS.navigate ? `navigate:${(e as CustomEvent).detail.tab}` : e.type);
  names.forEach((n) => window.addEventListener(n, listener));
  return { seen, stop: () => names.forEach((n) => window.removeEventListener(n, listener)) };
}

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
});
afterEach(() => vi.useRealTimers());

describe('TourProvider', () => {
  it('refuses use outside its provider', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => renderHook(() => useTour())).toThrow('useTour debe usarse dentro de un TourProvider');
  });

  it('starts by itself 800 ms after mount for a new user, in the current language', async () => {
    localStorage.setItem(LS_KEYS.onboardingCompleted, 'true');
    vi.useFakeTimers();
    const overlay = fakeOverlay();
    const { result } = setup(overlay);
    act(() => vi.advanceTimersByTime(799));
    expect(overlay.state.starts).toBe(0);
    await act(async () => vi.advanceTimersByTime(1));
    expect(overlay.state.starts).toBe(1);
    expect(result.current.isTourActive).toBe(true);
    expect(overlay.state.options!.texts.progressText).toBe('Paso {{current}} de {{total}}');
  });

  it.each([
    ['onboarding not completed', () => {}],
    ['already completed', () => localStorage.setItem(LS_KEYS.tourCompleted, 'true')],
    [
      'snoozed until tomorrow',
      () => localStorage.setItem(LS_KEYS.tourSnoozedUntil, new Date(Date.now() + 86_400_000).toISOString()),
    ],
  ])('does not start by itself when %s', async (_name, prepare) => {
    if (_name !== 'onboarding not completed') localStorage.setItem(LS_KEYS.onboardingCompleted, 'true');
    prepare();
    vi.useFakeTimers();
    const overlay = fakeOverlay();
    setup(overlay);
    await act(async () => vi.advanceTimersByTime(5000));
    expect(overlay.state.starts).toBe(0);
  });

  it('walks the views in order and opens each form on the steps that explain it, forward and back', async () => {
    const overlay = fakeOverlay();
    const { result } = setup(overlay);
    const views: string[] = [];
    const opened: string[] = [];
    const onNavigate = (e: Event) => {
      const tab = (e as CustomEvent).detail.tab;
      if (views.at(-1) !== tab) views.push(tab);
    };
    const onOpen = (e: Event) =>
      opened.push(`${overlay.state.index + 1} ${e.type === TOUR_EVENTS.openInventoryModal ? 'equipment' : 'order'}`);
    window.addEventListener(TOUR_EVENTS.navigate, onNavigate);
    window.addEventListener(TOUR_EVENTS.openInventoryModal, onOpen);
    window.addEventListener(TOUR_EVENTS.openOrderModal, onOpen);
    await act(async () => result.current.startTour());
    for (let i = 0; i < 30; i += 1) act(() => overlay.next());
    for (let i = 0; i < 30; i += 1) act(() => overlay.previous());
    window.removeEventListener(TOUR_EVENTS.navigate, onNavigate);
    window.removeEventListener(TOUR_EVENTS.openInventoryModal, onOpen);
    window.removeEventListener(TOUR_EVENTS.openOrderModal, onOpen);

    const forward = ['dashboard', 'inventory', 'clients', 'reports', 'calculators', 'bulk', 'qr', 'quotes'];
    forward.push('quotesList', 'pdfs', 'trash', 'settings');
    expect(views).toEqual([...forward, ...forward.slice(0, -1).reverse()]);
    const formSteps = (form: string, from: number, to: number) =>
      Array.from({ length: to - from + 1 }, (_, i) => `${from + i} ${form}`);
    expect(opened).toEqual([
      ...formSteps('equipment', 6, 12),
      ...formSteps('order', 18, 22),
      ...formSteps('order', 18, 22).reverse(),
      ...formSteps('equipment', 6, 12).reverse(),
    ]);
  });

  it('finishing on the last step marks the tour completed', async () => {
    const overlay = fakeOverlay();
    const { result } = setup(overlay);
    await act(async () => result.current.startTour());
    for (let i = 0; i < 31; i += 1) act(() => overlay.next());
    expect(result.current.isTourActive).toBe(false);
    expect(result.current.hasSeenTour).toBe(true);
    expect(localStorage.getItem(LS_KEYS.tourCompleted)).toBe('true');
  });

  it('snooze ends the tour without completing it; skip ends it and completes it', async () => {
    const overlay = fakeOverlay();
    const { result } = setup(overlay);
    await act(async () => result.current.startTour());
    const bar = overlay.popover!.firstElementChild!;
    expect(bar.className).toBe('corvantis-tour-extra-buttons');
    expect(bar.textContent).toBe('⏰ Ver más tarde✕ Saltar');
    act(() => overlay.press('snooze'));
    expect(result.current.isTourActive).toBe(false);
    expect(result.current.isSnoozed).toBe(true);
    expect(localStorage.getItem(LS_KEYS.tourCompleted)).toBeNull();
    expect(Date.parse(localStorage.getItem(LS_KEYS.tourSnoozedUntil)!)).toBeGreaterThan(Date.now() + 86_000_000);

    await act(async () => result.current.startTour());
    act(() => overlay.press('skip'));
    expect(localStorage.getItem(LS_KEYS.tourCompleted)).toBe('true');
    expect(result.current.hasSeenTour).toBe(true);
  });

  it('snoozing on the equipment form submit step closes the form; earlier steps leave it open', async () => {
    const overlay = fakeOverlay();
    const { result } = setup(overlay);
    // What the snooze alone sends, once the tour stands on the step.
    const snoozeOn = async (step: number) => {
      await act(async () => result.current.startTour());
      for (let i = 1; i < step; i += 1) act(() => overlay.next());
      const events = recordEvents();
      act(() => overlay.press('snooze'));
      events.stop();
      return events.seen;
    };
    expect(await snoozeOn(11)).toEqual([]);
    expect(await snoozeOn(12)).toEqual([TOUR_EVENTS.closeInventoryModal]);
  });

  it('reset forgets completion and snooze; a second start while one runs is ignored', async () => {
    localStorage.setItem(LS_KEYS.tourCompleted, 'true');
    const overlay = fakeOverlay();
    const { result } = setup(overlay);
    expect(result.current.hasSeenTour).toBe(true);
    act(() => result.current.resetTour());
    expect(result.current.hasSeenTour).toBe(false);
    expect(localStorage.getItem(LS_KEYS.tourCompleted)).toBeNull();
    await act(async () => {
      result.current.startTour();
      result.current.startTour();
    });
    expect(overlay.state.starts).toBe(1);
    act(() => result.current.stopTour());
    expect(localStorage.getItem(LS_KEYS.tourCompleted)).toBe('true');
  });
});
