// LED video-wall sizing: the module models and the computation from wanted size to
// modules, pixels, power, current, weight and content resolution.

import type { Translate } from '../i18n/types';
import { fixedHalfUp, readDecimal } from './numberText';

export interface ScreenModel {
  id: string;
  name: string;
  /** Module size in millimetres. */
  moduleWidth: number;
  moduleHeight: number;
  /** Pixel pitch in millimetres. */
  pitch: number;
  /** Pixels of one module, shown only. */
  resolution: string;
  /** Kilograms per square metre of wall. */
  weight: number;
  /** Peak watts per square metre. */
  maxPower: number;
  /** Maximum brightness in nits. */
  brightness: number;
  indoor: boolean;
  rental: boolean;
}

const model = (
  id: string,
  name: string,
  moduleWidth: number,
  moduleHeight: number,
  pitch: number,
  resolution: string,
  weight: number,
  maxPower: number,
  brightness: number,
  indoor: boolean,
  rental: boolean,
): ScreenModel => ({
  id,
  name,
  moduleWidth,
  moduleHeight,
  pitch,
  resolution,
  weight,
  maxPower,
  brightness,
  indoor,
  rental,
});

export const SCREEN_MODELS: readonly ScreenModel[] = [
  model('p8-960x960-outdoor', 'P-8 960x960 Outdoor', 960, 960, 8, '120x120', 25, 800, 5500, false, false),
  model('p6.66-960x960-outdoor', 'P-6.66 960x960 Outdoor', 960, 960, 6.66, '144x144', 25, 750, 5000, false, false),
  model('p5-960x960-outdoor', 'P-5 960x960 Outdoor', 960, 960, 5, '192x192', 25, 700, 4500, false, false),
  model('p4-960x960-outdoor', 'P-4 960x960 Outdoor', 960, 960, 4, '240x240', 25, 650, 4000, false, false),
  model(
    'p3.9-500x1000-rental-outdoor',
    'P-3.9 500x1000 Rental Outdoor',
    500,
    1000,
    3.91,
    '128x256',
    28,
    600,
    3500,
    false,
    true,
  ),
  model(
    'p3.9-500x500-rental-outdoor',
    'P-3.9 500x500 Rental Outdoor',
    500,
    500,
    3.91,
    '128x128',
    26,
    550,
    3200,
    false,
    true,
  ),
  model('p2.9-500x1000-outdoor', 'P-2.9 500x1000 Outdoor', 500, 1000, 2.97, '168x336', 28, 500, 2800, false, false),
  model('p4-960x960-indoor', 'P-4 960x960 Indoor', 960, 960, 4, '240x240', 20, 400, 1200, true, false),
  model('p4-640x480-indoor', 'P-4 640x480 Indoor', 640, 480, 4, '160x120', 18, 350, 1000, true, false),
  model(
    'p3.9-500x1000-rental-indoor',
    'P-3.9 500x1000 Rental Indoor',
    500,
    1000,
    3.91,
    '128x256',
    26,
    450,
    2500,
    true,
    true,
  ),
  model('p3.03-960x960-indoor', 'P-3.03 960x960 Indoor', 960, 960, 3.03, '317x317', 20, 380, 1100, true, false),
  model('p3.03-640x480-indoor', 'P-3.03 640x480 Indoor', 640, 480, 3.03, '211x158', 18, 330, 950, true, false),
  model('p2.5-640x480-indoor', 'P-2.5 640x480 Indoor', 640, 480, 2.5, '256x192', 18, 300, 850, true, false),
  model('p1.8-640x480-indoor', 'P-1.8 640x480 Indoor', 640, 480, 1.8, '355x266', 18, 280, 700, true, false),
  model('p1.5-640x480-indoor', 'P-1.5 640x480 Indoor', 640, 480, 1.5, '426x320', 18, 250, 600, true, false),
];

export const DEFAULT_MODEL = SCREEN_MODELS[6];

export interface LedInputs {
  modelId: string;
  widthM: number;
  heightM: number;
  voltage: number;
  phases: number;
  safetyFactor: number;
  outputCapacity: number;
  maxWidthPx: number;
  maxHeightPx: number;
  targetBrightness: number;
  inputMode: string;
}

export const DEFAULT_INPUTS: Readonly<LedInputs> = Object.freeze({
  modelId: DEFAULT_MODEL.id,
  widthM: 5,
  heightM: 3,
  voltage: 120,
  phases: 1,
  safetyFactor: 1.25,
  outputCapacity: 650000,
  maxWidthPx: 3840,
  maxHeightPx: 3840,
  targetBrightness: 1500,
  inputMode: 'meters',
});

