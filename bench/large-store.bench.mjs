// A large store (20,000 items, 5,000 orders, 300 clients) in the real host and in headless
// Chromium, both on the built page: opening the order modal, showing the clients screen,
// storing an inventory edit, a search keystroke on the inventory and importing 9,000 rows.
// The host runs as shipped (the test host is the same program plus its script seam; no
// rendering override in the environment).
// Run after `make host`: node bench/large-store.bench.mjs [--runs N] [--build DIR] [--chromium-only | --host-only]
// Goals: order modal under 300 ms, clients screen under 300 ms, an edit's rewrite (from the
// end of the 500 ms wait to the commit) under 200 ms, a search keystroke under 50 ms
// (maximum included), the 9,000-row import under 2 s.

import { spawn } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { benchInventory, installProbes, pageCall, SEARCH_WORDS, skipFirstRun } from './pageProbes.mjs';
import {
  ROOT,
  hasFlag,
  launchChromium,
  numberOption,
  option,
  requireDist,
  serveDist,
  startXvfb,
  summary,
} from './support.mjs';

const RUNS = Math.max(2, numberOption('--runs', 5));
const BUILD = resolve(ROOT, option('--build', 'build'));
const CHROMIUM_ONLY = hasFlag('--chromium-only');
const SIZES = { items: 20_000, orders: 5_000, clients: 300, importRows: 9_000 };
const GOALS = { orderModal: 300, clients: 300, rewrite: 200, keystroke: 50, import: 2000 };

// ---------------------------------------------------------------------------
// In the page (sent as source: no outside names)

/** Writes the store through the real database factory while the app's own is held back. */
function seedStore(sizes, benchInventory, skipFirstRun) {
  const realFactory = window.indexedDB;
  // The app must neither read nor write while the store is filled: its opens never answer.
  Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => ({ open: () => ({}) }) });
  skipFirstRun();
  localStorage.setItem('corvantis_indexeddb_migrated', 'true');
  const stamp = '2025-03-01T10:00:00.000Z';
  // Ids above the four-digit range, so every "CV-" id stays free for the import.
  const inventory = benchInventory(sizes.items, { stamp });
  const clients = Array.from({ length: sizes.clients }, (_, i) => ({
    id: `CL-${String(100_000 + i)}`,
    name: `Cliente ${i}`,
    email: `cliente${i}@eventos.example`,
    phone: `5555-${String(1000 + i)}`,
    address: `Zona ${i % 20}`,
    company: i % 2 ? `Producciones ${i}` : '',
    notes: '',
    status: 'active',
    createdAt: stamp,
    updatedAt: stamp,
  }));
  const orders = Array.from({ length: sizes.orders }, (_, i) => {
    const client = clients[i % clients.length];
    const lines = Array.from({ length: 1 + (i % 5) }, (_, j) => {
      const item = inventory[(i * 7 + j * 13) % inventory.length];
      return {
        itemId: item.id,
        brand: item.brand,
        model: item.model,
        serialNumber: item.serialNumber,
        category: item.category,
        subCategory: '',
        quantityOut: 1,
      };
    });
    return {
      id: `ORD-${String(100_000 + i)}`,
      orderNumber: `ORD-${String(100_000 + i)}`,
      // Older orders name their client only.
      clientId: i % 4 === 0 ? '' : client.id,
      client: client.name,
      clientName: client.name,
      eventName: `Evento ${i}`,
      location: `Salón ${i % 40}`,
      dispatchDate: '2025-03-02',
      returnDate: '',
      dispatchDateTime: '2025-03-02T08:00',
      expectedReturnDate: '2025-03-05',
      assignedTech: 'Técnico',
      dispatchedBy: 'Bodega',
      receivedBy: { name: 'Receptor', idNumber: '123', phone: '555' },
      items: lines,
      itemsCount: lines.length,
      notes: '',
      status: i % 10 === 0 ? 'Activa' : 'returned',
      createdAt: stamp,
    };
  });
  return new Promise((resolve, reject) => {
    const request = realFactory.open('corvantis-db', 1);
    request.onupgradeneeded = () => {
      const db = request.result;
      for (const name of ['inventory', 'clients', 'orders', 'quotes']) db.createObjectStore(name, { keyPath: 'id' });
      db.createObjectStore('config');
    };
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const tx = db.transaction(['inventory', 'clients', 'orders'], 'readwrite');
      for (const [name, list] of [
        ['inventory', inventory],
        ['clients', clients],
        ['orders', orders],
      ]) {
        const store = tx.objectStore(name);
        store.clear();
        for (const record of list) store.put(record);
      }
      tx.oncomplete = () => {
        db.close();
        resolve({ items: inventory.length, orders: orders.length, clients: clients.length });
      };
      tx.onerror = () => reject(tx.error);
    };
  });
}

