import { translate } from '../i18n/translate';
import {
  DEFAULT_INPUTS,
  SCREEN_MODELS,
  aspectRatioName,
  breakerText,
  cableComparison,
  cableFor,
  computeLedWall,
  findModel,
  powerComparison,
  previewLayout,
  safetyFactorFromText,
  sanitizeSizeText,
  sizeFromText,
  weightComparison,
  type LedInputs,
} from './ledWall';
import { fixedHalfUp } from './numberText';

const es = (key: string, params?: Record<string, string | number>) => translate('es', key, params);
const wall = (over: Partial<LedInputs> = {}) => computeLedWall({ ...DEFAULT_INPUTS, ...over });

describe('screen models', () => {
  it('holds the 15 models with the seventh as default, and unknown ids fall back to it', () => {
    expect(SCREEN_MODELS).toHaveLength(15);
    expect(new Set(SCREEN_MODELS.map((m) => m.id)).size).toBe(15);
    expect(findModel('nope').name).toBe('P-2.9 500x1000 Outdoor');
    expect(SCREEN_MODELS.filter((m) => m.rental).map((m) => m.id)).toEqual([
      'p3.9-500x1000-rental-outdoor',
      'p3.9-500x500-rental-outdoor',
      'p3.9-500x1000-rental-indoor',
    ]);
  });
});

describe('LED wall computation', () => {
  it('computes the default wall', () => {
    const r = wall();
    expect(r).toMatchObject({
      modulesW: 10,
      modulesH: 3,
      totalModules: 30,
      realWidthM: 5,
      realHeightM: 3,
      pxW: 1683,
      pxH: 1010,
      totalPixels: 1699830,
      exceedsOutputCapacity: true,
      exceedsMaxWidth: false,
      outputsNeeded: 3,
      recommendedBreaker: 80,
      recommendedCable: '2 AWG',
      adjustedBrightness: 1500,
      contentWidth: 1664,
      contentHeight: 1024,
      aspectRatioName: '1.67:1',
    });
    expect(
      [r.areaM2, r.totalPowerKW, r.avgPowerKW, r.amperageWithSafety, r.totalWeightKg].map((n) => fixedHalfUp(n, 2)),
    ).toEqual(['15.00', '7.50', '3.00', '78.13', '420.00']);
    expect(
      [r.minViewingDistance, r.optimalViewingDistance, r.maxViewingDistance].map((n) => fixedHalfUp(n, 1)),
    ).toEqual(['3.0', '5.9', '10.4']);
    expect(powerComparison(r.totalPowerKW, es)).toBe(es('calculator.human.powerMicrowavePlural', { n: 8 }));
    expect(weightComparison(r.totalWeightKg, es)).toBe(es('calculator.human.weightPersonPlural', { n: 6 }));
  });

  // Sizes that binary floating point puts a hair off a module or pixel boundary: plain
  // ceil/floor would give 10 modules for 8.64 m, 1319 px for 10.5 m at P-8, 16 modules for 7.2 m of 480 mm.
  it.each([
    // model, width, height, modules across × down, real width, pixels across × down
    ['p3.03-960x960-indoor', 8.64, 4.5, '9 × 5', '8.64', '2851 × 1584'],
    ['p8-960x960-outdoor', 10.5, 3, '11 × 4', '10.56', '1320 × 480'],
    ['p4-640x480-indoor', 3.2, 7.2, '5 × 15', '3.20', '800 × 1800'],
    ['p4-640x480-indoor', 7.68, 1.44, '12 × 3', '7.68', '1920 × 360'],
    ['p3.03-960x960-indoor', 8, 4.5, '9 × 5', '8.64', '2851 × 1584'],
    ['p2.5-640x480-indoor', 3, 2, '5 × 5', '3.20', '1280 × 960'],
    ['p6.66-960x960-outdoor', 15, 8.5, '16 × 9', '15.36', '2306 × 1297'],
    ['p1.5-640x480-indoor', 0.64, 0.48, '1 × 1', '0.64', '426 × 320'],
  ])('%s at %d × %d m: %s modules, %s m, %s px', (modelId, widthM, heightM, modules, realW, pixels) => {
    const r = wall({ modelId, widthM, heightM });
    expect(`${r.modulesW} × ${r.modulesH}`).toBe(modules);
    expect(fixedHalfUp(r.realWidthM, 2)).toBe(realW);
    expect(`${r.pxW} × ${r.pxH}`).toBe(pixels);
  });

  it('names the aspect of the worked examples and writes "—" for a side of 0', () => {
    expect(wall({ modelId: 'p3.03-960x960-indoor', widthM: 8, heightM: 4.5 }).aspectRatioName).toBe('16:9 (HD)');
    const small = wall({ modelId: 'p2.5-640x480-indoor', widthM: 3, heightM: 2 });
    expect([small.aspectRatioName, small.contentWidth, small.contentHeight]).toEqual(['4:3 (SD)', 1280, 1024]);
    expect([aspectRatioName(2000, 2000), aspectRatioName(3000, 1286), aspectRatioName(3840, 1080)]).toEqual([
      '1:1 (Cuadrado)',
      '21:9 (Ultra-wide)',
      '32:9 (Super Ultra-wide)',
    ]);
    const flat = wall({ widthM: 0 });
    expect([flat.modulesW, flat.totalPixels, flat.contentWidth, flat.aspectRatioName]).toEqual([0, 0, 128, '—']);
  });

  it('conference and concert walls: power, current and breaker', () => {
    const conference = wall({ modelId: 'p3.03-960x960-indoor', widthM: 8, heightM: 4.5 });
    expect([fixedHalfUp(conference.totalPowerKW, 2), fixedHalfUp(conference.amperageWithSafety, 2)]).toEqual([
      '15.76',
      '164.16',
    ]);
    expect([conference.recommendedBreakerText, conference.recommendedCable]).toEqual(['200', '2/0 AWG+']);
    expect(powerComparison(conference.totalPowerKW, es)).toBe(es('calculator.human.powerHousePlural', { n: 2 }));

    const concert = wall({ modelId: 'p6.66-960x960-outdoor', widthM: 15, heightM: 8.5, voltage: 220, phases: 3 });
    expect([fixedHalfUp(concert.totalPowerKW, 2), fixedHalfUp(concert.amperageWithSafety, 2)]).toEqual([
      '99.53',
      '326.51',
    ]);
    expect(concert.recommendedBreakerText).toBe('400');
    // The same wall on one phase at 120 V draws far more than any listed breaker.
    const overload = wall({ modelId: 'p6.66-960x960-outdoor', widthM: 15, heightM: 8.5 });
    expect(overload.amperageWithSafety).toBeGreaterThan(400);
    expect([overload.recommendedBreaker, overload.recommendedBreakerText]).toEqual([400, '> 400']);
  });

  it.each([
    [0, '15', '14 AWG'],
    [15, '15', '14 AWG'],
    [15.01, '20', '12 AWG'],
    [30, '30', '10 AWG'],
    [40, '40', '8 AWG'],
    [40.5, '50', '6 AWG'],
    [55, '60', '6 AWG'],
    [70, '70', '4 AWG'],
    [80, '80', '2 AWG'],
    [95, '100', '2 AWG'],
    [96, '100', '1/0 AWG'],
    [130, '150', '1/0 AWG'],
    [131, '150', '2/0 AWG+'],
    [400, '400', '2/0 AWG+'],
    [400.01, '> 400', '2/0 AWG+'],
  ])('%d A takes breaker %s A and cable %s', (amperes, breaker, cable) => {
    expect([breakerText(amperes), cableFor(amperes)]).toEqual([breaker, cable]);
  });

  it.each([
    [0.5, 'calculator.human.powerMicrowaveSingular', undefined],
    [1, 'calculator.human.powerMicrowavePlural', 1],
    [9.99, 'calculator.human.powerMicrowavePlural', 10],
    [10, 'calculator.human.powerHousePlural', 1],
    [99.53, 'calculator.human.powerHousePlural', 10],
  ])('%d kW compares as %s', (kw, key, n) => {
    expect(powerComparison(kw, es)).toBe(es(key, n === undefined ? undefined : { n }));
  });

  it('compares weights and cables in everyday terms', () => {
    expect(weightComparison(69, es)).toBe(es('calculator.human.weightPersonSingular'));
    expect(weightComparison(70, es)).toBe(es('calculator.human.weightPersonPlural', { n: 1 }));
    expect(cableComparison('1/0 AWG', es)).toBe(es('calculator.human.cable10A'));
    expect(cableComparison('2/0 AWG+', es)).toBe(es('calculator.human.cable20A'));
  });

  it('caps the brightness at the model and counts outputs by capacity', () => {
    expect(wall({ modelId: 'p6.66-960x960-outdoor', targetBrightness: 5000 }).adjustedBrightness).toBe(5000);
    expect(wall({ modelId: 'p1.5-640x480-indoor', targetBrightness: 5000 }).adjustedBrightness).toBe(600);
    const exact = wall({ outputCapacity: 1699830 });
    expect([exact.outputsNeeded, exact.exceedsOutputCapacity]).toEqual([1, false]);
  });
});

