// The engine's own PDF viewer runs in a frame of another origin inside the preview's frame,
// where neither the page's keys nor its save can reach. In the desktop app it posts two
// requests to the page: Escape that it did not use itself, and its save button with the
// document's bytes (annotations made in the viewer included; none when it holds no bytes).

export type ViewerRequest = { kind: 'escape' } | { kind: 'save'; file: Blob | null };

export function readViewerRequest(data: unknown): ViewerRequest | null {
  if (typeof data !== 'object' || data === null) return null;
  const { corvantisViewer: kind, file } = data as { corvantisViewer?: unknown; file?: unknown };
  if (kind === 'escape') return { kind: 'escape' };
  if (kind === 'save') return { kind: 'save', file: file instanceof Blob ? file : null };
  return null;
}

interface FrameWindow {
  readonly parent: FrameWindow;
}

// Frames of frames are few; the bound only guards against a malformed chain.
const MAX_FRAME_DEPTH = 8;

/** Whether a message came from `frame` itself or from a frame nested inside it. */
export function comesFromFrame(source: unknown, frame: unknown): boolean {
  if (frame === null || frame === undefined) return false;
  let current = source as FrameWindow | null | undefined;
  for (let depth = 0; current && depth < MAX_FRAME_DEPTH; depth++) {
    if (current === frame) return true;
    const parent: FrameWindow | undefined = current.parent;
    if (!parent || parent === current) return false;
    current = parent;
  }
  return false;
}
