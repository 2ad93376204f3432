/**
 * Steps a real-host test runs inside the app's page, acting as a user would, across page
 * loads. Give the host `pageStepScripts(plain(fn, arg))`; inside the page, `window.__steps`
 * holds the helpers (`PageSteps`), and `__steps.run(step)` runs `step` once the page has loaded,
 * with which load this is (from 1, counted for the window's session), and reports its value,
 * or its error, as `inPage` does. A reload the test did not ask for thus shows as load 2.
 */

function pageSteps() {
  // Placed by the test host for the page's scripts; looked up when used.
  const host = {
    report: (v: unknown) => (window as unknown as { __testHost: { report(v: unknown): void } }).__testHost.report(v),
  };
  const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
  const until = async <T>(
    probe: () => T | null | undefined | false | Promise<T | null | undefined | false>,
    what: string,
    ms = 20_000,
  ): Promise<T> => {
    const end = performance.now() + ms;
    for (;;) {
      const found = await probe();
      if (found) return found;
      if (performance.now() > end) throw new Error(`not found: ${what}`);
      await wait(50);
    }
  };
  const button = (name: string, root: ParentNode = document) =>
    [...root.querySelectorAll('button')].find(
      (b) => (b.textContent ?? '').trim() === name || b.getAttribute('aria-label') === name,
    );
  const click = async (name: string, root?: ParentNode) => (await until(() => button(name, root), name)).click();
  const messages = () =>
    [...document.querySelectorAll('[data-testid="settings-banner"], [role="status"], [role="alert"]')].map((e) =>
      (e.textContent ?? '').trim(),
    );
  const snapshot = (keys: string[]) => Object.fromEntries(keys.map((k) => [k, localStorage.getItem(k)]));
  // The four collections as stored; null while the page has not made its database yet
  // (opening it here must never be the one that creates it).
  const stores = () =>
    new Promise<Record<string, unknown[]> | null>((resolve, reject) => {
      const open = indexedDB.open('corvantis-db');
      open.onupgradeneeded = () => open.transaction?.abort();
      open.onerror = () => resolve(null);
      open.onsuccess = () => {
        const names = ['inventory', 'clients', 'orders', 'quotes'];
        try {
          const tx = open.result.transaction(names, 'readonly');
          const out: Record<string, unknown[]> = {};
          for (const name of names) {
            const request = tx.objectStore(name).getAll();
            request.onsuccess = () => (out[name] = request.result);
          }
          tx.oncomplete = () => {
            open.result.close();
            resolve(out);
          };
          tx.onerror = () => reject(tx.error);
        } catch (error) {
          open.result.close();
          reject(error);
        }
      };
    });
  // The next file picker the page opens gets this text as its chosen file.
  const chooseNext = (text: string, name: string) => {
    const click = HTMLInputElement.prototype.click;
    HTMLInputElement.prototype.click = function (this: HTMLInputElement) {
      if (this.type !== 'file') return click.call(this);
      HTMLInputElement.prototype.click = click;
      const files = new DataTransfer();
      files.items.add(new File([text], name, { type: 'application/json' }));
      this.files = files.files;
      this.dispatchEvent(new Event('change'));
    };
  };
  const loads = Number(sessionStorage.getItem('loads') ?? '0') + 1;
  sessionStorage.setItem('loads', String(loads));
  const run = (fn: (load: number) => Promise<unknown>) => {
    const go = () =>
      fn(loads).then(
        (value) => host.report({ ok: true, value }),
        (e: unknown) => host.report({ ok: false, error: String(e) }),
      );
    if (document.readyState === 'complete') void go();
    else window.addEventListener('load', () => void go(), { once: true });
  };
  Object.assign(window, {
    __steps: { wait, until, button, click, messages, snapshot, stores, chooseNext, run, report: host.report },
  });
}

export type PageSteps = {
  wait: (ms: number) => Promise<unknown>;
  until: <T>(
    probe: () => T | null | undefined | false | Promise<T | null | undefined | false>,
    what: string,
    ms?: number,
  ) => Promise<T>;
  click: (name: string, root?: ParentNode) => Promise<void>;
  messages: () => string[];
  snapshot: (keys: string[]) => Record<string, string | null>;
  stores: () => Promise<Record<string, unknown[]> | null>;
  chooseNext: (text: string, name: string) => void;
  run: (fn: (load: number) => Promise<unknown>) => void;
  report: (value: unknown) => void;
};

/** A script that runs `fn(arg)` at document start and reports nothing itself (unlike `inPage`). */
export const plain = <A>(fn: (arg: A) => unknown, arg?: A) => `(${fn.toString()})(${JSON.stringify(arg ?? null)});`;
/** The helpers, then the test's own script (made with `plain`). */
export const pageStepScripts = (script: string) => [plain(pageSteps), script];
