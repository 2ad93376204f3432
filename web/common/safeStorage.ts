// localStorage can throw (quota, disabled storage). A failed read or write is logged
// and the screen carries on with what it holds in memory; a write refused because the
// store is full is also announced, so the user learns it was not kept.

/** Window event of a write the full store refused; detail {key, size}. */
export const STORAGE_FULL_EVENT = 'corvantis:storage-full';

export interface StorageFullDetail {
  key: string;
  size: number;
}

/** The storage refused a write because it is full (the name differs between engines). */
export function isStorageFullError(error: unknown): boolean {
  if (error === null || typeof error !== 'object') return false;
  const name = (error as { name?: unknown }).name;
  return name === 'QuotaExceededError' || name === 'NS_ERROR_DOM_QUOTA_REACHED';
}

/** Announces a write of `size` characters under `key` that the full store refused. */
export function announceStorageFull(key: string, size: number): void {
  const detail: StorageFullDetail = { key, size };
  window.dispatchEvent(new CustomEvent(STORAGE_FULL_EVENT, { detail }));
}

export function safeGetItem(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch (error) {
    console.warn(`⚠️ No se pudo leer "${key}":`, error);
    return null;
  }
}

/**
 * true when the value was stored. A full store is announced unless the caller tells the
 * user itself (`announce` false).
 */
export function safeSetItem(key: string, value: string, announce = true): boolean {
  try {
    window.localStorage.setItem(key, value);
    return true;
  } catch (error) {
    console.error(`❌ No se pudo guardar "${key}":`, error);
    if (announce && isStorageFullError(error)) announceStorageFull(key, value.length);
    return false;
  }
}

export function safeRemoveItem(key: string): boolean {
  try {
    window.localStorage.removeItem(key);
    return true;
  } catch (error) {
    console.error(`❌ No se pudo borrar "${key}":`, error);
    return false;
  }
}

/** Parsed JSON of a key, or null when absent or unreadable. */
export function safeGetJSON(key: string): unknown {
  const raw = safeGetItem(key);
  if (raw === null || raw === '') return null;
  try {
    return JSON.parse(raw) as unknown;
  } catch (error) {
    console.warn(`⚠️ Datos ilegibles en "${key}":`, error);
    return null;
  }
}
