// The main screen's keyboard shortcuts: records, builders, matching and the help entries.
// Mod is Command on Apple platforms and Control elsewhere; the other key is not looked at.

import { closeButtonOf, topOverlay } from '../common/dialogLayers';

export interface ShortcutDefinition {
  key: string;
  /** Needs the Mod key; when false the Mod key must not be held. */
  ctrlKey: boolean;
  shiftKey?: boolean;
  altKey?: boolean;
  action: () => void;
  description: string;
}

export interface ShortcutHelpEntry {
  keys: string;
  description: string;
}

export interface KeyState {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
  target: EventTarget | null;
}

const APPLE = /Mac|iPod|iPhone|iPad/;

export function isApplePlatform(
  platform: string = typeof navigator === 'undefined' ? '' : navigator.platform,
): boolean {
  return APPLE.test(platform);
}

export function modKeyName(apple: boolean): string {
  return apple ? '⌘' : 'Ctrl';
}

/** A Mod shortcut that shows a view; "Navegar a " and the id with its first letter raised. */
export function navigate(viewId: string, setView: (id: string) => void, key: string): ShortcutDefinition {
  return {
    key,
    ctrlKey: true,
    action: () => setView(viewId),
    description: `Navegar a ${viewId.charAt(0).toUpperCase()}${viewId.slice(1)}`,
  };
}

export function action(key: string, run: () => void, description: string, ctrlKey = true): ShortcutDefinition {
  return { key, ctrlKey, action: run, description };
}

/** Typing in a field: input, text area, selection list or editable content. */
export function isTypingTarget(target: EventTarget | null): boolean {
  if (target === null || typeof (target as Element).tagName !== 'string') return false;
  const element = target as HTMLElement;
  const tag = element.tagName.toUpperCase();
  return tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || element.isContentEditable === true;
}

/** The first shortcut the key press matches; only Mod+F works while typing in a field. */
export function findShortcut(
  shortcuts: readonly ShortcutDefinition[],
  event: KeyState,
  apple: boolean,
): ShortcutDefinition | undefined {
  const mod = apple ? event.metaKey : event.ctrlKey;
  const typing = isTypingTarget(event.target);
  const key = event.key.toLowerCase();
  return shortcuts.find(
    (s) =>
      s.key.toLowerCase() === key &&
      s.ctrlKey === mod &&
      (s.shiftKey ?? false) === event.shiftKey &&
      (s.altKey ?? false) === event.altKey &&
      (!typing || (s.ctrlKey && key === 'f')),
  );
}

export function shortcutHelpEntries(shortcuts: readonly ShortcutDefinition[]): ShortcutHelpEntry[] {
  return shortcuts.map((s) => ({ keys: s.ctrlKey ? `Mod+${s.key}` : s.key, description: s.description }));
}

export function displayKeys(keys: string, apple: boolean): string {
  return keys.replaceAll('Mod', modKeyName(apple));
}

/**
 * Presses the close button of the dialog drawn on top, and of no other: Escape closes one
 * layer at a time. False when no dialog is open.
 */
export function closeTopDialog(root: ParentNode = document): boolean {
  const top = topOverlay(root);
  if (top === null) return false;
  closeButtonOf(top)?.click();
  return true;
}

/** Focuses and selects the first input whose placeholder holds `text`; false when there is none. */
export function focusSearchField(text: string, root: ParentNode = document): boolean {
  const field = Array.from(root.querySelectorAll('input')).find((input) =>
    (input.getAttribute('placeholder') ?? '').includes(text),
  );
  if (!field) return false;
  field.focus();
  field.select();
  return true;
}

export interface MainShortcutOptions {
  activeTab: string;
  setActiveTab: (id: string) => void;
  orderModalOpen: boolean;
  openOrderModal: () => void;
  closeOrderModal: () => void;
  t: (key: string) => string;
}

/** The main screen's list, in matching order. */
export function buildMainShortcuts(o: MainShortcutOptions): ShortcutDefinition[] {
  return [
    navigate('dashboard', o.setActiveTab, '1'),
    navigate('inventory', o.setActiveTab, '2'),
    navigate('clients', o.setActiveTab, '3'),
    navigate('reports', o.setActiveTab, '4'),
    navigate('pdfs', o.setActiveTab, '5'),
    navigate('calculators', o.setActiveTab, '6'),
    navigate('qr', o.setActiveTab, '7'),
    navigate('quotes', o.setActiveTab, '8'),
    navigate('quotesList', o.setActiveTab, '9'),
    navigate('settings', o.setActiveTab, '0'),
    action(
      'n',
      () => {
        if (o.activeTab === 'reports') o.openOrderModal();
      },
      o.t('shortcuts.newOrder'),
    ),
    action('f', () => void focusSearchField(o.t('common.search')), o.t('shortcuts.search')),
    action('d', () => o.setActiveTab('dashboard'), o.t('shortcuts.goDashboard')),
    action(
      'Escape',
      () => {
        // The order modal is an overlay too; this covers it while its code still loads.
        if (!closeTopDialog() && o.orderModalOpen) o.closeOrderModal();
      },
      o.t('shortcuts.closeModals'),
      false,
    ),
  ];
}
