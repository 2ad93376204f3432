import { LS_KEYS } from '../data/storageKeys';
import { plainRecord } from './storedRecord';
import { announceStorageFull, isStorageFullError } from '../common/safeStorage';

/**
 * The user's settings. A stored record replaces the defaults as a whole, so any field
 * may be absent: readers fall back ("Corvantis" for the name, USD for money).
 */
export interface AppConfig {
  companyName?: string;
  /** A `CurrencyCode`; any other code formats as USD. */
  currency?: string;
  downloadPath?: string;
  /** Data URL beginning "data:image/". */
  companyLogo?: string;
}

export const DEFAULT_APP_CONFIG: AppConfig = Object.freeze({
  companyName: 'Corvantis',
  currency: 'USD',
  downloadPath: '',
});

export const COMPANY_NAME_MAX_LENGTH = 200;
/** 2.7 MiB of data URL text. */
export const COMPANY_LOGO_MAX_LENGTH = Math.floor(2.7 * 1024 * 1024);

// One character (by code point, never a line break) 51 times or more: a stuck key or a
// corrupted paste, not a company name.
const REPEATED_CHARACTER = /^(.)\1{50,}$/u;

/** Why a company name is refused, or null when it is acceptable. */
export function companyNameRefusal(name: unknown): string | null {
  if (typeof name !== 'string') return '❌ updateCompanyName: el nombre no es texto. Ignorado.';
  if (name.startsWith('data:')) return '❌ updateCompanyName: recibió data URI. Ignorado.';
  if (name.length > COMPANY_NAME_MAX_LENGTH) {
    return `❌ updateCompanyName: nombre demasiado largo (${name.length} chars). Ignorado.`;
  }
  if (REPEATED_CHARACTER.test(name)) return '❌ updateCompanyName: valor repetido sospechoso. Ignorado.';
  return null;
}

/** Why a logo text is refused, or null when it is acceptable. */
export function companyLogoRefusal(logo: unknown): string | null {
  if (typeof logo !== 'string' || !logo.startsWith('data:image/')) {
    return '❌ updateCompanyLogo: no es imagen válida. Ignorado.';
  }
  if (logo.length > COMPANY_LOGO_MAX_LENGTH) {
    return `❌ updateCompanyLogo: imagen muy grande (${(logo.length / 1024 / 1024).toFixed(2)} MB). Ignorada.`;
  }
  return null;
}

/**
 * The configuration held in the stored text: a JSON object is the configuration (fields it
 * lacks stay absent); anything else gives the defaults. Fields of the wrong form are dropped
 * so screens never print a number as a name or an arbitrary URL as the logo.
 */
/** true when there is a stored text that is not a JSON object (the defaults replace it). */
export function isDamagedAppConfig(raw: string | null): boolean {
  if (raw === null) return false;
  try {
    return plainRecord(JSON.parse(raw)) === null;
  } catch {
    return true;
  }
}

export function parseStoredAppConfig(raw: string | null): AppConfig {
  if (raw === null) return { ...DEFAULT_APP_CONFIG };
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch {
    return { ...DEFAULT_APP_CONFIG };
  }
  const record = plainRecord(parsed);
  if (!record) return { ...DEFAULT_APP_CONFIG };
  for (const key of ['companyName', 'currency', 'downloadPath'] as const) {
    if (key in record && typeof record[key] !== 'string') delete record[key];
  }
  if ('companyLogo' in record) {
    const logo = record.companyLogo;
    if (typeof logo !== 'string' || !logo.startsWith('data:image/')) delete record.companyLogo;
  }
  return record as AppConfig;
}

/**
 * Writes the configuration. A full storage is logged and, unless `announce` is false,
 * announced with `corvantis:storage-full`. Returns true when the value was stored.
 */
export function saveAppConfig(config: AppConfig, announce = true): boolean {
  const json = JSON.stringify(config);
  try {
    window.localStorage.setItem(LS_KEYS.appConfig, json);
    return true;
  } catch (error) {
    if (isStorageFullError(error)) {
      console.error('❌ localStorage lleno. No se pudo guardar la config.');
      if (announce) announceStorageFull(LS_KEYS.appConfig, json.length);
    } else {
      console.error('❌ Error guardando config:', error);
    }
    return false;
  }
}

/** Keys of earlier versions that nothing reads any more. */
export function removeOrphanKeys(): void {
  try {
    for (const key of [LS_KEYS.legacyCompanyName, LS_KEYS.legacyCompanyLogo]) {
      if (window.localStorage.getItem(key) !== null) window.localStorage.removeItem(key);
    }
  } catch (error) {
    console.warn('Error limpiando claves huérfanas:', error);
  }
}
