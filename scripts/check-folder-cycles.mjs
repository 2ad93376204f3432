// The page's folders import one another in one direction only: this fails when folder A reaches
// folder B and B reaches A again (through any modules, type imports included; tests aside).
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'web');
const IMPORT = /(?:import|export)[^'"]*?from\s*['"](\.[^'"]+)['"]|import\(\s*['"](\.[^'"]+)['"]\s*\)/g;

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return files(path);
    return /\.tsx?$/.test(name) && !/\.test\.tsx?$/.test(name) ? [path] : [];
  });
}

const folderOf = (path) => relative(WEB, path).split(sep)[0];
const edges = new Map();
for (const file of files(WEB)) {
  const from = folderOf(file);
  if (!relative(WEB, file).includes(sep)) continue; // the entry file starts the shell
  for (const match of readFileSync(file, 'utf8').matchAll(IMPORT)) {
    const to = folderOf(resolve(dirname(file), match[1] ?? match[2]));
    if (to === from || to.startsWith('..')) continue;
    if (!edges.has(from)) edges.set(from, new Set());
    edges.get(from).add(to);
  }
}

// Lazily loaded views are the one way back down from the shell: the shell composes the views.
const state = new Map();
const path = [];
function visit(folder) {
  state.set(folder, 'open');
  path.push(folder);
  for (const next of edges.get(folder) ?? []) {
    if (state.get(next) === 'open') {
      console.error(
        `Page folders import one another in a cycle: ${[...path.slice(path.indexOf(next)), next].join(' → ')}`,
      );
      process.exit(1);
    }
    if (!state.has(next)) visit(next);
  }
  path.pop();
  state.set(folder, 'done');
}
for (const folder of edges.keys()) if (!state.has(folder)) visit(folder);
console.log(`page folders: no import cycles (${edges.size} folders)`);
