import { orderNewestFirst } from './collectionOrder';

describe('orderNewestFirst', () => {
  it.each([
    ['newest first', ['2024-01-01T00:00:00.000Z', '2024-03-01T00:00:00.000Z'], [1, 0]],
    ['equal times keep their order', ['2024-01-01T00:00:00.000Z', '2024-01-01T00:00:00.000Z'], [0, 1]],
    ['undated records follow, in their order', [undefined, '2024-01-01T00:00:00.000Z', null], [1, 0, 2]],
    [
      'unreadable values count as undated, a number as epoch milliseconds',
      ['yesterday', 42, {}, '2023-12-31'],
      [3, 1, 0, 2],
    ],
    ['a date alone is read as local midnight', ['2024-01-02', '2024-01-01T23:59:00'], [0, 1]],
  ])('%s', (_name, stamps, expected) => {
    const records = stamps.map((createdAt, index) => ({ index, createdAt }));
    expect(orderNewestFirst(records).map((r) => r.index)).toEqual(expected);
  });

  it('reads only an own createdAt and tolerates records that are not objects', () => {
    const inherited = Object.create({ createdAt: '2030-01-01T00:00:00.000Z' }) as object;
    const list: unknown[] = [inherited, null, 'text', { createdAt: '2020-01-01T00:00:00.000Z' }];
    expect(orderNewestFirst(list)).toEqual([list[3], inherited, null, 'text']);
  });
});
