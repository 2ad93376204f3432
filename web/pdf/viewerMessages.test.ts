import { describe, expect, it } from 'vitest';
import { comesFromFrame, readViewerRequest } from './viewerMessages';

describe('requests of the engine’s PDF viewer', () => {
  const file = new Blob(['%PDF-1.7'], { type: 'application/pdf' });

  it.each([
    [{ corvantisViewer: 'escape' }, { kind: 'escape' }],
    [
      { corvantisViewer: 'save', file },
      { kind: 'save', file },
    ],
    [{ corvantisViewer: 'save' }, { kind: 'save', file: null }],
    [
      { corvantisViewer: 'save', file: 'not bytes' },
      { kind: 'save', file: null },
    ],
    [{ corvantisViewer: 'print' }, null],
    [{ type: 'open-pdf' }, null],
    ['escape', null],
    [null, null],
  ])('%j reads as %j', (data, request) => {
    expect(readViewerRequest(data)).toEqual(request);
  });

  it('are taken only from the preview’s frame or a frame inside it', () => {
    type Win = { parent: Win };
    const win = (parent?: Win): Win => {
      const w = { parent: parent as Win };
      if (!parent) w.parent = w;
      return w;
    };
    const top = win();
    const preview = win(top);
    const viewer = win(preview);
    const otherFrame = win(top);
    expect(comesFromFrame(preview, preview)).toBe(true);
    expect(comesFromFrame(viewer, preview)).toBe(true);
    expect(comesFromFrame(otherFrame, preview)).toBe(false);
    expect(comesFromFrame(win(otherFrame), preview)).toBe(false);
    expect(comesFromFrame(top, preview)).toBe(false);
    expect(comesFromFrame(null, preview)).toBe(false);
    expect(comesFromFrame(viewer, null)).toBe(false);
  });
});