describe('LED fields', () => {
  it.each([
    ['4,5', '4.5', 4.5],
    ['4.5.6', '4.56', 4.56],
    ['12 m', '12', 12],
    ['', '', 0],
    ['.', '.', 0],
  ])('size %j becomes %j (%d m)', (typed, shown, metres) => {
    expect(sanitizeSizeText(typed)).toBe(shown);
    expect(sizeFromText(typed)).toBe(metres);
  });

  it.each([
    ['0', 1.25],
    ['', 1.25],
    ['0.8', 1.25],
    ['-2', 1.25],
    ['x', 1.25],
    ['1', 1],
    ['1.5', 1.5],
    ['3', 3],
  ])('safety factor %j counts as %d', (typed, factor) => {
    expect(safetyFactorFromText(typed)).toBe(factor);
  });
});

describe('module preview', () => {
  it.each([
    [{ widthM: 1, heightM: 2 }, 2, 2, 50, 22],
    [{ widthM: 5, heightM: 3 }, 10, 3, 90, 10],
    [{ widthM: 15, heightM: 9 }, 20, 9, 95, 8],
    [{ widthM: 20, heightM: 20 }, 20, 15, 95, 8],
  ])('%j draws %d × %d tiles at %d %% with tiles of at least %d px', (size, columns, rows, width, tile) => {
    const layout = previewLayout(wall(size));
    expect([layout.columns, layout.rows, layout.widthPercent, layout.minTilePx]).toEqual([columns, rows, width, tile]);
  });

  it('keeps a finite aspect when the wall has no height', () => {
    expect(previewLayout(wall({ heightM: 0 })).aspect).toBe(5);
  });
});
