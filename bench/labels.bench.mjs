// The label generator with 5,000 items in headless Chromium, on the built page: time from the
// sidebar click to the first painted list card and first painted label with its QR code.
// Run after `npm run build`: node bench/labels.bench.mjs [--runs N] [--items N]
// Goal: under 1 s.

import { openSeededPage } from './pageProbes.mjs';
import { numberOption, summary } from './support.mjs';

const RUNS = numberOption('--runs', 5);
const ITEMS = numberOption('--items', 5_000);
const GOAL_MS = 1000;

const STATUSES = ['Disponible', 'En Renta', 'Mantenimiento', 'Baja'];
const inventory = (count) =>
  Array.from({ length: count }, (_, i) => ({
    id: `CV-${10_000 + i}`,
    category: ['Audio', 'Luces', 'Video'][i % 3],
    brand: `Marca ${i % 40}`,
    model: `Modelo ${i}`,
    serialNumber: i % 9 === 0 ? 'N/A' : `SN-${i}`,
    quantity: 1,
    available: 1,
    reserved: 0,
    status: STATUSES[i % STATUSES.length],
    createdAt: new Date().toISOString(),
  }));

function openLabels() {
  const { frame, until } = window.__probes;
  return (async () => {
    const t0 = performance.now();
    document.querySelector('#tour-qr-generator').click();
    await until(
      () => document.querySelector('[data-testid="label-item"]') && document.querySelector('[data-testid="label-qr"]'),
    );
    await frame();
    const ms = performance.now() - t0;
    const drawn = {
      cards: document.querySelectorAll('[data-testid="label-item"]').length,
      labels: document.querySelectorAll('[data-testid="label-preview"]').length,
    };
    document.querySelector('#tour-dashboard').click();
    await until(() => !document.querySelector('[data-testid="view-qr"]'));
    await frame();
    return { ms, ...drawn };
  })();
}

async function main() {
  const { page, close } = await openSeededPage({ items: inventory(ITEMS), ready: '#tour-qr-generator' });
  try {
    await page.waitForTimeout(500);
    const first = await page.evaluate(openLabels);
    const times = [];
    let last = first;
    for (let run = 0; run < RUNS; run++) {
      last = await page.evaluate(openLabels);
      times.push(last.ms);
    }
    const { median, max } = summary(times);
    console.log(`label generator, ${ITEMS} items (all selected):`);
    console.log(`  first opening (loads the view and the code encoders): ${first.ms.toFixed(1)} ms`);
    console.log(`  later openings: median ${median.toFixed(1)} ms, max ${max.toFixed(1)} ms (goal < ${GOAL_MS} ms)`);
    console.log(`  drawn at first paint: ${last.cards} list cards, ${last.labels} labels`);
    if (first.ms > GOAL_MS || median > GOAL_MS) process.exitCode = 1;
  } finally {
    await close();
  }
}

await main();
