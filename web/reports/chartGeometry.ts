// Geometry of the report charts: axis steps, bar positions and pie slices. Plain numbers
// in, plain numbers out, so the drawing component stays thin.

import { roundHalfUp } from './rounding';

/** Round axis ticks from 0 up to at least `max`: steps of 1, 2 or 5 times a power of ten. */
export function niceTicks(max: number, count = 5): number[] {
  if (!Number.isFinite(max) || max <= 0) return [0, 1];
  const rough = max / count;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough) ?? 10 * power;
  const wholeStep = Math.max(step, 1);
  const top = Math.ceil(max / wholeStep) * wholeStep;
  const ticks: number[] = [];
  for (let v = 0; v <= top + wholeStep / 2; v += wholeStep) ticks.push(roundHalfUp(v, 6));
  return ticks;
}

export interface BarSlot {
  /** Left edge of the group of bars of one category. */
  x: number;
  width: number;
}

/** Equal slots across `width` for `groups` categories. */
export function barSlots(groups: number, width: number): BarSlot[] {
  if (groups <= 0 || width <= 0) return [];
  const slot = width / groups;
  return Array.from({ length: groups }, (_, i) => ({ x: i * slot, width: slot }));
}

export const PIE_COLORS = ['#6366F1', '#10B981', '#F59E0B', '#EF4444', '#8B5CF6', '#EC4899', '#06B6D4'] as const;

export const pieColor = (index: number): string => PIE_COLORS[index % PIE_COLORS.length];

export interface PieSlice {
  name: string;
  value: number;
  /** Share of the whole, rounded to a whole number. */
  share: number;
  color: string;
  /** Radians, clockwise from twelve o'clock. */
  start: number;
  end: number;
  label: string;
}

/** Slice label: the name, a blank and its share with "%"; the name alone when the share is 0. */
export function sliceLabel(name: string, share: number): string {
  return share === 0 ? name : `${name} ${share}%`;
}

export function pieSlices(data: readonly { name: string; value: number }[]): PieSlice[] {
  const values = data.map((d) => (Number.isFinite(d.value) && d.value > 0 ? d.value : 0));
  const total = values.reduce((sum, v) => sum + v, 0);
  let angle = 0;
  return data.map((d, index) => {
    const fraction = total > 0 ? values[index] / total : 0;
    const share = roundHalfUp(fraction * 100);
    const start = angle;
    angle += fraction * 2 * Math.PI;
    return {
      name: d.name,
      value: d.value,
      share,
      color: pieColor(index),
      start,
      end: angle,
      label: sliceLabel(d.name, share),
    };
  });
}

/** A point at `radius` from the centre, `angle` radians clockwise from twelve o'clock. */
export function polar(cx: number, cy: number, radius: number, angle: number): { x: number; y: number } {
  return { x: cx + radius * Math.sin(angle), y: cy - radius * Math.cos(angle) };
}

// Path coordinates to a hundredth of a pixel keep the path text short.
const px = (value: number) => Math.round(value * 100) / 100;

/** SVG path of a slice; a slice of the whole circle is drawn as two halves. */
export function slicePath(cx: number, cy: number, radius: number, start: number, end: number): string {
  const sweep = end - start;
  if (sweep <= 0) return '';
  if (sweep >= 2 * Math.PI - 1e-9) {
    const top = polar(cx, cy, radius, 0);
    const bottom = polar(cx, cy, radius, Math.PI);
    return `M ${px(top.x)} ${px(top.y)} A ${radius} ${radius} 0 1 1 ${px(bottom.x)} ${px(bottom.y)} A ${radius} ${radius} 0 1 1 ${px(top.x)} ${px(top.y)} Z`;
  }
  const a = polar(cx, cy, radius, start);
  const b = polar(cx, cy, radius, end);
  const large = sweep > Math.PI ? 1 : 0;
  return `M ${px(cx)} ${px(cy)} L ${px(a.x)} ${px(a.y)} A ${radius} ${radius} 0 ${large} 1 ${px(b.x)} ${px(b.y)} Z`;
}
