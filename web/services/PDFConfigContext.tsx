import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { LS_KEYS } from '../data/storageKeys';
import { keepDamagedValue } from './storedRecord';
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
  /**
   * Makes sure storage holds the settings in force, writing them only when it does not;
   * true when it holds them. A change that could not be written is kept in memory and is
   * not announced on its own: the editor reports it when the user saves.
   */
  saveConfig: () => boolean;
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
  /** The text under the key at start (null when absent). */
  raw: string | null;
  /** false when storage itself could not be read: then nothing is written until a change. */
  readable: boolean;
}

function loadConfig(): InitialConfig {
  let raw: string | null;
  try {
    raw = window.localStorage.getItem(LS_KEYS.pdfConfig);
  } catch (error) {
    console.error('Error al cargar configuración de PDF:', error);
    return { config: { ...DEFAULT_PDF_CONFIG }, raw: null, readable: false };
  }
  const loaded = parseStoredPdfConfig(raw);
  if (loaded.error) {
    console.error('Error al cargar configuración de PDF:', loaded.error);
    if (raw !== null && !keepDamagedValue(LS_KEYS.pdfConfig, raw)) {
      return { config: loaded.config, raw, readable: false };
    }
  }
  return { config: loaded.config, raw, readable: true };
}

export function PDFConfigProvider({ children }: { children: ReactNode }) {
  const [initial] = useState(loadConfig);
  const [config, setConfig] = useState<PdfConfig>(initial.config);
  // Merges chain on the latest settings, so several updates in one action all count.
  const latest = useRef(config);
  // The text storage holds under the key, as far as this page knows: a write of that same
  // text is not made (with a full storage it would only fail).
  const storedText = useRef(initial.raw);

  /** Writes the whole record unless storage already holds that text; true when it does. */
  const write = useCallback((next: PdfConfig): boolean => {
    const json = JSON.stringify(next);
    if (json === storedText.current) return true;
    try {
      window.localStorage.setItem(LS_KEYS.pdfConfig, json);
      storedText.current = json;
      return true;
    } catch (error) {
      console.error('Error al guardar configuración de PDF:', error);
      return false;
    }
  }, []);

  useEffect(() => {
    if (initial.readable) write(latest.current);
  }, [initial, write]);

  const updateConfig = useCallback(
    (patch: PdfConfigPatch) => {
      const next = mergePdfConfig(latest.current, patch);
      if (next === latest.current) return;
      latest.current = next;
      setConfig(next);
      write(next);
    },
    [write],
  );

  const resetConfig = useCallback(() => {
    const changed = !samePdfConfig(latest.current, DEFAULT_PDF_CONFIG);
    try {
      window.localStorage.removeItem(LS_KEYS.pdfConfig);
      storedText.current = null;
    } catch (error) {
      console.error('Error al guardar configuración de PDF:', error);
    }
    if (!changed) return;
    const next = { ...DEFAULT_PDF_CONFIG };
    latest.current = next;
    setConfig(next);
    write(next);
  }, [write]);

  const saveConfig = useCallback((): boolean => {
    // Held already when what storage holds loads as the settings in force.
    const held = parseStoredPdfConfig(storedText.current);
    if (!held.error && samePdfConfig(held.config, latest.current)) return true;
    return write(latest.current);
  }, [write]);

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
    () => ({
      config,
      updateConfig,
      resetConfig,
      saveConfig,
      getConfigForPDF,
      getSignature,
      saveSignature,
      clearSignature,
    }),
    [config, updateConfig, resetConfig, saveConfig, getConfigForPDF, getSignature, saveSignature, clearSignature],
  );

  return <PDFConfigContext.Provider value={value}>{children}</PDFConfigContext.Provider>;
}

export function usePDFConfig(): PDFConfigContextValue {
  const value = useContext(PDFConfigContext);
  if (!value) throw new Error('usePDFConfig debe usarse dentro de un PDFConfigProvider');
  return value;
}
