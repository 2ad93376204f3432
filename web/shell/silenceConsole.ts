// The page's chatty console channels are switched off for its whole life; warnings and
// errors stay, since storage and generation failures are reported there.

type QuietableConsole = Pick<Console, 'log' | 'info' | 'debug'>;

const noop = () => {};

export function silenceConsole(target: QuietableConsole = console): void {
  target.log = noop;
  target.info = noop;
  target.debug = noop;
}
