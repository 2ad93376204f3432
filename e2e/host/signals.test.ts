import { describe, expect, it } from 'vitest';
import { inPage, launchHost, runInHost, tempHome } from '../support/host';
import { hostSession } from '../support/hostSession';
import { DB_NAME, LS_KEYS } from '../../web/data/storageKeys';

const delay = (ms: number) => new Promise((r) => setTimeout(r, ms));

// At document start: the first-run screens are done, so the app opens on its main screen.
const skipFirstRun = (keys: typeof LS_KEYS) => `(function () {
  localStorage.setItem(${JSON.stringify(keys.welcomeCompleted)}, 'true');
  localStorage.setItem(${JSON.stringify(keys.onboardingCompleted)}, 'true');
  localStorage.setItem(${JSON.stringify(keys.tourCompleted)}, 'true');
  localStorage.setItem(${JSON.stringify(keys.language)}, 'es');
})();`;

// In the page: opens the new-client form and gives where the user clicks, relative to the view.
function clientFormSpots() {
  const until = <T>(probe: () => T | null | undefined, ms = 20_000) =>
    new Promise<T>((resolve, reject) => {
      const started = performance.now();
      const tick = () => {
        const value = probe();
        if (value) return resolve(value);
        if (performance.now() - started > ms) return reject(new Error('timed out'));
        setTimeout(tick, 50);
      };
      tick();
    });
  const centre = (el: Element) => {
    const r = el.getBoundingClientRect();
    return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];
  };
  return (async () => {
    const nav = await until(() => document.querySelector('#tour-clients'));
    const spots: Record<string, number[]> = { nav: centre(nav) };
    (nav as HTMLElement).click();
    const add = await until(() => document.querySelector<HTMLElement>('#tour-add-client'));
    spots.add = centre(add);
    add.click();
    const modal = await until(() => document.querySelector('[data-testid="client-modal"]'));
    for (const field of ['name', 'email', 'phone']) spots[field] = centre(modal.querySelector(`#client-${field}`)!);
    return spots;
  })();
}

// In the page: the names in the clients store.
function storedClientNames(db: string) {
  return new Promise<string[]>((resolve, reject) => {
    const open = indexedDB.open(db);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const request = open.result.transaction('clients', 'readonly').objectStore('clients').getAll();
      request.onsuccess = () => resolve(request.result.map((c: { name?: string }) => c.name ?? ''));
      request.onerror = () => reject(request.error);
    };
  });
}

describe('the shipped binary ended by the system', () => {
  const session = hostSession({ windowManager: true, home: false });

  // A user's client saved 150 ms before the system's SIGTERM: the page stores it before the
  // window goes, as it does when the close button is pressed, and the process ends with 0.
  it('keeps a client submitted right before SIGTERM and exits with 0', async () => {
    const { display } = session;
    const home = await tempHome();
    // The colour of one pixel of a window, as "#RRGGBB".
    const pixel = async (id: string, [x, y]: [number, number]) =>
      /#[0-9A-F]{6}/i.exec(
        await display.x('import', '-window', id, '-crop', `1x1+${x}+${y}`, '-depth', '8', 'txt:-'),
      )?.[0];
    try {
      // Where the user clicks, and how the open form looks there, from the same page in the test host.
      const probe = await launchHost({
        display,
        home: home.path,
        scripts: [skipFirstRun(LS_KEYS), inPage(clientFormSpots)],
      });
      let spots: Record<string, [number, number]>;
      let formLooks: string | undefined;
      try {
        const layout = (await probe.nextMessage(30_000)) as { ok: boolean; value: Record<string, [number, number]> };
        expect(layout.ok).toBe(true);
        spots = layout.value;
        await delay(500);
        formLooks = await pixel(await probe.windowId(), spots.name);
        expect(formLooks).toMatch(/^#/);
        expect(await probe.close()).toBe(0);
      } finally {
        probe.kill();
      }

      const host = await launchHost({ display, home: home.path, shipped: true });
      try {
        const id = await host.windowId();
        await display.x('xdotool', 'windowactivate', '--sync', id);
        const click = async (spot: [number, number]) => {
          await display.x('xdotool', 'mousemove', '--window', id, String(spot[0]), String(spot[1]), 'click', '1');
          await delay(300);
        };
        const type = async (text: string) => {
          await display.x('xdotool', 'type', '--delay', '40', text);
          await delay(200);
        };
        // The page starts on its own and tells nothing: go to the form until it shows.
        let shown = false;
        for (const until = Date.now() + 40_000; !shown && Date.now() < until;) {
          await delay(700);
          await display.x('xdotool', 'key', 'Escape');
          await click(spots.nav);
          await click(spots.add);
          await delay(300);
          shown = (await pixel(id, spots.name)) === formLooks;
        }
        expect(shown).toBe(true);
        await delay(500); // the form has settled
        await click(spots.name);
        await type('Ana Senal');
        await click(spots.email);
        await type('ana@eventos.gt');
        await click(spots.phone);
        await type('5555-1234');
        await display.x('xdotool', 'key', 'Return');
        // The form closes once the client is taken; the store is written 500 ms after the
        // change, so the signal comes while that write is still pending.
        const submitted = Date.now();
        let closed = false;
        while (!closed && Date.now() - submitted < 3000) closed = (await pixel(id, spots.name)) !== formLooks;
        expect(closed).toBe(true);
        expect(await host.close(15_000, 'SIGTERM')).toBe(0);
      } finally {
        host.kill();
      }

      const after = await runInHost({ display, home: home.path, script: inPage(storedClientNames, { arg: DB_NAME }) });
      expect(after.result).toEqual({ ok: true, value: ['Ana Senal'] });
    } finally {
      await home.remove();
    }
  });

  it.each(['SIGINT', 'SIGHUP'] as const)('closes its window and exits with 0 on %s', async (signal) => {
    const { display } = session;
    const home = await tempHome();
    const host = await launchHost({ display, home: home.path, shipped: true });
    try {
      await host.windowId();
      expect(await host.close(15_000, signal)).toBe(0);
      expect(host.stderr()).toBe('');
    } finally {
      host.kill();
      await home.remove();
    }
  });

  // A modal GTK message box holds the grab, so the window ignores delete requests; the
  // system ending the app must still close it (with the page's flush) and exit with 0.
  it('closes the window on SIGTERM while a native message box is open', async () => {
    const { display } = session;
    const home = await tempHome();
    const host = await launchHost({
      display,
      home: home.path,
      scripts: [
        inPage(async () => {
          void (window as unknown as { alert: (m: string) => Promise<unknown> }).alert('Guardado');
          await new Promise((r) => setTimeout(r, 500));
          return true;
        }),
      ],
    });
    try {
      expect(await host.nextMessage(30_000)).toEqual({ ok: true, value: true });
      await delay(500);
      expect(await host.close(10_000, 'SIGTERM')).toBe(0);
    } finally {
      host.kill();
      await home.remove();
    }
  });
});
