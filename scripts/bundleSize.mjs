// Brotli sizes of the built page: the whole of dist/, the entry chunk, and the JavaScript a
// start needs before the dashboard shows (entry, dashboard view and one language table,
// each with what it statically imports). Shared by the size check and the start-up bench.

import { readFile, readdir } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants as zlib } from 'node:zlib';

export const DIST = fileURLToPath(new URL('../dist/', import.meta.url));
export const LIMITS_KB = { initialJs: 120, dist: 450 };

export const brotliSize = (bytes) => brotliCompressSync(bytes, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } }).length;
export const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';

async function filesUnder(dir) {
  const out = [];
  for (const entry of await readdir(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) out.push(...(await filesUnder(path)));
    else out.push(path);
  }
  return out;
}

/** Every file of dist/ by its page path ("/assets/x.js"), with its bytes and sizes. */
export async function readDist(dist = DIST) {
  const table = new Map();
  for (const file of await filesUnder(dist)) {
    const bytes = await readFile(file);
    table.set('/' + relative(dist, file), { bytes, plain: bytes.length, brotli: brotliSize(bytes) });
  }
  return table;
}

// Static imports of a chunk: `import{a as b}from"./x.js"` and `import"./x.js"`; a dynamic
// `import(...)` has a parenthesis and is not matched.
const STATIC_IMPORT = /\bimport\s*(?:[\w$*{}\s,]*?from\s*)?["'](\.\/[^"']+\.js)["']/g;

/** The chunk and every chunk it statically imports, by page path. */
export function staticClosure(table, start) {
  const seen = new Set();
  const visit = (path) => {
    if (seen.has(path) || !table.has(path)) return;
    seen.add(path);
    const dir = path.slice(0, path.lastIndexOf('/') + 1);
    for (const [, target] of table.get(path).bytes.toString('utf8').matchAll(STATIC_IMPORT))
      visit(dir + target.slice(2));
  };
  visit(start);
  return seen;
}

const chunkNamed = (table, name) =>
  [...table.keys()].find((path) => new RegExp(`^/assets/${name}-[\\w-]+\\.js$`).test(path)) ?? null;

const sumBrotli = (table, paths) => [...paths].reduce((sum, path) => sum + table.get(path).brotli, 0);

/** Sizes of dist/ and of the start in each language; `problems` lists what is missing. */
export function startSizes(table) {
  const problems = [];
  const html = table.get('/index.html')?.bytes.toString('utf8') ?? '';
  const entry = html.match(/<script type="module"[^>]*\ssrc="([^"]+\.js)"/)?.[1] ?? null;
  if (!entry || !table.has(entry)) problems.push('no entry chunk named in dist/index.html');
  const dashboard = chunkNamed(table, 'Dashboard');
  if (!dashboard) problems.push('no Dashboard chunk in dist/assets');
  const shell = new Set([
    ...(entry ? staticClosure(table, entry) : []),
    ...(dashboard ? staticClosure(table, dashboard) : []),
  ]);
  const byLanguage = {};
  for (const code of ['es', 'en', 'pt']) {
    const files = new Set(shell);
    // Spanish is inside the entry; the others come as a chunk of their own.
    if (code !== 'es') {
      const tableChunk = chunkNamed(table, code);
      if (!tableChunk) problems.push(`no ${code} table chunk in dist/assets`);
      else for (const path of staticClosure(table, tableChunk)) files.add(path);
    }
    byLanguage[code] = { files: [...files], brotli: sumBrotli(table, files) };
  }
  const dist = [...table.values()].reduce((sum, file) => sum + file.brotli, 0);
  return {
    entry,
    entryBrotli: entry && table.has(entry) ? table.get(entry).brotli : 0,
    byLanguage,
    distBrotli: dist,
    problems,
  };
}
