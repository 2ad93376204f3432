import { EMPTY_ORDER_FILTERS } from './orderFilters';
import {
  loadSavedOrderFilters,
  makeSavedOrderFilter,
  readSavedOrderFilters,
  SAVED_ORDER_FILTERS_KEY,
  storeSavedOrderFilters,
} from './savedOrderFilters';

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('saved order filters', () => {
  it('round trips through localStorage under savedFilters', () => {
    const now = new Date('2025-03-10T12:00:00.000Z');
    const saved = makeSavedOrderFilter(
      '  Marzo  ',
      { searchQuery: 'boda', filterStatus: 'Activa', filterClient: 'Sol', dateRange: { start: '', end: '2025-03-31' } },
      [],
      now,
    );
    expect(saved).toEqual({
      id: `filter_${now.getTime()}`,
      name: 'Marzo',
      filters: {
        searchQuery: 'boda',
        filterStatus: 'Activa',
        filterClient: 'Sol',
        dateRange: { start: '', end: '2025-03-31' },
      },
      createdAt: '2025-03-10T12:00:00.000Z',
    });
    expect(storeSavedOrderFilters([saved!])).toBe(true);
    expect(SAVED_ORDER_FILTERS_KEY).toBe('savedFilters');
    expect(loadSavedOrderFilters()).toEqual([saved]);
  });

  it('refuses a blank name and gives a second save in the same millisecond its own id', () => {
    const now = new Date(1000);
    expect(makeSavedOrderFilter('   ', EMPTY_ORDER_FILTERS, [], now)).toBeNull();
    const first = makeSavedOrderFilter('a', EMPTY_ORDER_FILTERS, [], now)!;
    expect(makeSavedOrderFilter('b', EMPTY_ORDER_FILTERS, [first], now)!.id).toBe('filter_1001');
  });

  it.each([
    ['not JSON', '{oops'],
    ['an object', '{"id":"x","name":"y"}'],
    ['a number', '3'],
    ['null', 'null'],
  ])('reads %s as no filters', (_name, raw) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    localStorage.setItem(SAVED_ORDER_FILTERS_KEY, raw);
    expect(loadSavedOrderFilters()).toEqual([]);
  });

  it('keeps only entries with a text id and a name, filling missing members', () => {
    const list = readSavedOrderFilters([
      { id: 'filter_1', name: 'ok', filters: { filterStatus: 'bogus', dateRange: { end: '2025-01-01' } } },
      { id: 2, name: 'numeric id' },
      { id: 'filter_3', name: '' },
      { id: 'filter_4' },
      null,
      'text',
      { id: 'filter_5', name: 'sin filtros', filters: 'x', createdAt: 5 },
    ]);
    expect(list).toEqual([
      {
        id: 'filter_1',
        name: 'ok',
        filters: { ...EMPTY_ORDER_FILTERS, dateRange: { start: '', end: '2025-01-01' } },
        createdAt: '',
      },
      { id: 'filter_5', name: 'sin filtros', filters: EMPTY_ORDER_FILTERS, createdAt: '5' },
    ]);
  });

  it('logs a failed write and never throws', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    expect(storeSavedOrderFilters([])).toBe(false);
    expect(error).toHaveBeenCalled();
  });
});
