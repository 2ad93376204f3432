import { describe, expect, it } from 'vitest';
import { niceTicks, pieSlices, slicePath } from './chartGeometry';

describe('chart geometry', () => {
  it.each([
    [0, [0, 1]],
    [3, [0, 1, 2, 3]],
    [10, [0, 2, 4, 6, 8, 10]],
    [37, [0, 10, 20, 30, 40]],
    [480, [0, 100, 200, 300, 400, 500]],
  ])('axis for a largest value of %d', (max, ticks) => {
    expect(niceTicks(max)).toEqual(ticks);
  });

  it('labels slices with their rounded share, the name alone at 0 %, and cycles seven colours', () => {
    const data = [
      { name: 'Iluminación', value: 10 },
      { name: 'Audio', value: 5 },
      { name: 'Video', value: 0 },
      ...['D', 'E', 'F', 'G', 'H'].map((name) => ({ name, value: 1 })),
    ];
    const slices = pieSlices(data);
    expect(slices.map((s) => s.label)).toEqual([
      'Iluminación 50%',
      'Audio 25%',
      'Video',
      'D 5%',
      'E 5%',
      'F 5%',
      'G 5%',
      'H 5%',
    ]);
    expect(slices[7].color).toBe(slices[0].color);
    expect(slices[6].color).toBe('#06B6D4');
    expect(slices.at(-1)!.end).toBeCloseTo(2 * Math.PI);
    expect(slicePath(0, 0, 80, slices[2].start, slices[2].end)).toBe('');
  });

  it('draws a single slice as a whole circle and shares nothing of an empty whole', () => {
    const [only] = pieSlices([{ name: 'Audio', value: 3 }]);
    expect(slicePath(100, 100, 80, only.start, only.end)).toMatch(/^M 100 20 A 80 80 0 1 1 100 180 A/);
    expect(pieSlices([{ name: 'Audio', value: 0 }])[0]).toMatchObject({ share: 0, label: 'Audio', end: 0 });
  });
});
