/**
 * The real host window under Xvfb, for end-to-end tests.
 *
 * Needs `make host` (build/corvantis and build/corvantis-test-host; another build folder
 * through CORVANTIS_BUILD_DIR). Typical use:
 *
 *   const display = await startDisplay();                  // Xvfb on a free display
 *   const home = await tempHome();                         // user folders live here
 *   const { result, exitCode } = await runInHost({
 *     display, home: home.path,
 *     script: inPage(async () => {                         // runs inside the page
 *       localStorage.setItem('k', 'v');
 *       return document.title;                             // reported back
 *     }),
 *   });
 *   expect(result).toEqual({ ok: true, value: '...' });     // { ok: false, error } on a throw
 *   await home.remove(); await display.stop();
 *
 * - `inPage(fn)` turns a self-contained function (no outside variables or imports) into a
 *   script that the test host places in the page; it runs after the load event (or at
 *   document start with { at: 'start' }) and reports its result. Inside the page,
 *   `window.__testHost.report(value)` sends more messages and `window.__testHost.close()`
 *   closes the window.
 * - `launchHost` gives finer control: read messages one by one (`nextMessage`), find the X
 *   window (`windowId`), close it the way its close button does (`close()`: SIGTERM, on which
 *   both binaries close the window; the page's storage is flushed normally) and get the
 *   exit code. `{ shipped: true }` runs build/corvantis itself (no scripts, no messages);
 *   `close()` or `closeWindow()` (Alt+F4, needs a display started with
 *   { windowManager: true }, openbox) end it. Never SIGKILL a host whose storage a test
 *   reads later; `kill()` is only for cleaning up after a failure.
 * - Start a second run with the same `home` to check what survives a restart.
 * - `screenshot(display, 'name')` saves build/test-results/name.png (ImageMagick import).
 */
import { spawn, execFile, type ChildProcess } from 'node:child_process';
import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);

export const REPO_ROOT = fileURLToPath(new URL('../..', import.meta.url));
export const BUILD_DIR = resolve(REPO_ROOT, process.env.CORVANTIS_BUILD_DIR ?? 'build');
export const TEST_HOST = join(BUILD_DIR, 'corvantis-test-host');
export const SHIPPED_HOST = join(BUILD_DIR, 'corvantis');
export const RESULTS_DIR = join(BUILD_DIR, 'test-results');
export const SCREEN = { width: 1920, height: 1080 };

function delay(ms: number) {
  return new Promise((r) => setTimeout(r, ms));
}

async function waitFor<T>(what: string, probe: () => Promise<T | undefined>, timeoutMs: number): Promise<T> {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe().catch(() => undefined);
    if (value !== undefined) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await delay(100);
  }
}

export interface XDisplay {
  /** DISPLAY value, e.g. ":12". */
  name: string;
  windowManager: boolean;
  /** Runs an X tool (xdotool, xprop, import) on this display and returns its stdout. */
  x(tool: string, ...args: string[]): Promise<string>;
  stop(): Promise<void>;
}

