// Which side a help bubble opens on: the preferred side, unless that side has less than
// 80 px of room and the other side has more.

export type TooltipSide = 'top' | 'bottom';

export const TOOLTIP_MIN_ROOM_PX = 80;

export function chooseTooltipSide(preferred: TooltipSide, roomAbove: number, roomBelow: number): TooltipSide {
  if (preferred === 'top' && roomAbove < TOOLTIP_MIN_ROOM_PX && roomBelow > roomAbove) return 'bottom';
  if (preferred === 'bottom' && roomBelow < TOOLTIP_MIN_ROOM_PX && roomAbove > roomBelow) return 'top';
  return preferred;
}