export const VOLTAGES = [120, 220, 240] as const;
export const PHASES = [1, 3] as const;
export const BREAKERS = [15, 20, 30, 40, 50, 60, 70, 80, 100, 125, 150, 200, 250, 300, 400] as const;
const CABLE_BANDS: ReadonlyArray<readonly [number, string]> = [
  [15, '14 AWG'],
  [20, '12 AWG'],
  [30, '10 AWG'],
  [40, '8 AWG'],
  [55, '6 AWG'],
  [70, '4 AWG'],
  [95, '2 AWG'],
  [130, '1/0 AWG'],
];
const HEAVIEST_CABLE = '2/0 AWG+';

/** The model of an id; an unknown id gives the default model. */
export function findModel(id: string): ScreenModel {
  return SCREEN_MODELS.find((m) => m.id === id) ?? DEFAULT_MODEL;
}

export interface LedResult {
  model: ScreenModel;
  modulesW: number;
  modulesH: number;
  totalModules: number;
  realWidthM: number;
  realHeightM: number;
  areaM2: number;
  pxW: number;
  pxH: number;
  totalPixels: number;
  exceedsOutputCapacity: boolean;
  exceedsMaxWidth: boolean;
  exceedsMaxHeight: boolean;
  totalPowerW: number;
  totalPowerKW: number;
  avgPowerKW: number;
  amperageWithSafety: number;
  /** The breaker size; 400 also when the load exceeds it. */
  recommendedBreaker: number;
  /** The breaker as shown: its size, or "> 400" when no listed breaker carries the load. */
  recommendedBreakerText: string;
  recommendedCable: string;
  totalWeightKg: number;
  adjustedBrightness: number;
  outputsNeeded: number;
  minViewingDistance: number;
  optimalViewingDistance: number;
  maxViewingDistance: number;
  contentWidth: number;
  contentHeight: number;
  aspectRatioName: string;
}

// Sizes in whole micrometres and pitches in hundredths of a millimetre, so counts come
// from integer division: 8.64 m of 960 mm modules is exactly 9 modules.
const micrometres = (metres: number) => Math.max(0, Math.round(metres * 1_000_000));
const ceilDiv = (a: number, b: number) => Math.floor((a + b - 1) / b);

export function breakerFor(amperes: number): number {
  return BREAKERS.find((size) => size >= amperes) ?? 400;
}

export function breakerText(amperes: number): string {
  return amperes > 400 ? '> 400' : String(breakerFor(amperes));
}

export function cableFor(amperes: number): string {
  return CABLE_BANDS.find(([limit]) => amperes <= limit)?.[1] ?? HEAVIEST_CABLE;
}

const ASPECTS: ReadonlyArray<readonly [number, string]> = [
  [16 / 9, '16:9 (HD)'],
  [4 / 3, '4:3 (SD)'],
  [21 / 9, '21:9 (Ultra-wide)'],
  [32 / 9, '32:9 (Super Ultra-wide)'],
  [1, '1:1 (Cuadrado)'],
];

export function aspectRatioName(pxW: number, pxH: number): string {
  if (pxW === 0 || pxH === 0) return '—';
  const ratio = pxW / pxH;
  const named = ASPECTS.find(([value]) => Math.abs(value - ratio) < 0.05);
  return named ? named[1] : `${fixedHalfUp(ratio, 2)}:1`;
}

const contentSide = (px: number) => Math.max(128, Math.round(px / 128) * 128);

export function computeLedWall(inputs: LedInputs): LedResult {
  const m = findModel(inputs.modelId);
  const moduleWUm = m.moduleWidth * 1000;
  const moduleHUm = m.moduleHeight * 1000;
  const pitchUm = Math.round(m.pitch * 100) * 10;

  const modulesW = ceilDiv(micrometres(inputs.widthM), moduleWUm);
  const modulesH = ceilDiv(micrometres(inputs.heightM), moduleHUm);
  const totalModules = modulesW * modulesH;
  const realWidthM = (modulesW * m.moduleWidth) / 1000;
  const realHeightM = (modulesH * m.moduleHeight) / 1000;
  const areaM2 = realWidthM * realHeightM;

  const pxW = Math.floor((modulesW * moduleWUm) / pitchUm);
  const pxH = Math.floor((modulesH * moduleHUm) / pitchUm);
  const totalPixels = pxW * pxH;

  const totalPowerW = areaM2 * m.maxPower;
  const totalPowerKW = totalPowerW / 1000;
  const current = inputs.phases === 3 ? totalPowerW / (inputs.voltage * Math.sqrt(3)) : totalPowerW / inputs.voltage;
  const amperageWithSafety = current * inputs.safetyFactor;

  return {
    model: m,
    modulesW,
    modulesH,
    totalModules,
    realWidthM,
    realHeightM,
    areaM2,
    pxW,
    pxH,
    totalPixels,
    exceedsOutputCapacity: totalPixels > inputs.outputCapacity,
    exceedsMaxWidth: pxW > inputs.maxWidthPx,
    exceedsMaxHeight: pxH > inputs.maxHeightPx,
    totalPowerW,
    totalPowerKW,
    avgPowerKW: 0.4 * totalPowerKW,
    amperageWithSafety,
    recommendedBreaker: breakerFor(amperageWithSafety),
    recommendedBreakerText: breakerText(amperageWithSafety),
    recommendedCable: cableFor(amperageWithSafety),
    totalWeightKg: areaM2 * m.weight,
    adjustedBrightness: Math.min(inputs.targetBrightness, m.brightness),
    outputsNeeded: Math.ceil(totalPixels / inputs.outputCapacity),
    minViewingDistance: m.pitch * 1,
    optimalViewingDistance: m.pitch * 2,
    maxViewingDistance: m.pitch * 3.5,
    contentWidth: contentSide(pxW),
    contentHeight: contentSide(pxH),
    aspectRatioName: aspectRatioName(pxW, pxH),
  };
}