/** Every measurement, in one page load over the seeded store. */
function measure({ sizes, runs, words }) {
  const { frame, sleep, setValue, typeTimed, pressModN, importCsv } = window.__probes;
  const until = (test, ms = 60_000) => window.__probes.until(test, ms);
  const $ = (selector) => document.querySelector(selector);
  const go = async (view, ready) => {
    $(`#tour-${view}`).click();
    await until(ready);
    await frame();
  };

  // When each 500 ms wait (the collections' save delay) ends.
  const waitsEnded = [];
  const setTimer = window.setTimeout;
  window.setTimeout = function (callback, delay, ...args) {
    if (delay !== 500 || typeof callback !== 'function') return setTimer.call(window, callback, delay, ...args);
    return setTimer.call(
      window,
      (...a) => {
        waitsEnded.push(performance.now());
        return callback(...a);
      },
      delay,
      ...args,
    );
  };
  // When each read-write transaction on a store completes.
  const commits = [];
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    const tx = transaction.call(this, names, mode, ...rest);
    if (mode === 'readwrite') {
      const stores = [].concat(names);
      tx.addEventListener('complete', () => commits.push({ stores, at: performance.now() }));
    }
    return tx;
  };

  return (async () => {
    const result = { orderModal: [], clients: [], stored: [], rewrite: [], keystrokes: [], writesAfterLoad: 0 };
    const started = performance.now();
    await until(() => $('#tour-inventory'));
    // Start-up: the loads end and their 500 ms wait passes.
    await sleep(2500);
    result.writesAfterLoad = commits.filter((c) => c.at > started).length;

    for (let run = 0; run < runs; run++) {
      // Order modal from the orders view (Mod+N).
      await go('orders', () => $('#tour-orders[aria-current="page"]'));
      const t0 = performance.now();
      pressModN();
      await until(() => $('[data-testid="order-modal"] #tour-order-items'));
      await frame();
      result.orderModal.push(performance.now() - t0);
      $('[data-testid="order-modal"] button.text-slate-400').click();
      await until(() => !$('[data-testid="order-modal"]'));

      // Clients screen.
      await go('dashboard', () => $('#tour-dashboard[aria-current="page"]'));
      const t1 = performance.now();
      $('#tour-clients').click();
      await until(() =>
        $('[data-testid="clients-count"]')?.textContent.includes(`${sizes.clients} de ${sizes.clients}`),
      );
      await frame();
      result.clients.push(performance.now() - t1);
    }

    // Inventory: search keystrokes, then edits stored.
    await go('inventory', () => $('[data-testid="inventory-row"]'));
    for (let run = 0; run < runs; run++) {
      for (const word of words) {
        result.keystrokes.push(await typeTimed($('[data-testid="view-inventory"] input[type="search"]'), word));
      }
    }
    for (let run = 0; run < runs; run++) {
      const row = $('[data-testid="inventory-row"]');
      [...row.querySelectorAll('button')].find((b) => b.textContent.includes('Editar')).click();
      await until(() => $('#eq-notes'));
      setValue($('#eq-notes'), `Nota ${run} ${performance.now()}`);
      await frame();
      const before = commits.length;
      const t = performance.now();
      $('#tour-eq-submit').click();
      await until(() => commits.slice(before).some((c) => c.stores.includes('inventory')), 30_000);
      const commit = commits.slice(before).find((c) => c.stores.includes('inventory')).at;
      result.stored.push(commit - t);
      // From the end of the wait that started the rewrite to its commit.
      result.rewrite.push(commit - Math.max(...waitsEnded.filter((w) => w < commit)));
      await sleep(300);
    }

    // Import of 9,000 rows: from the click to the dialog's message.
    const lines = [
      'ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad Total,Disponible,Reservado,Estado,Condición,Ubicación,Notas',
    ];
    for (let i = 0; i < sizes.importRows; i++) {
      lines.push(
        `"CV-${i}","Marca ${i % 10}","Importado ${i}","Audio","","IMP-${i}",2,2,0,"Disponible","Bueno","Bodega","línea 1"`,
      );
    }
    const rows = String(sizes.importRows);
    const imported = await importCsv(lines.join('\n'), (label) => label.includes(rows), 60_000);
    result.importMs = imported.ms;
    result.importMessage = imported.message;
    return result;
  })();
}

// ---------------------------------------------------------------------------
// Chromium

async function inChromium() {
  await requireDist();
  const server = await serveDist();
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    page.on('pageerror', (error) => console.error('page error:', error.message));
    await context.addInitScript(installProbes);
    await context.addInitScript(
      `if (location.search.includes('seed=1')) window.__seeded = ${pageCall(seedStore, SIZES, benchInventory, skipFirstRun)};`,
    );
    await page.goto(`${server.url}?seed=1`);
    await page.evaluate(() => window.__seeded);
    await page.goto(server.url);
    return await page.evaluate(pageCall(measure, { sizes: SIZES, runs: RUNS, words: SEARCH_WORDS }));
  } finally {
    await browser.close();
    server.close();
  }
}

