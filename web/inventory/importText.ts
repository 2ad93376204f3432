import type { CsvCheck } from './inventoryCsv';

// Typed or pasted text up to this length is counted at once; longer text, and every file,
// is read and checked in slices so the window keeps answering.
export const COUNT_AT_ONCE_CHARS = 64 * 1024;
// Longer text is shown by its first lines, read-only: drawing megabytes of text in the
// field would hold up the window for seconds. The whole text is still what gets imported.
export const SHOWN_TEXT_CHARS = 256 * 1024;
const PREVIEW_LINES = 200;

export function previewOf(text: string): string {
  let end = 0;
  for (let line = 0; line < PREVIEW_LINES && end !== -1; line++) end = text.indexOf('\n', end + 1);
  return `${text.slice(0, end === -1 ? SHOWN_TEXT_CHARS : Math.min(end, SHOWN_TEXT_CHARS))}\n…`;
}

/** A size in megabytes with one decimal, as people read file sizes. */
export function megabytes(bytes: number): string {
  return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
}

/** The bytes of a chosen file. */
export function readAsBytes(file: Blob): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () =>
      resolve(reader.result instanceof ArrayBuffer ? new Uint8Array(reader.result) : new Uint8Array());
    reader.onerror = () => reject(reader.error ?? new Error('FileReader'));
    reader.readAsArrayBuffer(file);
  });
}

/** What to tell the user about text that cannot be imported at all; null when it can be read. */
export function csvProblemKey(result: CsvCheck): 'importExport.notText' | 'importExport.noColumns' | null {
  return result.problem === 'binary'
    ? 'importExport.notText'
    : result.problem === 'noColumns'
      ? 'importExport.noColumns'
      : null;
}
