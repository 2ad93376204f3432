import { withRestoredRecord } from './restoreRecord';

const list: Array<Record<string, unknown>> = [{ id: 'CL-1' }, { id: 2 }];

describe('withRestoredRecord', () => {
  it('puts a record with a free id in front', () => {
    expect(withRestoredRecord(list, { id: 'CL-9', name: 'x' })).toEqual([{ id: 'CL-9', name: 'x' }, ...list]);
  });

  it.each([
    ['an id already taken', { id: 'CL-1' }],
    ['a numeric id already taken as text', { id: '2' }],
    ['no id', { name: 'x' }],
    ['an empty id', { id: '' }],
    ['an id that is not text or number', { id: { nested: true } }],
    ['no record at all', null],
  ])('refuses %s', (_case, record) => {
    expect(withRestoredRecord<unknown>(list, record)).toBeNull();
  });
});
