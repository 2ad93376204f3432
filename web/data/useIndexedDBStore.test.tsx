import { StrictMode, type ReactNode } from 'react';
import { act, renderHook } from '@testing-library/react';
import { IDBFactory } from 'fake-indexeddb';
import type { MockInstance } from 'vitest';
import { CONFIG_KEYS, type StoreName } from './storageKeys';

type Db = typeof import('./db');
type Hook = typeof import('./useIndexedDBStore');
interface Rec {
  id: string;
  createdAt?: unknown;
  name?: string;
}

let db: Db;
let hook: Hook;
let error: MockInstance<typeof console.error>;

/** A new page load over the same browser storage: fresh module state. */
async function reloadPage(): Promise<void> {
  vi.resetModules();
  db = await import('./db');
  hook = await import('./useIndexedDBStore');
}

/**
 * Lets the fake database run, one task at a time inside act, until `check` holds.
 * (The library's waitFor needs a real setTimeout, which the debounce tests fake.)
 */
async function until(check: () => boolean | Promise<boolean>): Promise<void> {
  for (let i = 0; i < 500; i++) {
    if (await check()) return;
    await act(() => new Promise<void>((resolve) => setImmediate(resolve)));
  }
  throw new Error('condition not reached');
}

const strict = ({ children }: { children: ReactNode }) => <StrictMode>{children}</StrictMode>;

async function mountLoaded(store: StoreName = 'inventory') {
  const view = renderHook(() => hook.useIndexedDBStore<Rec>(store), { wrapper: strict });
  await until(() => !view.result.current.isLoading);
  return view;
}

async function stored(store: StoreName = 'inventory'): Promise<Rec[]> {
  return db.getAllRecords<Rec>(store);
}

