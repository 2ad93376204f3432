import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { inPage, launchHost } from '../support/host';
import { hostSession } from '../support/hostSession';

interface Targets {
  clicked: string;
  scripted: string;
}

// Runs in the page: a link over the whole window that the test clicks for real, then a
// script that sends the page elsewhere. Reports only if the page is still the app's.
const leaveAttempts = (targets: Targets) =>
  inPage(
    async (t: Targets) => {
      const testHost = (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost;
      const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
      const link = document.createElement('a');
      link.href = t.clicked;
      link.textContent = 'away';
      link.style.cssText = 'position:fixed;inset:0;z-index:2147483647;display:block;background:#334155';
      document.body.appendChild(link);
      const clicked = new Promise((r) => link.addEventListener('click', r, { once: true }));
      testHost.report('ready');
      await clicked;
      await wait(1500);
      const afterClick = location.href;
      location.href = t.scripted;
      await wait(1500);
      return { afterClick, afterScript: location.href, linkStillThere: document.body.contains(link) };
    },
    { arg: targets },
  );

describe('the window keeps to the app’s own pages', () => {
  const session = hostSession();
  let server: Server;
  const requests: string[] = [];
  let targets: Targets;

  beforeAll(async () => {
    server = createServer((req, res) => {
      requests.push(req.url ?? '');
      res.writeHead(200, { 'Content-Type': 'text/html' }).end('<title>elsewhere</title><p>elsewhere</p>');
    });
    await new Promise<void>((r) => server.listen(0, '127.0.0.1', r));
    const base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
    targets = { clicked: `${base}/clicked`, scripted: `${base}/scripted` };
  });
  afterAll(async () => {
    await new Promise((r) => server?.close(r));
  });

  it('stays on the app page when a link or a script leads to another origin; the clicked link opens on the desktop', async () => {
    const { display, home } = session;
    const host = await launchHost({ display, home: home.path, scripts: [leaveAttempts(targets)], desktopAnswers: [] });
    try {
      expect(await host.nextMessage(30_000)).toBe('ready');
      const id = await host.windowId();
      await display.x('xdotool', 'mousemove', '--window', id, '640', '360', 'click', '1');
      expect(await host.nextMessage(15_000)).toEqual({
        ok: true,
        value: {
          afterClick: 'corvantis://localhost/index.html',
          afterScript: 'corvantis://localhost/index.html',
          linkStillThere: true,
        },
      });
      expect(host.desktop).toEqual([{ launch: 'opener', uri: targets.clicked, program: null }]);
      expect(requests).toEqual([]);
      expect(host.stderr()).toContain(`navigation to ${targets.scripted} refused`);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });

  it('starts at a page of the app given by --url, and refuses to start at another origin', async () => {
    const { display, home } = session;
    const report = inPage(() => location.href);
    const inApp = await launchHost({
      display,
      home: home.path,
      scripts: [report],
      url: 'corvantis://localhost/index.html?start=1',
    });
    try {
      expect(await inApp.nextMessage(30_000)).toEqual({ ok: true, value: 'corvantis://localhost/index.html?start=1' });
      expect(await inApp.close()).toBe(0);
    } finally {
      inApp.kill();
    }

    const outside = await launchHost({ display, home: home.path, scripts: [report], url: targets.scripted });
    try {
      const until = Date.now() + 15_000;
      while (!outside.stderr().includes(`navigation to ${targets.scripted} refused`) && Date.now() < until) {
        await new Promise((r) => setTimeout(r, 100));
      }
      expect(outside.stderr()).toContain(`navigation to ${targets.scripted} refused`);
      expect(await outside.close()).toBe(0);
      expect(outside.messages).toEqual([]);
      expect(requests).toEqual([]);
    } finally {
      outside.kill();
    }
  });
});
