import { mkdir, readFile, readdir, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { inPage, launchHost, webviewProfileDir, type HostProcess } from '../support/host';
import { hostSession } from '../support/hostSession';

type Outcome = { ok: boolean; value: unknown };
const PDF_BYTES = [37, 80, 68, 70, 45, 49, 46, 55, 0, 255, 254, 10, 13, 128, 1, 2, 3];

interface Paths {
  chosen: string;
  outside: string;
  profile: string;
  climbing: string;
}

// Runs inside the page, in the order a document download takes, then the refusals.
const nativeCalls = (pathsArg: Paths) =>
  inPage(
    async (paths: Paths) => {
      const bridge = (
        window as unknown as { hostBridge: { invoke: (c: string, a?: unknown, o?: unknown) => Promise<unknown> } }
      ).hostBridge;
      const settle = (p: Promise<unknown>): Promise<{ ok: boolean; value: unknown }> =>
        p.then(
          (value) => ({ ok: true, value }),
          (value) => ({ ok: false, value }),
        );
      const bytes = new Uint8Array([37, 80, 68, 70, 45, 49, 46, 55, 0, 255, 254, 10, 13, 128, 1, 2, 3]);
      const write = (path: string | null, headers?: Record<string, string>) =>
        settle(
          bridge.invoke('plugin:fs|write_file', bytes, {
            headers: headers ?? { path: encodeURIComponent(path ?? ''), options: '{}' },
          }),
        );
      const r: Record<string, { ok: boolean; value: unknown }> = {};
      r.save = await settle(
        bridge.invoke('plugin:dialog|save', {
          options: { defaultPath: 'documento.pdf', filters: [{ name: 'PDF', extensions: ['pdf'] }] },
        }),
      );
      r.write = await write(typeof r.save.value === 'string' ? r.save.value : null);
      r.cancel = await settle(bridge.invoke('plugin:dialog|save', { options: { defaultPath: 'otro.pdf' } }));
      r.outside = await write(paths.outside);
      r.profile = await write(paths.profile);
      r.climbing = await write(paths.climbing);
      r.noPath = await write(null, { options: '{}' });
      r.badPath = await write(null, { path: '%E0%A4%A', options: '{}' });
      r.confirmClosed = await settle(
        bridge.invoke('plugin:dialog|message', {
          message: '¿Borrar todo?',
          title: 'Datos',
          kind: 'warning',
          buttons: 'OkCancel',
        }),
      );
      r.confirmOk = await settle(
        bridge.invoke('plugin:dialog|message', {
          message: '¿Importar?',
          kind: 'WARNING',
          buttons: { OkCancelCustom: ['Importar', 'Volver'] },
        }),
      );
      r.folder = await settle(
        bridge.invoke('plugin:dialog|open', { options: { directory: true, multiple: false, title: 'Carpeta' } }),
      );
      r.processExit = await settle(bridge.invoke('plugin:process|exit', { code: 0 }));
      r.windowConfirm = await settle(window.confirm('¿Seguro?') as unknown as Promise<unknown>);
      r.openFile = await settle(bridge.invoke('plugin:opener|open_url', { url: 'file:///etc/passwd' }));
      r.stillRunning = await settle(bridge.invoke('greet', { name: 'Ana' }));
      return r;
    },
    { arg: pathsArg },
  );

describe('native services in the host', () => {
  const session = hostSession();
  let host: HostProcess;
  let paths: Paths;
  let results: Record<string, Outcome>;
  let exitCode: number | null;

  beforeAll(async () => {
    const { display, home } = session;
    paths = {
      chosen: join(home.path, 'Documentos', 'Entrega ORD-1 #2.pdf'),
      outside: join(home.path, 'outside.pdf'),
      profile: join(webviewProfileDir(home.path), 'evil.pdf'),
      climbing: join(home.path, '.local/share/com.corvantis.app/../evil.pdf'),
    };
    await mkdir(join(home.path, 'Documentos'));
    host = await launchHost({
      display,
      home: home.path,
      scripts: [nativeCalls(paths)],
      desktopAnswers: [paths.chosen, null, 'close', 'primary', null],
    });
    const message = (await host.nextMessage(30_000)) as { ok: boolean; value: Record<string, Outcome>; error?: string };
    if (!message.ok) throw new Error(message.error);
    results = message.value;
    exitCode = await host.close();
  });
  afterAll(() => {
    host?.kill();
  });

  it('writes exactly the bytes to the path chosen in the save dialog', async () => {
    expect(results.save).toEqual({ ok: true, value: paths.chosen });
    expect(results.write).toEqual({ ok: true, value: null });
    expect([...(await readFile(paths.chosen))]).toEqual(PDF_BYTES);
    expect(host.desktop[0]).toMatchObject({
      dialog: 'save',
      defaultPath: 'documento.pdf',
      filters: [{ name: 'PDF', extensions: ['pdf'] }],
    });
  });

  it('gives null for a cancelled save and writes nothing', async () => {
    expect(results.cancel).toEqual({ ok: true, value: null });
    expect(await readdir(join(session.home.path, 'Documentos'))).toEqual(['Entrega ORD-1 #2.pdf']);
  });

  it.each([
    ['outside', (p: Paths) => `forbidden path: ${p.outside}`],
    ['profile', (p: Paths) => `forbidden path: ${p.profile}`],
    ['climbing', (p: Paths) => `forbidden path: ${p.climbing}`],
    ['noPath', () => 'invalid args `path` for command `write_file`: missing header `path`'],
    ['badPath', () => 'invalid args `path` for command `write_file`: header `path` is not a URI-encoded path'],
  ])('refuses the write "%s" with the host text and writes nothing', async (name, text) => {
    expect(results[name]).toEqual({ ok: false, value: text(paths) });
    for (const file of [paths.outside, paths.profile, join(session.home.path, '.local/share/evil.pdf')]) {
      await expect(stat(file)).rejects.toThrow();
    }
  });

  it('answers message boxes with the pressed label; closing counts as cancel', () => {
    expect(results.confirmClosed).toEqual({ ok: true, value: 'Cancel' });
    expect(results.confirmOk).toEqual({ ok: true, value: 'Importar' });
    expect(host.desktop.slice(2, 4)).toEqual([
      { dialog: 'message', message: '¿Borrar todo?', title: 'Datos', kind: 'warning', buttons: ['Ok', '', 'Cancel'] },
      { dialog: 'message', message: '¿Importar?', title: '', kind: 'warning', buttons: ['Importar', '', 'Volver'] },
    ]);
    expect(results.folder).toEqual({ ok: true, value: null });
  });

  it('refuses process exit, window.confirm and file URLs, and keeps running', () => {
    expect(results.processExit).toEqual({ ok: false, value: 'Command plugin:process|exit not allowed by ACL' });
    expect(results.windowConfirm).toEqual({ ok: false, value: 'Command plugin:dialog|confirm not allowed by ACL' });
    expect(results.openFile).toEqual({ ok: false, value: 'Not allowed to open url file:///etc/passwd' });
    expect(results.stillRunning.ok).toBe(true);
    expect(host.desktop).toHaveLength(5); // neither refusal showed a dialog
    expect(exitCode).toBe(0);
  });
});

// Runs inside the page: link clicks, alert and print through the injected scripts. Links
// are clicked twice: by script (which must open nothing) and by the user (the test's real
// mouse, once the page has told where they are).
const LINKS: Array<[string, string | undefined, string]> = [
  ['https://example.com/new-window', '_blank', ''],
  ['https://example.com/ctrl', undefined, 'ctrl'],
  ['mailto:ventas@example.com', undefined, 'shift'],
  ['https://example.com/plain', undefined, ''],
  ['https://example.com/alt', undefined, 'ctrl+alt'],
  ['ftp://example.com/x', '_blank', ''],
  ['tel:5551234', '_blank', ''],
];
const pageScriptChecks = inPage(
  async (links: typeof LINKS) => {
    // Keep the page where it is; registered after the host's listeners, so they decide first.
    window.addEventListener('click', (e) => e.preventDefault());
    const anchors = links.map(([href, target], i) => {
      const a = document.createElement('a');
      a.href = href;
      if (target) a.target = target;
      a.style.cssText = `position:fixed;left:20px;top:${20 + i * 30}px;width:300px;height:24px;display:block;z-index:99999;background:#333;color:#fff`;
      // The last one is clicked on a span inside it.
      if (i === links.length - 1) a.appendChild(document.createElement('span')).textContent = href;
      else a.textContent = href;
      document.body.appendChild(a);
      return a;
    });
    const modifiers = (m: string): MouseEventInit => ({
      ctrlKey: m.includes('ctrl'),
      shiftKey: m.includes('shift'),
      altKey: m.includes('alt'),
    });
    anchors.forEach((a, i) =>
      (a.firstElementChild ?? a).dispatchEvent(
        new MouseEvent('click', { bubbles: true, cancelable: true, button: 0, ...modifiers(links[i][2]) }),
      ),
    );
    anchors[1].dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 1, ctrlKey: true }));
    await window.alert('Guardado');
    window.print();
    const bridge = (window as unknown as { hostBridge: { invoke: (c: string, a?: unknown) => Promise<unknown> } })
      .hostBridge;
    const settle = (p: Promise<unknown>) =>
      p.then(
        (value) => ({ ok: true, value }),
        (value) => ({ ok: false, value }),
      );
    // Half of a surrogate pair in a text argument: still answered.
    const lone = {
      greet: await settle(bridge.invoke('greet', { name: 'Ana \uD800' })),
      message: await settle(bridge.invoke('plugin:dialog|message', { message: 'Fin \uDC00' })),
    };
    let trusted = 0;
    window.addEventListener('click', (e) => (trusted += e.isTrusted ? 1 : 0), true);
    (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost.report({
      spots: anchors.map((a) => {
        const r = a.getBoundingClientRect();
        return [Math.round(r.left + 40), Math.round(r.top + r.height / 2)];
      }),
    });
    const started = performance.now();
    while (trusted < links.length && performance.now() - started < 20_000) await new Promise((r) => setTimeout(r, 50));
    await new Promise((r) => setTimeout(r, 1000));
    return { trusted, lone };
  },
  { arg: LINKS },
);

