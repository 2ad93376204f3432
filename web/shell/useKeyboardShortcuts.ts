import { useEffect, useLayoutEffect, useRef } from 'react';
import { findShortcut, isApplePlatform, type ShortcutDefinition } from './shortcuts';

/**
 * One window key-down listener for the life of the component; it reads the latest list
 * and `enabled` through a ref, so rebuilding the list never re-registers it. A key press
 * another listener already handled (its default prevented) is left to that listener.
 */
export function useKeyboardShortcuts(shortcuts: readonly ShortcutDefinition[], enabled = true) {
  const latest = useRef({ shortcuts, enabled });
  useLayoutEffect(() => {
    latest.current = { shortcuts, enabled };
  });

  useEffect(() => {
    const apple = isApplePlatform();
    const onKeyDown = (event: KeyboardEvent) => {
      const { shortcuts: list, enabled: on } = latest.current;
      if (!on || event.defaultPrevented) return;
      const match = findShortcut(list, event, apple);
      if (!match) return;
      event.preventDefault();
      match.action();
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, []);
}
