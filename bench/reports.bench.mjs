// Reports with 10,000 items and 5,000 orders: the statistics alone (the page's own modules
// built for Node), and, in headless Chromium on the built page, the time from choosing
// the reports page to its charts being drawn.
// Run after `npm run build`: node bench/reports.bench.mjs [--runs N] [--items N] [--orders N]
// Goal: the statistics under 300 ms.

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { skipFirstRun } from './pageProbes.mjs';
import { bundleModules, launchChromium, numberOption, requireDist, serveDist, summary } from './support.mjs';

const RUNS = numberOption('--runs', 9);
const ITEMS = numberOption('--items', 10_000);
const ORDERS = numberOption('--orders', 5_000);
const GOALS = { statistics: 300 };

const CATEGORIES = ['Audio', 'Luces', 'Video', 'Energía', 'Trussing', 'Backline', 'Iluminación', ''];
const BRANDS = ['JBL', 'Shure', 'Yamaha', 'Chauvet', 'Martin', 'Novastar', 'Sennheiser', 'Behringer'];
const STATUSES = ['Activa', 'ready', 'in_transit', 'archived', 'draft', 'deleted', 'Activo'];

function inventory(count) {
  return Array.from({ length: count }, (_, i) => ({
    id: `CV-${10_000 + i}`,
    category: CATEGORIES[i % CATEGORIES.length],
    brand: BRANDS[i % BRANDS.length],
    model: `Modelo ${i % 400}`,
    quantity: 1 + (i % 12),
    available: i % 7,
    reserved: 1,
    status: i % 5 === 0 ? 'En Renta' : 'Disponible',
  }));
}

// Spread over three years, with dates, date-times, creation times only and a few unreadable ones.
function orders(count) {
  const now = Date.now();
  return Array.from({ length: count }, (_, i) => {
    const at = new Date(now - (i % 1100) * 86_400_000);
    const day = at.toISOString().slice(0, 10);
    const lines = Array.from({ length: 1 + (i % 6) }, (_, l) => ({
      itemId: `CV-${10_000 + ((i * 7 + l) % 10_000)}`,
      brand: BRANDS[(i + l) % BRANDS.length],
      model: `Modelo ${(i + l) % 400}`,
      quantityOut: 1 + (l % 3),
    }));
    return {
      id: `ORD-${String(i).padStart(6, '0')}`,
      orderNumber: `ORD-${String(i).padStart(6, '0')}`,
      clientId: i % 9 === 0 ? '' : `CL-${i % 300}`,
      clientName: `Cliente ${i % 300}`,
      eventName: `Evento ${i}`,
      dispatchDate: i % 13 === 0 ? '' : i % 97 === 0 ? 'pendiente' : i % 2 ? day : `${day}T10:30`,
      createdAt: at.toISOString(),
      status: STATUSES[i % STATUSES.length],
      items: lines,
      itemsCount: lines.length,
    };
  });
}

function timeRuns(fn) {
  fn(); // warm-up, not counted
  const times = [];
  for (let run = 0; run < RUNS; run++) {
    const start = performance.now();
    fn();
    times.push(performance.now() - start);
  }
  return summary(times);
}

async function statistics(inv, ords) {
  const dir = await mkdtemp(join(tmpdir(), 'corvantis-reports-bench-'));
  try {
    await bundleModules(
      dir,
      {
        reportStats: 'web/reports/reportStats.ts',
        dashboardStats: 'web/reports/dashboardStats.ts',
        translate: 'web/i18n/translate.ts',
      },
      { target: 'node20' },
    );
    const load = (name) => import(pathToFileURL(join(dir, `${name}.js`)).href);
    const { computeReport, buildReportsCsv } = await load('reportStats');
    const { computeDashboardCounters, buildRecentActivity } = await load('dashboardStats');
    const { translate } = await load('translate');
    const t = (key) => translate('es', key);
    const clients = 300;
    return {
      reportAll: timeRuns(() => computeReport(inv, ords, clients, 'all', 'es-GT', t, new Date())),
      report30d: timeRuns(() => computeReport(inv, ords, clients, '30d', 'es-GT', t, new Date())),
      csv: timeRuns(() => buildReportsCsv(computeReport(inv, ords, clients, 'all', 'es-GT', t, new Date()).figures, t)),
      dashboard: timeRuns(() => {
        const now = new Date();
        computeDashboardCounters(inv, ords, clients, 0, now);
        buildRecentActivity(ords, [], t, now);
      }),
    };
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

// The collections as an older version left them, read by the first start's migration.
function seed(arg) {
  if (localStorage.getItem('corvantis_indexeddb_migrated') === 'true') return;
  localStorage.setItem('corvantis_inventory_v1', JSON.stringify(arg.inventory));
  localStorage.setItem('corvantis_dispatch_orders_v1', JSON.stringify(arg.orders));
}

// From the click on the sidebar entry to the charts' bars on screen, in the page's clock.
async function pageRender(inv, ords) {
  await requireDist();
  const server = await serveDist();
  const browser = await launchChromium();
  const times = [];
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.addInitScript(skipFirstRun);
    await context.addInitScript(seed, { inventory: inv, orders: ords });
    const page = await context.newPage();
    await page.goto(server.url);
    // The collections have been read once the dashboard counts every item.
    await page.waitForFunction(
      (n) => document.querySelector('[data-testid=counter-equipment-value]')?.textContent === String(n),
      inv.length,
      { timeout: 60_000 },
    );
    for (let run = 0; run < RUNS + 1; run++) {
      await page.locator('#tour-dashboard').click();
      await page.getByTestId('counter-orders').waitFor();
      const ms = await page.evaluate(
        () =>
          new Promise((resolve) => {
            const start = performance.now();
            const done = () => document.querySelectorAll('[data-testid=bar-group] rect').length > 0;
            const observer = new MutationObserver(() => {
              if (done()) {
                observer.disconnect();
                requestAnimationFrame(() => resolve(performance.now() - start));
              }
            });
            observer.observe(document.body, { childList: true, subtree: true });
            document.getElementById('tour-analytics').click();
          }),
      );
      if (run > 0) times.push(ms);
    }
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
  return summary(times);
}

const fmt = (s) => `median ${s.median.toFixed(1)} ms, min ${s.min.toFixed(1)}, max ${s.max.toFixed(1)}`;
const verdict = (s, goal) => (s.max < goal ? `goal met (< ${goal} ms)` : `GOAL MISSED (< ${goal} ms)`);

const inv = inventory(ITEMS);
const ords = orders(ORDERS);
const stats = await statistics(inv, ords);
console.log(`${ITEMS} items, ${ORDERS} orders, ${RUNS} runs`);
console.log(`report statistics, all history: ${fmt(stats.reportAll)} — ${verdict(stats.reportAll, GOALS.statistics)}`);
console.log(`report statistics, 30 days:     ${fmt(stats.report30d)} — ${verdict(stats.report30d, GOALS.statistics)}`);
console.log(`statistics and CSV text:        ${fmt(stats.csv)} — ${verdict(stats.csv, GOALS.statistics)}`);
console.log(`dashboard counters and activity: ${fmt(stats.dashboard)} — ${verdict(stats.dashboard, GOALS.statistics)}`);
const render = await pageRender(inv, ords);
console.log(`reports page in Chromium, click to charts drawn: ${fmt(render)}`);
