// Figures of the native host: time from exec to the page's first script and to its first
// render, peak memory of the host process (and of its WebKit helper processes), release
// binary size and the size of the embedded asset table.
// Run after `make host`: node bench/host.bench.mjs [--runs N] [--build DIR]
// Goals: first page script within 1 s of exec, host process private memory (anonymous RSS)
// under 64 MB, binary (with the table) under 5 MB. The peak RSS is dominated by shared
// libraries (WebKit, and LLVM through Mesa's software GL under Xvfb).

import { spawn } from 'node:child_process';
import { mkdtemp, readFile, readdir, rm, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { ROOT, numberOption, option, summary } from './support.mjs';

const RUNS = numberOption('--runs', 10);
const BUILD = resolve(ROOT, option('--build', 'build'));
const GOALS = { firstScriptMs: 1000, hostAnonMB: 64, binaryMB: 5 };

// Reports at document start, then once the page has put something into #root.
const PROBE = `(function () {
  var post = function (v) { window.webkit.messageHandlers.corvantisTest.postMessage(JSON.stringify({ type: 'report', value: v })); };
  post('first-script');
  var root = null;
  var check = function () {
    root = root || document.getElementById('root');
    if (root && root.childElementCount > 0) { observer.disconnect(); post('rendered'); return true; }
    return false;
  };
  var observer = new MutationObserver(check);
  observer.observe(document, { childList: true, subtree: true });
})();`;

const delay = (ms) => new Promise((r) => setTimeout(r, ms));

async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const number = await new Promise((resolveNumber, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (d) => {
      text += d;
      if (text.includes('\n')) resolveNumber(text.trim());
    });
    xvfb.once('exit', () => reject(new Error('Xvfb ended')));
  });
  return { name: `:${number}`, stop: () => xvfb.kill('SIGTERM') };
}

async function memoryKB(pid, field) {
  try {
    const status = await readFile(`/proc/${pid}/status`, 'utf8');
    return Number(new RegExp(`${field}:\\s+(\\d+)`).exec(status)?.[1] ?? 0);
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

async function oneRun(display, home, script) {
  const env = {
    ...process.env,
    HOME: home,
    DISPLAY: display,
    WEBKIT_DISABLE_COMPOSITING_MODE: '1',
    NO_AT_BRIDGE: '1',
    GDK_BACKEND: 'x11',
  };
  for (const k of ['XDG_CONFIG_HOME', 'XDG_DATA_HOME', 'XDG_CACHE_HOME', 'WAYLAND_DISPLAY']) delete env[k];
  const started = performance.now();
  const child = spawn(join(BUILD, 'corvantis-test-host'), ['--script', script], {
    env,
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const times = {};
  let buffer = '';
  const done = new Promise((resolveDone, reject) => {
    child.stdout.on('data', (d) => {
      buffer += d;
      let nl;
      while ((nl = buffer.indexOf('\n')) >= 0) {
        const line = buffer.slice(0, nl);
        buffer = buffer.slice(nl + 1);
        const m = /^@@message "(.*)"$/.exec(line);
        if (m && !(m[1] in times)) times[m[1]] = performance.now() - started;
        if (times['first-script'] !== undefined && times.rendered !== undefined) resolveDone();
      }
    });
    child.once('exit', (code) => reject(new Error(`host ended early (${code})`)));
    setTimeout(() => reject(new Error('no render within 30 s')), 30_000);
  });
  await done;
  await delay(1000); // let the page settle before reading peak memory
  const host = await memoryKB(child.pid, 'VmHWM');
  const hostAnon = await memoryKB(child.pid, 'RssAnon');
  let helpers = 0;
  for (const pid of await childrenOf(child.pid)) helpers += await memoryKB(pid, 'VmHWM');
  const exited = new Promise((r) => child.once('exit', r));
  child.kill('SIGTERM'); // the test host closes its window on SIGTERM
  const code = await exited;
  if (code !== 0) throw new Error(`host exit code ${code}`);
  return {
    firstScript: times['first-script'],
    rendered: times.rendered,
    hostKB: host,
    hostAnonKB: hostAnon,
    helpersKB: helpers,
  };
}

const ms = (s) => `median ${s.median.toFixed(0)} ms (min ${s.min.toFixed(0)}, max ${s.max.toFixed(0)})`;
const mb = (kb) => `${(kb / 1024).toFixed(1)} MB`;

const display = await startXvfb();
const scratch = await mkdtemp(join(tmpdir(), 'corvantis-bench-'));
try {
  const script = join(scratch, 'probe.js');
  await writeFile(script, PROBE);
  const cold = await oneRun(display.name, await mkdtemp(join(scratch, 'home-')), script);
  const home = await mkdtemp(join(scratch, 'home-'));
  await oneRun(display.name, home, script); // creates the profile
  const runs = [];
  for (let i = 0; i < RUNS; i++) runs.push(await oneRun(display.name, home, script));

  const first = summary(runs.map((r) => r.firstScript));
  const rendered = summary(runs.map((r) => r.rendered));
  const hostPeak = Math.max(...runs.map((r) => r.hostKB), cold.hostKB);
  const hostAnon = Math.max(...runs.map((r) => r.hostAnonKB), cold.hostAnonKB);
  const helpersPeak = Math.max(...runs.map((r) => r.helpersKB), cold.helpersKB);
  const binary = (await stat(join(BUILD, 'corvantis'))).size;
  const table = JSON.parse(await readFile(join(BUILD, 'asset-table.json'), 'utf8'));

  console.log(`Host figures (${RUNS} warm runs under Xvfb, plus one with an empty profile)`);
  console.log(`  exec -> page's first script:  ${ms(first)}; empty profile ${cold.firstScript.toFixed(0)} ms`);
  console.log(`  exec -> first render in #root: ${ms(rendered)}; empty profile ${cold.rendered.toFixed(0)} ms`);
  console.log(`  peak RSS, host process:        ${mb(hostPeak)} (private anonymous ${mb(hostAnon)})`);
  console.log(`  peak RSS, WebKit helpers:      ${mb(helpersPeak)} (web and network processes together)`);
  console.log(`  release binary:                ${(binary / 1024).toFixed(0)} KB (${binary} bytes)`);
  console.log(
    `  embedded table:                ${table.entries} files, ${(table.plain_bytes / 1024).toFixed(0)} KB plain, ` +
      `${(table.stored_bytes / 1024).toFixed(0)} KB stored (${((100 * table.stored_bytes) / table.plain_bytes).toFixed(0)} %), ` +
      `${table.script_hashes} script hashes`,
  );
  const misses = [];
  if (first.median > GOALS.firstScriptMs) misses.push('first script');
  if (hostAnon / 1024 > GOALS.hostAnonMB) misses.push('host private memory');
  if (binary / 1024 / 1024 > GOALS.binaryMB) misses.push('binary size');
  console.log(misses.length ? `  goals missed: ${misses.join(', ')}` : '  all goals met');
} finally {
  display.stop();
  await rm(scratch, { recursive: true, force: true });
}
