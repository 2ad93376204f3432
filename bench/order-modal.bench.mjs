// The order modal with a large inventory in headless Chromium, on the built page: time from
// Mod+N to the modal drawn with its equipment list, and time per search keystroke in it.
// Run after `npm run build`: node bench/order-modal.bench.mjs [--runs N] [--items N]
// Goal: the modal open in under 300 ms with 20,000 items.

import { launchChromium, numberOption, requireDist, serveDist, summary } from './support.mjs';

const RUNS = numberOption('--runs', 7);
const ITEMS = numberOption('--items', 20_000);
const GOAL_OPEN_MS = 300;

function skipFirstRun() {
  localStorage.setItem('corvantis_welcome_completed', 'true');
  localStorage.setItem('corvantis_onboarding_completed', 'true');
  localStorage.setItem('corvantis_tour_completed', 'true');
  localStorage.setItem('corvantis_language', 'es');
}

const CATEGORIES = ['Audio', 'Luces', 'Video', 'Energía', 'Trussing', 'Backline'];
const SUBS = ['Consolas', 'Micrófonos', 'Robóticas', 'Pantallas LED', 'Cableado de Audio', 'Truss'];
const BRANDS = ['JBL', 'Shure', 'Yamaha', 'Chauvet', 'Martin', 'Novastar', 'Sennheiser', 'Behringer'];

function inventory(count) {
  const stamp = new Date().toISOString();
  return Array.from({ length: count }, (_, i) => ({
    id: `CV-${10_000 + i}`,
    category: CATEGORIES[i % CATEGORIES.length],
    subCategory: SUBS[(i >> 3) % SUBS.length],
    brand: BRANDS[i % BRANDS.length],
    model: `Modelo ${i}`,
    serialNumber: `SN-${(i * 7919) % 100_000}`,
    quantity: 1 + (i % 12),
    available: i % 12,
    reserved: 1,
    status: i % 5 === 0 ? 'Mantenimiento' : 'Disponible',
    condition: 'Bueno',
    location: `Bodega ${i % 30}`,
    notes: '',
    createdAt: stamp,
    updatedAt: stamp,
  }));
}

async function seed(page, records) {
  await page.evaluate(async (list) => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open('corvantis-db');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    await new Promise((resolve, reject) => {
      const tx = db.transaction('inventory', 'readwrite');
      const store = tx.objectStore('inventory');
      store.clear();
      for (const record of list) store.put(record);
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    });
    db.close();
  }, records);
}

function installProbes() {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  const until = async (test) => {
    while (!test()) await new Promise((resolve) => setTimeout(resolve, 0));
  };
  window.__bench = {
    async open() {
      const t0 = performance.now();
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'n', ctrlKey: true, bubbles: true }));
      await until(() => document.querySelector('[data-testid="order-equipment-item"]'));
      await frame();
      return {
        ms: performance.now() - t0,
        buttons: document.querySelectorAll('[data-testid="order-equipment-item"]').length,
      };
    },
    async close() {
      document.querySelector('[data-testid="order-modal"] button.text-slate-400').click();
      await until(() => !document.querySelector('[data-testid="order-modal"]'));
      await frame();
    },
    async keystroke(text) {
      const input = document.querySelector('[data-testid="order-modal"] input[type="search"]');
      const t0 = performance.now();
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, text);
      input.dispatchEvent(new Event('input', { bubbles: true }));
      await frame();
      return performance.now() - t0;
    },
  };
}

const ms = (value) => `${value.toFixed(1)} ms`;

async function main() {
  await requireDist();
  const server = await serveDist();
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.addInitScript(skipFirstRun);
    await context.addInitScript(installProbes);
    const page = await context.newPage();
    page.on('pageerror', (error) => console.error('page error:', error.message));
    await page.goto(server.url);
    await page.locator('#tour-orders').waitFor();
    await seed(page, inventory(ITEMS));
    await page.reload();
    await page.locator('#tour-orders').click();
    await page.locator('#tour-orders[aria-current="page"]').waitFor();
    await page.waitForTimeout(1500);

    const opens = [];
    let buttons = 0;
    for (let run = 0; run < RUNS; run++) {
      const result = await page.evaluate(() => window.__bench.open());
      opens.push(result.ms);
      buttons = result.buttons;
      await page.evaluate(() => window.__bench.close());
    }
    await page.evaluate(() => window.__bench.open());
    const keystrokes = [];
    for (let run = 0; run < RUNS; run++) {
      for (const word of ['s', 'sh', 'shu', 'shur', 'shure', '', 'modelo 1', 'modelo 12', '']) {
        keystrokes.push(await page.evaluate((w) => window.__bench.keystroke(w), word));
      }
    }
    const open = summary(opens);
    const typing = summary(keystrokes);
    console.log(`Order modal, ${ITEMS} items, headless Chromium (${RUNS} runs)`);
    console.log(
      `  open (Mod+N to drawn list)   median ${ms(open.median)}  max ${ms(open.max)}  (${buttons} item buttons drawn)  goal < ${GOAL_OPEN_MS} ms: ${open.max < GOAL_OPEN_MS ? 'met' : 'MISSED'}`,
    );
    console.log(`  search keystroke (${keystrokes.length})       median ${ms(typing.median)}  max ${ms(typing.max)}`);
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
