// Rewrite and load of a 10,000-item inventory store through the page's own storage
// module built for the browser, in headless Chromium and, when WebKitGTK development
// files and Xvfb are present, in a WebKitGTK view with disk-backed storage.
// Run: node bench/indexeddb.bench.mjs [--runs N] [--items N] [--chromium-only]
// Goals: a rewrite under 300 ms, a load under 200 ms.

import { createServer } from 'node:http';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { promisify } from 'node:util';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { ROOT, bundleModules, hasFlag, launchPersistentChromium, numberOption, summary } from './support.mjs';

const RUNS = numberOption('--runs', 7);
const ITEMS = numberOption('--items', 10_000);
const CHROMIUM_ONLY = hasFlag('--chromium-only');
const GOALS = { rewrite: 300, load: 200, startLoad: 200 };
const run = promisify(execFile);

const PAGE = `<!doctype html><html><head><meta charset="utf-8"><title>bench</title></head><body></body></html>`;

function webkitPage() {
  return `<!doctype html><html><head><meta charset="utf-8"><title>bench</title></head><body><script type="module">
${rewriteAndLoad.toString()}
${firstLoad.toString()}
const params = new URLSearchParams(location.search);
const n = Number(params.get('n') ?? 0);
const post = (body) => fetch('/result', { method: 'POST', body: JSON.stringify(body) });
try {
  if (params.get('phase') === 'main') {
    await post({ phase: 'main', ...(await rewriteAndLoad({ items: ${ITEMS}, runs: ${RUNS} })) });
    location.replace('?phase=reload&n=1');
  } else {
    await post({ phase: 'reload', ...(await firstLoad()) });
    if (n < ${RUNS}) location.replace('?phase=reload&n=' + (n + 1));
    else document.title = 'done';
  }
} catch (error) {
  document.title = 'failed: ' + error;
}
</script></body></html>`;
}

async function serve(dir) {
  const posted = [];
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent((req.url ?? '/').split('?')[0]);
    if (path === '/' || path === '/bench.html') {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(PAGE);
      return;
    }
    if (path === '/webkit.html') {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(webkitPage());
      return;
    }
    if (path === '/result' && req.method === 'POST') {
      let body = '';
      for await (const chunk of req) body += chunk;
      posted.push(JSON.parse(body));
      res.writeHead(204).end();
      return;
    }
    const file = normalize(join(dir, path));
    if (!file.startsWith(dir) || extname(file) !== '.js') {
      res.writeHead(404).end();
      return;
    }
    try {
      res.writeHead(200, { 'Content-Type': 'text/javascript; charset=utf-8' }).end(await readFile(file));
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, posted, url: `http://127.0.0.1:${server.address().port}` };
}

// Runs inside the page.
async function rewriteAndLoad({ items, runs }) {
  const db = await import('/db.js');
  const { orderNewestFirst } = await import('/collectionOrder.js');
  const categories = ['Audio', 'Luces', 'Video', 'Energía', 'Trussing', 'Backline'];
  const statuses = ['Disponible', 'En Evento', 'En Renta', 'Mantenimiento'];
  const base = Date.UTC(2024, 0, 1);
  const records = Array.from({ length: items }, (_, i) => {
    const stamp = new Date(base + i * 60_000).toISOString();
    return {
      id: `CV-${String(i).padStart(5, '0')}`,
      category: categories[i % categories.length],
      subCategory: 'Micrófonos',
      brand: `Marca ${i % 40}`,
      model: `Modelo ${i} de referencia`,
      serialNumber: `SN-${(i * 7919).toString(36).toUpperCase()}`,
      quantity: 1 + (i % 12),
      available: 1 + (i % 12),
      reserved: 0,
      status: statuses[i % statuses.length],
      condition: 'Excelente',
      location: 'Bodega Principal',
      notes: i % 5 === 0 ? 'Cable XLR 3 pines, 10 m; revisar conectores antes del evento.' : '',
      createdAt: stamp,
      updatedAt: stamp,
    };
  });
  // Shuffled like a collection after edits, so the load has real ordering work to do.
  records.reverse();

  await db.migrateLocalStorageToIndexedDB();
  await db.replaceStoreRecords('inventory', records);
  const timed = async (fn) => {
    const t = performance.now();
    await fn();
    return performance.now() - t;
  };
  const rewrite = [];
  const unchanged = [];
  const replaceAll = [];
  const load = [];
  let list = records;
  for (let run = 0; run <= runs; run++) {
    // One edit, as the screens make it: a new object for the changed record.
    const at = (run * 997) % items;
    list = list.map((item, i) =>
      i === at ? { ...item, available: item.available - 1, updatedAt: new Date().toISOString() } : item,
    );
    const rewriteMs = await timed(() => db.replaceStoreRecords('inventory', list));
    const unchangedMs = await timed(() => db.replaceStoreRecords('inventory', list));
    // Every record different, as after an import of a whole inventory.
    list = list.map((item) => ({ ...item, notes: `${item.notes} ·${run}` }));
    const replaceAllMs = await timed(() => db.replaceStoreRecords('inventory', list));
    let loaded;
    const loadMs = await timed(async () => {
      loaded = orderNewestFirst(await db.getAllRecords('inventory'));
    });
    if (loaded.length !== items) throw new Error(`loaded ${loaded.length} of ${items}`);
    if (run > 0) {
      // The first round warms up the connection and the code.
      rewrite.push(rewriteMs);
      unchanged.push(unchangedMs);
      replaceAll.push(replaceAllMs);
      load.push(loadMs);
    }
  }
  return { rewrite, unchanged, replaceAll, load };
}

