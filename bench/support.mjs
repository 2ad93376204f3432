// Shared by the benchmarks: command-line options, Debian's Chromium, serving dist/, building
// page modules, an Xvfb display for the real host and summary figures.

import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const ROOT = fileURLToPath(new URL('..', import.meta.url));
export const DIST = join(ROOT, 'dist/');

/** The value after `name` on the command line, or `fallback`. */
export function option(name, fallback) {
  const args = process.argv.slice(2);
  const at = args.indexOf(name);
  return at >= 0 ? args[at + 1] : fallback;
}

export const numberOption = (name, fallback) => Number(option(name, fallback));

export const hasFlag = (name) => process.argv.slice(2).includes(name);

// Debian's Chromium only; a downloaded browser is never used.
export const CHROMIUM_OPTIONS = {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
};

export const launchChromium = () => chromium.launch(CHROMIUM_OPTIONS);

/** A browser whose storage is kept on disk in `profile`, as in the desktop app. */
export const launchPersistentChromium = (profile) => chromium.launchPersistentContext(profile, CHROMIUM_OPTIONS);

/** Ends the process when the page has not been built. */
export async function requireDist() {
  try {
    await stat(join(DIST, 'index.html'));
  } catch {
    console.error('dist/ is missing: run `npm run build` first.');
    process.exit(2);
  }
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

/** Serves the built page on a free local port; `url` ends with "/". */
export async function serveDist() {
  const server = createServer(async (req, res) => {
    let file;
    try {
      let path = decodeURIComponent((req.url ?? '/').split('?')[0]);
      if (path === '/') path = '/index.html';
      file = normalize(join(DIST, path));
    } catch {
      return void res.writeHead(400).end();
    }
    if (!file.startsWith(DIST)) return void res.writeHead(403).end();
    // Read before the head goes out, so a missing file can still answer 404.
    let body;
    try {
      body = await readFile(file);
    } catch {
      return void res.writeHead(404).end();
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' }).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

/**
 * Builds page modules into `outDir` as ES modules, minified: `entries` names each output
 * after its source file (relative to the repository).
 */
export async function bundleModules(outDir, entries, { target = 'es2022', alias } = {}) {
  const { build } = await import('vite');
  await build({
    configFile: false,
    root: ROOT,
    logLevel: 'error',
    ...(alias ? { resolve: { alias } } : {}),
    build: {
      outDir,
      emptyOutDir: true,
      target,
      minify: true,
      lib: {
        entry: Object.fromEntries(Object.entries(entries).map(([name, file]) => [name, join(ROOT, file)])),
        formats: ['es'],
      },
    },
  });
}

/** A fresh Xvfb display (`name` as for DISPLAY) on the first free number. */
export async function startXvfb() {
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

/** Median (the upper one of an even count), least and greatest of the values. */
export function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return { median: sorted[Math.floor(sorted.length / 2)], min: sorted[0], max: sorted[sorted.length - 1] };
}
