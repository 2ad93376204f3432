import { translate } from '../i18n/translate';
import {
  LED_PRESETS,
  applyPreset,
  historyEntry,
  inputsFromEntry,
  ledSheetRows,
  ledSummaryText,
  mergeHistory,
  previousWizardStep,
  recommendModel,
  withEntry,
  type WizardDistance,
  type WizardUse,
} from './ledPlanning';
import { DEFAULT_INPUTS, computeLedWall } from './ledWall';

const es = (key: string) => translate('es', key);

describe('quick presets', () => {
  it('concert sets 220 V three phase and 5000 nits, keeping the safety factor', () => {
    const concert = LED_PRESETS.find((p) => p.id === 'concert')!;
    const inputs = applyPreset({ ...DEFAULT_INPUTS, safetyFactor: 1.5 }, concert);
    expect(inputs).toMatchObject({ voltage: 220, phases: 3, targetBrightness: 5000, safetyFactor: 1.5 });
    expect(computeLedWall(inputs).adjustedBrightness).toBe(5000);
    expect(LED_PRESETS.map((p) => es(`calculator.presets.${p.id}`))).toEqual([
      'Fiesta en casa',
      'Boda',
      'Conferencia',
      'Concierto masivo',
    ]);
  });
});

describe('wizard', () => {
  it.each([
    ['rental', 'close', 'P-3.9 500x1000 Rental Outdoor'],
    ['rental', 'medium', 'P-3.9 500x1000 Rental Outdoor'],
    ['rental', 'far', 'P-3.9 500x1000 Rental Outdoor'],
    ['fixed', 'close', 'P-2.5 640x480 Indoor'],
    ['fixed', 'medium', 'P-4 960x960 Outdoor'],
    ['fixed', 'far', 'P-6.66 960x960 Outdoor'],
    ['sale', 'close', 'P-2.5 640x480 Indoor'],
    ['sale', 'medium', 'P-3.9 500x1000 Rental Outdoor'],
    ['sale', 'far', 'P-6.66 960x960 Outdoor'],
  ])('use %s at distance %s recommends %s', (use, distance, name) => {
    expect(recommendModel(use as WizardUse, distance as WizardDistance).name).toBe(name);
  });

  it.each([
    [0, 0],
    [1, 0],
    [2, 1],
    [4, 2],
  ])('"Anterior" from step %d goes to step %d', (step, previous) => {
    expect(previousWizardStep(step)).toBe(previous);
  });
});

describe('history', () => {
  const now = new Date('2026-12-17T10:00:00.000Z');
  const entry = (n: number) => ({ id: `calc_${n}` });

  it('builds an entry from the wanted size and the results', () => {
    const inputs = { ...DEFAULT_INPUTS, widthM: 4.9 };
    const result = computeLedWall(inputs);
    expect(historyEntry(inputs, result, true, now)).toEqual({
      id: `calc_${now.getTime()}`,
      date: '2026-12-17T10:00:00.000Z',
      modelId: 'p2.9-500x1000-outdoor',
      modelName: 'P-2.9 500x1000 Outdoor',
      widthM: 4.9,
      heightM: 3,
      outputCapacity: 650000,
      maxWidthPx: 3840,
      maxHeightPx: 3840,
      targetBrightness: 1500,
      inputMode: 'meters',
      voltage: 120,
      phases: 1,
      totalModules: 30,
      totalPixels: 1699830,
      totalPowerKW: result.totalPowerKW,
      totalWeightKg: result.totalWeightKg,
      fromWizard: true,
    });
  });

  it('a 101st entry drops the oldest', () => {
    const full = Array.from({ length: 100 }, (_, i) => entry(100 - i));
    const next = withEntry(full, entry(101));
    expect(next).toHaveLength(100);
    expect([next[0], next[99]]).toEqual([entry(101), entry(2)]);
  });

  it('keeps entries saved while the stored list was read, newest first, once per id, at most 100', () => {
    expect(mergeHistory([entry(9), entry(8)], [entry(8), entry(3), entry(2)])).toEqual([
      entry(9),
      entry(8),
      entry(3),
      entry(2),
    ]);
    const stored = Array.from({ length: 100 }, (_, i) => entry(100 - i));
    const merged = mergeHistory([entry(200)], stored);
    expect(merged).toHaveLength(100);
    expect([merged[0], merged[99]]).toEqual([entry(200), entry(2)]);
  });

  it.each([
    ['its id', { modelId: 'p8-960x960-outdoor', modelName: 'x' }, 'p8-960x960-outdoor'],
    ['its name without id', { modelName: 'P-4 640x480 Indoor' }, 'p4-640x480-indoor'],
    ['its name when the id is unknown', { modelId: 'gone', modelName: 'P-4 640x480 Indoor' }, 'p4-640x480-indoor'],
    ['nothing known', { modelId: 'gone', modelName: 'Otro' }, null],
    ['nothing at all', null, null],
  ])('an entry loads by %s', (_, stored, modelId) => {
    expect(inputsFromEntry(stored, DEFAULT_INPUTS)?.modelId ?? null).toBe(modelId);
  });

  it('fills missing or zero values with the defaults and keeps the safety factor', () => {
    const loaded = inputsFromEntry(
      { modelId: 'p8-960x960-outdoor', widthM: 0, heightM: '2.5', voltage: 240, phases: 3, targetBrightness: null },
      { ...DEFAULT_INPUTS, safetyFactor: 1.6 },
    );
    expect(loaded).toEqual({
      ...DEFAULT_INPUTS,
      modelId: 'p8-960x960-outdoor',
      widthM: 5,
      heightM: 2.5,
      voltage: 240,
      phases: 3,
      safetyFactor: 1.6,
    });
  });
});

describe('texts handed on', () => {
  const result = computeLedWall(DEFAULT_INPUTS);

  it('summarises the default wall in 38 lines', () => {
    const lines = ledSummaryText(result, es).split('\n');
    expect(lines).toHaveLength(38);
    expect(lines.slice(0, 5)).toEqual([
      es('calculator.ledSummary'),
      '─'.repeat(25),
      '📦 Modelo: P-2.9 500x1000 Outdoor',
      '📐 Resolución: 168x336',
      '📏 Pitch: 2.97mm',
    ]);
    expect(lines).toContain('  1683 × 1010 px');
    expect(lines).toContain(`  Total: ${(1699830).toLocaleString()} px`);
    expect(lines).toContain('  Amperaje: 78.13 A');
    expect(lines).toContain('  Breaker: 80 A');
    expect(lines).toContain('  Máxima: 10.4 m');
    expect(lines.slice(-2)).toEqual(['  10 × 3 = 30', '  Tamaño: 500×1000mm']);
  });

  it('gives the sheet its 18 rows', () => {
    const rows = ledSheetRows(result, es);
    expect(rows).toHaveLength(18);
    expect(rows).toContainEqual([es('calculator.modules'), '10 × 3 = 30']);
    expect(rows).toContainEqual([es('calculator.outputsNeeded'), '3']);
    expect(rows).toContainEqual([es('calculator.contentResolution'), '1664 × 1024 px']);
    expect(rows[0]).toEqual([es('calculator.screenModel'), 'P-2.9 500x1000 Outdoor']);
  });

  it('writes an overload as "> 400 A"', () => {
    const overload = computeLedWall({ ...DEFAULT_INPUTS, modelId: 'p8-960x960-outdoor', widthM: 20, heightM: 10 });
    expect(ledSheetRows(overload, es)).toContainEqual([es('calculator.breaker'), '> 400 A']);
    expect(ledSummaryText(overload, es)).toContain('  Breaker: > 400 A');
  });
});
