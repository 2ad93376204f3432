import { renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { LS_KEYS } from '../data/storageKeys';
import { AppConfigProvider, useAppConfig } from './AppConfigContext';
import { PDFConfigProvider, usePDFConfig } from './PDFConfigContext';
import { TrashProvider, useTrash } from './TrashContext';

// A stored value that cannot be read is reset, but only after its text is kept aside.
const today = new Date().toISOString().slice(0, 10);
const truncatedBin = '{"items":[{"id":"trash_1_CV-1","type":"inventory","data":{"id":"CV-1","brand":"Sh';

const providers: Array<{
  name: string;
  key: string;
  Wrapper: (props: { children: ReactNode }) => ReactNode;
  use: () => unknown;
  damaged: string;
  resetTo: (stored: unknown) => void;
}> = [
  {
    name: 'record bin',
    key: LS_KEYS.trash,
    Wrapper: TrashProvider,
    use: useTrash,
    damaged: truncatedBin,
    resetTo: (stored) => expect(stored).toEqual({ items: [] }),
  },
  {
    name: 'app configuration',
    key: LS_KEYS.appConfig,
    Wrapper: AppConfigProvider,
    use: useAppConfig,
    damaged: '{"companyName":"Eventos Lu',
    resetTo: (stored) => expect(stored).toMatchObject({ companyName: 'Corvantis', currency: 'USD' }),
  },
  {
    name: 'PDF configuration',
    key: LS_KEYS.pdfConfig,
    Wrapper: PDFConfigProvider,
    use: usePDFConfig,
    damaged: '[1,2',
    resetTo: (stored) => expect(stored).toMatchObject({ primaryColor: '#4F46E5' }),
  },
];

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe.each(providers)('a damaged $name', ({ key, Wrapper, use, damaged, resetTo }) => {
  it('is kept under its side key, once, and the key is reset', () => {
    localStorage.setItem(key, damaged);
    // A text kept on an earlier start of the same day is not overwritten.
    localStorage.setItem(`${key}_damaged_${today}`, 'older damage');
    renderHook(use, { wrapper: Wrapper }).unmount();
    renderHook(use, { wrapper: Wrapper });

    resetTo(JSON.parse(localStorage.getItem(key)!));
    expect(localStorage.getItem(`${key}_damaged_${today}`)).toBe('older damage');
    expect(localStorage.getItem(`${key}_damaged_${today}_2`)).toBe(damaged);
    expect(localStorage.getItem(`${key}_damaged_${today}_3`)).toBeNull();
  });

  it('stays as it is when its text cannot be kept aside', () => {
    localStorage.setItem(key, damaged);
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, name: string, value: string) {
      if (name.includes('_damaged_')) throw new DOMException('full', 'QuotaExceededError');
      setItem.call(this, name, value);
    });
    renderHook(use, { wrapper: Wrapper });

    expect(localStorage.getItem(key)).toBe(damaged);
  });
});

it('a bin whose text could not be kept aside refuses new entries, so a delete keeps its record', () => {
  localStorage.setItem(LS_KEYS.trash, truncatedBin);
  vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
    throw new DOMException('full', 'QuotaExceededError');
  });
  const { result } = renderHook(useTrash, { wrapper: TrashProvider });
  const added = result.current.addToTrash({
    id: 'trash_2_CV-2',
    type: 'inventory',
    data: { id: 'CV-2' },
    deletedAt: new Date().toISOString(),
    originalId: 'CV-2',
    metadata: {},
  });
  expect(added).toBe(false);
  expect(localStorage.getItem(LS_KEYS.trash)).toBe(truncatedBin);
});
