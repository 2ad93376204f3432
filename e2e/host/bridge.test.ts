import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { inPage, launchHost, type HostProcess } from '../support/host';
import { hostSession } from '../support/hostSession';

type Outcome = { ok: boolean; value: unknown };

// Runs inside the page: every call through the bridge, with its outcome.
const pageChecks = inPage(async () => {
  const bridge = (
    window as unknown as {
      hostBridge: {
        invoke: (c: string, a?: unknown, o?: unknown) => Promise<unknown>;
        transformCallback: (f: (v: unknown) => void, once?: boolean) => number;
      };
    }
  ).hostBridge;
  const settle = (p: Promise<unknown>) =>
    p.then(
      (value) => ({ ok: true, value }),
      (value) => ({ ok: false, value }),
    );
  const calls: Record<string, [string, unknown?, unknown?]> = {
    greet: ['greet', { name: 'Ana' }],
    greetUnicode: ['greet', { name: 'Jos\u00e9 \u{1F600}' }],
    greetMissing: ['greet', {}],
    greetNoArgs: ['greet'],
    greetNumber: ['greet', { name: 42 }],
    greetCapital: ['Greet', { name: 'Ana' }],
    unknown: ['launch_missiles', {}],
    processExit: ['plugin:process|exit', { code: 0 }],
    closeUnknown: ['plugin:resources|close', { rid: 4242 }],
    argsNotObject: ['greet', 'Ana'],
    bytes: [
      'test_echo',
      new Uint8Array([0, 1, 2, 127, 128, 255]),
      { headers: { Path: '%2Ftmp%2Fa.pdf', options: '{}' } },
    ],
    emptyBytes: ['test_echo', new ArrayBuffer(0)],
  };
  const results: Record<string, unknown> = {};
  await Promise.all(
    Object.entries(calls).map(async ([name, args]) => {
      results[name] = await settle(bridge.invoke(...args));
    }),
  );

  // Messages the bridge would never send: a wrong key, and text that is not JSON at all.
  const post = (m: unknown) =>
    (
      window as unknown as { webkit: { messageHandlers: { corvantisIpc: { postMessage: (m: unknown) => void } } } }
    ).webkit.messageHandlers.corvantisIpc.postMessage(m);
  let answered = false;
  const cb = bridge.transformCallback(() => (answered = true), true);
  const eb = bridge.transformCallback(() => (answered = true), true);
  post(JSON.stringify({ key: 'bogus-key', cmd: 'greet', callback: cb, error: eb, args: { name: 'x' } }));
  post('not json at all');
  post(42);
  await new Promise((r) => setTimeout(r, 1500));
  results.wrongKeyAnswered = answered;
  results.greetAfterBadMessages = await settle(bridge.invoke('greet', { name: 'again' }));

  // Files of the page through the host's own scheme.
  const fetchInfo = async (path: string) => {
    const response = await fetch(path);
    return {
      status: response.status,
      type: response.headers.get('content-type'),
      allowOrigin: response.headers.get('access-control-allow-origin'),
      csp: response.headers.get('content-security-policy'),
      text: await response.text(),
    };
  };
  const module = document.querySelector<HTMLScriptElement>('script[type="module"]')!.getAttribute('src')!;
  const page = await fetchInfo('/index.html');
  const plainModule = await fetchInfo(module);
  const queriedModule = await fetchInfo(module + '?v=2#top');
  const view = await fetchInfo('/inventory');
  results.assets = {
    page: { ...page, text: page.text.includes('id="root"') },
    module: { ...plainModule, text: plainModule.text.length > 0 },
    queryKeepsModule: queriedModule.text === plainModule.text && queriedModule.type === plainModule.type,
    viewIsPage: view.text === page.text && view.type === 'text/html',
  };
  return results;
});

describe('page to host bridge', () => {
  const session = hostSession();
  let host: HostProcess;
  let results: Record<string, Outcome>;

  beforeAll(async () => {
    host = await launchHost({ display: session.display, home: session.home.path, scripts: [pageChecks] });
    const message = (await host.nextMessage(30_000)) as { ok: boolean; value: Record<string, Outcome>; error?: string };
    if (!message.ok) throw new Error(message.error);
    results = message.value;
  });
  afterAll(() => {
    host?.kill();
  });

  it.each([
    ['greetMissing', 'invalid args `name` for command `greet`: command greet missing required key name'],
    ['greetNoArgs', 'invalid args `name` for command `greet`: command greet missing required key name'],
    ['greetNumber', 'invalid args `name` for command `greet`: invalid type: integer `42`, expected a string'],
    ['greetCapital', 'Command Greet not found'],
    ['unknown', 'Command launch_missiles not found'],
    ['processExit', 'Command plugin:process|exit not allowed by ACL'],
    ['closeUnknown', 'resource id 4242 is invalid'],
    ['argsNotObject', 'invalid IPC message for command greet: `args` must be an object'],
  ])('%s is rejected with its text', (name, text) => {
    expect(results[name]).toEqual({ ok: false, value: text });
  });

  it.each([
    ['greet', 'Ana'],
    ['greetUnicode', 'Jos\u00e9 \u{1F600}'],
    ['greetAfterBadMessages', 'again'],
  ])('%s resolves with a greeting naming %s', (name, who) => {
    expect(results[name].ok).toBe(true);
    expect(results[name].value).toEqual(expect.stringContaining(who));
  });

  it('carries raw bytes and headers unchanged', () => {
    expect(results.bytes).toEqual({
      ok: true,
      value: expect.objectContaining({
        hasBody: true,
        body: [0, 1, 2, 127, 128, 255],
        headers: { path: '%2Ftmp%2Fa.pdf', options: '{}' },
        origin: 'corvantis://localhost',
        local: true,
        window: 'main',
      }),
    });
    expect(results.emptyBytes).toEqual({ ok: true, value: expect.objectContaining({ hasBody: true, body: [] }) });
  });

  it('serves the page and its module from the host scheme with their types and no security policy header', () => {
    const served = { status: 200, allowOrigin: 'corvantis://localhost', csp: null, text: true };
    expect(results.assets).toEqual({
      page: { ...served, type: 'text/html' },
      module: { ...served, type: 'text/javascript' },
      queryKeepsModule: true,
      viewIsPage: true,
    });
  });

  it('gives no answer to a wrong invoke key and names both keys on stderr', () => {
    expect(results.wrongKeyAnswered).toBe(false);
    expect(host.stderr()).toMatch(/expected `[0-9a-f]{32}`, received `bogus-key`/);
  });

  it('survives malformed messages and keeps running until closed', async () => {
    expect(host.stderr()).toMatch(/not a JSON object/);
    expect(host.stderr()).toMatch(/not a text message/);
    expect(await host.close()).toBe(0);
  });
});
