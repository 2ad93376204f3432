import { act, renderHook } from '@testing-library/react';
import { LS_KEYS, LS_PREFIXES } from '../data/storageKeys';
import { DEFAULT_PDF_CONFIG, PDFConfigProvider, usePDFConfig } from './PDFConfigContext';

const stored = () => JSON.parse(localStorage.getItem(LS_KEYS.pdfConfig) ?? 'null') as Record<string, unknown> | null;

function renderSettings(raw?: string) {
  if (raw !== undefined) localStorage.setItem(LS_KEYS.pdfConfig, raw);
  return renderHook(() => usePDFConfig(), { wrapper: PDFConfigProvider });
}

beforeEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('PDFConfigProvider load', () => {
  it('has twenty members, with an empty footer text by default', () => {
    expect(Object.keys(DEFAULT_PDF_CONFIG)).toHaveLength(20);
    expect(DEFAULT_PDF_CONFIG.footerText).toBe('');
  });

  it.each([
    ['nothing stored', undefined, {}, false],
    ['a partial record', '{"primaryColor":"#FF0000"}', { primaryColor: '#FF0000' }, false],
    [
      'extra and odd members kept as they are',
      '{"watermarkOpacity":3,"textColor":"123456","brand":"x"}',
      { watermarkOpacity: 3, textColor: '123456', brand: 'x' },
      false,
    ],
    ['text that is not JSON', '{"primaryColor"', {}, true],
    ['a stored string', '"#FF0000"', {}, true],
    ['a list', '[["primaryColor","#FF0000"]]', {}, true],
    ['JSON null', 'null', {}, true],
    ['a __proto__ member', '{"__proto__":{"watermark":false},"fontFamily":"times"}', { fontFamily: 'times' }, false],
  ])('%s', (_label, raw, overrides, logged) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { result } = renderSettings(raw);
    const expected = { ...DEFAULT_PDF_CONFIG, ...overrides };
    expect(result.current.config).toEqual(expected);
    // Written back whole right after start.
    expect(stored()).toEqual(expected);
    expect(Object.getPrototypeOf(result.current.config)).toBe(Object.prototype);
    if (logged) expect(error).toHaveBeenCalledWith('Error al cargar configuración de PDF:', expect.any(Error));
    else expect(error).not.toHaveBeenCalled();
  });
});

describe('PDFConfigProvider changes', () => {
  it('merges several updates of one action in call order and stores the whole record', () => {
    const { result } = renderSettings();
    act(() => {
      result.current.updateConfig({ primaryColor: '#111111', footerText: 'Pie' });
      result.current.updateConfig({ primaryColor: '#222222', watermark: false, custom: 1 });
      result.current.updateConfig({});
      result.current.updateConfig('#333333' as never);
    });
    const expected = { ...DEFAULT_PDF_CONFIG, primaryColor: '#222222', footerText: 'Pie', watermark: false, custom: 1 };
    expect(result.current.config).toEqual(expected);
    expect(stored()).toEqual(expected);
  });

  it('getConfigForPDF hands out a copy', () => {
    const { result } = renderSettings();
    const copy = result.current.getConfigForPDF() as Record<string, unknown>;
    copy.language = 'en';
    copy.primaryColor = '#000000';
    expect(result.current.config).toEqual(DEFAULT_PDF_CONFIG);
    expect(stored()).toEqual(DEFAULT_PDF_CONFIG);
  });

  it.each([
    ['changed settings', { primaryColor: '#123456' }, DEFAULT_PDF_CONFIG],
    ['settings already at their defaults', null, null],
  ])('resetConfig with %s', (_label, change, afterReset) => {
    const { result, unmount } = renderSettings();
    if (change) act(() => result.current.updateConfig(change));
    act(() => result.current.resetConfig());
    expect(result.current.config).toEqual(DEFAULT_PDF_CONFIG);
    expect(stored()).toEqual(afterReset);
    unmount();
    expect(renderSettings().result.current.config).toEqual(DEFAULT_PDF_CONFIG);
  });

  it('keeps a change in memory when the write fails', () => {
    const { result } = renderSettings();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const failure = new DOMException('full', 'QuotaExceededError');
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw failure;
    });
    act(() => result.current.updateConfig({ fontFamily: 'courier' }));
    expect(result.current.config.fontFamily).toBe('courier');
    expect(error).toHaveBeenCalledWith('Error al guardar configuración de PDF:', failure);
    expect(stored()).toEqual(DEFAULT_PDF_CONFIG);
  });
});

describe('signatures', () => {
  it('saves, reads back and clears a signature under its own key', () => {
    const { result } = renderSettings();
    const signature = { name: 'Ana', image: 'data:image/png;base64,AA' };
    expect(result.current.getSignature('s1')).toBeNull();
    result.current.saveSignature('s1', signature);
    expect(localStorage.getItem(`${LS_PREFIXES.pdfSignature}_s1`)).toBe(JSON.stringify(signature));
    expect(result.current.getSignature('s1')).toEqual(signature);
    result.current.clearSignature('s1');
    expect(result.current.getSignature('s1')).toBeNull();
  });

  it('reads a signature that does not parse as null and lets a failed save reach the caller', () => {
    const { result } = renderSettings();
    localStorage.setItem(`${LS_PREFIXES.pdfSignature}_bad`, '{not json');
    expect(result.current.getSignature('bad')).toBeNull();
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    expect(() => result.current.saveSignature('s2', 'x')).toThrow('full');
  });
});
