// Fixtures for document tests and benchmarks: a quota-bound Storage, PNG logos, orders.

import { deflateSync } from 'node:zlib';

/** A Storage whose keys and values may hold at most `quotaBytes` (two bytes per character, as browsers count). */
export class QuotaStorage implements Storage {
  private map = new Map<string, string>();
  constructor(public quotaBytes = Infinity) {}
  get length() {
    return this.map.size;
  }
  used(): number {
    let n = 0;
    for (const [k, v] of this.map) n += 2 * (k.length + v.length);
    return n;
  }
  key(index: number) {
    return [...this.map.keys()][index] ?? null;
  }
  getItem(key: string) {
    return this.map.has(key) ? this.map.get(key)! : null;
  }
  setItem(key: string, value: string) {
    const v = String(value);
    const before = this.map.has(key) ? 2 * (key.length + this.map.get(key)!.length) : 0;
    if (this.used() - before + 2 * (key.length + v.length) > this.quotaBytes) {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    this.map.set(key, v);
  }
  removeItem(key: string) {
    this.map.delete(key);
  }
  clear() {
    this.map.clear();
  }
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes: Uint8Array): number {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type: string, data: Uint8Array): Uint8Array {
  const out = new Uint8Array(12 + data.length);
  const view = new DataView(out.buffer);
  view.setUint32(0, data.length);
  out.set(new TextEncoder().encode(type), 4);
  out.set(data, 8);
  view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
  return out;
}

/** An RGB PNG of a logo-like picture (gradient with a few bars). */
export function makePng(width: number, height: number): Uint8Array {
  const header = new Uint8Array(13);
  const view = new DataView(header.buffer);
  view.setUint32(0, width);
  view.setUint32(4, height);
  header.set([8, 2, 0, 0, 0], 8);
  const raw = new Uint8Array((width * 3 + 1) * height);
  for (let y = 0; y < height; y++) {
    const row = y * (width * 3 + 1);
    for (let x = 0; x < width; x++) {
      const bar = Math.floor(x / 40) % 2 === 0 && y > height / 3 && y < (2 * height) / 3;
      raw[row + 1 + x * 3] = bar ? 79 : Math.round((255 * x) / width);
      raw[row + 2 + x * 3] = bar ? 70 : Math.round((255 * y) / height);
      raw[row + 3 + x * 3] = bar ? 229 : 200;
    }
  }
  const parts = [
    new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk('IHDR', header),
    chunk('IDAT', new Uint8Array(deflateSync(raw))),
    chunk('IEND', new Uint8Array(0)),
  ];
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

export function pngDataUrl(width: number, height: number): string {
  return 'data:image/png;base64,' + Buffer.from(makePng(width, height)).toString('base64');
}

/** An order with `lines` equipment lines, as the orders screen hands it over. */
export function sampleOrder(lines: number, extra: Record<string, unknown> = {}) {
  return {
    id: 'ORD-123456',
    orderNumber: 'ORD-123456',
    eventName: 'Boda Pérez',
    clientName: 'Hotel Central',
    location: 'Antigua Guatemala',
    dispatchDate: '2026-12-16',
    returnDate: '2026-12-18',
    assignedTech: 'Luis',
    dispatchedBy: 'Ana',
    receivedBy: { name: 'Marta', idNumber: '', phone: '' },
    notes: '',
    items: Array.from({ length: lines }, (_, i) => ({
      itemId: `EQ-${i}`,
      brand: 'Shure',
      model: `SM58 ${i + 1}`,
      serialNumber: `SN-${1000 + i}`,
      category: 'Audio',
      subCategory: 'Micrófonos',
      quantityOut: 1,
    })),
    ...extra,
  };
}