beforeEach(async () => {
  globalThis.indexedDB = new IDBFactory();
  window.localStorage.clear();
  // Only the debounce is simulated; the fake database keeps running on real ticks.
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  await reloadPage();
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('useIndexedDBStore', () => {
  it('writes one rewrite with the last list of a burst of edits; a repeated id keeps the later record', async () => {
    await db.replaceStoreRecords('inventory', [{ id: 'CV-0001', name: 'old' }]);
    const { result } = await mountLoaded();
    const transaction = vi.spyOn(IDBDatabase.prototype, 'transaction');
    const rewrites = () => transaction.mock.calls.filter(([, mode]) => mode === 'readwrite').length;

    act(() => result.current.setData([{ id: 'CV-0001', name: 'first' }]));
    await act(() => vi.advanceTimersByTimeAsync(200));
    act(() => result.current.setData((list) => [...list, { id: 'CV-0002', name: 'second' }]));
    await act(() => vi.advanceTimersByTimeAsync(200));
    act(() => result.current.setData((list) => [...list, { id: 'CV-0001', name: 'third' }]));
    await act(() => vi.advanceTimersByTimeAsync(499));
    expect(rewrites()).toBe(0);

    await act(() => vi.advanceTimersByTimeAsync(1));
    await act(() => db.flushPendingWrites());
    expect(rewrites()).toBe(1);
    expect(await stored()).toEqual([
      { id: 'CV-0001', name: 'third' },
      { id: 'CV-0002', name: 'second' },
    ]);
    expect(error).not.toHaveBeenCalled();
  });

  it('keeps the stored records when the load failed, even after later edits', async () => {
    await db.replaceStoreRecords('inventory', [{ id: 'CV-0001' }, { id: 'CV-0002' }]);
    const getAll = IDBObjectStore.prototype.getAll;
    const failing = vi.spyOn(IDBObjectStore.prototype, 'getAll').mockImplementation(() => {
      throw new DOMException('read failed', 'UnknownError');
    });
    const { result } = await mountLoaded();
    expect(result.current.data).toEqual([]);
    expect(result.current.loadFailed).toBe(true);
    expect(error).toHaveBeenCalledWith('Error cargando inventory:', expect.any(DOMException));
    failing.mockImplementation(getAll);

    act(() => result.current.setData((list) => [...list, { id: 'CV-0003' }]));
    await act(() => vi.advanceTimersByTimeAsync(600));
    await act(() => db.flushPendingWrites());

    expect(result.current.data).toEqual([{ id: 'CV-0003' }]);
    expect((await stored()).map((r) => r.id)).toEqual(['CV-0001', 'CV-0002']);
    expect(error).toHaveBeenCalledWith('Error guardando inventory:', expect.any(Error));
  });

  it('keeps edits made while the store was still loading', async () => {
    await db.replaceStoreRecords('clients', [{ id: 'CL-000001' }]);
    const { result } = renderHook(() => hook.useIndexedDBStore<Rec>('clients'), { wrapper: strict });
    expect(result.current.isLoading).toBe(true);
    act(() => result.current.setData((list) => [{ id: 'CL-000002' }, ...list]));

    await until(() => !result.current.isLoading);
    expect(result.current.loadFailed).toBe(false);
    expect(result.current.data.map((r) => r.id)).toEqual(['CL-000002', 'CL-000001']);
    await act(() => db.flushPendingWrites());
    expect((await stored('clients')).map((r) => r.id)).toEqual(['CL-000001', 'CL-000002']);
  });

  it('shows the collection newest first again after a reload', async () => {
    const { result, unmount } = await mountLoaded('orders');
    act(() =>
      result.current.setData([
        { id: 'ORD-000003', createdAt: '2024-05-03T10:00:00.000Z' },
        { id: 'ORD-000001', createdAt: '2024-05-04T09:00:00.000Z' },
        { id: 'ORD-000009' },
        { id: 'ORD-000002', createdAt: '2024-05-01T08:00:00.000Z' },
        { id: 'ORD-000005', createdAt: 'not a date' },
        { id: 'ORD-000004', createdAt: '2024-05-03T10:00:00.000Z' },
      ]),
    );
    await act(() => db.flushPendingWrites());
    unmount();

    await reloadPage();
    const reloaded = await mountLoaded('orders');
    expect(reloaded.result.current.data.map((r) => r.id)).toEqual([
      'ORD-000001',
      'ORD-000003',
      'ORD-000004',
      'ORD-000002',
      'ORD-000005',
      'ORD-000009',
    ]);
  });

  const hide = () => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    delete (document as { visibilityState?: unknown }).visibilityState;
  };

  it.each([
    ['flushPendingWrites()', () => void db.flushPendingWrites()],
    ['the page being hidden', hide],
    ['pagehide', () => window.dispatchEvent(new Event('pagehide'))],
    ['beforeunload', () => window.dispatchEvent(new Event('beforeunload'))],
    ['the desktop host before it closes the view', () => void window.corvantisFlushPendingWrites?.()],
  ])('writes a pending change at once on %s', async (_name, trigger) => {
    const { result } = await mountLoaded();
    act(() => result.current.setData([{ id: 'CV-0042' }]));

    trigger();

    // No timer is advanced: only the flush can have written it.
    await until(async () => (await stored()).some((r) => r.id === 'CV-0042'));
    expect(await stored()).toEqual([{ id: 'CV-0042' }]);
  });

  it('writes a change that a flush meets before the change has been drawn', async () => {
    const { result } = await mountLoaded();
    // Outside act: the change is only scheduled, so the debounced write does not exist yet.
    result.current.setData([{ id: 'CV-0007' }]);
    result.current.setData((list) => [{ id: 'CV-0008' }, ...list]);

    await db.flushPendingWrites();

    expect(await stored()).toEqual([{ id: 'CV-0007' }, { id: 'CV-0008' }]);
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(await stored()).toHaveLength(2);
  });

  it('writes a change made while the store is still being read when a flush comes first', async () => {
    await db.putRecord('inventory', { id: 'CV-0001' });
    const view = renderHook(() => hook.useIndexedDBStore<Rec>('inventory'), { wrapper: strict });
    expect(view.result.current.isLoading).toBe(true);
    act(() => view.result.current.setData((list) => [{ id: 'CV-0002' }, ...list]));

    await act(() => db.flushPendingWrites());

    expect(await stored()).toEqual([{ id: 'CV-0001' }, { id: 'CV-0002' }]);
  });

  it('neither reads nor writes the config store', async () => {
    await db.setConfigValue(CONFIG_KEYS.savedFilters, [{ id: 'f1' }]);
    const { result } = await mountLoaded('config');
    expect(result.current.data).toEqual([]);

    act(() => result.current.setData([{ id: 'x' }]));
    await act(() => vi.advanceTimersByTimeAsync(1000));
    await act(() => db.flushPendingWrites());

    await expect(db.getConfigValue(CONFIG_KEYS.savedFilters)).resolves.toEqual([{ id: 'f1' }]);
  });
});
