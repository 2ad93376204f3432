// Figures of the native host, run exactly as it ships (no environment of its own):
// - start: time from exec to the page's first script and to its first render, peak memory of
//   the host process and of its WebKit helpers, release binary and embedded table sizes;
// - rendering: the shipped mode beside the other one (the view's hardware-acceleration
//   policy): first render, memory of all processes (PSS), frame time scrolling a 2,000-row
//   table; the host ships the mode that wins here;
// - a 64 MiB read_file: the host's peak memory above an idle run;
// - start-up with 10,000 stored items: exec to the main screen, and where the time goes.
// Run after `make host`: node bench/host.bench.mjs [--runs N] [--build DIR]
// Goals: first page script within 1 s of exec, host process private memory (anonymous RSS)
// under 64 MB, binary (with the table) under 5 MB, main screen with 10,000 items within 1 s.

import { spawn } from 'node:child_process';
import { mkdir, mkdtemp, readFile, readdir, rm, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { ROOT, numberOption, option, startXvfb, summary } from './support.mjs';

const RUNS = numberOption('--runs', 10);
const BUILD = resolve(ROOT, option('--build', 'build'));
const GOALS = { firstScriptMs: 1000, hostAnonMB: 64, binaryMB: 5, mainScreenMs: 1000 };
const ITEMS = 10_000;
// One part only: start, rendering, read or items.
const ONLY = option('--only', undefined);
const part = (name) => !ONLY || ONLY === name;

// At document start: reports its own start, the first render into #root, the loading text
// and the main screen (dashboard shown, nothing loading), each once.
const PROBE = `(function () {
  var post = function (v) { window.webkit.messageHandlers.corvantisTest.postMessage(JSON.stringify({ type: 'report', value: v })); };
  var seen = {};
  var once = function (name) { if (!seen[name]) { seen[name] = true; post(name); } };
  once('first-script');
  var check = function () {
    var root = document.getElementById('root');
    if (root && root.childElementCount > 0) once('rendered');
    var main = document.querySelector('[data-testid="main-area"]');
    if (document.body && document.body.textContent.indexOf('Cargando') >= 0) once('loading');
    if (document.querySelector('#tour-dashboard[aria-current="page"]') && main && main.childElementCount > 0 &&
        main.textContent.indexOf('Cargando') < 0) { once('main-screen'); observer.disconnect(); }
  };
  var observer = new MutationObserver(check);
  observer.observe(document, { childList: true, subtree: true, characterData: true });
})();`;

// At document start: the first-run screens are done.
const SKIP_FIRST_RUN = `(function () {
  localStorage.setItem('corvantis_welcome_completed', 'true');
  localStorage.setItem('corvantis_onboarding_completed', 'true');
  localStorage.setItem('corvantis_tour_completed', 'true');
  localStorage.setItem('corvantis_language', 'es');
})();`;

// Once the main screen shows: a 2,000-row table over it, scrolled by 60 px a frame for 150
// frames; reports the frame intervals.
const SCROLL = `window.addEventListener('load', function () {
  var wait = setInterval(function () {
    if (!document.querySelector('#tour-dashboard[aria-current="page"]')) return;
    clearInterval(wait);
    var box = document.createElement('div');
    box.style.cssText = 'position:fixed;inset:0;overflow:auto;z-index:99999;background:#0b0f17;color:#e2e8f0';
    var rows = [];
    for (var i = 0; i < 2000; i++) {
      rows.push('<tr><td>CV-' + (1000 + i) + '</td><td>Marca ' + (i % 17) + '</td><td>Modelo ' + i +
        '</td><td>Bodega ' + (i % 30) + '</td><td><span style="border-radius:9999px;padding:2px 8px;background:#1e293b">Disponible</span></td><td>' + (i % 12) + '</td></tr>');
    }
    box.innerHTML = '<table style="width:100%;border-collapse:collapse">' + rows.join('') + '</table>';
    document.body.appendChild(box);
    var times = [], frames = 0;
    var step = function (t) {
      times.push(t);
      box.scrollTop += 60;
      if (++frames < 150) requestAnimationFrame(step);
      else {
        var gaps = [];
        for (var k = 1; k < times.length; k++) gaps.push(times[k] - times[k - 1]);
        window.webkit.messageHandlers.corvantisTest.postMessage(JSON.stringify({ type: 'report', value: { gaps: gaps } }));
      }
    };
    setTimeout(function () { requestAnimationFrame(step); }, 500);
  }, 50);
});`;

const delay = (ms) => new Promise((r) => setTimeout(r, ms));

async function statusKB(pid, field) {
  try {
    const status = await readFile(`/proc/${pid}/status`, 'utf8');
    return Number(new RegExp(`${field}:\\s+(\\d+)`).exec(status)?.[1] ?? 0);
  } catch {
    return 0;
  }
}

async function pssKB(pid) {
  try {
    const rollup = await readFile(`/proc/${pid}/smaps_rollup`, 'utf8');
    return Number(/^Pss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0);
  } catch {
    return 0;
  }
}

async function childrenOf(pid) {
  const out = [];
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = await readFile(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === pid) out.push(Number(entry));
    } catch {
      // ended meanwhile
    }
  }
  return out;
}

