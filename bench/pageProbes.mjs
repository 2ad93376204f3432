import { launchChromium, requireDist, serveDist } from './support.mjs';

// Shared by the benchmarks that drive the page. The functions marked "in the page" are sent to
// the page as source (Chromium init scripts, `page.evaluate`, the test host's page scripts), so
// they use no outside names.

/** In the page, before its own scripts: the first-run steps count as done, in Spanish. */
export function skipFirstRun() {
  localStorage.setItem('corvantis_welcome_completed', 'true');
  localStorage.setItem('corvantis_onboarding_completed', 'true');
  localStorage.setItem('corvantis_tour_completed', 'true');
  localStorage.setItem('corvantis_language', 'es');
}

/**
 * In the page: `window.__probes`, the helpers that time one change from the event to the
 * next painted frame. `until` waits without limit unless given one in milliseconds.
 */
export function installProbes() {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const until = async (test, ms = Infinity) => {
    const start = performance.now();
    while (!test()) {
      if (performance.now() - start > ms) throw new Error('timed out');
      await new Promise((resolve) => setTimeout(resolve, 0));
    }
  };
  // Sets an input's or text area's value as typing does, so React sees the change.
  const setValue = (element, value) => {
    const proto = element instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
    Object.getOwnPropertyDescriptor(proto, 'value').set.call(element, value);
    element.dispatchEvent(new Event('input', { bubbles: true }));
  };
  // Milliseconds from setting the text to the next painted frame.
  const typeTimed = async (element, text) => {
    const t0 = performance.now();
    setValue(element, text);
    await frame();
    return performance.now() - t0;
  };
  // Mod+N as a key press makes it: sent to the focused element and cancelable, so the screen
  // that takes it on the way down keeps the main screen's own shortcut from opening a second modal.
  const pressModN = () =>
    (document.activeElement ?? document.body).dispatchEvent(
      new KeyboardEvent('keydown', { key: 'n', ctrlKey: true, bubbles: true, cancelable: true }),
    );
  // Imports CSV text through the inventory screen's dialog, timed from the click on its import
  // button (once `ready` accepts the button's label) to the dialog's message; the dialog stays open.
  const importCsv = async (text, ready, limit = Infinity) => {
    const view = document.querySelector('[data-testid="view-inventory"]');
    [...view.querySelectorAll('button')].find((b) => b.textContent.includes('Importar / Exportar')).click();
    await until(() => document.querySelector('[data-testid="import-export-dialog"]'), limit);
    const dialog = document.querySelector('[data-testid="import-export-dialog"]');
    [...dialog.querySelectorAll('[role="tab"]')][1].click();
    await until(() => dialog.querySelector('textarea'), limit);
    setValue(dialog.querySelector('textarea'), text);
    const button = () => [...dialog.querySelectorAll('button')].find((b) => /Importar \d+ equipos/.test(b.textContent));
    await until(() => button() && !button().disabled && ready(button().textContent), limit);
    await frame();
    const t0 = performance.now();
    button().click();
    await until(() => dialog.querySelector('[role="status"]'), limit);
    await frame();
    const ms = performance.now() - t0;
    const status = dialog.querySelector('[role="status"]');
    return { ms, ok: status.dataset.ok === 'true', message: status.textContent, dialog };
  };
  window.__probes = { frame, sleep, until, setValue, typeTimed, pressModN, importCsv };
}

/** In the page: replaces the records of one store of the page's database. */
export async function putRecords({ store, records }) {
  const db = await new Promise((resolve, reject) => {
    const request = indexedDB.open('corvantis-db');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  await new Promise((resolve, reject) => {
    const tx = db.transaction(store, 'readwrite');
    const objects = tx.objectStore(store);
    objects.clear();
    for (const record of records) objects.put(record);
    tx.oncomplete = resolve;
    tx.onerror = () => reject(tx.error);
  });
  db.close();
}

/** Replaces the records of one store of the open page's database. */
export async function seedStore(page, store, records) {
  await page.evaluate(putRecords, { store, records });
}

/**
 * The built page in headless Chromium (1280 x 720), past the first run, with the probes and
 * then `initScripts`, its inventory store holding `items`. Resolves once the reloaded page
 * shows `ready`; `close` ends the browser and the server.
 */
export async function openSeededPage({ items, ready, initScripts = [] }) {
  await requireDist();
  const server = await serveDist();
  const browser = await launchChromium();
  const close = async () => {
    await browser.close();
    server.close();
  };
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.addInitScript(skipFirstRun);
    await context.addInitScript(installProbes);
    for (const script of initScripts) await context.addInitScript(script);
    const page = await context.newPage();
    page.on('pageerror', (error) => console.error('page error:', error.message));
    await page.goto(server.url);
    await page.locator(ready).waitFor();
    await seedStore(page, 'inventory', items);
    await page.reload();
    await page.locator(ready).waitFor();
    return { page, close };
  } catch (error) {
    await close();
    throw error;
  }
}

/**
 * `count` inventory records (here or in the page). Their ids lie above the four-digit range,
 * as a collections import of an older version brings them, so every "CV-" id stays free.
 * Options: `stamp` (creation and change time), `brands` (how many of the ten), `statuses`
 * (taken in turn), `subCategories` (give each one), `notes` (on every third item).
 */
export function benchInventory(count, options = {}) {
  const brands = [
    'JBL',
    'Shure',
    'Yamaha',
    'Chauvet',
    'Martin',
    'Novastar',
    'Sennheiser',
    'Behringer',
    'Fender',
    'Roland',
  ].slice(0, options.brands ?? 10);
  const categories = ['Audio', 'Luces', 'Video', 'Energía', 'Trussing', 'Backline'];
  const subs = ['Consolas', 'Micrófonos', 'Robóticas', 'Pantallas LED', 'Cableado de Audio', 'Truss'];
  const statuses = options.statuses ?? ['Disponible', 'En Renta', 'Mantenimiento', 'En Evento'];
  const stamp = options.stamp ?? new Date().toISOString();
  const notes = options.notes ?? true;
  return Array.from({ length: count }, (_, i) => ({
    id: `CV-${10_000 + i}`,
    category: categories[i % categories.length],
    ...(options.subCategories ? { subCategory: subs[(i >> 3) % subs.length] } : {}),
    brand: brands[i % brands.length],
    model: `Modelo ${i}`,
    serialNumber: `SN-${(i * 7919) % 100_000}`,
    quantity: 1 + (i % 12),
    available: i % 12,
    reserved: 1,
    status: statuses[i % statuses.length],
    condition: 'Bueno',
    location: `Bodega ${i % 30}`,
    notes: notes && i % 3 === 0 ? 'Incluye case, cables y "manual"' : '',
    createdAt: stamp,
    updatedAt: stamp,
  }));
}

/** Search words typed letter by letter and deleted again, back to the whole list. */
export const SEARCH_WORDS = [
  's',
  'sh',
  'shu',
  'shur',
  'shure',
  'shur',
  'shu',
  'sh',
  's',
  '',
  'b',
  'bo',
  'bod',
  'bode',
  'bodega 1',
  'bodega 12',
  '',
  'cv-1',
  'cv-10',
  'cv-105',
  'cv-1050',
  '',
];

/** Source that calls `fn` in the page with `args`: values go as JSON, functions as their source. */
export function pageCall(fn, ...args) {
  const text = args.map((arg) => (typeof arg === 'function' ? String(arg) : JSON.stringify(arg)));
  return `(${fn})(${text.join(', ')})`;
}
