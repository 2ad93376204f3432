import { act, renderHook } from '@testing-library/react';
import { IDBFactory } from 'fake-indexeddb';
import type { MockInstance } from 'vitest';
import { CONFIG_KEYS, LS_KEYS } from '../data/storageKeys';

type Db = typeof import('../data/db');
type Hook = typeof import('./usePersistentHistory');
interface Entry {
  id: string;
}

let db: Db;
let hook: Hook;
let error: MockInstance<typeof console.error>;
const KEY = CONFIG_KEYS.ledHistory;
const entries = (...ids: number[]): Entry[] => ids.map((n) => ({ id: `calc_${n}` }));

async function reloadPage(): Promise<void> {
  vi.resetModules();
  db = await import('../data/db');
  hook = await import('./usePersistentHistory');
}

// Lets the fake database run on real ticks while only the debounce timers are faked.
async function until(check: () => boolean | Promise<boolean>): Promise<void> {
  for (let i = 0; i < 500; i++) {
    if (await check()) return;
    await act(() => new Promise<void>((resolve) => setImmediate(resolve)));
  }
  throw new Error('condition not reached');
}

async function mount(max?: number) {
  const view = renderHook(() => hook.usePersistentHistory<Entry>(KEY, max));
  await until(() => !view.result.current.isLoading);
  return view;
}

const storedList = () => db.getConfigValue<Entry[]>(KEY);

beforeEach(async () => {
  globalThis.indexedDB = new IDBFactory();
  window.localStorage.clear();
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  await reloadPage();
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('usePersistentHistory', () => {
  it('reads the list the migration brought over and writes changes 500 ms after the last one, cut to the maximum', async () => {
    window.localStorage.setItem(LS_KEYS.legacyLedHistory, JSON.stringify(entries(2, 1)));
    const { result } = await mount(3);
    expect(result.current.history).toEqual(entries(2, 1));
    const put = vi.spyOn(IDBObjectStore.prototype, 'put');

    act(() => result.current.setHistory((list) => [...entries(3), ...list]));
    await act(() => vi.advanceTimersByTimeAsync(300));
    act(() => result.current.setHistory((list) => [...entries(5, 4), ...list]));
    await act(() => vi.advanceTimersByTimeAsync(499));
    expect(put.mock.calls.filter(([, key]) => key === KEY)).toHaveLength(0);
    await act(() => vi.advanceTimersByTimeAsync(1));
    await until(async () => (await storedList())?.length === 3);
    expect(await storedList()).toEqual(entries(5, 4, 3));
    expect(put.mock.calls.filter(([, key]) => key === KEY)).toHaveLength(1);
    // The list in memory is not cut; only what is stored.
    expect(result.current.history).toHaveLength(5);
    expect(error).not.toHaveBeenCalled();
  });

  it('keeps entries saved before the first read ended, merged by id over the stored list', async () => {
    await db.setConfigValue(KEY, entries(3, 2, 1));
    await reloadPage();
    const view = renderHook(() => hook.usePersistentHistory<Entry>(KEY));
    expect(view.result.current.isLoading).toBe(true);
    act(() => view.result.current.setHistory((list) => [...entries(4), ...list]));
    act(() => view.result.current.setHistory((list) => [...entries(3), ...list]));
    await until(() => !view.result.current.isLoading);
    expect(view.result.current.history).toEqual(entries(3, 4, 2, 1));
    await act(() => vi.advanceTimersByTimeAsync(500));
    await until(async () => (await storedList())?.length === 4);
    expect(await storedList()).toEqual(entries(3, 4, 2, 1));
  });

  it('writes a change still waiting when the screen closes', async () => {
    const { result, unmount } = await mount();
    await act(() => vi.advanceTimersByTimeAsync(500));
    act(() => result.current.setHistory(entries(7)));
    unmount();
    await until(async () => (await storedList())?.length === 1);
    expect(await storedList()).toEqual(entries(7));
  });

  it('after a failed read writes nothing until the list changes', async () => {
    await db.setConfigValue(KEY, entries(1));
    await reloadPage();
    const get = IDBObjectStore.prototype.get;
    const failing = vi.spyOn(IDBObjectStore.prototype, 'get').mockImplementation(() => {
      throw new DOMException('read failed', 'UnknownError');
    });
    const { result } = await mount();
    failing.mockImplementation(get);
    expect(error).toHaveBeenCalledWith(`Error cargando historial "${KEY}":`, expect.any(DOMException));
    const put = vi.spyOn(IDBObjectStore.prototype, 'put');
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(put).not.toHaveBeenCalled();
    expect(await storedList()).toEqual(entries(1));

    act(() => result.current.setHistory(entries(2)));
    await act(() => vi.advanceTimersByTimeAsync(500));
    await until(async () => (await storedList())?.[0]?.id === 'calc_2');
  });

  it('ignores a stored value that is not a list and logs a failed write', async () => {
    await db.setConfigValue(KEY, { not: 'a list' });
    await reloadPage();
    const { result } = await mount();
    expect(result.current.history).toEqual([]);
    vi.spyOn(IDBObjectStore.prototype, 'put').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    act(() => result.current.setHistory(entries(1)));
    await act(() => vi.advanceTimersByTimeAsync(500));
    await until(() => error.mock.calls.length > 0);
    expect(error).toHaveBeenCalledWith(`Error guardando historial "${KEY}":`, expect.any(DOMException));
  });
});
