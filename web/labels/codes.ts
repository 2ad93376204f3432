// On-screen codes, drawn as vector shapes from the encoders' module data (no markup strings).
// Both encoders load with the first preview.

export interface QrShape {
  size: number;
  /** One path of unit squares over a size x size grid. */
  path: string;
}

export interface BarShape {
  /** Module pattern: "1" a bar, "0" a space. */
  modules: string;
  text: string;
}

export interface CodeEncoders {
  qr: (content: string) => QrShape | null;
  barcode: (content: string) => BarShape | null;
}

function qrPath(size: number, dark: ArrayLike<number | boolean>): string {
  let d = '';
  for (let row = 0; row < size; row += 1) {
    let col = 0;
    while (col < size) {
      if (!dark[row * size + col]) {
        col += 1;
        continue;
      }
      const start = col;
      while (col < size && dark[row * size + col]) col += 1;
      d += `M${start} ${row}h${col - start}v1h${start - col}z`;
    }
  }
  return d;
}

// CODE128 covers ASCII; anything else has no symbol.
const ASCII = /^[\x20-\x7e]+$/;

let loading: Promise<CodeEncoders> | null = null;

export function loadCodeEncoders(): Promise<CodeEncoders> {
  loading ??= Promise.all([import('qrcode'), import('jsbarcode')]).then(([qrMod, barMod]) => {
    const QRCode = (qrMod as unknown as { default?: typeof qrMod }).default ?? qrMod;
    const JsBarcode = (barMod as unknown as { default: typeof barMod.default }).default;
    return {
      qr(content) {
        try {
          const code = QRCode.create(content, { errorCorrectionLevel: 'M' });
          return { size: code.modules.size, path: qrPath(code.modules.size, code.modules.data) };
        } catch {
          return null;
        }
      },
      barcode(content) {
        if (!ASCII.test(content)) return null;
        try {
          const target: { encodings?: Array<{ data: string; text: string }> } = {};
          JsBarcode(target, content, { format: 'CODE128' });
          const encodings = target.encodings ?? [];
          if (encodings.length === 0) return null;
          return { modules: encodings.map((e) => e.data).join(''), text: content };
        } catch {
          return null;
        }
      },
    };
  });
  return loading;
}
