import { afterAll, beforeAll } from 'vitest';
import { startDisplay, tempHome, type TempHome, type XDisplay } from './host';

export interface HostSession {
  readonly display: XDisplay;
  /** The suite's HOME; suites started with { home: false } make their own per test. */
  readonly home: TempHome;
}

/**
 * For one describe block: starts a display (with openbox when `windowManager`) and makes an
 * empty HOME before its tests; both go after them. Hooks the block adds later run after
 * these start and before they end, so they can launch the host on them.
 */
export function hostSession(options: { windowManager?: boolean; home?: boolean } = {}): HostSession {
  let display: XDisplay | undefined;
  let home: TempHome | undefined;
  beforeAll(async () => {
    display = await startDisplay({ windowManager: options.windowManager });
    if (options.home !== false) home = await tempHome();
  });
  afterAll(async () => {
    await home?.remove();
    await display?.stop();
  });
  return {
    get display() {
      if (!display) throw new Error('the display has not started');
      return display;
    },
    get home() {
      if (!home) throw new Error('this session has no HOME of its own');
      return home;
    },
  };
}
