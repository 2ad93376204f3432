import { spawnSync } from 'node:child_process';
import { readdir, readFile } from 'node:fs/promises';
import { describe, expect, it } from 'vitest';
import { SHIPPED_HOST, SCREEN, inPage, launchHost, screenshot, windowGeometry } from '../support/host';
import { hostSession } from '../support/hostSession';

const TITLE = 'Corvantis - Sistema de Inventario';

describe('host window', () => {
  const session = hostSession();

  it('opens centred at 1280 x 720 with its title, runs the page from its own secure origin and exits with 0 on close', async () => {
    const { display, home } = session;
    const host = await launchHost({
      display,
      home: home.path,
      scripts: [
        inPage(async () => {
          // The page's module script renders into #root.
          const root = document.getElementById('root');
          for (let i = 0; i < 100 && !(root && root.childElementCount > 0); i++) {
            await new Promise((r) => setTimeout(r, 100));
          }
          return {
            href: location.href,
            secure: isSecureContext,
            rendered: !!root && root.childElementCount > 0,
            size: [innerWidth, innerHeight],
            bridge: typeof (window as unknown as { hostBridge?: { invoke?: unknown } }).hostBridge?.invoke,
          };
        }),
      ],
    });
    try {
      expect(await host.nextMessage()).toEqual({
        ok: true,
        value: {
          href: 'corvantis://localhost/index.html',
          secure: true,
          rendered: true,
          size: [1280, 720],
          bridge: 'function',
        },
      });
      const id = await host.windowId();
      expect((await display.x('xdotool', 'getwindowname', id)).trim()).toBe(TITLE);
      expect(await windowGeometry(display, id)).toEqual({
        x: (SCREEN.width - 1280) / 2,
        y: (SCREEN.height - 720) / 2,
        width: 1280,
        height: 720,
      });
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });
});

describe('host window before the page paints', () => {
  const session = hostSession();

  // From the moment the window maps, a corner of the view shows the page's own background
  // until the page draws its dark screen: no light flash. GTK is dark before the window.
  it('asks GTK for the dark theme before the window and starts in the page background colour', async () => {
    const { display, home } = session;
    const host = await launchHost({
      display,
      home: home.path,
      scripts: [
        inPage(async () => {
          const root = document.getElementById('root')!;
          for (let i = 0; i < 100 && root.childElementCount === 0; i++) await new Promise((r) => setTimeout(r, 50));
          await new Promise((r) => setTimeout(r, 500));
          return getComputedStyle(document.body).backgroundColor;
        }),
      ],
    });
    try {
      const id = await host.windowId();
      const samples: string[] = [];
      const page = host.nextMessage();
      let done = false;
      void page.finally(() => (done = true));
      while (!done) {
        const text = await display
          .x('import', '-window', id, '-crop', '1x1+1270+710', '-depth', '8', 'txt:-')
          .catch(() => '');
        const colour = /#[0-9A-F]{6}/i.exec(text)?.[0].toUpperCase();
        if (colour) samples.push(colour);
      }
      const result = (await page) as { ok: boolean; value: string };
      expect(result).toEqual({ ok: true, value: 'rgb(11, 15, 23)' });
      // Before the page draws: its background; then the page's own dark screen, never light.
      expect(samples.length).toBeGreaterThan(2);
      expect(samples[0]).toBe('#0B0F17');
      const light = samples.filter((c) => [1, 3, 5].some((i) => parseInt(c.slice(i, i + 2), 16) > 0x70));
      expect(light).toEqual([]);
      expect(host.theme()).toBe('dark');
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });
});

// Pids of the host's WebKit web processes.
async function webProcessesOf(pid: number): Promise<number[]> {
  const found: number[] = [];
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await readFile(`/proc/${entry}/stat`, 'utf8').catch(() => '');
    const comm = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
    const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (ppid === pid && comm.startsWith('WebKitWebProces')) found.push(Number(entry));
  }
  return found;
}

describe('host failures', () => {
  const session = hostSession();

  it('ends with 101 and a message when there is no display', () => {
    const env: NodeJS.ProcessEnv = { ...process.env, HOME: session.home.path };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const run = spawnSync(SHIPPED_HOST, [], { env, encoding: 'utf8', timeout: 30_000 });
    expect(run.status).toBe(101);
    expect(run.stderr).toMatch(/error while running the application: cannot open the display/);
  });

  it('ends with 101 and a message when the web process dies', async () => {
    const host = await launchHost({ display: session.display, home: session.home.path, scripts: [inPage(() => 'up')] });
    try {
      expect(await host.nextMessage()).toEqual({ ok: true, value: 'up' });
      const pids = await webProcessesOf(host.pid);
      expect(pids.length).toBeGreaterThan(0);
      pids.forEach((pid) => process.kill(pid, 'SIGKILL'));
      const exit = await host.exited;
      expect(exit.code).toBe(101);
      expect(host.stderr()).toMatch(/error while running the application: the web process crashed/);
    } finally {
      host.kill();
    }
  });
});

describe('shipped binary under a window manager', () => {
  const session = hostSession({ windowManager: true });

  it('keeps at least 1024 x 600, shows the page and ends with 0 when its window is closed', async () => {
    const { display, home } = session;
    const host = await launchHost({ display, home: home.path, shipped: true });
    try {
      const id = await host.windowId();
      expect((await display.x('xdotool', 'getwindowname', id)).trim()).toBe(TITLE);
      expect(await display.x('xprop', '-id', id, 'WM_NORMAL_HINTS')).toMatch(/minimum size: 1024 by 600/);

      await display.x('xdotool', 'windowsize', id, '600', '400');
      let shrunk = await windowGeometry(display, id);
      for (let i = 0; i < 50 && shrunk.width === 1280; i++) {
        await new Promise((r) => setTimeout(r, 100));
        shrunk = await windowGeometry(display, id);
      }
      expect(shrunk.width).toBeLessThan(1280);
      expect(shrunk.width).toBeGreaterThanOrEqual(1024);
      expect(shrunk.height).toBeGreaterThanOrEqual(600);

      await display.x('xdotool', 'windowsize', id, '1280', '720');
      await new Promise((r) => setTimeout(r, 1500));
      await screenshot(display, 'host-main-window');

      expect(await host.closeWindow()).toBe(0);
      expect(host.stderr()).toBe('');
    } finally {
      host.kill();
    }
  });
});
