// Quick presets, the selection wizard's recommendation, saved calculations and the
// texts handed on (clipboard summary, sheet rows) of the LED wall calculator.

import { asNumber, asText } from '../common/text';
import type { Translate } from '../i18n/types';
import type { ReportRow } from './acoustics';
import { DEFAULT_INPUTS, SCREEN_MODELS, type LedInputs, type LedResult, type ScreenModel } from './ledWall';
import { fixedHalfUp } from './numberText';

export interface LedPreset {
  id: 'party' | 'wedding' | 'conference' | 'concert';
  mark: string;
  modelId: string;
  widthM: number;
  heightM: number;
  targetBrightness: number;
  voltage: number;
  phases: number;
}

export const LED_PRESETS: readonly LedPreset[] = [
  {
    id: 'party',
    mark: '🎉',
    modelId: 'p2.5-640x480-indoor',
    widthM: 3,
    heightM: 2,
    targetBrightness: 850,
    voltage: 120,
    phases: 1,
  },
  {
    id: 'wedding',
    mark: '💍',
    modelId: 'p3.03-640x480-indoor',
    widthM: 5,
    heightM: 3,
    targetBrightness: 950,
    voltage: 120,
    phases: 1,
  },
  {
    id: 'conference',
    mark: '🎤',
    modelId: 'p3.03-960x960-indoor',
    widthM: 8,
    heightM: 4.5,
    targetBrightness: 1100,
    voltage: 120,
    phases: 1,
  },
  {
    id: 'concert',
    mark: '🎶',
    modelId: 'p6.66-960x960-outdoor',
    widthM: 15,
    heightM: 8.5,
    targetBrightness: 5000,
    voltage: 220,
    phases: 3,
  },
];

/** The inputs after a preset: its six values set, the others kept. */
export function applyPreset(inputs: LedInputs, preset: LedPreset): LedInputs {
  const { modelId, widthM, heightM, targetBrightness, voltage, phases } = preset;
  return { ...inputs, modelId, widthM, heightM, targetBrightness, voltage, phases };
}

// ---------------------------------------------------------------------------
// Wizard

export type WizardUse = 'rental' | 'sale' | 'fixed';
export type WizardDistance = 'close' | 'medium' | 'far';

export const WIZARD_LAST_STEP = 4;

const TARGET_PITCH: Readonly<Record<WizardDistance, number>> = { close: 2.5, medium: 3.9, far: 6 };

/** The model whose pitch is nearest the audience's, among those fit for the use; ties keep table order. */
export function recommendModel(use: WizardUse, distance: WizardDistance): ScreenModel {
  const target = TARGET_PITCH[distance];
  const candidates = SCREEN_MODELS.filter((m) => (use === 'rental' ? m.rental : use === 'fixed' ? !m.rental : true));
  let best = candidates[0];
  for (const m of candidates) {
    if (Math.abs(m.pitch - target) < Math.abs(best.pitch - target)) best = m;
  }
  return best;
}

/**
 * The step "Anterior" leads to. The recommendation goes from step 2 straight to step 4,
 * so going back from 4 passes over the empty step 3 as well.
 */
export function previousWizardStep(step: number): number {
  if (step <= 0) return 0;
  return step === WIZARD_LAST_STEP ? 2 : step - 1;
}

// ---------------------------------------------------------------------------
// History

export interface LedHistoryEntry {
  id: string;
  date: string;
  modelId: string;
  modelName: string;
  widthM: number;
  heightM: number;
  outputCapacity: number;
  maxWidthPx: number;
  maxHeightPx: number;
  targetBrightness: number;
  inputMode: string;
  voltage: number;
  phases: number;
  totalModules: number;
  totalPixels: number;
  totalPowerKW: number;
  totalWeightKg: number;
  fromWizard: boolean;
}

export const HISTORY_LIMIT = 100;

export function historyEntry(inputs: LedInputs, result: LedResult, fromWizard: boolean, now: Date): LedHistoryEntry {
  return {
    id: `calc_${now.getTime()}`,
    date: now.toISOString(),
    modelId: inputs.modelId,
    modelName: result.model.name,
    widthM: inputs.widthM,
    heightM: inputs.heightM,
    outputCapacity: inputs.outputCapacity,
    maxWidthPx: inputs.maxWidthPx,
    maxHeightPx: inputs.maxHeightPx,
    targetBrightness: inputs.targetBrightness,
    inputMode: inputs.inputMode,
    voltage: inputs.voltage,
    phases: inputs.phases,
    totalModules: result.totalModules,
    totalPixels: result.totalPixels,
    totalPowerKW: result.totalPowerKW,
    totalWeightKg: result.totalWeightKg,
    fromWizard,
  };
}

/** A new entry first, the list cut to the limit. */
export function withEntry<T>(history: readonly T[], entry: T, limit = HISTORY_LIMIT): T[] {
  return [entry, ...history].slice(0, limit);
}

const entryId = (entry: unknown): unknown =>
  entry !== null && typeof entry === 'object' ? (entry as { id?: unknown }).id : undefined;

/**
 * Entries saved while the stored list was still being read, merged over it: the newer
 * ones first, an entry already stored under the same id kept once, cut to the limit.
 */
export function mergeHistory<T>(savedMeanwhile: readonly T[], stored: readonly T[], limit = HISTORY_LIMIT): T[] {
  const seen = new Set<unknown>();
  const merged: T[] = [];
  for (const entry of [...savedMeanwhile, ...stored]) {
    const id = entryId(entry);
    if (id !== undefined && seen.has(id)) continue;
    if (id !== undefined) seen.add(id);
    merged.push(entry);
  }
  return merged.slice(0, limit);
}

