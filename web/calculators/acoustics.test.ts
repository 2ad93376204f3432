import {
  calculateFrequency,
  calculateTimeDistance,
  frequencyCopyText,
  frequencyReport,
  frequencyText,
  sourceFromField,
  splCopyText,
  splReport,
  splTotal,
  splTotalText,
  speedInUse,
  timeCopyText,
  timeReport,
  timeText,
  distanceText,
  wavelengthText,
} from './acoustics';
import { fixedHalfUp, readDecimal } from './numberText';

describe('number reading and rounding', () => {
  it.each([
    ['85', 85],
    [' 085 ', 85],
    ['0.5', 0.5],
    ['.5', 0.5],
    ['-3', -3],
    ['85,5', NaN],
    ['', NaN],
    ['1e3', NaN],
    ['abc', NaN],
    ['8.5.1', NaN],
  ])('reads %j as %d', (text, expected) => {
    expect(readDecimal(text)).toBe(expected);
  });

  it.each([
    [1.005, 2, '1.01'],
    [17.150000000000002, 2, '17.15'],
    [10.395, 1, '10.4'],
    [0.343, 4, '0.3430'],
    [2.5, 0, '3'],
    [-0.001, 2, '0.00'],
    [1e-7, 2, '0.00'],
  ])('writes %d with %d decimals as %s, halves up', (value, decimals, expected) => {
    expect(fixedHalfUp(value, decimals)).toBe(expected);
  });
});

describe('sound level sum', () => {
  it.each([
    [[90, 90], '93.01 dB'],
    [[85, 90], '91.19 dB'],
    [[100, 100, 100, 100], '106.02 dB'],
    [[94], '94.00 dB'],
  ])('sources %j total %s', (levels, text) => {
    expect(splTotalText(splTotal(levels))).toBe(text);
  });

  it('stays finite where the plain sum of powers overflows', () => {
    const naive = (levels: number[]) => 10 * Math.log10(levels.reduce((s, l) => s + 10 ** (l / 10), 0));
    expect(naive([3100, 3100])).toBe(Infinity);
    expect(splTotal([3100, 3100])).toBeCloseTo(3103.0103, 3);
    // Identical to the plain form wherever that one is finite.
    expect(splTotal([85, 90, 97.5])).toBeCloseTo(naive([85, 90, 97.5]), 10);
  });

  it('gives 0 without sources and reports nothing then', () => {
    expect(splTotal([])).toBe(0);
    expect(splReport(0, [], { total: 'T', count: 'N', values: 'V' })).toEqual([]);
  });

  it.each([
    ['85', 85],
    ['085', 85],
    ['85,5', null],
    ['0', null],
    ['-4', null],
    ['', null],
  ])('source field %j adds %j', (text, expected) => {
    expect(sourceFromField(text)).toBe(expected);
  });

  it('reports and copies the total with two decimals and the current sources', () => {
    const total = splTotal([90, 90]);
    expect(splCopyText(total)).toBe('SPL Total: 93.01 dB');
    expect(splReport(total, [90, 90, 85.5], { total: 'SPL Total', count: 'N', values: 'V' })).toEqual([
      ['SPL Total', '93.01 dB'],
      ['N', '3'],
      ['V', '90 dB, 90 dB, 85.5 dB'],
    ]);
  });
});

describe('time and distance', () => {
  const none = { time: 0, distance: 0 };
  it.each([
    ['ms', { distance: '10', time: '', speed: '343' }, '29 ms', '10.00 m'],
    ['dist', { distance: '', time: '50', speed: '343' }, '50 ms', '17.15 m'],
    ['ms', { distance: '10', time: '', speed: '' }, '29 ms', '10.00 m'],
    ['ms', { distance: '10', time: '', speed: '0' }, '29 ms', '10.00 m'],
    ['ms', { distance: '34.3', time: '', speed: '343' }, '100 ms', '34.30 m'],
    ['ms', { distance: '10', time: '', speed: '-5' }, '—', '—'],
    ['ms', { distance: '10,5', time: '', speed: '343' }, '—', '—'],
    ['dist', { distance: '10', time: '0', speed: '343' }, '—', '—'],
  ] as const)('mode %s with %j shows %s and %s', (mode, fields, time, distance) => {
    const r = calculateTimeDistance(mode, fields, none);
    expect([timeText(r.time), distanceText(r.distance)]).toEqual([time, distance]);
  });

  it('keeps the previous result when a field holds no positive number', () => {
    const previous = { time: 29.15, distance: 10 };
    expect(calculateTimeDistance('ms', { distance: 'x', time: '', speed: '343' }, previous)).toBe(previous);
  });

  it('uses 343 for an empty or zero speed and shows a negative one as it is', () => {
    expect([speedInUse(''), speedInUse('0'), speedInUse('abc'), speedInUse('-20'), speedInUse('340')]).toEqual([
      343, 343, 343, -20, 340,
    ]);
  });

  it('copies and reports the three values', () => {
    const r = calculateTimeDistance('ms', { distance: '10', time: '', speed: '343' }, none);
    expect(timeCopyText(r, 343)).toBe('t=29ms, d=10.00m, v=343m/s');
    expect(timeReport(r, 343, { speed: 'v', time: 't', distance: 'd' })).toEqual([
      ['v', '343 m/s'],
      ['t', '29 ms'],
      ['d', '10.00 m'],
    ]);
    expect(timeReport(none, 343, { speed: 'v', time: 't', distance: 'd' })).toEqual([]);
  });
});

describe('frequency and wavelength', () => {
  const none = { frequency: 0, wavelength: 0 };
  it.each([
    ['wave', '1000', '1000.00 Hz', '0.3430 m'],
    ['freq', '17.15', '20.00 Hz', '17.1500 m'],
    ['freq', '0', '—', '—'],
    ['wave', '1,5', '—', '—'],
  ] as const)('mode %s with %s gives %s and %s', (mode, text, f, w) => {
    const r = calculateFrequency(mode, text, none);
    expect([frequencyText(r.frequency), wavelengthText(r.wavelength)]).toEqual([f, w]);
  });

  it('copies and reports with the fixed speed', () => {
    const r = calculateFrequency('wave', '1000', none);
    expect(frequencyCopyText(r)).toBe('f=1000.00Hz, λ=0.3430m');
    expect(frequencyReport(r, { frequency: 'f', wavelength: 'w', speed: 's' })).toEqual([
      ['f', '1000.00 Hz'],
      ['w', '0.3430 m'],
      ['s', '343 m/s'],
    ]);
  });
});
