import { act, renderHook } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';
import { TrashProvider, useTrash, type TrashEntry } from './TrashContext';

const entry = (originalId: string, type = 'inventory', at = 1_700_000_000_000): TrashEntry => ({
  id: `trash_${at}_${originalId}`,
  type,
  data: { id: originalId, brand: 'Shure', model: 'SM58' },
  deletedAt: new Date(at).toISOString(),
  originalId,
  metadata: { brand: 'Shure', model: 'SM58' },
});

const storedIds = () =>
  (JSON.parse(localStorage.getItem(LS_KEYS.trash) ?? 'null') as { items: TrashEntry[] }).items.map((e) => e.id);

function renderBin(stored?: string) {
  if (stored !== undefined) localStorage.setItem(LS_KEYS.trash, stored);
  return renderHook(() => useTrash(), { wrapper: TrashProvider });
}

beforeEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('TrashProvider load', () => {
  const kept = [entry('CV-0001'), entry('CL-000001', 'client')];

  it.each([
    ['nothing stored', undefined, [], false],
    ['text that is not JSON', '{"items": [', [], true],
    ['JSON null', 'null', [], true],
    ['a number', '5', [], true],
    ['a JSON text', '"items"', [], true],
    ['an object without items', '{}', [], true],
    ['items null', '{"items":null}', [], true],
    ['items an object', '{"items":{"0":{"id":"x"}}}', [], true],
    ['a valid bin', JSON.stringify({ items: kept }), kept.map((e) => e.id), false],
    ['non-record entries among valid ones', JSON.stringify({ items: [null, kept[0], 'x', 3] }), [kept[0].id], false],
  ])('%s', (_label, stored, expectedIds, logged) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { result } = renderBin(stored);
    expect(result.current.items.map((e) => e.id)).toEqual(expectedIds);
    expect(result.current.totalCount).toBe(expectedIds.length);
    expect(result.current.isLoading).toBe(false);
    // The bin is written back at once in its sound form.
    expect(storedIds()).toEqual(expectedIds);
    if (logged) expect(error).toHaveBeenCalledWith('Error al cargar papelera:', expect.any(Error));
    else expect(error).not.toHaveBeenCalled();
  });
});

describe('TrashProvider operations', () => {
  it('adds in front, ignores a repeated id and keeps two deletions of one record apart', () => {
    const { result } = renderBin();
    const first = entry('CV-0001', 'inventory', 1);
    const again = entry('CV-0001', 'inventory', 2);
    let returns: boolean[] = [];
    act(() => {
      returns = [
        result.current.addToTrash(first),
        result.current.addToTrash({ ...first, data: { other: true } }),
        result.current.addToTrash(again),
      ];
    });
    expect(returns).toEqual([true, true, true]);
    expect(result.current.items).toEqual([again, first]);
    expect(storedIds()).toEqual([again.id, first.id]);
  });

  it('restores a known id once and returns null for an unknown one', () => {
    const item = entry('CV-0001');
    const { result } = renderBin(JSON.stringify({ items: [item] }));
    let restored: unknown[] = [];
    act(() => {
      restored = [
        result.current.restoreItem(item.id),
        result.current.restoreItem(item.id),
        result.current.restoreItem('nope'),
      ];
    });
    expect(restored).toEqual([item.data, null, null]);
    expect(result.current.totalCount).toBe(0);
    expect(storedIds()).toEqual([]);
  });

  it('applies every operation of one action to the latest list', () => {
    const entries = [entry('A'), entry('B', 'client'), entry('C', 'order'), entry('D', 'quote')];
    const { result } = renderBin(JSON.stringify({ items: entries }));
    let restored: unknown[] = [];
    act(() => {
      restored = [result.current.restoreItem(entries[0].id), result.current.restoreItem(entries[2].id)];
      result.current.removeFromTrash(entries[1].id);
      result.current.removeFromTrash('unknown');
    });
    expect(restored).toEqual([entries[0].data, entries[2].data]);
    expect(result.current.items).toEqual([entries[3]]);
    expect(storedIds()).toEqual([entries[3].id]);
  });

  it('keeps entries of unknown types: listed, counted, looked up and restored like the others', () => {
    const odd = entry('Q-1', 'quote');
    const client = entry('CL-1', 'client');
    const { result } = renderBin(JSON.stringify({ items: [odd, client] }));
    expect(result.current.totalCount).toBe(2);
    expect(result.current.getItemsByType('quote')).toEqual([odd]);
    expect(result.current.getItem(client.id)).toEqual(client);
    expect(result.current.getItem('missing')).toBeUndefined();
    let all: unknown[] = [];
    act(() => {
      all = result.current.restoreAll();
    });
    expect(all).toEqual([odd.data, client.data]);
    expect(storedIds()).toEqual([]);
    act(() => result.current.clearTrash());
    expect(localStorage.getItem(LS_KEYS.trash)).toBe('{"items":[]}');
  });
});

describe('TrashProvider write failures', () => {
  it('addToTrash on a full storage returns false and leaves the bin as it was', () => {
    const kept = entry('CV-0001');
    const { result } = renderBin(JSON.stringify({ items: [kept] }));
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const full = new DOMException('full', 'QuotaExceededError');
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw full;
    });
    let stored: boolean | undefined;
    act(() => {
      stored = result.current.addToTrash(entry('CV-0002'));
    });
    expect(stored).toBe(false);
    expect(error).toHaveBeenCalledWith('Error al guardar papelera:', full);
    expect(result.current.items).toEqual([kept]);
    expect(storedIds()).toEqual([kept.id]);
  });

  it('a failed write after a removal keeps the change in memory and stores it at the next change', () => {
    const [a, b, c] = [entry('A'), entry('B'), entry('C')];
    const { result } = renderBin(JSON.stringify({ items: [a, b, c] }));
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementationOnce(() => {
      throw new Error('unavailable');
    });
    act(() => result.current.removeFromTrash(a.id));
    expect(result.current.items).toEqual([b, c]);
    expect(storedIds()).toEqual([a.id, b.id, c.id]);
    setItem.mockRestore();
    act(() => result.current.removeFromTrash(b.id));
    expect(storedIds()).toEqual([c.id]);
  });
});

describe('TrashProvider with a bin that could not be read', () => {
  const kept = entry('CV-0001');

  function renderUnreadable() {
    localStorage.setItem(LS_KEYS.trash, JSON.stringify({ items: [kept] }));
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const getItem = vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    return { ...renderBin(), getItem };
  }

  it('refuses new entries and overwrites nothing while it stays unreadable', () => {
    const { result, getItem } = renderUnreadable();
    let stored: boolean | undefined;
    act(() => {
      stored = result.current.addToTrash(entry('CV-0002'));
      result.current.restoreAll();
      result.current.clearTrash();
    });
    expect(stored).toBe(false);
    expect(result.current.items).toEqual([]);
    getItem.mockRestore();
    expect(storedIds()).toEqual([kept.id]);
  });

  it('takes in the stored entries once a later read works, and adds in front of them', () => {
    const { result, getItem } = renderUnreadable();
    getItem.mockRestore();
    const added = entry('CV-0002');
    let stored: boolean | undefined;
    act(() => {
      stored = result.current.addToTrash(added);
    });
    expect(stored).toBe(true);
    expect(result.current.items).toEqual([added, kept]);
    expect(storedIds()).toEqual([added.id, kept.id]);
  });
});
