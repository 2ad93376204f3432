// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  createDownloadHandOver,
  NOT_FINISHED,
  NOT_TAKEN,
  readDownloadReport,
  type DownloadOutcome,
} from './downloadHandOver';

const START_LIMIT = 5000;
const FINISH_LIMIT = 60_000;

/** A hand-over with a fake host: `report` plays the host's reports, `clicked` the links started so far. */
function withHost() {
  let deliver: (report: unknown) => void = () => {};
  const clicked: string[] = [];
  const handOver = createDownloadHandOver({
    listen: (onReport) => (deliver = onReport),
    startLimitMs: START_LIMIT,
    finishLimitMs: FINISH_LIMIT,
  });
  const outcomes = new Map<string, DownloadOutcome>();
  const hand = (url: string) => void handOver(url, () => clicked.push(url)).then((o) => outcomes.set(url, o));
  const report = async (uri: string, state: string, extra: object = {}) => {
    deliver({ uri, state, ...extra });
    await vi.advanceTimersByTimeAsync(0);
  };
  return { hand, report, clicked, outcomes };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('download hand-over with the host', () => {
  it('clicks the next link only once the host took the previous one, in the order asked', async () => {
    const { hand, report, clicked, outcomes } = withHost();
    hand('blob:a');
    hand('blob:b');
    hand('blob:c');
    await vi.advanceTimersByTimeAsync(0);
    expect(clicked).toEqual(['blob:a']);
    await report('blob:a', 'started');
    expect(clicked).toEqual(['blob:a', 'blob:b']);
    // Reports of other downloads, or of no download, move nothing.
    await report('blob:zzz', 'started');
    await report('blob:b', 'landed');
    expect(clicked).toEqual(['blob:a', 'blob:b']);
    await report('blob:b', 'started');
    await report('blob:c', 'started');
    expect(clicked).toEqual(['blob:a', 'blob:b', 'blob:c']);
    expect(outcomes.size).toBe(0);
    await report('blob:b', 'failed', { reason: 'cannot create /home/u/Downloads: Not a directory' });
    await report('blob:a', 'finished', { fileName: 'Corvantis_Backup_2025-01-31.json' });
    await report('blob:c', 'finished', { fileName: 'corvantis_backup_2025-01-31 (1).json' });
    expect(Object.fromEntries(outcomes)).toEqual({
      'blob:a': { ok: true, fileName: 'Corvantis_Backup_2025-01-31.json' },
      'blob:b': { ok: false, reason: 'cannot create /home/u/Downloads: Not a directory' },
      'blob:c': { ok: true, fileName: 'corvantis_backup_2025-01-31 (1).json' },
    });
  });

  it.each([
    { case: 'never taken', reports: [] as string[], wait: START_LIMIT, reason: NOT_TAKEN },
    { case: 'taken, never ended', reports: ['started'], wait: FINISH_LIMIT, reason: NOT_FINISHED },
  ])('reports a download the host $case as failed and goes on with the next', async ({ reports, wait, reason }) => {
    const { hand, report, clicked, outcomes } = withHost();
    hand('blob:a');
    hand('blob:b');
    await vi.advanceTimersByTimeAsync(0);
    for (const state of reports) await report('blob:a', state);
    await vi.advanceTimersByTimeAsync(wait - 1);
    expect(outcomes.has('blob:a')).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(outcomes.get('blob:a')).toEqual({ ok: false, reason });
    expect(clicked).toEqual(['blob:a', 'blob:b']);
  });

  it('reports a link that could not be clicked as failed and goes on', async () => {
    let deliver: (report: unknown) => void = () => {};
    const handOver = createDownloadHandOver({ listen: (f) => (deliver = f), startLimitMs: 10, finishLimitMs: 10 });
    const first = handOver('blob:a', () => {
      throw new Error('no body');
    });
    const second = handOver('blob:b', () => deliver({ uri: 'blob:b', state: 'finished', fileName: 'b.csv' }));
    expect(await first).toEqual({ ok: false, reason: 'Error: no body' });
    expect(await second).toEqual({ ok: true, fileName: 'b.csv' });
  });
});

describe('download hand-over in a plain browser', () => {
  it('clicks each link in order and counts it done once clicked', async () => {
    const clicked: string[] = [];
    const handOver = createDownloadHandOver({ listen: null, startLimitMs: START_LIMIT, finishLimitMs: FINISH_LIMIT });
    const outcomes = await Promise.all(['blob:a', 'blob:b', 'blob:c'].map((u) => handOver(u, () => clicked.push(u))));
    expect(clicked).toEqual(['blob:a', 'blob:b', 'blob:c']);
    expect(outcomes).toEqual([{ ok: true }, { ok: true }, { ok: true }]);
  });
});

describe('readDownloadReport', () => {
  it.each([
    [
      { uri: 'blob:a', state: 'started' },
      { uri: 'blob:a', state: 'started', fileName: '', folder: '', fallback: false, reason: '' },
    ],
    [
      { uri: 'blob:a', state: 'failed', reason: 7 },
      { uri: 'blob:a', state: 'failed', fileName: '', folder: '', fallback: false, reason: '7' },
    ],
    [{ uri: 'blob:a', state: 'landed' }, null],
    [{ state: 'started' }, null],
    ['started', null],
    [null, null],
  ])('%j gives %j', (value, expected) => {
    expect(readDownloadReport(value)).toEqual(expected);
  });
});