let scriptCount = 0;
async function scriptFile(dir, source) {
  const file = join(dir, `script-${scriptCount++}.js`);
  await writeFile(file, source);
  return file;
}

// One run of the test host as the shipped binary runs (plus its test channel). Resolves
// once `until(times, values)` holds; gives the times (ms after exec) of the named reports and
// the other reported values.
async function oneRun(display, home, scripts, { rendering, until, settleMs = 1000, measure, what = 'the page' } = {}) {
  const env = { ...process.env, HOME: home, DISPLAY: display, NO_AT_BRIDGE: '1', GDK_BACKEND: 'x11' };
  for (const k of ['XDG_CONFIG_HOME', 'XDG_DATA_HOME', 'XDG_CACHE_HOME', 'WAYLAND_DISPLAY']) delete env[k];
  const args = scripts.flatMap((s) => ['--script', s]);
  if (rendering) args.push('--rendering', rendering);
  const started = performance.now();
  const child = spawn(join(BUILD, 'corvantis-test-host'), args, { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const times = {};
  const values = [];
  let buffer = '';
  let timer;
  await new Promise((resolveDone, reject) => {
    timer = setTimeout(
      () => reject(new Error(`${what}: not there within 60 s (${JSON.stringify({ times, values })})`)),
      60_000,
    );
    child.stdout.on('data', (d) => {
      buffer += d;
      let nl;
      while ((nl = buffer.indexOf('\n')) >= 0) {
        const line = buffer.slice(0, nl);
        buffer = buffer.slice(nl + 1);
        if (line === '@@shown') times.shown ??= performance.now() - started;
        if (!line.startsWith('@@message ')) continue;
        const value = JSON.parse(line.slice(10));
        if (typeof value === 'string') times[value] ??= performance.now() - started;
        else values.push(value);
        if (until(times, values)) resolveDone();
      }
    });
    child.once('exit', (code) => reject(new Error(`host ended early (${code})`)));
  }).finally(() => clearTimeout(timer));
  await delay(settleMs);
  const figures = measure ? await measure(child.pid) : {};
  const exited = new Promise((r) => child.once('exit', r));
  child.kill('SIGTERM'); // closes the window as its close button does
  const code = await exited;
  if (code !== 0) throw new Error(`host exit code ${code}`);
  return { times, values, ...figures };
}

async function memoryOf(pid) {
  const helpers = await childrenOf(pid);
  let helpersKB = 0;
  let pss = await pssKB(pid);
  for (const h of helpers) {
    helpersKB += await statusKB(h, 'VmHWM');
    pss += await pssKB(h);
  }
  return {
    hostKB: await statusKB(pid, 'VmHWM'),
    hostAnonKB: await statusKB(pid, 'RssAnon'),
    helpersKB,
    pssKB: pss,
  };
}

const ms = (s) => `median ${s.median.toFixed(0)} ms (min ${s.min.toFixed(0)}, max ${s.max.toFixed(0)})`;
const mb = (kb) => `${(kb / 1024).toFixed(1)} MB`;
const median = (list) => summary(list).median;

const display = await startXvfb();
const scratch = await mkdtemp(join(tmpdir(), 'corvantis-bench-'));
const misses = [];
try {
  const probe = await scriptFile(scratch, PROBE);
  const skip = await scriptFile(scratch, SKIP_FIRST_RUN);
  const scroll = await scriptFile(scratch, SCROLL);
  const home = () => mkdtemp(join(scratch, 'home-'));

  // ----- start, as shipped
  if (part('start')) {
    const rendered = (t) => t['first-script'] !== undefined && t.rendered !== undefined;
    const cold = await oneRun(display.name, await home(), [probe], { until: rendered, measure: memoryOf });
    const warmHome = await home();
    await oneRun(display.name, warmHome, [probe], { until: rendered }); // creates the profile
    const runs = [];
    for (let i = 0; i < RUNS; i++) {
      runs.push(await oneRun(display.name, warmHome, [probe], { until: rendered, measure: memoryOf }));
    }
    const first = summary(runs.map((r) => r.times['first-script']));
    const render = summary(runs.map((r) => r.times.rendered));
    const hostPeak = Math.max(...runs.map((r) => r.hostKB), cold.hostKB);
    const hostAnon = Math.max(...runs.map((r) => r.hostAnonKB), cold.hostAnonKB);
    const helpersPeak = Math.max(...runs.map((r) => r.helpersKB), cold.helpersKB);
    const binary = (await stat(join(BUILD, 'corvantis'))).size;
    const table = JSON.parse(await readFile(join(BUILD, 'asset-table.json'), 'utf8'));

    console.log(`Host figures, as shipped (${RUNS} warm runs under Xvfb, plus one with an empty profile)`);
    console.log(
      `  exec -> page's first script:  ${ms(first)}; empty profile ${cold.times['first-script'].toFixed(0)} ms`,
    );
    console.log(`  exec -> first render in #root: ${ms(render)}; empty profile ${cold.times.rendered.toFixed(0)} ms`);
    console.log(`  peak RSS, host process:        ${mb(hostPeak)} (private anonymous ${mb(hostAnon)})`);
    console.log(`  peak RSS, WebKit helpers:      ${mb(helpersPeak)} (web and network processes together)`);
    console.log(`  release binary:                ${(binary / 1024).toFixed(0)} KB (${binary} bytes)`);
    console.log(
      `  embedded table:                ${table.entries} files, ${(table.plain_bytes / 1024).toFixed(0)} KB plain, ` +
        `${(table.stored_bytes / 1024).toFixed(0)} KB stored (${((100 * table.stored_bytes) / table.plain_bytes).toFixed(0)} %), ` +
        `${table.script_hashes} script hashes`,
    );
    if (first.median > GOALS.firstScriptMs) misses.push('first script');
    if (hostAnon / 1024 > GOALS.hostAnonMB) misses.push('host private memory');
    if (binary / 1024 / 1024 > GOALS.binaryMB) misses.push('binary size');
  }

  // ----- the two rendering modes side by side
  if (part('rendering')) {
    console.log('\nRendering modes (first one ships): main screen, all processes, 2,000-row table scrolled');
    for (const mode of ['software', 'accelerated']) {
      const modeHome = await home();
      const atMain = (t) => t['main-screen'] !== undefined;
      await oneRun(display.name, modeHome, [skip, probe], { rendering: mode, until: atMain });
      const modeRuns = [];
      for (let i = 0; i < Math.max(3, Math.round(RUNS / 2)); i++) {
        modeRuns.push(
          await oneRun(display.name, modeHome, [skip, probe], { rendering: mode, until: atMain, measure: memoryOf }),
        );
      }
      const scrolled = await oneRun(display.name, modeHome, [skip, probe, scroll], {
        rendering: mode,
        until: (_t, v) => v.some((x) => x.gaps),
        settleMs: 0,
      });
      const gaps = scrolled.values.find((x) => x.gaps).gaps.sort((a, b) => a - b);
      const mean = gaps.reduce((s, g) => s + g, 0) / gaps.length;
      console.log(
        `  ${mode.padEnd(12)} first render ${median(modeRuns.map((r) => r.times.rendered)).toFixed(0)} ms, ` +
          `main screen ${median(modeRuns.map((r) => r.times['main-screen'])).toFixed(0)} ms, ` +
          `PSS ${mb(median(modeRuns.map((r) => r.pssKB)))}, ` +
          `scroll frame mean ${mean.toFixed(1)} ms (p95 ${gaps[Math.floor(gaps.length * 0.95)].toFixed(1)} ms)`,
      );
    }
  }

  // ----- a 64 MiB read_file
  if (part('read')) {
    const readHome = await home();
    const data = join(readHome, '.local/share/com.corvantis.app');
    await mkdir(data, { recursive: true });
    await writeFile(join(data, 'big.bin'), Buffer.alloc(64 << 20, 7));
    await writeFile(join(data, 'small.bin'), Buffer.alloc(16, 7));
    const reader = (file) =>
      scriptFile(
        scratch,
        `window.addEventListener('load', function () {
        window.hostBridge.invoke('plugin:fs|read_file', { path: ${JSON.stringify(join(data, file))} }).then(function (b) {
          window.webkit.messageHandlers.corvantisTest.postMessage(JSON.stringify({ type: 'report', value: { length: b.length } }));
        });
      });`,
      );
    const readRun = async (file) =>
      oneRun(display.name, readHome, [await reader(file)], {
        until: (_t, v) => v.some((x) => x.length !== undefined),
        settleMs: 200,
        measure: async (pid) => ({ hostKB: await statusKB(pid, 'VmHWM') }),
      });
    const idle = await readRun('small.bin');
    const big = await readRun('big.bin');
    console.log(
      `\nread_file of 64 MiB: host peak ${mb(big.hostKB)}, ${mb(big.hostKB - idle.hostKB)} above a 16-byte read ` +
        `(${((big.hostKB - idle.hostKB) / 65536).toFixed(1)} times the bytes)`,
    );
  }

  // ----- start-up with 10,000 stored items, as shipped
  if (part('items')) {
    const itemsHome = await home();
    // The items come as an older version left them in localStorage; the app's one-time
    // migration moves them into its database at the first start.
    const seed = await scriptFile(
      scratch,
      `(function () {
      if (localStorage.getItem('corvantis_indexeddb_migrated')) return;
      var stamp = new Date().toISOString();
      var items = [];
      for (var i = 0; i < ${ITEMS}; i++) {
        items.push({ id: 'CV-' + (10000 + i), category: ['Audio', 'Luces', 'Video'][i % 3], brand: 'Marca ' + (i % 17),
          model: 'Modelo ' + i, serialNumber: 'SN-' + i, quantity: 1 + (i % 12), available: i % 12, reserved: 1,
          status: 'Disponible', condition: 'Bueno', location: 'Bodega ' + (i % 30), notes: '', createdAt: stamp, updatedAt: stamp });
      }
      localStorage.setItem('corvantis_inventory_v1', JSON.stringify(items));
    })();`,
    );
    // Once loaded: how many items the database holds, when it holds them all (or after 20 s).
    const counter = await scriptFile(
      scratch,
      `window.addEventListener('load', function () {
      var started = performance.now();
      var look = function () {
        var open = indexedDB.open('corvantis-db');
        open.onsuccess = function () {
          var db = open.result;
          if (!db.objectStoreNames.contains('inventory')) { db.close(); return setTimeout(look, 200); }
          var count = db.transaction('inventory').objectStore('inventory').count();
          count.onsuccess = function () {
            db.close();
            if (count.result < ${ITEMS} && performance.now() - started < 20000) return setTimeout(look, 200);
            window.webkit.messageHandlers.corvantisTest.postMessage(JSON.stringify({ type: 'report', value: { stored: count.result } }));
          };
        };
      };
      setTimeout(look, 1000);
    });`,
    );
    await oneRun(display.name, itemsHome, [skip, seed, counter], {
      until: (_t, v) => v.some((x) => x.stored !== undefined),
      what: 'seeding',
    });
    const itemRuns = [];
    for (let i = 0; i < Math.max(3, Math.round(RUNS / 2)); i++) {
      itemRuns.push(
        await oneRun(display.name, itemsHome, [skip, probe, counter], {
          until: (t, v) => t['main-screen'] !== undefined && v.some((x) => x.stored !== undefined),
          settleMs: 0,
          what: 'start-up with items',
        }),
      );
    }
    const at = (name) => median(itemRuns.map((r) => r.times[name]));
    const mainScreen = summary(itemRuns.map((r) => r.times['main-screen']));
    const stored = itemRuns[0].values.find((x) => x.stored !== undefined).stored;
    console.log(`\nStart-up with ${stored} stored items, as shipped (${itemRuns.length} runs)`);
    console.log(`  exec -> main screen:           ${ms(mainScreen)}`);
    console.log(`    exec -> window on screen:     ${at('shown').toFixed(0)} ms (the host's own start-up)`);
    console.log(
      `    -> page's first script:       ${(at('first-script') - at('shown')).toFixed(0)} ms (web process start, page fetch)`,
    );
    console.log(
      `    -> "Cargando..." shown:        ${(at('loading') - at('first-script')).toFixed(0)} ms (scripts run, first render)`,
    );
    console.log(
      `    -> main screen shown:          ${(at('main-screen') - at('loading')).toFixed(0)} ms (stored collections read, dashboard)`,
    );
    if (mainScreen.median > GOALS.mainScreenMs) misses.push('main screen with 10,000 items');
  }

  console.log(misses.length ? `\ngoals missed: ${misses.join(', ')}` : '\nall goals met');
} finally {
  display.stop();
  await rm(scratch, { recursive: true, force: true });
}
