import { lazy, Suspense, useEffect, useState } from 'react';
import type { ShortcutHelpEntry } from './shortcuts';

const KeyboardShortcutsPanel = lazy(() => import('./KeyboardShortcutsPanel'));

declare global {
  interface Window {
    /** Opens the shortcut help while the main screen is shown (the settings page calls it). */
    openKeyboardShortcuts?: () => void;
  }
}

export function KeyboardShortcutsHelp({ shortcuts }: { shortcuts: readonly ShortcutHelpEntry[] }) {
  const [open, setOpen] = useState(false);

  useEffect(() => {
    const openHelp = () => setOpen(true);
    window.openKeyboardShortcuts = openHelp;
    return () => {
      if (window.openKeyboardShortcuts === openHelp) delete window.openKeyboardShortcuts;
    };
  }, []);

  // Escape closes only this dialog: caught before the main screen's own Escape.
  useEffect(() => {
    if (!open) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Escape') return;
      event.stopPropagation();
      event.preventDefault();
      setOpen(false);
    };
    window.addEventListener('keydown', onKeyDown, true);
    return () => window.removeEventListener('keydown', onKeyDown, true);
  }, [open]);

  if (!open || shortcuts.length === 0) return null;

  return (
    <Suspense fallback={null}>
      <KeyboardShortcutsPanel shortcuts={shortcuts} onClose={() => setOpen(false)} />
    </Suspense>
  );
}
