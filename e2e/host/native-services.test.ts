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

// Runs inside the page: link clicks, alert and print through the injected scripts.
const pageScriptChecks = inPage(async () => {
  // Keep the page where it is; registered after the host's listeners, so they decide first.
  window.addEventListener('click', (e) => e.preventDefault());
  const link = (href: string, target?: string) => {
    const a = document.createElement('a');
    a.href = href;
    if (target) a.target = target;
    a.textContent = href;
    document.body.appendChild(a);
    return a;
  };
  const click = (a: HTMLElement, init: MouseEventInit = {}) =>
    a.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 0, ...init }));
  click(link('https://example.com/new-window', '_blank'));
  click(link('https://example.com/ctrl'), { ctrlKey: true });
  click(link('mailto:ventas@example.com'), { shiftKey: true });
  click(link('https://example.com/plain'));
  click(link('https://example.com/alt'), { ctrlKey: true, altKey: true });
  click(link('https://example.com/middle'), { ctrlKey: true, button: 1 });
  click(link('ftp://example.com/x', '_blank'));
  const inner = document.createElement('span');
  link('tel:5551234', '_blank').appendChild(inner);
  click(inner);
  await window.alert('Guardado');
  window.print();
  await new Promise((r) => setTimeout(r, 1500));
  return true;
});

describe('scripts the host places in the page', () => {
  const session = hostSession();

  it('sends link clicks, alert and print to the desktop by their rules', async () => {
    const { display, home } = session;
    const host = await launchHost({ display, home: home.path, scripts: [pageScriptChecks], desktopAnswers: [] });
    try {
      expect(await host.nextMessage(30_000)).toEqual({ ok: true, value: true });
      expect(host.desktop).toEqual([
        { launch: 'shell', uri: 'https://example.com/new-window', program: null },
        { launch: 'opener', uri: 'https://example.com/ctrl', program: null },
        { launch: 'opener', uri: 'mailto:ventas@example.com', program: null },
        { launch: 'shell', uri: 'tel:5551234', program: null },
        { dialog: 'message', message: 'Guardado', title: '', kind: 'info', buttons: ['Ok', '', ''] },
        { dialog: 'print' },
      ]);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  });
});