/** Starts Xvfb on a free display, optionally with openbox managing windows. */
export async function startDisplay(options: { windowManager?: boolean } = {}): Promise<XDisplay> {
  const xvfb = spawn(
    'Xvfb',
    ['-displayfd', '3', '-screen', '0', `${SCREEN.width}x${SCREEN.height}x24`, '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] },
  );
  let xvfbErr = '';
  xvfb.stderr?.on('data', (d) => (xvfbErr += d));
  const number = await new Promise<string>((resolveNumber, reject) => {
    let text = '';
    const fd = xvfb.stdio[3] as NodeJS.ReadableStream;
    fd.on('data', (d) => {
      text += d;
      if (text.includes('\n')) resolveNumber(text.trim());
    });
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code}): ${xvfbErr}`)));
    setTimeout(() => reject(new Error('Xvfb did not start')), 15_000);
  });
  const name = `:${number}`;
  const env = { ...process.env, DISPLAY: name };
  const x = async (tool: string, ...args: string[]) => (await run(tool, args, { env })).stdout;

  let wm: ChildProcess | undefined;
  if (options.windowManager) {
    wm = spawn('openbox', ['--sm-disable'], { env, stdio: 'ignore' });
    await waitFor(
      'openbox',
      async () => ((await x('xprop', '-root', '_NET_SUPPORTING_WM_CHECK')).includes('window id') ? true : undefined),
      15_000,
    );
  }
  const stopChild = async (child: ChildProcess | undefined) => {
    if (!child || child.exitCode !== null || child.signalCode !== null) return;
    const ended = new Promise((r) => child.once('exit', r));
    child.kill('SIGTERM');
    await Promise.race([ended, delay(5000)]);
  };
  return {
    name,
    windowManager: !!options.windowManager,
    x,
    stop: async () => {
      await stopChild(wm);
      await stopChild(xvfb);
    },
  };
}

export interface TempHome {
  path: string;
  remove(): Promise<void>;
}

/** An empty folder to serve as HOME: the host's per-user folders are made inside it. */
export async function tempHome(): Promise<TempHome> {
  const path = await mkdtemp(join(tmpdir(), 'corvantis-home-'));
  // WebKit's helper processes can still be writing their storage for a moment after the
  // host ends: retry, and leave a stray temporary folder rather than fail the suite.
  const remove = () =>
    rm(path, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 }).catch((error: unknown) => {
      console.warn(`could not remove ${path}:`, error);
    });
  return { path, remove };
}

/** Where the page's browser storage lives for a given HOME. */
export function webviewProfileDir(home: string): string {
  return join(home, '.local', 'share', 'com.corvantis.app', 'EBWebView');
}

export type PageResult = { ok: true; value: unknown } | { ok: false; error: string };

/**
 * Script source that runs `fn` in the page and reports `{ ok, value }` or `{ ok, error }`.
 * `fn` must be self-contained: it is sent as source text; `options.arg` (JSON) is its argument.
 */
export function inPage<A = undefined>(
  fn: (arg: A) => unknown,
  options: { at?: 'load' | 'start'; arg?: A } = {},
): string {
  const start =
    options.at === 'start'
      ? 'go();'
      : "if (document.readyState === 'complete') go(); else window.addEventListener('load', go, { once: true });";
  return `(function () {
  var go = async function () {
    try {
      var value = await (${fn.toString()})(${JSON.stringify(options.arg ?? null)});
      window.__testHost.report({ ok: true, value: value === undefined ? null : value });
    } catch (e) {
      window.__testHost.report({ ok: false, error: String(e && e.message ? e.message : e) });
    }
  };
  ${start}
})();`;
}

export interface HostExit {
  code: number | null;
  signal: NodeJS.Signals | null;
}

export interface HostProcess {
  pid: number;
  /** Every message reported so far. */
  messages: unknown[];
  /** Dialogs, prints and launches the page caused, in order (with `desktopAnswers` only). */
  desktop: unknown[];
  /** The next message not yet taken by nextMessage. */
  nextMessage(timeoutMs?: number): Promise<unknown>;
  /** Resolves once the window is on screen (test host only). */
  shown: Promise<void>;
  /** GTK's theme variant when the window came on screen (test host only). */
  theme(): string | undefined;
  stderr(): string;
  /** The X id of the host's visible window. */
  windowId(timeoutMs?: number): Promise<string>;
  /**
   * Sends SIGTERM (or `signal`), which closes the window as its close button does, and
   * returns the exit code.
   */
  close(timeoutMs?: number, signal?: NodeJS.Signals): Promise<number | null>;
  /** Closes the window through the window manager (Alt+F4) and returns the exit code. */
  closeWindow(timeoutMs?: number): Promise<number | null>;
  exited: Promise<HostExit>;
  /** Cleanup after a failed test only. */
  kill(): void;
}

export interface LaunchOptions {
  display: XDisplay;
  home: string;
  /** Script sources placed in every page at document start (test host only). */
  scripts?: string[];
  /**
   * Page of the app's origin to load instead of index.html (test host only). The window
   * refuses any other address, as it refuses every navigation off the app's pages.
   */
  url?: string;
  /** Run the shipped build/corvantis instead of the test host. */
  shipped?: boolean;
  /**
   * Test host only: native dialogs are not shown but answered from this list, one entry per
   * dialog ("primary" | "no" | "cancel" | "close" for a message box; a path, a list or null
   * for the open and save dialogs), and recorded with prints and launches in `desktop`.
   */
  desktopAnswers?: unknown[];
}

function hostEnv(display: XDisplay, home: string): NodeJS.ProcessEnv {
  const env: NodeJS.ProcessEnv = { ...process.env };
  // The host runs as it ships: nothing of WebKit's own environment either.
  for (const k of [
    'XDG_CONFIG_HOME',
    'XDG_DATA_HOME',
    'XDG_CACHE_HOME',
    'XDG_STATE_HOME',
    'WAYLAND_DISPLAY',
    'WEBKIT_DISABLE_COMPOSITING_MODE',
  ])
    delete env[k];
  return {
    ...env,
    HOME: home,
    DISPLAY: display.name,
    GDK_BACKEND: 'x11',
    NO_AT_BRIDGE: '1',
  };
}

export async function launchHost(options: LaunchOptions): Promise<HostProcess> {
  const args: string[] = [];
  if (!options.shipped) {
    const dir = await mkdtemp(join(tmpdir(), 'corvantis-scripts-'));
    let i = 0;
    for (const source of options.scripts ?? []) {
      const file = join(dir, `script-${i++}.js`);
      await writeFile(file, source);
      args.push('--script', file);
    }
    if (options.url) args.push('--url', options.url);
    if (options.desktopAnswers) args.push('--desktop-answers', JSON.stringify(options.desktopAnswers));
  }
  const child = spawn(options.shipped ? SHIPPED_HOST : TEST_HOST, args, {
    env: hostEnv(options.display, options.home),
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const messages: unknown[] = [];
  const desktop: unknown[] = [];
  let taken = 0;
  const waiters: Array<() => void> = [];
  let stderr = '';
  let theme: string | undefined;
  let outBuffer = '';
  let markShown: () => void = () => {};
  const shown = new Promise<void>((r) => (markShown = r));
  child.stderr!.on('data', (d) => (stderr += d));
  child.stdout!.on('data', (d) => {
    outBuffer += d;
    let nl: number;
    while ((nl = outBuffer.indexOf('\n')) >= 0) {
      const line = outBuffer.slice(0, nl);
      outBuffer = outBuffer.slice(nl + 1);
      if (line === '@@shown') markShown();
      else if (line.startsWith('@@theme ')) theme = line.slice('@@theme '.length);
      else if (line.startsWith('@@desktop ')) desktop.push(JSON.parse(line.slice('@@desktop '.length)));
      else if (line.startsWith('@@message ')) {
        messages.push(JSON.parse(line.slice('@@message '.length)));
        waiters.splice(0).forEach((w) => w());
      }
    }
  });
  const exited = new Promise<HostExit>((r) => child.once('exit', (code, signal) => r({ code, signal })));
  exited.then(() => waiters.splice(0).forEach((w) => w()));
  let ended = false;
  exited.then(() => (ended = true));

  const waitExit = async (timeoutMs: number) => {
    const result = await Promise.race([exited, delay(timeoutMs).then(() => undefined)]);
    if (!result) throw new Error(`host did not end within ${timeoutMs} ms; stderr:\n${stderr}`);
    return result.code;
  };

  const host: HostProcess = {
    pid: child.pid!,
    messages,
    desktop,
    shown,
    theme: () => theme,
    stderr: () => stderr,
    async nextMessage(timeoutMs = 20_000) {
      const until = Date.now() + timeoutMs;
      while (taken >= messages.length) {
        if (ended) throw new Error(`host ended before reporting; stderr:\n${stderr}`);
        const left = until - Date.now();
        if (left <= 0) throw new Error(`no message from the page within ${timeoutMs} ms; stderr:\n${stderr}`);
        await new Promise<void>((r) => {
          waiters.push(r);
          setTimeout(r, left);
        });
      }
      return messages[taken++];
    },
    windowId(timeoutMs = 15_000) {
      return waitFor(
        'the host window',
        async () => {
          const ids = (await options.display.x('xdotool', 'search', '--onlyvisible', '--pid', String(child.pid)))
            .split('\n')
            .filter(Boolean);
          return ids[0];
        },
        timeoutMs,
      );
    },
    async close(timeoutMs = 15_000, signal: NodeJS.Signals = 'SIGTERM') {
      if (!ended) child.kill(signal);
      return waitExit(timeoutMs);
    },
    async closeWindow(timeoutMs = 15_000) {
      if (!options.display.windowManager) throw new Error('closeWindow needs a display with a window manager');
      const id = await host.windowId();
      const deadline = Date.now() + timeoutMs;
      const stillShown = async () =>
        (await options.display.x('xdotool', 'search', '--onlyvisible', '--pid', String(child.pid)).catch(() => ''))
          .trim()
          .split('\n')
          .includes(id);
      try {
        // On a loaded display the window manager now and then drops the key, and the host never
        // sees a close; a user presses again. A close the host did get (window gone, or still
        // flushing within its 3 s limit) is never pressed twice.
        for (;;) {
          await options.display.x('xdotool', 'windowactivate', '--sync', id, 'key', '--clearmodifiers', 'alt+F4');
          const wait = Math.min(6_000, deadline - Date.now());
          const result = await Promise.race([exited, delay(Math.max(0, wait)).then(() => undefined)]);
          if (result) return result.code;
          if (Date.now() >= deadline || !(await stillShown()))
            return await waitExit(Math.max(0, deadline - Date.now()));
        }
      } catch (error) {
        // Whether the close request was lost (window still there) or the process hangs after it.
        const probe = (tool: string, ...args: string[]) =>
          options.display.x(tool, ...args).then(
            (out) => out.trim().replace(/\s+/g, ' ') || '(none)',
            () => '(failed)',
          );
        const shown = await probe('xdotool', 'search', '--onlyvisible', '--pid', String(child.pid));
        const active = await probe('xprop', '-root', '_NET_ACTIVE_WINDOW');
        throw new Error(`${(error as Error).message}\nclosed window ${id}; visible now: ${shown}; ${active}`, {
          cause: error,
        });
      }
    },
    exited,
    kill() {
      if (!ended) child.kill('SIGKILL');
    },
  };
  return host;
}

/** Runs one page script in a fresh host run, closes the window and returns what happened. */
export async function runInHost(
  options: Omit<LaunchOptions, 'scripts' | 'shipped'> & { script: string; timeoutMs?: number },
): Promise<{ result: PageResult; exitCode: number | null; stderr: string }> {
  const host = await launchHost({ ...options, scripts: [options.script] });
  try {
    const result = (await host.nextMessage(options.timeoutMs)) as PageResult;
    const exitCode = await host.close();
    return { result, exitCode, stderr: host.stderr() };
  } catch (e) {
    host.kill();
    throw e;
  }
}

/** Saves a picture of the whole display to build/test-results/<name>.png. */
export async function screenshot(display: XDisplay, name: string): Promise<string> {
  await mkdir(RESULTS_DIR, { recursive: true });
  const file = join(RESULTS_DIR, `${name}.png`);
  await display.x('import', '-window', 'root', file);
  return file;
}

/** Geometry of an X window: position of its inside and its size. */
export async function windowGeometry(display: XDisplay, id: string) {
  const text = await display.x('xdotool', 'getwindowgeometry', '--shell', id);
  const get = (k: string) => Number(new RegExp(`^${k}=(-?\\d+)$`, 'm').exec(text)?.[1]);
  return { x: get('X'), y: get('Y'), width: get('WIDTH'), height: get('HEIGHT') };
}
