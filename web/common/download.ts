// Every file the page saves goes through here: an anchor download of an object URL,
// released 5000 ms after the click so slow hosts can still read it. Downloads are handed
// over one at a time (see downloadHandOver); each resolves with its outcome.

import { createDownloadHandOver, type DownloadOutcome, type HandOver } from './downloadHandOver';

export type { DownloadOutcome } from './downloadHandOver';

export const DOWNLOAD_URL_RELEASE_MS = 5000;
// The host takes a download within milliseconds; one it has not taken while its link lives
// never will be. A file made in the page is written well within the second limit.
const HOST_START_LIMIT_MS = DOWNLOAD_URL_RELEASE_MS;
const HOST_FINISH_LIMIT_MS = 60_000;

interface HostDownloads {
  listen(onReport: (report: unknown) => void): unknown;
}

let handOver: HandOver | null = null;

function pageHandOver(): HandOver {
  if (!handOver) {
    // Placed by the desktop host in its own pages; absent in a plain browser.
    const host = (window as unknown as { __corvantisDownloads?: HostDownloads }).__corvantisDownloads;
    handOver = createDownloadHandOver({
      listen: host && typeof host.listen === 'function' ? (onReport) => host.listen(onReport) : null,
      startLimitMs: HOST_START_LIMIT_MS,
      finishLimitMs: HOST_FINISH_LIMIT_MS,
    });
  }
  return handOver;
}

/** Saves `blob` under `fileName`; resolves with what became of it, never rejects. */
export function downloadBlob(blob: Blob, fileName: string): Promise<DownloadOutcome> {
  const url = URL.createObjectURL(blob);
  return pageHandOver()(url, () => {
    const anchor = document.createElement('a');
    anchor.href = url;
    anchor.download = fileName;
    anchor.style.display = 'none';
    document.body.appendChild(anchor);
    try {
      anchor.click();
    } finally {
      anchor.remove();
      window.setTimeout(() => URL.revokeObjectURL(url), DOWNLOAD_URL_RELEASE_MS);
    }
  });
}

/** Throws when the download did not land, so a caller's own failure path reports it. */
export function assertLanded(outcome: DownloadOutcome): void {
  if (!outcome.ok) throw new Error(`La descarga no se pudo guardar: ${outcome.reason}`);
}

export function downloadText(text: string, fileName: string, mimeType: string): Promise<DownloadOutcome> {
  return downloadBlob(new Blob([text], { type: mimeType }), fileName);
}