// ---------------------------------------------------------------------------
// The real host under Xvfb

/** One run of the test host with a page script; resolves with the first value it reports. */
async function hostRun(display, home, source, url) {
  const dir = await mkdtemp(join(tmpdir(), 'corvantis-bench-'));
  const file = join(dir, 'script.js');
  await writeFile(
    file,
    `${pageCall(installProbes)};
(function () {
  var go = async function () {
    try { window.__testHost.report({ ok: true, value: await (${source}) }); }
    catch (e) { window.__testHost.report({ ok: false, error: String(e && e.message || e) }); }
  };
  if (${url ? 'true' : 'false'}) go(); else if (document.readyState === 'complete') go(); else window.addEventListener('load', go, { once: true });
})();`,
  );
  const env = { ...process.env, HOME: home, DISPLAY: display.name, GDK_BACKEND: 'x11', NO_AT_BRIDGE: '1' };
  for (const key of [
    'XDG_CONFIG_HOME',
    'XDG_DATA_HOME',
    'XDG_CACHE_HOME',
    'XDG_STATE_HOME',
    'WAYLAND_DISPLAY',
    'WEBKIT_DISABLE_COMPOSITING_MODE',
  ])
    delete env[key];
  const args = ['--script', file];
  if (url) args.push('--url', url);
  const child = spawn(join(BUILD, 'corvantis-test-host'), args, { env, stdio: ['ignore', 'pipe', 'pipe'] });
  try {
    const value = await new Promise((resolveValue, reject) => {
      let buffer = '';
      const timer = setTimeout(() => reject(new Error('the host did not report in time')), 300_000);
      child.stdout.on('data', (d) => {
        buffer += d;
        const line = buffer.split('\n').find((l) => l.startsWith('@@message '));
        if (line) {
          clearTimeout(timer);
          resolveValue(JSON.parse(line.slice('@@message '.length)));
        }
      });
      child.once('exit', (code) => reject(new Error(`the host ended (${code}) before reporting`)));
    });
    if (!value.ok) throw new Error(value.error);
    return value.value;
  } finally {
    // Closed as by its close button, so the page's storage is written out.
    const ended = new Promise((r) => child.once('exit', r));
    child.kill('SIGTERM');
    await Promise.race([ended, new Promise((r) => setTimeout(r, 15_000))]);
    await rm(dir, { recursive: true, force: true });
  }
}

async function inHost() {
  const display = await startXvfb();
  const home = await mkdtemp(join(tmpdir(), 'corvantis-bench-home-'));
  try {
    const seed = pageCall(seedStore, SIZES, benchInventory, skipFirstRun);
    await hostRun(display, home, seed, 'corvantis://localhost/index.html?seed=1');
    return await hostRun(display, home, pageCall(measure, { sizes: SIZES, runs: RUNS, words: SEARCH_WORDS }));
  } finally {
    display.stop();
    await rm(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
  }
}

// ---------------------------------------------------------------------------

const ms = (value) => `${value.toFixed(0)} ms`;
function report(name, r) {
  const line = (label, values, goal) => {
    const s = summary(values);
    const verdict = goal === undefined ? '' : `  goal < ${goal} ms: ${s.max < goal ? 'met' : 'MISSED'}`;
    console.log(`  ${label.padEnd(34)} median ${ms(s.median).padStart(8)}  max ${ms(s.max).padStart(8)}${verdict}`);
    if (process.env.BENCH_DETAIL) console.log(`    ${values.map((v) => v.toFixed(0)).join(' ')}`);
  };
  console.log(`${name}: ${SIZES.items} items, ${SIZES.orders} orders, ${SIZES.clients} clients (${RUNS} runs)`);
  console.log(`  rewrites in the 2.5 s after start   ${r.writesAfterLoad}`);
  // The first time also loads the screen's code.
  console.log(`  order modal open, first time       ${ms(r.orderModal[0]).padStart(8)}`);
  line('order modal open again', r.orderModal.slice(1), GOALS.orderModal);
  console.log(`  clients screen shown, first time   ${ms(r.clients[0]).padStart(8)}`);
  line('clients screen shown again', r.clients.slice(1), GOALS.clients);
  line('edit: click to stored', r.stored);
  line('edit: rewrite (wait end to commit)', r.rewrite, GOALS.rewrite);
  line(`search keystroke (${r.keystrokes.length})`, r.keystrokes, GOALS.keystroke);
  console.log(
    `  import ${SIZES.importRows} rows                 ${ms(r.importMs).padStart(8)}  "${r.importMessage}"  goal < ${GOALS.import} ms: ${r.importMs < GOALS.import ? 'met' : 'MISSED'}`,
  );
}

async function main() {
  if (hasFlag('--host-only')) return report('Desktop host (WebKitGTK, as shipped)', await inHost());
  report('Headless Chromium', await inChromium());
  if (!CHROMIUM_ONLY) report('Desktop host (WebKitGTK, as shipped)', await inHost());
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
