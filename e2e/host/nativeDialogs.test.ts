import { describe, expect, it } from 'vitest';
import { inPage, launchHost, type XDisplay } from '../support/host';
import { hostSession } from '../support/hostSession';

type Ask = { command: string; args: unknown };
type Answer = (display: XDisplay, dialog: string) => Promise<unknown>;

const folder: Ask = { command: 'plugin:dialog|open', args: { options: { directory: true, title: 'Carpeta' } } };
const save = (name: string): Ask => ({ command: 'plugin:dialog|save', args: { options: { defaultPath: name } } });
const confirm: Ask = {
  command: 'plugin:dialog|message',
  args: { message: '¿Borrar?', title: 'Datos', kind: 'warning', buttons: 'OkCancel' },
};

const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
const key =
  (name: string): Answer =>
  (display) =>
    display.x('xdotool', 'key', name);
// The chooser's buttons sit at the right end of its bottom row: Cancel, then Open or Save.
const click =
  (fromRight: number): Answer =>
  async (display, dialog) => {
    const geometry = await display.x('xdotool', 'getwindowgeometry', '--shell', dialog);
    const size = (k: string) => Number(new RegExp(`^${k}=(\\d+)$`, 'm').exec(geometry)?.[1]);
    const [x, y] = [size('WIDTH') - fromRight, size('HEIGHT') - 25];
    return display.x('xdotool', 'mousemove', '--window', dialog, String(x), String(y), 'click', '1');
  };

// The real GTK dialogs (no scripted answers), answered the way a user does. GTK's chooser
// still has work of its own queued for a moment after it comes up; closing it at a spread of
// moments catches a host that tears a dialog down under that work.
const steps: { ask: Ask; answer: Answer; expected: unknown }[] = [
  { ask: folder, answer: click(140), expected: null },
  { ask: save('nota.pdf'), answer: click(45), expected: expect.stringMatching(/\/nota\.pdf$/) },
  { ask: folder, answer: key('alt+F4'), expected: null },
  { ask: confirm, answer: key('Return'), expected: 'Ok' },
  ...Array.from({ length: 20 }, (_, i) => ({
    ask: save(`otra-${i}.pdf`),
    answer: (async (display) => {
      await wait(50 + i * 5);
      return display.x('xdotool', 'key', 'Escape');
    }) as Answer,
    expected: null,
  })),
];

const askAll = inPage(
  async (list: Ask[]) => {
    const bridge = (window as unknown as { hostBridge: { invoke: (c: string, a?: unknown) => Promise<unknown> } })
      .hostBridge;
    const testHost = (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost;
    const answers: unknown[] = [];
    for (const [i, ask] of list.entries()) {
      testHost.report({ asking: i });
      answers.push(await bridge.invoke(ask.command, ask.args));
    }
    return answers;
  },
  { arg: steps.map((step) => step.ask) },
);

describe('native dialogs in the host', () => {
  const session = hostSession({ windowManager: true });

  it('answer clicks, keys and the window manager’s close without GTK criticals', async () => {
    const { display, home } = session;
    const host = await launchHost({ display, home: home.path, scripts: [askAll] });
    try {
      const main = await host.windowId(30_000);
      // The dialog once it has the focus (the window manager gives it to a new dialog).
      let last = main;
      const dialog = async () => {
        for (let tries = 0; tries < 1000; tries++) {
          const active = (await display.x('xdotool', 'getactivewindow').catch(() => '')).trim();
          if (active && active !== main && active !== last) return (last = active);
          await wait(5);
        }
        throw new Error(`no dialog on screen; stderr:\n${host.stderr()}`);
      };
      // The window manager now and then hands a new dialog the focus a moment after it says
      // so, and the key goes elsewhere: a user presses again.
      const answered = async (answer: () => Promise<unknown>) => {
        for (let attempt = 1; ; attempt++) {
          try {
            return await host.nextMessage(attempt < 4 ? 3000 : 30_000);
          } catch (error) {
            if (attempt >= 4) throw error;
            await answer();
          }
        }
      };
      expect(await host.nextMessage(30_000)).toEqual({ asking: 0 });
      for (const [i, step] of steps.entries()) {
        const shown = await dialog();
        await step.answer(display, shown);
        const next = await answered(() => step.answer(display, shown));
        expect(next).toEqual(
          i + 1 < steps.length ? { asking: i + 1 } : { ok: true, value: steps.map((s) => s.expected) },
        );
      }
      // Whatever GTK still had queued for the last dialog has run by now.
      await wait(500);
      expect(
        host
          .stderr()
          .split('\n')
          .filter((line) => line.includes('CRITICAL')),
      ).toEqual([]);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });
});
