import { act, renderHook } from '@testing-library/react';
import { LS_KEYS } from '../data/storageKeys';
import { ThemeProvider, useTheme } from './ThemeContext';

describe('ThemeProvider', () => {
  it('fixes the page to dark at start and ignores requests to change', () => {
    const root = document.documentElement;
    root.classList.add('light');
    localStorage.removeItem(LS_KEYS.theme);

    const { result } = renderHook(() => useTheme(), { wrapper: ThemeProvider });

    expect(root).toHaveClass('dark');
    expect(root).not.toHaveClass('light');
    expect(root.style.backgroundColor).toBe('rgb(15, 23, 42)');
    expect(root.style.color).toBe('rgb(248, 250, 252)');
    expect(localStorage.getItem(LS_KEYS.theme)).toBe('dark');

    act(() => {
      result.current.toggleTheme();
      result.current.setTheme('light');
    });
    expect(result.current.theme).toBe('dark');
    expect(root).not.toHaveClass('light');
    expect(Object.keys(result.current.themeClasses)).toHaveLength(16);
  });
});