describe('scripts the host places in the page', () => {
  const session = hostSession();

  it('sends user clicks on links, alert and print to the desktop by their rules; script clicks open nothing', async () => {
    const { display, home } = session;
    const host = await launchHost({ display, home: home.path, scripts: [pageScriptChecks], desktopAnswers: [] });
    try {
      const { spots } = (await host.nextMessage(30_000)) as { spots: Array<[number, number]> };
      const id = await host.windowId();
      for (const [i, [x, y]] of spots.entries()) {
        const keys = LINKS[i][2] ? LINKS[i][2].split('+') : [];
        await display.x('xdotool', 'mousemove', '--window', id, String(x), String(y));
        for (const k of keys) await display.x('xdotool', 'keydown', k);
        await display.x('xdotool', 'click', '1');
        for (const k of keys.reverse()) await display.x('xdotool', 'keyup', k);
        await new Promise((r) => setTimeout(r, 150));
      }
      expect(await host.nextMessage(30_000)).toEqual({
        ok: true,
        value: {
          trusted: LINKS.length,
          lone: {
            greet: { ok: true, value: 'Hello, Ana \uFFFD! Greetings from the Corvantis host.' },
            message: { ok: true, value: 'Ok' },
          },
        },
      });
      expect(host.desktop).toEqual([
        { dialog: 'message', message: 'Guardado', title: '', kind: 'info', buttons: ['Ok', '', ''] },
        { dialog: 'print' },
        { dialog: 'message', message: 'Fin \uFFFD', title: '', kind: 'info', buttons: ['Ok', '', ''] },
        { launch: 'shell', uri: 'https://example.com/new-window', program: null },
        { launch: 'opener', uri: 'https://example.com/ctrl', program: null },
        { launch: 'opener', uri: 'mailto:ventas@example.com', program: null },
        { launch: 'shell', uri: 'tel:5551234', program: null },
      ]);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });
});
