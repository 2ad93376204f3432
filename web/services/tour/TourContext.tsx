import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { useLanguage } from '../../i18n/LanguageContext';
import { LS_KEYS } from '../../data/storageKeys';
import { safeGetItem, safeRemoveItem, safeSetItem } from '../../common/safeStorage';
import type { TourTexts } from './tourKeys';
import { AUTO_START_DELAY_MS, buildTourSteps, isSnoozedAt, shouldAutoStart, snoozeUntil } from './tourSteps';
import { createDriverOverlay, type TourOverlay, type TourOverlayFactory } from './tourOverlay';

export interface TourValue {
  startTour: () => void;
  stopTour: () => void;
  snoozeTour: () => void;
  skipTour: () => void;
  resetTour: () => void;
  isTourActive: boolean;
  hasSeenTour: boolean;
  isSnoozed: boolean;
}

const TourContext = createContext<TourValue | null>(null);

export function useTour(): TourValue {
  const value = useContext(TourContext);
  if (!value) throw new Error('useTour debe usarse dentro de un TourProvider');
  return value;
}

// The texts of every step are only needed once a tour starts.
const loadTourTexts = () => import('./tourTexts');

const readSeen = () => safeGetItem(LS_KEYS.tourCompleted) === 'true';
const readSnoozed = () => isSnoozedAt(safeGetItem(LS_KEYS.tourSnoozedUntil), new Date());

const EXTRA_BAR_CLASS = 'corvantis-tour-extra-buttons';

function extraButton(text: string, tooltip: string, rgb: string, colour: string, onPress: () => void) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = text;
  button.title = tooltip;
  const rest = `rgba(${rgb}, 0.15)`;
  button.style.cssText =
    `color:${colour};background:${rest};border:1px solid rgba(${rgb}, 0.3);padding:4px 10px;` +
    'font-size:10px;font-weight:600;border-radius:6px;cursor:pointer;transition:all 0.2s';
  button.addEventListener('mouseenter', () => (button.style.background = `rgba(${rgb}, 0.25)`));
  button.addEventListener('mouseleave', () => (button.style.background = rest));
  button.addEventListener('click', (event) => {
    // The press belongs to this button alone: neither the overlay nor the page sees it.
    event.preventDefault();
    event.stopPropagation();
    onPress();
  });
  return button;
}

/** Puts the snooze and skip buttons above the popover's title, once per drawing. */
export function addExtraButtons(popover: HTMLElement, texts: TourTexts, onSnooze: () => void, onSkip: () => void) {
  popover.querySelector(`:scope > .${EXTRA_BAR_CLASS}`)?.remove();
  const bar = document.createElement('div');
  bar.className = EXTRA_BAR_CLASS;
  bar.style.cssText = 'display:flex;justify-content:flex-end;gap:6px;';
  bar.append(
    extraButton(`⏰ ${texts.snoozeBtnText}`, texts.snoozeTooltip, '245, 158, 11', '#f59e0b', onSnooze),
    extraButton(`✕ ${texts.skipBtnText}`, texts.skipTooltip, '239, 68, 68', '#ef4444', onSkip),
  );
  popover.insertBefore(bar, popover.firstChild);
}

export function TourProvider({
  children,
  overlay = createDriverOverlay,
}: {
  children: ReactNode;
  /** The overlay to draw with; tests hand in their own. */
  overlay?: TourOverlayFactory;
}) {
  const { language } = useLanguage();
  const [isTourActive, setIsTourActive] = useState(false);
  const [hasSeenTour, setHasSeenTour] = useState(readSeen);
  const [isSnoozed, setIsSnoozed] = useState(readSnoozed);
  const running = useRef<TourOverlay | null>(null);
  // A tour still loading its overlay counts as running, so a second start is ignored.
  const starting = useRef(false);
  // Set by the snooze and skip buttons: that end is not a completion.
  const endedByButton = useRef(false);

  const snoozeTour = useCallback(() => {
    safeSetItem(LS_KEYS.tourSnoozedUntil, snoozeUntil(new Date()));
    setIsSnoozed(true);
  }, []);

  const skipTour = useCallback(() => {
    safeSetItem(LS_KEYS.tourCompleted, 'true');
    setHasSeenTour(true);
  }, []);

  const resetTour = useCallback(() => {
    safeRemoveItem(LS_KEYS.tourCompleted);
    safeRemoveItem(LS_KEYS.tourSnoozedUntil);
    setHasSeenTour(false);
    setIsSnoozed(false);
  }, []);

  const onEnd = useCallback(() => {
    running.current = null;
    setIsTourActive(false);
    if (!endedByButton.current) {
      safeSetItem(LS_KEYS.tourCompleted, 'true');
      setHasSeenTour(true);
    }
  }, []);

  const startTour = useCallback(() => {
    if (running.current || starting.current) return;
    endedByButton.current = false;
    starting.current = true;
    setIsTourActive(true);
    const endBy = (action: () => void) => () => {
      endedByButton.current = true;
      action();
      running.current?.end();
    };
    loadTourTexts()
      .then(({ tourTextsFor }) => {
        const texts: TourTexts = tourTextsFor(language);
        return overlay({
          texts,
          steps: buildTourSteps(texts),
          onPopover: (popover) => addExtraButtons(popover, texts, endBy(snoozeTour), endBy(skipTour)),
          onEnd,
        });
      })
      .then(
        (tour) => {
          starting.current = false;
          running.current = tour;
        },
        (error: unknown) => {
          starting.current = false;
          console.error('❌ No se pudo iniciar el tour:', error);
          setIsTourActive(false);
        },
      );
  }, [language, overlay, onEnd, snoozeTour, skipTour]);

  const stopTour = useCallback(() => {
    running.current?.end();
    running.current = null;
  }, []);

  // Starts by itself a moment after the main screen shows, until finished, skipped or snoozed.
  useEffect(() => {
    const state = {
      hasSeenTour,
      isTourActive,
      onboardingCompleted: safeGetItem(LS_KEYS.onboardingCompleted),
      snoozedUntil: safeGetItem(LS_KEYS.tourSnoozedUntil),
    };
    if (!shouldAutoStart(state, new Date())) return;
    // The texts arrive during the wait, so the tour is not held up by them; a failed fetch
    // is reported by the start itself.
    loadTourTexts().catch(() => undefined);
    const timer = window.setTimeout(startTour, AUTO_START_DELAY_MS);
    return () => window.clearTimeout(timer);
    // startTour changes with the language, which is one of the rule's triggers.
  }, [hasSeenTour, isTourActive, startTour]);

  // The overlay goes with the page; leaving the page is not finishing the tour.
  useEffect(
    () => () => {
      endedByButton.current = true;
      running.current?.end();
    },
    [],
  );

  const value = useMemo(
    () => ({ startTour, stopTour, snoozeTour, skipTour, resetTour, isTourActive, hasSeenTour, isSnoozed }),
    [startTour, stopTour, snoozeTour, skipTour, resetTour, isTourActive, hasSeenTour, isSnoozed],
  );
  return <TourContext.Provider value={value}>{children}</TourContext.Provider>;
}
