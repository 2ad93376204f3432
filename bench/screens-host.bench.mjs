// Two screens with a large inventory in the real host window (the test host: the shipped
// host plus its script channel) under Xvfb, as shipped and with compositing off: the order modal
// opening (Mod+N to its drawn equipment list) and search keystrokes on the inventory screen
// (from the input to the next painted frame with the new result).
// Run after `make host`: node bench/screens-host.bench.mjs [--items N] [--runs N] [--build DIR]
// Goals: the order modal open under 300 ms, every keystroke (maximum included) under 50 ms.

import { spawn } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { SEARCH_WORDS, benchInventory, installProbes, pageCall, putRecords, skipFirstRun } from './pageProbes.mjs';
import { ROOT, numberOption, option, startXvfb, summary } from './support.mjs';

const ITEMS = numberOption('--items', 20_000);
const RUNS = numberOption('--runs', 5);
const BUILD = resolve(ROOT, option('--build', 'build'));
const GOALS = { openMs: 300, keystrokeMs: 50 };

// Runs in the page after each load: the first load stores the inventory and reloads, the
// second measures and reports its figures.
function pageScript({ items, runs, words }, inventory, putRecords, skipFirstRun) {
  const { sleep: wait, frame, until, typeTimed, pressModN } = window.__probes;
  const report = (value) => window.__testHost.report(value);

  const main = async () => {
    if (localStorage.getItem('corvantis_welcome_completed') !== 'true') {
      skipFirstRun();
      await wait(1500); // the first start's migration and empty stores
      await putRecords({ store: 'inventory', records: inventory(items, { subCategories: true }) });
      location.reload();
      return;
    }
    await until(() => document.querySelector('#tour-orders'));
    await wait(2500);

    document.querySelector('#tour-orders').click();
    await wait(1000);
    const opens = [];
    for (let run = 0; run < runs; run++) {
      const t0 = performance.now();
      pressModN();
      await until(() => document.querySelector('[data-testid="order-equipment-item"]'));
      await frame();
      opens.push(performance.now() - t0);
      document.querySelector('[data-testid="order-modal"] button.text-slate-400').click();
      await until(() => !document.querySelector('[data-testid="order-modal"]'));
      await wait(300);
    }

    document.querySelector('#tour-inventory').click();
    await until(() => document.querySelector('[data-testid="inventory-row"]'));
    await wait(1000);
    const input = document.querySelector('[data-testid="view-inventory"] input[type="search"]');
    const keystrokes = [];
    for (let run = 0; run < runs; run++) {
      for (const word of words) {
        keystrokes.push(await typeTimed(input, word));
      }
    }
    report({ opens, keystrokes, words });
  };
  main().catch((error) => report({ error: String(error) }));
}

async function run(display, home, script, compositing) {
  const env = { ...process.env, HOME: home, DISPLAY: display, NO_AT_BRIDGE: '1', GDK_BACKEND: 'x11' };
  for (const k of [
    'XDG_CONFIG_HOME',
    'XDG_DATA_HOME',
    'XDG_CACHE_HOME',
    'WAYLAND_DISPLAY',
    'WEBKIT_DISABLE_COMPOSITING_MODE',
  ])
    delete env[k];
  if (!compositing) env.WEBKIT_DISABLE_COMPOSITING_MODE = '1';
  const child = spawn(join(BUILD, 'corvantis-test-host'), ['--script', script], {
    env,
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  let buffer = '';
  const figures = await new Promise((resolveFigures, reject) => {
    child.stdout.on('data', (d) => {
      buffer += d;
      let nl;
      while ((nl = buffer.indexOf('\n')) >= 0) {
        const line = buffer.slice(0, nl);
        buffer = buffer.slice(nl + 1);
        if (line.startsWith('@@message ')) resolveFigures(JSON.parse(line.slice('@@message '.length)));
      }
    });
    child.once('exit', (code) => reject(new Error(`host ended early (${code})`)));
    const timer = setTimeout(() => reject(new Error('no figures within 180 s')), 180_000);
    child.once('exit', () => clearTimeout(timer));
  });
  // The profile is thrown away: no need to wait for the window's last write.
  child.kill('SIGKILL');
  child.stdout.destroy();
  if (figures.error) throw new Error(figures.error);
  return figures;
}

const ms = (v) => `${v.toFixed(1)} ms`;
const display = await startXvfb();
const scratch = await mkdtemp(join(tmpdir(), 'corvantis-bench-'));
try {
  const script = join(scratch, 'screens.js');
  await writeFile(
    script,
    `window.addEventListener('load', function () { ${pageCall(installProbes)}; ${pageCall(pageScript, { items: ITEMS, runs: RUNS, words: SEARCH_WORDS }, benchInventory, putRecords, skipFirstRun)}; });`,
  );
  // As shipped, and with WebKit's compositing turned off (the mode the test suites use).
  for (const [mode, compositing] of [
    ['shipped rendering mode', true],
    ['compositing off', false],
  ]) {
    const { opens, keystrokes, words } = await run(
      display.name,
      await mkdtemp(join(scratch, 'home-')),
      script,
      compositing,
    );
    const open = summary(opens);
    const typing = summary(keystrokes);
    if (process.env.BENCH_DETAIL) {
      console.log(
        words
          .map((w, i) => `${JSON.stringify(w)}:${keystrokes.filter((_, j) => j % words.length === i).join('/')}`)
          .join(' '),
      );
    }
    console.log(`Screens in the real host, ${ITEMS} items (${RUNS} runs, ${mode})`);
    console.log(
      `  order modal open (Mod+N to drawn list)  median ${ms(open.median)}  max ${ms(open.max)}  goal < ${GOALS.openMs} ms: ${open.max < GOALS.openMs ? 'met' : 'MISSED'}`,
    );
    console.log(
      `  inventory search keystroke (${keystrokes.length})     median ${ms(typing.median)}  max ${ms(typing.max)}  goal < ${GOALS.keystrokeMs} ms: ${typing.max < GOALS.keystrokeMs ? 'met' : 'MISSED'}`,
    );
  }
} finally {
  display.stop();
  await rm(scratch, { recursive: true, force: true });
}
