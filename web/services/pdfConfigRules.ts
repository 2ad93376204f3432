import { LS_PREFIXES } from '../data/storageKeys';
import { plainRecord } from './storedRecord';

export type PdfFontFamily = 'helvetica' | 'times' | 'courier';
export type WatermarkPosition = 'center' | 'top-left' | 'top-right' | 'bottom-left' | 'bottom-right';

/** How generated documents look. Stored and imported values are kept as they come. */
export type PdfConfig = {
  primaryColor: string;
  secondaryColor: string;
  accentColor: string;
  textColor: string;
  headerBgColor: string;
  logo: string | null;
  logoSize: string;
  watermark: boolean;
  /** 0 to 1. */
  watermarkOpacity: number;
  watermarkPosition: WatermarkPosition | (string & {});
  fontFamily: PdfFontFamily | (string & {});
  /** Empty: each document prints its own default footer. */
  footerText: string;
  showFooter: boolean;
  signatureEnabled: boolean;
  signatureRequired: boolean;
  companyName: string;
  companyPhone: string;
  companyEmail: string;
  companyAddress: string;
  companyWebsite: string;
};

/** A merge over the settings; members the record does not define are kept along with it. */
export type PdfConfigPatch = Partial<PdfConfig> & { [member: string]: unknown };

export const DEFAULT_PDF_CONFIG: Readonly<PdfConfig> = Object.freeze({
  primaryColor: '#4F46E5',
  secondaryColor: '#10B981',
  accentColor: '#F59E0B',
  textColor: '#1E293B',
  headerBgColor: '#F8FAFC',
  logo: null,
  logoSize: 'medium',
  watermark: true,
  watermarkOpacity: 0.08,
  watermarkPosition: 'center',
  fontFamily: 'helvetica',
  footerText: '',
  showFooter: true,
  signatureEnabled: true,
  signatureRequired: false,
  companyName: 'Corvantis',
  companyPhone: '+502 2200 0000',
  companyEmail: 'info@corvantis.example',
  companyAddress: 'Ciudad de Guatemala, Guatemala',
  companyWebsite: 'www.corvantis.example',
});

export interface LoadedPdfConfig {
  config: PdfConfig;
  /** Why the stored value was unusable; null when it was fine or absent. */
  error: Error | null;
}

/** The stored settings laid over the defaults; anything but a plain object gives the defaults and an error. */
export function parseStoredPdfConfig(raw: string | null): LoadedPdfConfig {
  if (raw === null) return { config: { ...DEFAULT_PDF_CONFIG }, error: null };
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch (error) {
    return { config: { ...DEFAULT_PDF_CONFIG }, error: error instanceof Error ? error : new Error(String(error)) };
  }
  const stored = plainRecord(parsed);
  if (!stored) {
    return {
      config: { ...DEFAULT_PDF_CONFIG },
      error: new Error('La configuración de PDF guardada no es un objeto'),
    };
  }
  return { config: { ...DEFAULT_PDF_CONFIG, ...stored } as PdfConfig, error: null };
}

/** `patch` merged over `config`; a patch that is not a plain object changes nothing (same record back). */
export function mergePdfConfig(config: PdfConfig, patch: unknown): PdfConfig {
  const fields = plainRecord(patch);
  return fields ? ({ ...config, ...fields } as PdfConfig) : config;
}

/** Same members with the same values (order aside). */
export function samePdfConfig(a: PdfConfig, b: PdfConfig): boolean {
  const keysA = Object.keys(a);
  if (keysA.length !== Object.keys(b).length) return false;
  const recordA = a as Record<string, unknown>;
  const recordB = b as Record<string, unknown>;
  return keysA.every((key) => Object.prototype.hasOwnProperty.call(b, key) && Object.is(recordA[key], recordB[key]));
}

export function signatureKey(id: string): string {
  return `${LS_PREFIXES.pdfSignature}_${id}`;
}
