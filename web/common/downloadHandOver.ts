// Hands the page's downloads over one at a time. In the desktop host an anchor download is a
// navigation that becomes a download only once the host has decided on it, and the next
// anchor navigation in the same frame drops one still undecided; so the next link is clicked
// only after the host reported the previous one started. The host also reports how each
// ended, keyed by the object URL it was started from.

import { fieldText } from './text';

/**
 * What became of one download. Landed in the host: the name and folder it landed under, and
 * `fallback` when the chosen download folder could not take it and it went to Downloads.
 */
export type DownloadOutcome =
  { ok: true; fileName?: string; folder?: string; fallback?: true } | { ok: false; reason: string };

export interface DownloadReport {
  uri: string;
  state: 'started' | 'finished' | 'failed';
  fileName: string;
  folder: string;
  fallback: boolean;
  reason: string;
}

/** The host's report as the page receives it; null for anything else. */
export function readDownloadReport(value: unknown): DownloadReport | null {
  const uri = fieldText(value, 'uri');
  const state = fieldText(value, 'state');
  if (!uri || (state !== 'started' && state !== 'finished' && state !== 'failed')) return null;
  return {
    uri,
    state,
    fileName: fieldText(value, 'fileName'),
    folder: fieldText(value, 'folder'),
    fallback: fieldText(value, 'fallback') === 'true',
    reason: fieldText(value, 'reason'),
  };
}

function landed(report: DownloadReport): DownloadOutcome {
  const outcome: DownloadOutcome = { ok: true };
  if (report.fileName) outcome.fileName = report.fileName;
  if (report.folder) outcome.folder = report.folder;
  if (report.fallback) outcome.fallback = true;
  return outcome;
}

export const NOT_TAKEN = 'the host did not take the download';
export const NOT_FINISHED = 'the host did not finish the download';

export interface HandOverOptions {
  /** The host's reports; null in a plain browser, where a download counts as done once started. */
  listen: ((onReport: (report: unknown) => void) => unknown) | null;
  /** How long the host may take to start a download, and then to finish it. */
  startLimitMs: number;
  finishLimitMs: number;
}

interface Waiting {
  started: () => void;
  end: (outcome: DownloadOutcome) => void;
}

/** Hands over one download: `start` (the anchor click of `url`) runs once the previous one was taken. */
export type HandOver = (url: string, start: () => void) => Promise<DownloadOutcome>;

export function createDownloadHandOver(options: HandOverOptions): HandOver {
  const { listen, startLimitMs, finishLimitMs } = options;
  const waiting = new Map<string, Waiting>();
  let queue: Promise<void> = Promise.resolve();

  listen?.((value) => {
    const report = readDownloadReport(value);
    const entry = report && waiting.get(report.uri);
    if (!report || !entry) return;
    if (report.state === 'started') entry.started();
    else if (report.state === 'finished') entry.end(landed(report));
    else entry.end({ ok: false, reason: report.reason || 'failed' });
  });

  const handOver = (url: string, start: () => void, release: () => void): Promise<DownloadOutcome> =>
    new Promise<DownloadOutcome>((resolve) => {
      if (!listen) {
        try {
          start();
          resolve({ ok: true });
        } catch (error) {
          resolve({ ok: false, reason: String(error) });
        }
        release();
        return;
      }
      let timer: ReturnType<typeof setTimeout> | undefined;
      const entry: Waiting = {
        started: () => {
          clearTimeout(timer);
          release();
          timer = setTimeout(() => entry.end({ ok: false, reason: NOT_FINISHED }), finishLimitMs);
        },
        end: (outcome) => {
          clearTimeout(timer);
          waiting.delete(url);
          release();
          resolve(outcome);
        },
      };
      waiting.set(url, entry);
      timer = setTimeout(() => entry.end({ ok: false, reason: NOT_TAKEN }), startLimitMs);
      try {
        start();
      } catch (error) {
        entry.end({ ok: false, reason: String(error) });
      }
    });

  return (url, start) => {
    let release: () => void = () => {};
    const released = new Promise<void>((r) => (release = r));
    const outcome = queue.then(() => handOver(url, start, release));
    queue = released;
    return outcome;
  };
}
