import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { LS_KEYS } from '../data/storageKeys';
import { keepDamagedValue } from './storedRecord';
import { announceStorageFull, isStorageFullError } from '../common/safeStorage';
import {
  DEFAULT_PDF_CONFIG,
  mergePdfConfig,
  parseStoredPdfConfig,
  samePdfConfig,
  signatureKey,
  type PdfConfig,
  type PdfConfigPatch,
} from './pdfConfigRules';

export { DEFAULT_PDF_CONFIG } from './pdfConfigRules';
export type { PdfConfig, PdfConfigPatch, PdfFontFamily, WatermarkPosition } from './pdfConfigRules';

export interface PDFConfigContextValue {
  config: PdfConfig;
  updateConfig: (patch: PdfConfigPatch) => void;
  resetConfig: () => void;
  /** A shallow copy the PDF generator may extend without touching the settings. */
  getConfigForPDF: () => PdfConfig;
  getSignature: (id: string) => unknown;
  /** A storage failure reaches the caller. */
  saveSignature: (id: string, value: unknown) => void;
  clearSignature: (id: string) => void;
}

const PDFConfigContext = createContext<PDFConfigContextValue | null>(null);

interface InitialConfig {
  config: PdfConfig;
  /** false when storage itself could not be read: then nothing is written until a change. */
  readable: boolean;
}

function loadConfig(): InitialConfig {
  let raw: string | null;
  try {
    raw = window.localStorage.getItem(LS_KEYS.pdfConfig);
  } catch (error) {
    console.error('Error al cargar configuración de PDF:', error);
    return { config: { ...DEFAULT_PDF_CONFIG }, readable: false };
  }
  const loaded = parseStoredPdfConfig(raw);
  if (loaded.error) {
    console.error('Error al cargar configuración de PDF:', loaded.error);
    if (raw !== null && !keepDamagedValue(LS_KEYS.pdfConfig, raw)) return { config: loaded.config, readable: false };
  }
  return { config: loaded.config, readable: true };
}

function writeConfig(config: PdfConfig): void {
  const json = JSON.stringify(config);
  try {
    window.localStorage.setItem(LS_KEYS.pdfConfig, json);
  } catch (error) {
    console.error('Error al guardar configuración de PDF:', error);
    if (isStorageFullError(error)) announceStorageFull(LS_KEYS.pdfConfig, json.length);
  }
}

export function PDFConfigProvider({ children }: { children: ReactNode }) {
  const [initial] = useState(loadConfig);
  const [config, setConfig] = useState<PdfConfig>(initial.config);
  // Merges chain on the latest settings, so several updates in one action all count.
  const latest = useRef(config);

  useEffect(() => {
    if (initial.readable) writeConfig(latest.current);
  }, [initial]);

  const updateConfig = useCallback((patch: PdfConfigPatch) => {
    const next = mergePdfConfig(latest.current, patch);
    if (next === latest.current) return;
    latest.current = next;
    setConfig(next);
    writeConfig(next);
  }, []);

  const resetConfig = useCallback(() => {
    const changed = !samePdfConfig(latest.current, DEFAULT_PDF_CONFIG);
    try {
      window.localStorage.removeItem(LS_KEYS.pdfConfig);
    } catch (error) {
      console.error('Error al guardar configuración de PDF:', error);
    }
    if (!changed) return;
    const next = { ...DEFAULT_PDF_CONFIG };
    latest.current = next;
    setConfig(next);
    writeConfig(next);
  }, []);

  const getConfigForPDF = useCallback(() => ({ ...latest.current }), []);

  const getSignature = useCallback((id: string): unknown => {
    try {
      const raw = window.localStorage.getItem(signatureKey(id));
      return raw === null ? null : (JSON.parse(raw) as unknown);
    } catch {
      return null;
    }
  }, []);

  const saveSignature = useCallback((id: string, value: unknown) => {
    window.localStorage.setItem(signatureKey(id), JSON.stringify(value));
  }, []);

  const clearSignature = useCallback((id: string) => {
    window.localStorage.removeItem(signatureKey(id));
  }, []);

  const value = useMemo<PDFConfigContextValue>(
    () => ({ config, updateConfig, resetConfig, getConfigForPDF, getSignature, saveSignature, clearSignature }),
    [config, updateConfig, resetConfig, getConfigForPDF, getSignature, saveSignature, clearSignature],
  );

  return <PDFConfigContext.Provider value={value}>{children}</PDFConfigContext.Provider>;
}

export function usePDFConfig(): PDFConfigContextValue {
  const value = useContext(PDFConfigContext);
  if (!value) throw new Error('usePDFConfig debe usarse dentro de un PDFConfigProvider');
  return value;
}
