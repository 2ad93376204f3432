// The order modal with a large inventory in headless Chromium, on the built page: time from
// Mod+N to the modal drawn with its equipment list, and time per search keystroke in it.
// Run after `npm run build`: node bench/order-modal.bench.mjs [--runs N] [--items N]
// Goal: the modal open in under 300 ms with 20,000 items.

import { benchInventory, openSeededPage } from './pageProbes.mjs';
import { numberOption, summary } from './support.mjs';

const RUNS = numberOption('--runs', 7);
const ITEMS = numberOption('--items', 20_000);
const GOAL_OPEN_MS = 300;

// A fifth of the items in maintenance, the rest available.
const STATUSES = ['Mantenimiento', 'Disponible', 'Disponible', 'Disponible', 'Disponible'];
const FIXTURE = { brands: 8, statuses: STATUSES, subCategories: true, notes: false };

// In the page: the modal's steps, each timed to the next painted frame.
function installBench() {
  const { frame, until, typeTimed, pressModN } = window.__probes;
  window.__bench = {
    async open() {
      const t0 = performance.now();
      pressModN();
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
    keystroke: (text) => typeTimed(document.querySelector('[data-testid="order-modal"] input[type="search"]'), text),
  };
}

const ms = (value) => `${value.toFixed(1)} ms`;

async function main() {
  const { page, close } = await openSeededPage({
    items: benchInventory(ITEMS, FIXTURE),
    ready: '#tour-orders',
    initScripts: [installBench],
  });
  try {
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
  } finally {
    await close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