/** A stored field as a number, its default when missing, 0 or unreadable. */
const orDefault = (value: unknown, fallback: number) => asNumber(value, 0) || fallback;

/**
 * The inputs of a saved entry, or null when it names no known model (by id, else by name).
 * The safety factor is not part of an entry and stays as it is.
 */
export function inputsFromEntry(entry: unknown, current: LedInputs): LedInputs | null {
  const record = (entry !== null && typeof entry === 'object' ? entry : {}) as Record<string, unknown>;
  const id = asText(record.modelId);
  const name = asText(record.modelName);
  const found = SCREEN_MODELS.find((m) => id !== '' && m.id === id) ?? SCREEN_MODELS.find((m) => m.name === name);
  if (!found) return null;
  return {
    modelId: found.id,
    widthM: orDefault(record.widthM, DEFAULT_INPUTS.widthM),
    heightM: orDefault(record.heightM, DEFAULT_INPUTS.heightM),
    outputCapacity: orDefault(record.outputCapacity, DEFAULT_INPUTS.outputCapacity),
    maxWidthPx: orDefault(record.maxWidthPx, DEFAULT_INPUTS.maxWidthPx),
    maxHeightPx: orDefault(record.maxHeightPx, DEFAULT_INPUTS.maxHeightPx),
    targetBrightness: orDefault(record.targetBrightness, DEFAULT_INPUTS.targetBrightness),
    inputMode: asText(record.inputMode) || DEFAULT_INPUTS.inputMode,
    voltage: orDefault(record.voltage, DEFAULT_INPUTS.voltage),
    phases: orDefault(record.phases, DEFAULT_INPUTS.phases),
    safetyFactor: current.safetyFactor,
  };
}

// ---------------------------------------------------------------------------
// Texts handed on

const grouped = (n: number) => n.toLocaleString();

export function ledSummaryText(r: LedResult, t: Translate): string {
  const m = r.model;
  return [
    t('calculator.ledSummary'),
    '─'.repeat(25),
    `📦 Modelo: ${m.name}`,
    `📐 Resolución: ${m.resolution}`,
    `📏 Pitch: ${m.pitch}mm`,
    '',
    '📐 DIMENSIONES',
    `  Ancho: ${fixedHalfUp(r.realWidthM, 2)}m`,
    `  Alto: ${fixedHalfUp(r.realHeightM, 2)}m`,
    `  Área: ${fixedHalfUp(r.areaM2, 2)}m²`,
    '',
    '📊 RESOLUCIÓN',
    `  ${r.pxW} × ${r.pxH} px`,
    `  Total: ${grouped(r.totalPixels)} px`,
    `  Aspect: ${r.aspectRatioName}`,
    '',
    '⚡ ELÉCTRICO',
    `  Potencia pico: ${fixedHalfUp(r.totalPowerKW, 2)} kW`,
    `  Potencia promedio: ${fixedHalfUp(r.avgPowerKW, 2)} kW`,
    `  Amperaje: ${fixedHalfUp(r.amperageWithSafety, 2)} A`,
    `  Breaker: ${r.recommendedBreakerText} A`,
    `  Cable: ${r.recommendedCable}`,
    '',
    '👁️ VISUALIZACIÓN',
    `  Mínima: ${fixedHalfUp(r.minViewingDistance, 1)} m`,
    `  Óptima: ${fixedHalfUp(r.optimalViewingDistance, 1)} m`,
    `  Máxima: ${fixedHalfUp(r.maxViewingDistance, 1)} m`,
    '',
    '🎬 CONTENIDO',
    `  Resolución: ${r.contentWidth} × ${r.contentHeight} px`,
    `  Aspect: ${r.aspectRatioName}`,
    '',
    '⚖️ PESO',
    `  Total: ${fixedHalfUp(r.totalWeightKg, 1)} kg`,
    '',
    '📦 MÓDULOS',
    `  ${r.modulesW} × ${r.modulesH} = ${r.totalModules}`,
    `  Tamaño: ${m.moduleWidth}×${m.moduleHeight}mm`,
  ].join('\n');
}

export function ledSheetRows(r: LedResult, t: Translate): ReportRow[] {
  const m = r.model;
  return [
    [t('calculator.screenModel'), m.name],
    [t('calculator.resolution'), m.resolution],
    [t('calculator.pitch'), `${m.pitch} mm`],
    [t('calculator.width'), `${fixedHalfUp(r.realWidthM, 2)} m`],
    [t('calculator.height'), `${fixedHalfUp(r.realHeightM, 2)} m`],
    [t('calculator.area'), `${fixedHalfUp(r.areaM2, 2)} m²`],
    [t('calculator.resolutionTotal'), `${r.pxW} × ${r.pxH} px`],
    [t('calculator.totalPixels'), grouped(r.totalPixels)],
    [t('calculator.powerConsumption'), `${fixedHalfUp(r.totalPowerKW, 2)} kW`],
    [t('calculator.weightTotal'), `${fixedHalfUp(r.totalWeightKg, 1)} kg`],
    [t('calculator.modules'), `${r.modulesW} × ${r.modulesH} = ${r.totalModules}`],
    [t('calculator.brightnessAdjusted'), `${r.adjustedBrightness} nits`],
    [t('calculator.outputsNeeded'), String(r.outputsNeeded)],
    [t('calculator.amperage'), `${fixedHalfUp(r.amperageWithSafety, 2)} A`],
    [t('calculator.breaker'), `${r.recommendedBreakerText} A`],
    [t('calculator.cable'), r.recommendedCable],
    [t('calculator.optimalDistance'), `${fixedHalfUp(r.optimalViewingDistance, 1)} m`],
    [t('calculator.contentResolution'), `${r.contentWidth} × ${r.contentHeight} px`],
  ];
}
