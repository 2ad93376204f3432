// Stored JSON comes from older versions, settings backups and imported files, so a
// value is only taken as a record when it is a plain object.

/** A copy of `value` when it is a plain object (no array, no class instance), without `__proto__`; else null. */
export function plainRecord(value: unknown): Record<string, unknown> | null {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return null;
  const proto: unknown = Object.getPrototypeOf(value);
  if (proto !== Object.prototype && proto !== null) return null;
  const copy: Record<string, unknown> = {};
  for (const key of Object.keys(value)) {
    if (key === '__proto__') continue;
    copy[key] = (value as Record<string, unknown>)[key];
  }
  return copy;
}

/**
 * Keeps a stored text that could not be read under a side key (the key, "_damaged_" and
 * the UTC date; "_2", "_3"... when that is taken by another text) before the key is reset,
 * so whatever it still holds can be recovered by hand. The same text kept already counts.
 * Returns false when it could not be kept: the caller must then leave the key as it is.
 */
export function keepDamagedValue(key: string, raw: string, now: Date = new Date()): boolean {
  const base = `${key}_damaged_${now.toISOString().slice(0, 10)}`;
  try {
    for (let n = 1; ; n++) {
      const sideKey = n === 1 ? base : `${base}_${n}`;
      const held = window.localStorage.getItem(sideKey);
      if (held === raw) return true;
      if (held !== null) continue;
      window.localStorage.setItem(sideKey, raw);
      console.warn(`⚠️ Valor ilegible de "${key}" guardado en "${sideKey}"`);
      return true;
    }
  } catch (error) {
    console.error(`❌ No se pudo conservar el valor ilegible de "${key}":`, error);
    return false;
  }
}
