// localStorage can throw (quota, disabled storage). A failed read or write is logged
// and the screen carries on with what it holds in memory.

export function safeGetItem(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch (error) {
    console.warn(`⚠️ No se pudo leer "${key}":`, error);
    return null;
  }
}

/** true when the value was stored. */
export function safeSetItem(key: string, value: string): boolean {
  try {
    window.localStorage.setItem(key, value);
    return true;
  } catch (error) {
    console.error(`❌ No se pudo guardar "${key}":`, error);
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
