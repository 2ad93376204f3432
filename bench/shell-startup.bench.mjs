// Size of the built page and its start-up time in headless Chromium.
// Run after `npm run build`: node bench/shell-startup.bench.mjs [--runs N]
// Goals: initial JavaScript under 250 KB Brotli; dashboard shown within 500 ms of load;
// no view module other than the dashboard's fetched at start.

import { readFile, readdir } from 'node:fs/promises';
import { brotliCompressSync, constants as zlib } from 'node:zlib';
import { join, relative } from 'node:path';
import { DIST, launchChromium, numberOption, requireDist, serveDist } from './support.mjs';

const RUNS = numberOption('--runs', 15);
const GOALS = { initialJsBrotliKB: 250, dashboardMs: 500 };

const brotli = (bytes) => brotliCompressSync(bytes, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } }).length;
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';

async function filesUnder(dir) {
  const out = [];
  for (const entry of await readdir(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) out.push(...(await filesUnder(path)));
    else out.push(path);
  }
  return out;
}

async function sizes() {
  const table = new Map();
  for (const file of await filesUnder(DIST)) {
    const bytes = await readFile(file);
    table.set('/' + relative(DIST, file), { plain: bytes.length, brotli: brotli(bytes) });
  }
  return table;
}

// Runs in the page before its own scripts: notes when the dashboard is first on screen.
function watchForDashboard(keys) {
  localStorage.setItem(keys.welcome, 'true');
  localStorage.setItem(keys.tour, 'true');
  localStorage.setItem(keys.language, 'es');
  const shown = () => {
    const entry = document.querySelector('#tour-dashboard[aria-current="page"]');
    const main = document.querySelector('[data-testid="main-area"]');
    return !!entry && !!main && main.childElementCount > 0 && !main.textContent.includes('Cargando...');
  };
  new MutationObserver((_, observer) => {
    if (window.__dashboardAt === undefined && shown()) {
      window.__dashboardAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];

async function main() {
  await requireDist();
  const table = await sizes();
  const total = [...table.values()].reduce((s, v) => ({ plain: s.plain + v.plain, brotli: s.brotli + v.brotli }), {
    plain: 0,
    brotli: 0,
  });
  const js = [...table].filter(([p]) => p.endsWith('.js'));
  const jsTotal = js.reduce((s, [, v]) => ({ plain: s.plain + v.plain, brotli: s.brotli + v.brotli }), {
    plain: 0,
    brotli: 0,
  });

  const server = await serveDist();
  const browser = await launchChromium();
  const keys = {
    welcome: 'corvantis_welcome_completed',
    tour: 'corvantis_tour_completed',
    language: 'corvantis_language',
  };

  const fromStart = [];
  const fromDomReady = [];
  let startupScripts = [];
  try {
    for (let run = 0; run < RUNS + 1; run++) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      await context.addInitScript(watchForDashboard, keys);
      const page = await context.newPage();
      const scripts = [];
      page.on('request', (request) => {
        const path = new URL(request.url()).pathname;
        if (path.endsWith('.js')) scripts.push(path);
      });
      await page.goto(server.url);
      await page.waitForFunction(() => window.__dashboardAt !== undefined, null, { timeout: 10_000 });
      const timing = await page.evaluate(() => ({
        shown: window.__dashboardAt,
        domReady: performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd,
      }));
      if (run > 0) {
        // The first run warms Chromium itself; it is not counted.
        fromStart.push(timing.shown);
        fromDomReady.push(timing.shown - timing.domReady);
      }
      startupScripts = [...new Set(scripts)];
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }

  const initial = startupScripts.reduce(
    (s, p) => ({ plain: s.plain + (table.get(p)?.plain ?? 0), brotli: s.brotli + (table.get(p)?.brotli ?? 0) }),
    { plain: 0, brotli: 0 },
  );
  const viewChunks = startupScripts.filter((p) => p !== startupScripts[0]).map((p) => p.replace(/^\/assets\//, ''));
  const sortedStart = [...fromStart].sort((a, b) => a - b);
  const sortedReady = [...fromDomReady].sort((a, b) => a - b);
  const verdict = (ok) => (ok ? 'goal met' : 'GOAL MISSED');

  console.log(`dist/: ${table.size} files, ${kb(total.plain)} plain, ${kb(total.brotli)} Brotli`);
  console.log(`  JavaScript: ${js.length} files, ${kb(jsTotal.plain)} plain, ${kb(jsTotal.brotli)} Brotli`);
  console.log(
    `initial JavaScript (${startupScripts.length} files): ${kb(initial.plain)} plain, ${kb(initial.brotli)} Brotli — ${verdict(initial.brotli / 1024 < GOALS.initialJsBrotliKB)} (< ${GOALS.initialJsBrotliKB} KB)`,
  );
  console.log(`  fetched at start besides the entry: ${viewChunks.join(', ') || 'none'}`);
  console.log(
    `dashboard shown, ms from navigation start over ${RUNS} runs: median ${percentile(sortedStart, 50).toFixed(0)}, p90 ${percentile(sortedStart, 90).toFixed(0)}, min ${sortedStart[0].toFixed(0)}, max ${sortedStart.at(-1).toFixed(0)} — ${verdict(percentile(sortedStart, 90) < GOALS.dashboardMs)} (< ${GOALS.dashboardMs} ms)`,
  );
  console.log(
    `  of which after DOMContentLoaded: median ${percentile(sortedReady, 50).toFixed(0)} ms, p90 ${percentile(sortedReady, 90).toFixed(0)} ms`,
  );
}

await main();