// ---------------------------------------------------------------------------
// Field rules

/** Width and height while typing: a comma becomes the decimal point, other characters go, one point stays. */
export function sanitizeSizeText(text: string): string {
  const kept = text.replace(/,/g, '.').replace(/[^\d.]/g, '');
  const point = kept.indexOf('.');
  return point < 0 ? kept : kept.slice(0, point + 1) + kept.slice(point + 1).replace(/\./g, '');
}

/** Metres of a size field; empty counts as 0. */
export function sizeFromText(text: string): number {
  const value = readDecimal(sanitizeSizeText(text));
  return Number.isFinite(value) ? value : 0;
}

/** A size as its field shows it: 0 is an empty field. */
export const sizeText = (metres: number): string => (metres === 0 ? '' : String(metres));

/** The safety factor in use: a typed value of 1 or more, otherwise 1.25. */
export function safetyFactorFromText(text: string): number {
  const value = readDecimal(text.replace(',', '.'));
  return value >= 1 ? value : DEFAULT_INPUTS.safetyFactor;
}

// ---------------------------------------------------------------------------
// Everyday comparisons

export function powerComparison(kw: number, t: Translate): string {
  if (kw < 1) return t('calculator.human.powerMicrowaveSingular');
  if (kw < 10) return t('calculator.human.powerMicrowavePlural', { n: Math.round(kw) });
  return t('calculator.human.powerHousePlural', { n: Math.round(kw / 10) });
}

export function weightComparison(kg: number, t: Translate): string {
  if (kg < 70) return t('calculator.human.weightPersonSingular');
  return t('calculator.human.weightPersonPlural', { n: Math.max(1, Math.round(kg / 70)) });
}

const CABLE_KEYS: Readonly<Record<string, string>> = {
  '14 AWG': 'cable14',
  '12 AWG': 'cable12',
  '10 AWG': 'cable10',
  '8 AWG': 'cable8',
  '6 AWG': 'cable6',
  '4 AWG': 'cable4',
  '2 AWG': 'cable2',
  '1/0 AWG': 'cable10A',
  '2/0 AWG+': 'cable20A',
};

export function cableComparison(cable: string, t: Translate): string {
  const key = Object.prototype.hasOwnProperty.call(CABLE_KEYS, cable) ? CABLE_KEYS[cable] : undefined;
  return key ? t(`calculator.human.${key}`) : '';
}

// ---------------------------------------------------------------------------
// Module preview

const PREVIEW_STEPS: ReadonlyArray<readonly [number, number, number]> = [
  // up to this many modules: width share in %, minimum tile side in px
  [4, 50, 22],
  [9, 65, 18],
  [20, 80, 14],
  [40, 90, 10],
];

export interface PreviewLayout {
  columns: number;
  rows: number;
  widthPercent: number;
  minTilePx: number;
  /** Real width over real height; a height of 0 counts as 1. */
  aspect: number;
}

export function previewLayout(r: LedResult): PreviewLayout {
  const step = PREVIEW_STEPS.find(([limit]) => r.totalModules <= limit);
  return {
    columns: Math.min(20, r.modulesW),
    rows: Math.min(15, r.modulesH),
    widthPercent: step ? step[1] : 95,
    minTilePx: step ? step[2] : 8,
    aspect: r.realWidthM / (r.realHeightM === 0 ? 1 : r.realHeightM),
  };
}

export const tileOpacity = (row: number, column: number): number => 0.85 + 0.01 * (row + column);
