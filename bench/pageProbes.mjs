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
  // Mod+N as a key press makes it: sent to the focused element and cancelable, so the screen
  // that takes it on the way down keeps the main screen's own shortcut from opening a second modal.
  const pressModN = () =>
    (document.activeElement ?? document.body).dispatchEvent(
      new KeyboardEvent('keydown', { key: 'n', ctrlKey: true, bubbles: true, cancelable: true }),
    );
  window.__probes = { frame, sleep, until, setValue, pressModN };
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

/** Source that calls `fn` in the page with `args`: values go as JSON, functions as their source. */
export function pageCall(fn, ...args) {
  const text = args.map((arg) => (typeof arg === 'function' ? String(arg) : JSON.stringify(arg)));
  return `(${fn})(${text.join(', ')})`;
}
