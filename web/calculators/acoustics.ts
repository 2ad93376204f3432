// Formulas and texts of the three acoustic calculators: sound level sum, time and
// distance of sound, frequency and wavelength.

import { fixedHalfUp, readDecimal, roundHalfUp } from './numberText';

export const SPEED_OF_SOUND = 343;

/** One row of a calculator's report: label text and value text. */
export type ReportRow = readonly [label: string, value: string];

/**
 * Total of incoherent sound pressure levels in dB. Factoring out the loudest source keeps
 * every power finite, so very loud sources never give Infinity. No sources: 0.
 */
export function splTotal(levels: readonly number[]): number {
  if (levels.length === 0) return 0;
  const loudest = Math.max(...levels);
  let sum = 0;
  for (const level of levels) sum += 10 ** ((level - loudest) / 10);
  return loudest + 10 * Math.log10(sum);
}

/** The number a source field adds to the list, or null when it adds nothing. */
export function sourceFromField(text: string): number | null {
  const level = readDecimal(text);
  return level > 0 ? level : null;
}

export const splTotalText = (total: number): string => `${fixedHalfUp(total, 2)} dB`;

export const splCopyText = (total: number): string => `SPL Total: ${splTotalText(total)}`;

export interface SplLabels {
  total: string;
  count: string;
  values: string;
}

export function splReport(total: number, sources: readonly number[], labels: SplLabels): ReportRow[] {
  if (!(total > 0)) return [];
  return [
    [labels.total, splTotalText(total)],
    [labels.count, String(sources.length)],
    [labels.values, sources.map((level) => `${level} dB`).join(', ')],
  ];
}

// ---------------------------------------------------------------------------
// Time and distance

export type TimeMode = 'ms' | 'dist';

export interface TimeDistance {
  time: number;
  distance: number;
}

/** The speed of sound in use: the field's number, or 343 when it is empty, 0 or not a number. */
export function speedInUse(text: string): number {
  const speed = readDecimal(text);
  return Number.isNaN(speed) || speed === 0 ? SPEED_OF_SOUND : speed;
}

/** Result of the calculate button; the previous result when a field does not hold a positive number. */
export function calculateTimeDistance(
  mode: TimeMode,
  fields: { distance: string; time: string; speed: string },
  previous: TimeDistance,
): TimeDistance {
  const speed = speedInUse(fields.speed);
  if (!(speed > 0)) return previous;
  if (mode === 'ms') {
    const distance = readDecimal(fields.distance);
    return distance > 0 ? { time: (distance / speed) * 1000, distance } : previous;
  }
  const time = readDecimal(fields.time);
  return time > 0 ? { time, distance: (time / 1000) * speed } : previous;
}

export const timeText = (time: number): string => (time > 0 ? `${roundHalfUp(time)} ms` : '—');
export const distanceText = (distance: number): string => (distance > 0 ? `${fixedHalfUp(distance, 2)} m` : '—');

export const timeCopyText = (r: TimeDistance, speed: number): string =>
  `t=${roundHalfUp(r.time)}ms, d=${fixedHalfUp(r.distance, 2)}m, v=${speed}m/s`;

export interface TimeLabels {
  speed: string;
  time: string;
  distance: string;
}

export function timeReport(r: TimeDistance, speed: number, labels: TimeLabels): ReportRow[] {
  if (!(r.time > 0 || r.distance > 0)) return [];
  return [
    [labels.speed, `${speed} m/s`],
    [labels.time, `${roundHalfUp(r.time)} ms`],
    [labels.distance, `${fixedHalfUp(r.distance, 2)} m`],
  ];
}

// ---------------------------------------------------------------------------
// Frequency and wavelength

export type FrequencyMode = 'freq' | 'wave';

export interface FrequencyWavelength {
  frequency: number;
  wavelength: number;
}

export function calculateFrequency(
  mode: FrequencyMode,
  text: string,
  previous: FrequencyWavelength,
): FrequencyWavelength {
  const value = readDecimal(text);
  if (!(value > 0)) return previous;
  return mode === 'freq'
    ? { frequency: SPEED_OF_SOUND / value, wavelength: value }
    : { frequency: value, wavelength: SPEED_OF_SOUND / value };
}

export const frequencyText = (f: number): string => (f > 0 ? `${fixedHalfUp(f, 2)} Hz` : '—');
export const wavelengthText = (w: number): string => (w > 0 ? `${fixedHalfUp(w, 4)} m` : '—');

export const frequencyCopyText = (r: FrequencyWavelength): string =>
  `f=${fixedHalfUp(r.frequency, 2)}Hz, λ=${fixedHalfUp(r.wavelength, 4)}m`;

export interface FrequencyLabels {
  frequency: string;
  wavelength: string;
  speed: string;
}

export function frequencyReport(r: FrequencyWavelength, labels: FrequencyLabels): ReportRow[] {
  if (!(r.frequency > 0 || r.wavelength > 0)) return [];
  return [
    [labels.frequency, frequencyText(r.frequency)],
    [labels.wavelength, wavelengthText(r.wavelength)],
    [labels.speed, `${SPEED_OF_SOUND} m/s`],
  ];
}
