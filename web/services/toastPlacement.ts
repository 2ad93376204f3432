// Where the toast column sits: at the bottom right, lifted above any dialog footer it would
// otherwise cover, so a toast never hides the buttons the user is about to press.

/** Elements toasts keep clear of: the footers of open dialogs and cards marked to stay uncovered. */
export const TOAST_CLEAR_SELECTOR = '[data-dialog-footer], [data-toast-clear]';
/** 1.5 rem from the window's edges. */
export const TOAST_EDGE_PX = 24;
/** Space left between the column and a footer it stands above. */
export const TOAST_GAP_PX = 12;

export interface Box {
  top: number;
  bottom: number;
  left: number;
  right: number;
}

/**
 * The column's distance from the window's bottom edge: the lowest place where it overlaps no
 * obstacle that shares its horizontal span. When none fits, it stands above the highest such
 * obstacle, kept inside the window.
 */
export function toastBottomOffset(
  obstacles: readonly Box[],
  column: { left: number; right: number; height: number },
  windowHeight: number,
): number {
  const inWay = obstacles.filter(
    (o) => o.bottom > o.top && o.right > o.left && o.right > column.left && o.left < column.right,
  );
  const candidates = [TOAST_EDGE_PX, ...inWay.map((o) => windowHeight - o.top + TOAST_GAP_PX)].sort((a, b) => a - b);
  for (const bottom of candidates) {
    const lower = windowHeight - bottom;
    const upper = lower - column.height;
    if (upper < 0) break;
    if (!inWay.some((o) => o.top < lower && o.bottom > upper)) return bottom;
  }
  const highest = candidates[candidates.length - 1];
  return Math.max(TOAST_EDGE_PX, Math.min(highest, windowHeight - column.height));
}
