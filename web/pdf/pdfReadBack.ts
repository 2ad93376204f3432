// Reads a generated PDF back for tests (pdfjs-dist's legacy build runs on Node): page sizes
// and every text run with its position in millimetres from the top-left corner.

const PT_TO_MM = 25.4 / 72;
const STANDARD_FONTS = new URL('../../node_modules/pdfjs-dist/standard_fonts/', import.meta.url).pathname;

export interface ReadBackText {
  str: string;
  x: number;
  y: number;
  size: number;
  /** Advance width of the run. */
  width: number;
}

export interface ReadBackPage {
  width: number;
  height: number;
  texts: ReadBackText[];
  /** Every text of the page joined by newlines, in drawing order. */
  text: string;
}

// pdfjs-dist expects Promise.withResolvers, which Node 20 lacks.
function ensureWithResolvers(): void {
  const P = Promise as unknown as { withResolvers?: unknown };
  if (typeof P.withResolvers === 'function') return;
  P.withResolvers = function withResolvers<T>() {
    let resolve!: (value: T) => void;
    let reject!: (reason: unknown) => void;
    const promise = new Promise<T>((res, rej) => {
      resolve = res;
      reject = rej;
    });
    return { promise, resolve, reject };
  };
}

export async function readPdf(data: Blob | Uint8Array): Promise<ReadBackPage[]> {
  ensureWithResolvers();
  const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');
  const bytes = data instanceof Uint8Array ? data : new Uint8Array(await data.arrayBuffer());
  const loadingTask = pdfjs.getDocument({
    data: new Uint8Array(bytes),
    standardFontDataUrl: STANDARD_FONTS,
    useSystemFonts: false,
    verbosity: 0,
  });
  const doc = await loadingTask.promise;
  const pages: ReadBackPage[] = [];
  for (let n = 1; n <= doc.numPages; n++) {
    const page = await doc.getPage(n);
    const [x0, y0, x1, y1] = page.view;
    const height = (y1 - y0) * PT_TO_MM;
    const content = await page.getTextContent();
    const texts: ReadBackText[] = [];
    for (const item of content.items) {
      if (!('str' in item) || item.str.trim() === '') continue;
      const [a, b, , , e, f] = item.transform as number[];
      texts.push({
        str: item.str,
        x: round(e * PT_TO_MM),
        y: round(height - f * PT_TO_MM),
        size: round(Math.hypot(a, b)),
        width: round(item.width * PT_TO_MM),
      });
    }
    pages.push({
      width: round((x1 - x0) * PT_TO_MM),
      height: round(height),
      texts,
      text: texts.map((t) => t.str).join('\n'),
    });
  }
  await loadingTask.destroy();
  return pages;
}

function round(n: number): number {
  return Math.round(n * 100) / 100;
}

/** The first text run equal to `str` on a page (of that size, when given). */
export function findText(page: ReadBackPage, str: string, size?: number): ReadBackText | undefined {
  return page.texts.find((t) => t.str === str && (size === undefined || t.size === size));
}

/** Every content stream of the file, inflated, joined: drawing operators for tests. */
export async function contentOperators(data: Blob | Uint8Array): Promise<string> {
  const { inflateSync } = await import('node:zlib');
  const bytes = Buffer.from(data instanceof Uint8Array ? data : new Uint8Array(await data.arrayBuffer()));
  const text = bytes.toString('latin1');
  const out: string[] = [];
  const re = /\/FlateDecode[^>]*>>\s*stream\r?\n/g;
  let m: RegExpExecArray | null;
  while ((m = re.exec(text))) {
    const start = m.index + m[0].length;
    const end = text.indexOf('endstream', start);
    try {
      out.push(inflateSync(bytes.subarray(start, end)).toString('latin1'));
    } catch {
      // image data and other binary streams
    }
  }
  return out.join('\n');
}
