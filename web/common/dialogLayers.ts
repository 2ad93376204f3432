// Open dialogs are full-window overlays (classes `fixed` and `inset-0`). Escape acts on the
// one drawn on top only, so a confirmation closes without taking the dialog under it along.

export const OVERLAY_SELECTOR = '.fixed.inset-0';

function zIndexOf(element: Element): number {
  const z = Number.parseInt(getComputedStyle(element).zIndex, 10);
  return Number.isFinite(z) ? z : 0;
}

/** The overlay and the overlays holding it, outermost first. */
function overlayChain(overlay: Element): Element[] {
  const chain: Element[] = [];
  for (let at: Element | null = overlay; at; at = at.parentElement?.closest(OVERLAY_SELECTOR) ?? null) {
    chain.unshift(at);
  }
  return chain;
}

/**
 * Whether overlay chain `a` is drawn above chain `b`: an overlay inside another is above it;
 * otherwise the higher stacking level where they part wins, and on equal levels the later one.
 */
function drawnAbove(a: Element[], b: Element[]): boolean {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i += 1;
  if (i === a.length) return false;
  if (i === b.length) return true;
  const za = zIndexOf(a[i]);
  const zb = zIndexOf(b[i]);
  if (za !== zb) return za > zb;
  return (b[i].compareDocumentPosition(a[i]) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;
}

/** The overlay drawn on top of all others, or null when none is open. */
export function topOverlay(root: ParentNode = document): Element | null {
  let top: Element[] | null = null;
  for (const overlay of Array.from(root.querySelectorAll(OVERLAY_SELECTOR))) {
    const chain = overlayChain(overlay);
    if (top === null || drawnAbove(chain, top)) top = chain;
  }
  return top === null ? null : top[top.length - 1];
}

/**
 * An overlay's close button: its first button carrying the class `text-slate-400` (matched as
 * a whole word, so "hover:text-slate-400" on a confirm button never counts). A button of an
 * overlay nested inside it belongs to that one, not to this.
 */
export function closeButtonOf(overlay: Element): HTMLButtonElement | undefined {
  return Array.from(overlay.querySelectorAll('button')).find(
    (b) => b.classList.contains('text-slate-400') && b.closest(OVERLAY_SELECTOR) === overlay,
  );
}

/** Whether `element` belongs to the top overlay (true too when no overlay is open at all). */
export function isInTopLayer(element: Element, root: ParentNode = document): boolean {
  const top = topOverlay(root);
  return top === null || element.closest(OVERLAY_SELECTOR) === top;
}
