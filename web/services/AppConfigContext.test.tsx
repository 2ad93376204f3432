import { act, renderHook } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';
import { AppConfigProvider, useAppConfig } from './AppConfigContext';
import { STORAGE_FULL_EVENT } from '../common/safeStorage';

const LOGO_LIMIT = 2_831_155;
const logoOfLength = (length: number) => {
  const head = 'data:image/png;base64,';
  return head + 'A'.repeat(length - head.length);
};

function renderConfig(stored?: string) {
  if (stored !== undefined) localStorage.setItem(LS_KEYS.appConfig, stored);
  return renderHook(() => useAppConfig(), { wrapper: AppConfigProvider });
}

const storedConfig = () => JSON.parse(localStorage.getItem(LS_KEYS.appConfig) ?? 'null') as Record<string, unknown>;

beforeEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('AppConfigProvider start', () => {
  it('writes the defaults when nothing is stored and removes the keys of earlier versions', () => {
    localStorage.setItem(LS_KEYS.legacyCompanyName, 'Old Co');
    localStorage.setItem(LS_KEYS.legacyCompanyLogo, 'data:image/png;base64,AA');
    const { result } = renderConfig();
    expect(result.current.config).toEqual({ companyName: 'Corvantis', currency: 'USD', downloadPath: '' });
    expect(storedConfig()).toEqual({ companyName: 'Corvantis', currency: 'USD', downloadPath: '' });
    expect(localStorage.getItem(LS_KEYS.legacyCompanyName)).toBeNull();
    expect(localStorage.getItem(LS_KEYS.legacyCompanyLogo)).toBeNull();
  });

  it('keeps a stored record whole: a currency outside the table formats as USD and the name stays absent', () => {
    const { result } = renderConfig(JSON.stringify({ currency: 'XYZ' }));
    expect(result.current.config).toEqual({ currency: 'XYZ' });
    expect(result.current.formatCurrency(1234.5)).toBe(
      new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' }).format(1234.5),
    );
    expect(result.current.getCurrencySymbol()).toBe('$');
  });
});

describe('company name and logo checks', () => {
  const namesAndLogos: Array<[string, 'name' | 'logo', string, boolean]> = [
    ['a name of 200 characters', 'name', 'ab'.repeat(100), true],
    ['a name of 201 characters', 'name', 'ab'.repeat(100) + 'a', false],
    ['50 times the same letter', 'name', 'x'.repeat(50), true],
    ['51 times the same letter', 'name', 'x'.repeat(51), false],
    ['51 times the same emoji', 'name', '🎤'.repeat(51), false],
    ['line breaks do not count as the repeated character', 'name', '\n'.repeat(60), true],
    ['two letters in turn', 'name', 'xy'.repeat(100), true],
    ['a data URI as name', 'name', 'data:image/png;base64,AAAA', false],
    ['a logo at the size limit', 'logo', logoOfLength(LOGO_LIMIT), true],
    ['a logo one character over the limit', 'logo', logoOfLength(LOGO_LIMIT + 1), false],
    ['a logo that is not an image', 'logo', 'data:text/html;base64,PGI+', false],
    ['an empty logo', 'logo', '', false],
  ];

  it.each(namesAndLogos)('%s', (_label, field, value, accepted) => {
    const { result } = renderConfig(JSON.stringify({ companyName: 'Before', currency: 'EUR', downloadPath: '' }));
    const before = localStorage.getItem(LS_KEYS.appConfig);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});

    let returned: boolean | undefined;
    act(() => {
      returned = field === 'name' ? result.current.updateCompanyName(value) : result.current.updateCompanyLogo(value);
    });

    expect(returned).toBe(accepted);
    const key = field === 'name' ? 'companyName' : 'companyLogo';
    if (accepted) {
      expect(storedConfig()[key]).toBe(value);
      expect(result.current.config[key]).toBe(value);
      expect(error).not.toHaveBeenCalled();
    } else {
      expect(localStorage.getItem(LS_KEYS.appConfig)).toBe(before);
      expect(result.current.config[key]).toBe(field === 'name' ? 'Before' : undefined);
      expect(error).toHaveBeenCalledWith(expect.stringMatching(/^❌ updateCompany(Name|Logo): /));
    }
  });

  it('names the size of a refused logo in MB', () => {
    const { result } = renderConfig();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    act(() => {
      result.current.updateCompanyLogo(logoOfLength(3 * 1024 * 1024));
    });
    expect(error).toHaveBeenCalledWith('❌ updateCompanyLogo: imagen muy grande (3.00 MB). Ignorada.');
  });

  it('null removes the logo from the stored record', () => {
    const { result } = renderConfig(JSON.stringify({ companyName: 'Co', companyLogo: 'data:image/png;base64,AA' }));
    let returned: boolean | undefined;
    act(() => {
      returned = result.current.updateCompanyLogo(null);
    });
    expect(returned).toBe(true);
    expect(storedConfig()).toEqual({ companyName: 'Co' });
  });
});

