// The label generator with 5,000 items in headless Chromium, on the built page: time from the
// sidebar click to the first painted list card and first painted label with its QR code.
// Run after `npm run build`: node bench/labels.bench.mjs [--runs N] [--items N]
// Goal: under 1 s.

import { launchChromium, numberOption, requireDist, serveDist, summary } from './support.mjs';

const RUNS = numberOption('--runs', 5);
const ITEMS = numberOption('--items', 5_000);
const GOAL_MS = 1000;

function skipFirstRun() {
  localStorage.setItem('corvantis_welcome_completed', 'true');
  localStorage.setItem('corvantis_onboarding_completed', 'true');
  localStorage.setItem('corvantis_tour_completed', 'true');
  localStorage.setItem('corvantis_language', 'es');
}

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

async function seed(page, records) {
  await page.evaluate(async (list) => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open('corvantis-db');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    await new Promise((resolve, reject) => {
      const tx = db.transaction('inventory', 'readwrite');
      tx.objectStore('inventory').clear();
      for (const record of list) tx.objectStore('inventory').put(record);
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    });
    db.close();
  }, records);
}

function openLabels() {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  const until = async (test) => {
    while (!test()) await new Promise((resolve) => setTimeout(resolve, 0));
  };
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
  await requireDist();
  const server = await serveDist();
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.addInitScript(skipFirstRun);
    const page = await context.newPage();
    page.on('pageerror', (error) => console.error('page error:', error.message));
    await page.goto(server.url);
    await page.locator('#tour-qr-generator').waitFor();
    await seed(page, inventory(ITEMS));
    await page.reload();
    await page.locator('#tour-qr-generator').waitFor();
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
    await browser.close();
    await server.close();
  }
}

await main();
