import { renderHook } from '@testing-library/react';
import { useAppConfig } from './AppConfigContext';
import { usePDFConfig } from './PDFConfigContext';
import { useSimpleToast } from './SimpleToast';
import { useTheme } from './ThemeContext';
import { useTrash } from './TrashContext';

describe('service accessors outside their providers', () => {
  it.each([
    ['useAppConfig', useAppConfig, 'useAppConfig must be used within AppConfigProvider'],
    ['useSimpleToast', useSimpleToast, 'useSimpleToast must be used within SimpleToastProvider'],
    ['useTheme', useTheme, 'useTheme must be used within ThemeProvider'],
    ['useTrash', useTrash, 'useTrash debe usarse dentro de un TrashProvider'],
    ['usePDFConfig', usePDFConfig, 'usePDFConfig debe usarse dentro de un PDFConfigProvider'],
  ])('%s throws', (_name, hook, message) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => renderHook(() => hook())).toThrow(message);
  });
});