describe('setters', () => {
  it('chain on the latest value when several run in one action', () => {
    const { result } = renderConfig();
    act(() => {
      result.current.updateCurrency('CLP');
      result.current.updateDownloadPath('/home/me/Descargas');
      result.current.updateCompanyName('Sonido Total');
    });
    expect(storedConfig()).toEqual({
      companyName: 'Sonido Total',
      currency: 'CLP',
      downloadPath: '/home/me/Descargas',
    });
    expect(result.current.formatCurrency(1000)).toBe(
      new Intl.NumberFormat('es-CL', { style: 'currency', currency: 'CLP', maximumFractionDigits: 0 }).format(1000),
    );
    expect(result.current.getCurrencySymbol()).toBe('CLP$');
  });

  it('updateConfig merges a plain record and ignores anything else', () => {
    const { result } = renderConfig();
    act(() => {
      result.current.updateConfig(JSON.parse('{"downloadPath":"/tmp","__proto__":{"polluted":true}}'));
      result.current.updateConfig('currency' as never);
    });
    expect(result.current.config).toEqual({ companyName: 'Corvantis', currency: 'USD', downloadPath: '/tmp' });
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });
});

describe('full storage', () => {
  it('logs, sends one corvantis:storage-full event, returns false and keeps the value in memory', () => {
    const { result } = renderConfig();
    const stored = localStorage.getItem(LS_KEYS.appConfig);
    const events: CustomEvent[] = [];
    const listener = (event: Event) => events.push(event as CustomEvent);
    window.addEventListener(STORAGE_FULL_EVENT, listener);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    });

    let returned: boolean | undefined;
    act(() => {
      returned = result.current.updateCompanyName('Luces del Sur');
    });
    window.removeEventListener(STORAGE_FULL_EVENT, listener);

    expect(returned).toBe(false);
    expect(error).toHaveBeenCalledWith('❌ localStorage lleno. No se pudo guardar la config.');
    expect(events).toHaveLength(1);
    const expectedJson = JSON.stringify({ companyName: 'Luces del Sur', currency: 'USD', downloadPath: '' });
    expect(events[0].detail).toEqual({ key: LS_KEYS.appConfig, size: expectedJson.length });
    expect(result.current.config.companyName).toBe('Luces del Sur');
    vi.mocked(Storage.prototype.setItem).mockRestore();
    expect(localStorage.getItem(LS_KEYS.appConfig)).toBe(stored);
  });

  it('logs any other write failure without the event', () => {
    const { result } = renderConfig();
    const onFull = vi.fn();
    window.addEventListener(STORAGE_FULL_EVENT, onFull);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const failure = new DOMException('denied', 'SecurityError');
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw failure;
    });
    let returned: boolean | undefined;
    act(() => {
      returned = result.current.updateCurrency('EUR');
    });
    window.removeEventListener(STORAGE_FULL_EVENT, onFull);
    expect(returned).toBe(false);
    expect(error).toHaveBeenCalledWith('❌ Error guardando config:', failure);
    expect(onFull).not.toHaveBeenCalled();
  });
});
