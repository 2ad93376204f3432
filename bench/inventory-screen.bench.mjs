// The inventory screen with 10,000 items in headless Chromium, on the built page:
// time to show the screen, time per search keystroke, and time to import a CSV of
// 10,000 rows (which needs more ids than the 9,000 "CV-" ids and so fails as a whole)
// and of 4,500 rows twice (filling every free id), each from the click to the dialog's message.
// Run after `npm run build`: node bench/inventory-screen.bench.mjs [--runs N] [--items N]
// Goals: a search keystroke under 50 ms, an import under 2 s.

import { SEARCH_WORDS, benchInventory, openSeededPage } from './pageProbes.mjs';
import { numberOption, summary } from './support.mjs';

const RUNS = numberOption('--runs', 7);
const ITEMS = numberOption('--items', 10_000);
const GOALS = { keystroke: 50, import: 2000 };

// The ten fixture brands, for the imported rows.
const BRANDS = benchInventory(10).map((item) => item.brand);

function csvOf(rows) {
  const q = (v) => `"${String(v).replace(/"/g, '""')}"`;
  const lines = [
    'ID,Marca,Modelo,Categoría,Subcategoría,Serie,Cantidad Total,Disponible,Reservado,Estado,Condición,Ubicación,Notas',
  ];
  for (let i = 0; i < rows; i++) {
    lines.push(
      [
        q(`CV-${i}`),
        q(BRANDS[i % 10]),
        q(`Importado ${i}`),
        q('Audio'),
        q(''),
        q(`IMP-${i}`),
        2,
        2,
        0,
        q('Disponible'),
        q('Bueno'),
        q('Bodega'),
        q('línea 1\nlínea 2'),
      ].join(','),
    );
  }
  return lines.join('\n');
}

// In the page: the screen's steps, each timed to the next painted frame.
function installBench() {
  const { frame, until, typeTimed, importCsv } = window.__probes;
  window.__bench = {
    async showInventory(total) {
      const t0 = performance.now();
      document.querySelector('#tour-inventory').click();
      await until(
        () =>
          document.querySelector('[data-testid="inventory-count"]')?.textContent.startsWith(`${total} de ${total}`) &&
          document.querySelector('[data-testid="inventory-row"]'),
      );
      await frame();
      return { ms: performance.now() - t0, rows: document.querySelectorAll('[data-testid="inventory-row"]').length };
    },
    async leave() {
      document.querySelector('#tour-dashboard').click();
      await until(() => !document.querySelector('[data-testid="view-inventory"]'));
      await frame();
    },
    keystroke: (text) => typeTimed(document.querySelector('[data-testid="view-inventory"] input[type="search"]'), text),
    async importCsv(text) {
      const { dialog, ...result } = await importCsv(text, (label) => !/Importar 0 /.test(label));
      dialog.querySelector('button.text-slate-400').click();
      await until(() => !document.querySelector('[data-testid="import-export-dialog"]'));
      return result;
    },
  };
}

const median = (values) => summary(values).median;
const max = (values) => summary(values).max;
const ms = (value) => `${value.toFixed(1)} ms`;

async function main() {
  const { page, close } = await openSeededPage({
    items: benchInventory(ITEMS),
    ready: '#tour-inventory',
    initScripts: [installBench],
  });
  try {
    await page.waitForTimeout(500);

    // Showing the screen: the first time loads its module; later times reuse it.
    const first = await page.evaluate((n) => window.__bench.showInventory(n), ITEMS);
    const renders = [];
    for (let run = 0; run < RUNS; run++) {
      await page.evaluate(() => window.__bench.leave());
      renders.push((await page.evaluate((n) => window.__bench.showInventory(n), ITEMS)).ms);
    }

    // Typing a search word letter by letter, then deleting it (back to the whole list).
    const words = SEARCH_WORDS;
    const keystrokes = [];
    for (let run = 0; run < RUNS; run++) {
      for (const word of words) keystrokes.push(await page.evaluate((w) => window.__bench.keystroke(w), word));
    }

    if (process.env.BENCH_DETAIL)
      console.log(
        words
          .map(
            (w, i) =>
              `${JSON.stringify(w)}:${keystrokes
                .slice(0, words.length * RUNS)
                .filter((_, j) => j % words.length === i)
                .map((v) => v.toFixed(0))
                .join('/')}`,
          )
          .join('  '),
      );
    const fails = await page.evaluate((text) => window.__bench.importCsv(text), csvOf(10_000));
    const firstHalf = await page.evaluate((text) => window.__bench.importCsv(text), csvOf(4_500));
    const secondHalf = await page.evaluate((text) => window.__bench.importCsv(text), csvOf(4_500));

    console.log(`Inventory screen, ${ITEMS} items, headless Chromium (${RUNS} runs)`);
    console.log(`  show screen, first time (module load)  ${ms(first.ms)}  (${first.rows} rows drawn of ${ITEMS})`);
    console.log(`  show screen again                      median ${ms(median(renders))}  max ${ms(max(renders))}`);
    console.log(
      `  search keystroke (${keystrokes.length})              median ${ms(median(keystrokes))}  max ${ms(max(keystrokes))}  goal < ${GOALS.keystroke} ms: ${max(keystrokes) < GOALS.keystroke ? 'met' : 'MISSED'}`,
    );
    console.log(
      `  import 10,000 rows (fails: ids)        ${ms(fails.ms)}  "${fails.message}"  goal < ${GOALS.import} ms: ${fails.ms < GOALS.import ? 'met' : 'MISSED'}`,
    );
    console.log(
      `  import 4,500 rows, ids 0 % taken        ${ms(firstHalf.ms)}  "${firstHalf.message}"  goal < ${GOALS.import} ms: ${firstHalf.ms < GOALS.import ? 'met' : 'MISSED'}`,
    );
    console.log(
      `  import 4,500 rows, ids 50 % taken       ${ms(secondHalf.ms)}  "${secondHalf.message}"  goal < ${GOALS.import} ms: ${secondHalf.ms < GOALS.import ? 'met' : 'MISSED'}`,
    );
  } finally {
    await close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
