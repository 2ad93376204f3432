// The folder layering of web/ as one lint rule:
// - the shared layers (common, data, i18n, services) import only each other: no subsystem, not the shell;
// - nothing outside the shell imports the shell;
// - a subsystem takes from another subsystem only its plain modules (records and rules, lower-case file
//   names) and the components shared on purpose, never a screen or another component.
import path from 'node:path';

const SHARED = new Set(['common', 'data', 'i18n', 'services']);
const ASSETS = new Set(['styles', 'public']);
// Components meant for every subsystem.
const SHARED_COMPONENTS = new Set(['pdf/PDFNotification', 'pdf/PDFPreviewModal']);

const webRoot = path.resolve(process.cwd(), 'web');

function place(file) {
  const rel = path.relative(webRoot, file);
  if (rel.startsWith('..') || path.isAbsolute(rel)) return null;
  const parts = rel.split(path.sep);
  if (parts.length < 2) return { folder: '', module: parts[0] };
  return {
    folder: parts[0],
    module: parts
      .slice(1)
      .join('/')
      .replace(/\.(tsx?|jsx?|mjs)$/, ''),
  };
}

function problem(from, to) {
  // The entry (web/main.tsx) starts the shell.
  if (!to || from.folder === '' || from.folder === to.folder || ASSETS.has(to.folder)) return null;
  if (SHARED.has(from.folder)) {
    if (SHARED.has(to.folder)) return null;
    return `the shared layer "${from.folder}" must not import "${to.folder}"`;
  }
  if (to.folder === 'shell') return `only the shell imports the shell ("${from.folder}" imports "shell")`;
  if (from.folder === 'shell' || SHARED.has(to.folder)) return null;
  const base = path.basename(to.module);
  const isComponent = /^[A-Z]/.test(base);
  if (isComponent && !SHARED_COMPONENTS.has(`${to.folder}/${to.module}`)) {
    return `"${from.folder}" may take only records, rules and shared components from "${to.folder}", not ${base}`;
  }
  return null;
}

const webLayers = {
  meta: {
    type: 'problem',
    docs: { description: 'Keeps the folders of web/ in their layers.' },
    schema: [],
    messages: { layer: 'Layering: {{why}}.' },
  },
  create(context) {
    const from = place(context.filename);
    if (!from) return {};
    function check(node, source) {
      if (!source || typeof source.value !== 'string' || !source.value.startsWith('.')) return;
      const target = place(path.resolve(path.dirname(context.filename), source.value));
      const why = problem(from, target);
      if (why) context.report({ node: source, messageId: 'layer', data: { why } });
    }
    return {
      ImportDeclaration: (node) => check(node, node.source),
      ExportNamedDeclaration: (node) => check(node, node.source),
      ExportAllDeclaration: (node) => check(node, node.source),
      ImportExpression: (node) => check(node, node.source),
    };
  },
};

export default { rules: { 'web-layers': webLayers } };
