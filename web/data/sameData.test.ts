import { sameData } from './sameData';

describe('sameData', () => {
  const record = { id: 'CV-1001', quantity: 2, tags: ['a', { b: 1 }], notes: '' };

  it.each<[string, unknown, unknown, boolean]>([
    ['an equal copy', record, structuredClone(record), true],
    ['a changed nested value', record, { ...record, tags: ['a', { b: 2 }] }, false],
    ['a member more', record, { ...record, extra: null }, false],
    ['undefined against a missing member', { id: 'x' }, { id: 'x', notes: undefined }, false],
    ['a missing member against another of the same count', { id: 'x', a: 1 }, { id: 'x', b: 1 }, false],
    ['NaN against null', { v: Number.NaN }, { v: null }, false],
    ['NaN against NaN', { v: Number.NaN }, { v: Number.NaN }, true],
    ['0 against -0', { v: 0 }, { v: -0 }, false],
    ['"1" against 1', { v: '1' }, { v: 1 }, false],
    ['an array against an object with its indexes', [1], { 0: 1 }, false],
    ['a hole against an empty array', new Array(1), [], false],
    ['equal dates', new Date(5), new Date(5), false],
    [
      'a class instance against its plain copy',
      new (class {
        v = 1;
      })(),
      { v: 1 },
      false,
    ],
    ['a record against a text', record, 'CV-1001', false],
  ])('%s', (_name, a, b, expected) => {
    expect(sameData(a, b)).toBe(expected);
    expect(sameData(b, a)).toBe(expected);
  });
});