// Runs inside a freshly loaded page: what the main screen pays at start-up.
async function firstLoad() {
  const t = performance.now();
  const db = await import('/db.js');
  const { orderNewestFirst } = await import('/collectionOrder.js');
  const list = orderNewestFirst(await db.getAllRecords('inventory'));
  return { ms: performance.now() - t, count: list.length };
}

async function inChromium(url, profile) {
  // A persistent profile keeps IndexedDB on disk, as in the desktop app.
  const context = await launchPersistentChromium(profile);
  try {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(`${url}/bench.html`);
    const result = await page.evaluate(rewriteAndLoad, { items: ITEMS, runs: RUNS });
    const startLoads = [];
    for (let n = 0; n < RUNS; n++) {
      await page.reload();
      const { ms, count } = await page.evaluate(firstLoad);
      if (count !== ITEMS) throw new Error(`start-up load read ${count} of ${ITEMS}`);
      startLoads.push(ms);
    }
    const version = await page.evaluate(() => navigator.userAgent.match(/Chrome\/([\d.]+)/)?.[1] ?? '?');
    return { ...result, startLoads, engine: `Chromium ${version} (headless)` };
  } finally {
    await context.close();
  }
}

async function webkitAvailable() {
  try {
    await run('pkg-config', ['--exists', 'webkit2gtk-4.1']);
    await run('which', ['xvfb-run', 'cc']);
    return true;
  } catch {
    return false;
  }
}

async function inWebKit(url, work, posted) {
  const runner = join(work, 'webkit-runner');
  const flags = (await run('pkg-config', ['--cflags', '--libs', 'webkit2gtk-4.1'])).stdout.trim().split(/\s+/);
  await run('cc', ['-O2', '-o', runner, join(ROOT, 'bench/webkit-runner.c'), ...flags]);
  const version = (await run('pkg-config', ['--modversion', 'webkit2gtk-4.1'])).stdout.trim();
  posted.length = 0;
  await run('xvfb-run', ['-a', runner, `${url}/webkit.html?phase=main`, join(work, 'webkit-data'), '600'], {
    env: process.env,
    timeout: 660_000,
  });
  const main = posted.find((r) => r.phase === 'main');
  const reloads = posted.filter((r) => r.phase === 'reload');
  if (!main || reloads.length !== RUNS || reloads.some((r) => r.count !== ITEMS)) {
    throw new Error('WebKitGTK run returned incomplete results');
  }
  return { ...main, startLoads: reloads.map((r) => r.ms), engine: `WebKitGTK ${version} (Xvfb)` };
}

function report(r) {
  const rows = [
    ['rewrite after one edit', summary(r.rewrite), GOALS.rewrite],
    ['rewrite of an unchanged list (the write after each load)', summary(r.unchanged), GOALS.rewrite],
    ['rewrite with every record changed (whole-inventory import)', summary(r.replaceAll), GOALS.rewrite],
    ['load (getAll + newest-first order)', summary(r.load), GOALS.load],
    ['load after page reload (open + migration check + getAll + order)', summary(r.startLoads), GOALS.startLoad],
  ];
  console.log(`IndexedDB store of ${ITEMS} inventory records, ${r.engine}, ${RUNS} runs each (ms)`);
  for (const [name, s, goal] of rows) {
    const verdict = s.median < goal ? 'within goal' : 'OVER GOAL';
    console.log(
      `  ${name.padEnd(66)} median ${s.median.toFixed(1).padStart(7)}  min ${s.min.toFixed(1).padStart(7)}  max ${s.max.toFixed(1).padStart(7)}  goal < ${goal}  ${verdict}`,
    );
  }
}

async function main() {
  const work = await mkdtemp(join(tmpdir(), 'corvantis-bench-'));
  const outDir = join(work, 'bundle');
  await bundleModules(outDir, { db: 'web/data/db.ts', collectionOrder: 'web/data/collectionOrder.ts' });
  const { server, posted, url } = await serve(outDir);
  try {
    report(await inChromium(url, join(work, 'profile')));
    if (CHROMIUM_ONLY) return;
    if (await webkitAvailable()) report(await inWebKit(url, work, posted));
    else console.log('WebKitGTK run skipped: webkit2gtk-4.1 development files, cc or xvfb-run missing');
  } finally {
    server.close();
    await rm(work, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
