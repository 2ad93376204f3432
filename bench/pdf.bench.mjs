// Delivery note of 200 lines with a 600 px PNG logo: generation time and document size,
// in headless Chromium through the page's own document modules. Also checks that the
// shipped page does not fetch the PDF writer before the first document.
// Run: node bench/pdf.bench.mjs [--runs N] [--lines N]
// Goals: at most 500 ms and 60 KB per document.

import { createServer } from 'node:http';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { deflateSync } from 'node:zlib';
import { skipFirstRun } from './pageProbes.mjs';
import { ROOT, bundleModules, launchChromium, numberOption, requireDist, serveDist, summary } from './support.mjs';

const RUNS = numberOption('--runs', 9);
const LINES = numberOption('--lines', 200);
const GOALS = { ms: 500, bytes: 60 * 1024 };
const STUB = join(ROOT, 'web/pdf/writerOptionalStub.ts');

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  }
  return (c ^ 0xffffffff) >>> 0;
}

function pngChunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

/** A 600 x 600 RGB logo: gradient with bars. */
function logoDataUrl(width = 600, height = 600) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; y++) {
    const row = y * (width * 3 + 1);
    for (let x = 0; x < width; x++) {
      const bar = Math.floor(x / 40) % 2 === 0 && y > height / 3 && y < (2 * height) / 3;
      raw[row + 1 + x * 3] = bar ? 79 : Math.round((255 * x) / width);
      raw[row + 2 + x * 3] = bar ? 70 : Math.round((255 * y) / height);
      raw[row + 3 + x * 3] = bar ? 229 : 200;
    }
  }
  const png = Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    pngChunk('IHDR', header),
    pngChunk('IDAT', deflateSync(raw)),
    pngChunk('IEND', Buffer.alloc(0)),
  ]);
  return { url: 'data:image/png;base64,' + png.toString('base64'), bytes: png.length };
}

function serveFolder(dir) {
  const server = createServer(async (req, res) => {
    const path = (req.url ?? '/').split('?')[0];
    if (path === '/') {
      return void res
        .writeHead(200, { 'Content-Type': 'text/html' })
        .end('<!doctype html><meta charset="utf-8"><title>bench</title>');
    }
    const file = normalize(join(dir, path));
    if (!file.startsWith(dir)) return void res.writeHead(403).end();
    try {
      const body = await readFile(file);
      const type = extname(file) === '.js' ? 'text/javascript' : 'application/octet-stream';
      res.writeHead(200, { 'Content-Type': type }).end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((resolve) =>
    server.listen(0, '127.0.0.1', () =>
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() }),
    ),
  );
}

async function writerRequestsAtStart(browser) {
  await requireDist();
  const dist = await serveDist();
  const page = await browser.newPage();
  const scripts = [];
  page.on('request', (r) => r.resourceType() === 'script' && scripts.push(r.url()));
  await page.addInitScript(skipFirstRun);
  await page.goto(dist.url);
  await page.waitForLoadState('networkidle');
  await page.close();
  dist.close();
  return scripts.filter((u) => /jspdf|autotable/i.test(u));
}

const dir = await mkdtemp(join(tmpdir(), 'corvantis-pdf-bench-'));
let browser;
try {
  await bundleModules(
    dir,
    { orderPdf: 'web/pdf/orderPdf.ts' },
    { alias: { html2canvas: STUB, dompurify: STUB, canvg: STUB } },
  );
  const server = await serveFolder(dir);
  browser = await launchChromium();
  const early = await writerRequestsAtStart(browser);
  const page = await browser.newPage();
  await page.goto(server.url);
  const logo = logoDataUrl();
  const result = await page.evaluate(
    async ({ lines, runs, logo }) => {
      const { generateOrderPDFBlob } = await import('/orderPdf.js');
      const order = {
        id: 'ORD-123456',
        orderNumber: 'ORD-123456',
        eventName: 'Congreso anual',
        clientName: 'Hotel Central',
        location: 'Ciudad de Guatemala',
        dispatchDate: '2026-12-16',
        returnDate: '2026-12-18',
        assignedTech: 'Luis',
        dispatchedBy: 'Ana',
        receivedBy: { name: 'Marta' },
        notes: 'Entregar por la puerta trasera.',
        items: Array.from({ length: lines }, (_, i) => ({
          brand: ['Shure', 'Yamaha', 'Chauvet', 'Behringer'][i % 4],
          model: `Modelo ${i + 1}`,
          serialNumber: `SN-${100000 + i}`,
          category: ['Audio', 'Iluminación', 'Video', 'Estructuras'][i % 4],
          subCategory: ['Micrófonos', 'Cabezas móviles', 'Pantallas LED', 'Truss'][i % 4],
          quantityOut: 1 + (i % 3),
        })),
      };
      const settings = { language: 'es', watermark: true, watermarkOpacity: 0.08 };
      const times = [];
      let size = 0;
      let first = 0;
      for (let r = 0; r <= runs; r++) {
        const t0 = performance.now();
        const blob = await generateOrderPDFBlob(order, 'America/Guatemala', (v) => v, 'Corvantis', logo, settings);
        const ms = performance.now() - t0;
        if (r === 0) first = ms;
        else times.push(ms);
        size = blob.size;
      }
      return { times, first, size };
    },
    { lines: LINES, runs: RUNS, logo: logo.url },
  );
  server.close();
  const s = summary(result.times);
  console.log(`Delivery note, ${LINES} lines, ${logo.bytes} byte 600 x 600 PNG logo, headless Chromium, ${RUNS} runs`);
  console.log(`  first document (writer load included): ${result.first.toFixed(1)} ms`);
  console.log(
    `  generation: median ${s.median.toFixed(1)} ms (min ${s.min.toFixed(1)}, max ${s.max.toFixed(1)}); goal <= ${GOALS.ms} ms ${s.median <= GOALS.ms ? 'OK' : 'MISSED'}`,
  );
  console.log(
    `  size: ${result.size} bytes (${(result.size / 1024).toFixed(1)} KB); goal <= 60 KB ${result.size <= GOALS.bytes ? 'OK' : 'MISSED'}`,
  );
  console.log(
    `  PDF writer scripts fetched by the shipped page at start: ${early.length === 0 ? 'none (OK)' : early.join(', ') + ' (MISSED)'}`,
  );
  if (s.median > GOALS.ms || result.size > GOALS.bytes || early.length > 0) process.exitCode = 1;
} finally {
  await browser?.close();
  await rm(dir, { recursive: true, force: true });
}
