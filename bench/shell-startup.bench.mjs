// Size of the built page and its start-up time in headless Chromium.
// Run after `npm run build`: node bench/shell-startup.bench.mjs [--runs N]
// Goals: initial JavaScript (the entry chunk and the chunks fetched before the dashboard
// first shows) under 120 KB Brotli; all of dist/ under 450 KB Brotli; dashboard shown within
// 500 ms of load; no view module other than the dashboard's fetched before it shows.

import { DIST, launchChromium, numberOption, requireDist, serveDist } from './support.mjs';
import { LIMITS_KB, kb, readDist, startSizes } from '../scripts/bundleSize.mjs';

const RUNS = numberOption('--runs', 15);
const GOALS = { initialJsBrotliKB: LIMITS_KB.initialJs, distBrotliKB: LIMITS_KB.dist, dashboardMs: 500 };

// Runs in the page before its own scripts: notes when the dashboard is first on screen.
function watchForDashboard({ keys, language }) {
  localStorage.setItem(keys.welcome, 'true');
  localStorage.setItem(keys.tour, 'true');
  localStorage.setItem(keys.language, language);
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
  const table = await readDist(DIST);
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

  // One start with `language` stored: when the dashboard showed, and the scripts the page
  // had started to fetch by then.
  const startOnce = async (language) => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    try {
      await context.addInitScript(watchForDashboard, { keys, language });
      const page = await context.newPage();
      await page.goto(server.url);
      await page.waitForFunction(() => window.__dashboardAt !== undefined, null, { timeout: 10_000 });
      return await page.evaluate(() => ({
        shown: window.__dashboardAt,
        domReady: performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd,
        scripts: performance
          .getEntriesByType('resource')
          .filter((entry) => entry.startTime <= window.__dashboardAt)
          .map((entry) => new URL(entry.name).pathname)
          .filter((path) => path.endsWith('.js')),
      }));
    } finally {
      await context.close();
    }
  };

  const fromStart = [];
  const fromDomReady = [];
  const scriptsByLanguage = {};
  try {
    for (let run = 0; run < RUNS + 1; run++) {
      const timing = await startOnce('es');
      if (run > 0) {
        // The first run warms Chromium itself; it is not counted.
        fromStart.push(timing.shown);
        fromDomReady.push(timing.shown - timing.domReady);
      }
      scriptsByLanguage.es = timing.scripts;
    }
    for (const language of ['en', 'pt']) scriptsByLanguage[language] = (await startOnce(language)).scripts;
  } finally {
    await browser.close();
    server.close();
  }

  const sum = (paths) =>
    paths.reduce(
      (s, p) => ({ plain: s.plain + (table.get(p)?.plain ?? 0), brotli: s.brotli + (table.get(p)?.brotli ?? 0) }),
      { plain: 0, brotli: 0 },
    );
  const sortedStart = [...fromStart].sort((a, b) => a - b);
  const sortedReady = [...fromDomReady].sort((a, b) => a - b);
  const verdict = (ok) => (ok ? 'goal met' : 'GOAL MISSED');
  const built = startSizes(table);

  console.log(
    `dist/: ${table.size} files, ${kb(total.plain)} plain, ${kb(total.brotli)} Brotli — ${verdict(total.brotli / 1024 < GOALS.distBrotliKB)} (< ${GOALS.distBrotliKB} KB)`,
  );
  console.log(`  JavaScript: ${js.length} files, ${kb(jsTotal.plain)} plain, ${kb(jsTotal.brotli)} Brotli`);
  console.log(
    `entry chunk ${built.entry}: ${kb(table.get(built.entry)?.plain ?? 0)} plain, ${kb(built.entryBrotli)} Brotli`,
  );
  for (const [language, scripts] of Object.entries(scriptsByLanguage)) {
    const initial = sum(scripts);
    const besides = scripts.filter((p) => p !== built.entry).map((p) => p.replace(/^\/assets\//, ''));
    console.log(
      `initial JavaScript, ${language} stored (${scripts.length} files fetched before the dashboard shows): ${kb(initial.plain)} plain, ${kb(initial.brotli)} Brotli — ${verdict(initial.brotli / 1024 < GOALS.initialJsBrotliKB)} (< ${GOALS.initialJsBrotliKB} KB)`,
    );
    console.log(`  besides the entry: ${besides.join(', ') || 'none'}`);
  }
  console.log(
    `dashboard shown, ms from navigation start over ${RUNS} runs: median ${percentile(sortedStart, 50).toFixed(0)}, p90 ${percentile(sortedStart, 90).toFixed(0)}, min ${sortedStart[0].toFixed(0)}, max ${sortedStart.at(-1).toFixed(0)} — ${verdict(percentile(sortedStart, 90) < GOALS.dashboardMs)} (< ${GOALS.dashboardMs} ms)`,
  );
  console.log(
    `  of which after DOMContentLoaded: median ${percentile(sortedReady, 50).toFixed(0)} ms, p90 ${percentile(sortedReady, 90).toFixed(0)} ms`,
  );
}

await main();
