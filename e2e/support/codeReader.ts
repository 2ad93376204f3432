/**
 * Reads the codes of a PDF as a scanner would see its print: every page rendered at a given
 * resolution (poppler's pdftoppm), then every QR code and barcode on it decoded (zbarimg).
 */
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

export interface ReadCode {
  /** zbar's name of the symbology: "QR-Code", "CODE-128", ... */
  kind: string;
  text: string;
}

/** The codes found on each page, page by page. */
export async function readPdfCodes(pdf: Uint8Array, dpi: number): Promise<ReadCode[][]> {
  const dir = await mkdtemp(join(tmpdir(), 'corvantis-codes-'));
  try {
    await writeFile(join(dir, 'sheet.pdf'), pdf);
    await run('pdftoppm', ['-r', String(dpi), '-png', join(dir, 'sheet.pdf'), join(dir, 'page')]);
    const pages = (await readdir(dir)).filter((f) => f.endsWith('.png')).sort((a, b) => pageNo(a) - pageNo(b));
    const found: ReadCode[][] = [];
    for (const file of pages) {
      // zbarimg exits with 4 when an image holds no code at all.
      const output = await run('zbarimg', ['-q', join(dir, file)]).then(
        (result) => result.stdout,
        (error: { code?: number; stdout?: string }) => {
          if (error.code === 4) return '';
          throw error;
        },
      );
      found.push(
        output
          .split('\n')
          .filter((line) => line !== '')
          .map((line) => {
            const colon = line.indexOf(':');
            return { kind: line.slice(0, colon), text: line.slice(colon + 1) };
          }),
      );
    }
    return found;
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

const pageNo = (file: string) => Number(/-(\d+)\.png$/.exec(file)?.[1] ?? 0);
