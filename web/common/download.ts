// Every file the page saves goes through here: an anchor download of an object URL,
// released 5000 ms after the click so slow hosts can still read it. Downloads are handed
// over one at a time (see downloadHandOver); each resolves with its outcome. In the desktop
// host they land in the download folder of the settings, which the page names to the host
// (`setDownloadFolder`); the host alone picks the file's name, never over an existing file.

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

interface HostCommands {
  invoke(command: string, args?: unknown): Promise<unknown>;
}

/** Sent on the window when a download went to Downloads because the chosen folder could not take it. */
export const DOWNLOAD_FALLBACK_EVENT = 'corvantis:download-fallback';
export interface DownloadFallbackDetail {
  fileName: string;
  folder: string;
}

let handOver: HandOver | null = null;
// Settles once the host knows the folder last named; downloads wait for it, so each lands
// where the settings said when it was asked for.
let folderNamed: Promise<void> = Promise.resolve();

/** Names the download folder to the desktop host ("" for its Downloads folder); nothing in a plain browser. */
export function setDownloadFolder(folder: string): void {
  const host = (window as unknown as { hostBridge?: HostCommands }).hostBridge;
  if (!host || typeof host.invoke !== 'function') return;
  folderNamed = folderNamed
    .then(() => host.invoke('set_download_folder', { path: folder }))
    .then(
      () => undefined,
      (error: unknown) => console.error('❌ Error al indicar la carpeta de descargas:', error),
    );
}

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
export async function downloadBlob(blob: Blob, fileName: string): Promise<DownloadOutcome> {
  await folderNamed;
  const url = URL.createObjectURL(blob);
  const outcome = await pageHandOver()(url, () => {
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
  if (outcome.ok && outcome.fallback) {
    const detail: DownloadFallbackDetail = { fileName: outcome.fileName ?? fileName, folder: outcome.folder ?? '' };
    window.dispatchEvent(new CustomEvent(DOWNLOAD_FALLBACK_EVENT, { detail }));
  }
  return outcome;
}

export type LandedDownload = Extract<DownloadOutcome, { ok: true }>;

/** Throws when the download did not land, so a caller's own failure path reports it; else the landed outcome. */
export function assertLanded(outcome: DownloadOutcome): LandedDownload {
  if (!outcome.ok) throw new Error(`La descarga no se pudo guardar: ${outcome.reason}`);
  return outcome;
}

/** A success message with the name of the file written on a following line, when the host told it. */
export function withLandedFile(message: string, landed: LandedDownload): string {
  return landed.fileName ? `${message}\n📄 ${landed.fileName}` : message;
}

export function downloadText(text: string, fileName: string, mimeType: string): Promise<DownloadOutcome> {
  return downloadBlob(new Blob([text], { type: mimeType }), fileName);
}
