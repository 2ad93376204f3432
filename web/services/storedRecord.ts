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

/** The storage refused a write because it is full (the name differs between engines). */
export function isStorageFullError(error: unknown): boolean {
  if (error === null || typeof error !== 'object') return false;
  const name = (error as { name?: unknown }).name;
  return name === 'QuotaExceededError' || name === 'NS_ERROR_DOM_QUOTA_REACHED';
}
