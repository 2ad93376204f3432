import { renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LanguageProvider } from '../i18n/LanguageContext';
import { PDFConfigProvider } from '../services/PDFConfigContext';
import { usePDFGenerator } from './usePDFGenerator';
import { QuotaStorage } from './pdfTestFixtures';

const wrapper = ({ children }: { children: ReactNode }) => (
  <LanguageProvider>
    <PDFConfigProvider>{children}</PDFConfigProvider>
  </LanguageProvider>
);

describe('usePDFGenerator', () => {
  let storage: QuotaStorage;
  beforeEach(() => {
    storage = new QuotaStorage();
    storage.setItem('corvantis_language', 'en');
    storage.setItem('corvantis_pdf_config', JSON.stringify({ footerText: 'Pie', primaryColor: '#000000' }));
    vi.stubGlobal('localStorage', storage);
  });
  afterEach(() => vi.unstubAllGlobals());

  it('generates with the current settings and UI language, without touching the stored settings', async () => {
    const { result } = renderHook(() => usePDFGenerator(), { wrapper });
    const stored = storage.getItem('corvantis_pdf_config');
    const onSuccess = vi.fn();
    const saved = await result.current.generatePDF({ type: 'calculator', fileName: 'SPL', data: { a: 1 }, onSuccess });
    expect(saved?.fileName).toMatch(/^calculator_SPL_/);
    expect(onSuccess).toHaveBeenCalledWith(saved);
    expect(storage.getItem('corvantis_pdf_config')).toBe(stored);
    expect(storage.getItem(`pdf_${saved!.id}`)).toMatch(/^data:application\/pdf;base64,JVBER/);
  });
});
