// Colour codes and DMX addressing of the colour calculator.

import { readDecimal } from './numberText';
import type { ReportRow } from './acoustics';

export const DMX_UNIVERSE_SIZE = 512;
export const MAX_FIXTURES = 512;

export interface Rgbw {
  r: number;
  g: number;
  b: number;
  w: number;
}

export interface ColorPreset extends Rgbw {
  key: string;
  mark: string;
}

export const COLOR_PRESETS: readonly ColorPreset[] = [
  { key: 'colorRed', mark: '🔴', r: 255, g: 0, b: 0, w: 0 },
  { key: 'colorGreen', mark: '🟢', r: 0, g: 255, b: 0, w: 0 },
  { key: 'colorBlue', mark: '🔵', r: 0, g: 0, b: 255, w: 0 },
  { key: 'colorWhite', mark: '⚪', r: 0, g: 0, b: 0, w: 255 },
  { key: 'colorYellow', mark: '🟡', r: 255, g: 255, b: 0, w: 0 },
  { key: 'colorCyan', mark: '🩵', r: 0, g: 255, b: 255, w: 0 },
  { key: 'colorMagenta', mark: '🟣', r: 255, g: 0, b: 255, w: 0 },
  { key: 'colorOrange', mark: '🟠', r: 255, g: 165, b: 0, w: 0 },
  { key: 'colorPink', mark: '🌸', r: 255, g: 105, b: 180, w: 0 },
  { key: 'colorLavender', mark: '💜', r: 230, g: 230, b: 250, w: 50 },
  { key: 'colorWarmAmber', mark: '🟨', r: 255, g: 191, b: 0, w: 100 },
  { key: 'colorSky', mark: '☁️', r: 135, g: 206, b: 235, w: 20 },
  { key: 'colorWarmRed', mark: '🔥', r: 255, g: 80, b: 0, w: 50 },
  { key: 'colorForestGreen', mark: '🌲', r: 34, g: 139, b: 34, w: 0 },
  { key: 'colorDeepBlue', mark: '🌊', r: 0, g: 0, b: 139, w: 0 },
  { key: 'colorRoyalPurple', mark: '👑', r: 128, g: 0, b: 128, w: 0 },
  { key: 'colorUltraviolet', mark: '🟪', r: 138, g: 43, b: 226, w: 0 },
  { key: 'colorGold', mark: '🥇', r: 255, g: 215, b: 0, w: 80 },
  { key: 'colorCoral', mark: '🪸', r: 255, g: 127, b: 80, w: 0 },
  { key: 'colorTurquoise', mark: '💎', r: 64, g: 224, b: 208, w: 0 },
];

export const CHANNELS_PER_FIXTURE = [1, 2, 3, 4, 5, 6, 7, 8, 16, 24, 32] as const;

/** A level field's text as a whole level 0..255; fractions round to the nearest level. */
export function levelFromText(text: string): number {
  const value = readDecimal(text);
  if (!(value > 0)) return 0;
  return Math.min(255, Math.round(value));
}

const hexByte = (n: number) => n.toString(16).padStart(2, '0');

/** "#rrggbb" in lowercase; white takes no part. */
export const hexCode = ({ r, g, b }: Rgbw): string => `#${hexByte(r)}${hexByte(g)}${hexByte(b)}`;

export const dmxText = ({ r, g, b, w }: Rgbw): string => `${r},${g},${b},${w}`;

export const sameLevels = (a: Rgbw, b: Rgbw): boolean => a.r === b.r && a.g === b.g && a.b === b.b && a.w === b.w;

/** Swatch background: the colour, or for a white-only preset a gradient towards white by W. */
export function swatchBackground(preset: ColorPreset): string {
  const hex = hexCode(preset);
  if (preset.r === 0 && preset.g === 0 && preset.b === 0 && preset.w > 0) {
    return `linear-gradient(135deg, ${hex} 0%, #ffffff ${preset.w}%)`;
  }
  return hex;
}

// DMX numbers are whole: a typed fraction is cut off.
const whole = (text: string) => Math.trunc(readDecimal(text));

/** Start universe: at least 1; below 1, empty or not a number gives 1. */
export function universeFromText(text: string): number {
  const n = whole(text);
  return n >= 1 ? n : 1;
}

/** Start channel limited to 1..512; empty or not a number gives 1. */
export function startChannelFromText(text: string): number {
  const n = whole(text);
  if (Number.isNaN(n)) return 1;
  return Math.min(DMX_UNIVERSE_SIZE, Math.max(1, n));
}

/** Fixture count limited to 1..512; below 1, empty or not a number gives 1. */
export function fixtureCountFromText(text: string): number {
  const n = whole(text);
  return n >= 1 ? Math.min(MAX_FIXTURES, n) : 1;
}

export function channelsFromValue(value: string): number {
  const n = Number(value);
  return (CHANNELS_PER_FIXTURE as readonly number[]).includes(n) ? n : 4;
}

export interface DmxSettings {
  universe: number;
  startChannel: number;
  channelsPerFixture: number;
  fixtureCount: number;
}

export interface DmxAddress {
  fixture: number;
  universe: number;
  first: number;
  last: number;
}

/** One entry per fixture; a fixture never straddles two universes, the first one included. */
export function dmxAddresses(s: DmxSettings): DmxAddress[] {
  const list: DmxAddress[] = [];
  let universe = s.universe;
  let channel = s.startChannel;
  for (let fixture = 1; fixture <= s.fixtureCount; fixture++) {
    if (channel + s.channelsPerFixture - 1 > DMX_UNIVERSE_SIZE) {
      universe += 1;
      channel = 1;
    }
    const last = channel + s.channelsPerFixture - 1;
    list.push({ fixture, universe, first: channel, last });
    channel = last + 1;
  }
  return list;
}

export const totalChannels = (s: DmxSettings): number => s.channelsPerFixture * s.fixtureCount;

/** Universes the address list spans, so a list that crosses into the next universe counts it. */
export function universesNeeded(addresses: readonly DmxAddress[]): number {
  if (addresses.length === 0) return 0;
  return addresses[addresses.length - 1].universe - addresses[0].universe + 1;
}

export const dmxAddressText = (addresses: readonly DmxAddress[]): string =>
  addresses.map((a) => `Fixture ${a.fixture}: U${a.universe} - CH ${a.first}-${a.last}`).join('\n');

export const colorCopyText = (levels: Rgbw): string => `HEX: ${hexCode(levels)}, DMX: ${dmxText(levels)}`;

export interface DmxReportLabels {
  red: string;
  green: string;
  blue: string;
  white: string;
  universe: string;
  startChannel: string;
  channelsPerFixture: string;
  fixtureCount: string;
  totalChannels: string;
  universesNeeded: string;
}

export function rgbwReport(levels: Rgbw, s: DmxSettings, needed: number, labels: DmxReportLabels): ReportRow[] {
  return [
    [labels.red, String(levels.r)],
    [labels.green, String(levels.g)],
    [labels.blue, String(levels.b)],
    [labels.white, String(levels.w)],
    ['HEX', hexCode(levels)],
    ['DMX', dmxText(levels)],
    [labels.universe, String(s.universe)],
    [labels.startChannel, String(s.startChannel)],
    [labels.channelsPerFixture, String(s.channelsPerFixture)],
    [labels.fixtureCount, String(s.fixtureCount)],
    [labels.totalChannels, String(totalChannels(s))],
    [labels.universesNeeded, String(needed)],
  ];
}
