import { useState } from 'react';
import { act, fireEvent, render, screen } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { translate } from '../i18n/translate';
import {
  buildMainShortcuts,
  closeTopDialog,
  displayKeys,
  findShortcut,
  isApplePlatform,
  shortcutHelpEntries,
  type KeyState,
} from './shortcuts';
import { useKeyboardShortcuts } from './useKeyboardShortcuts';
import { KeyboardShortcutsHelp } from './KeyboardShortcutsHelp';
import { SimpleToastProvider } from '../services/SimpleToast';
import { PDFConfigProvider } from '../services/PDFConfigContext';
import { PdfConfigEditor } from '../settings/pdfEditor/PdfConfigEditor';

const t = (key: string) => translate('es', key);

function mainList(activeTab = 'dashboard') {
  const calls: string[] = [];
  const list = buildMainShortcuts({
    activeTab,
    setActiveTab: (id) => calls.push(`view:${id}`),
    orderModalOpen: false,
    openOrderModal: () => calls.push('order-modal'),
    closeOrderModal: () => calls.push('close-order-modal'),
    t,
  });
  return { list, calls };
}

const key = (k: string, mods: Partial<KeyState> = {}): KeyState => ({
  key: k,
  ctrlKey: false,
  metaKey: false,
  shiftKey: false,
  altKey: false,
  target: document.body,
  ...mods,
});

describe.each([
  { platform: 'Win32', apple: false, mod: 'ctrlKey', other: 'metaKey', name: 'Ctrl' },
  { platform: 'Linux x86_64', apple: false, mod: 'ctrlKey', other: 'metaKey', name: 'Ctrl' },
  { platform: 'MacIntel', apple: true, mod: 'metaKey', other: 'ctrlKey', name: '⌘' },
  { platform: 'iPhone', apple: true, mod: 'metaKey', other: 'ctrlKey', name: '⌘' },
] as const)('shortcuts on $platform', ({ platform, apple, mod, other, name }) => {
  it('recognises the platform', () => {
    expect(isApplePlatform(platform)).toBe(apple);
  });

  it.each([
    ['1', 'view:dashboard', 'Navegar a Dashboard'],
    ['2', 'view:inventory', 'Navegar a Inventory'],
    ['3', 'view:clients', 'Navegar a Clients'],
    ['4', 'view:reports', 'Navegar a Reports'],
    ['5', 'view:pdfs', 'Navegar a Pdfs'],
    ['6', 'view:calculators', 'Navegar a Calculators'],
    ['7', 'view:qr', 'Navegar a Qr'],
    ['8', 'view:quotes', 'Navegar a Quotes'],
    ['9', 'view:quotesList', 'Navegar a QuotesList'],
    ['0', 'view:settings', 'Navegar a Settings'],
    ['d', 'view:dashboard', 'Ir a Dashboard'],
    ['D', 'view:dashboard', 'Ir a Dashboard'],
  ])(`Mod+%s runs %s`, (k, expected, description) => {
    const { list, calls } = mainList();
    const match = findShortcut(list, key(k, { [mod]: true }), apple);
    expect(match?.description).toBe(description);
    match?.action();
    expect(calls).toEqual([expected]);
    // The other key, extra modifiers or no modifier do nothing.
    for (const mods of [{ [other]: true }, { [mod]: true, shiftKey: true }, { [mod]: true, altKey: true }, {}]) {
      expect(findShortcut(list, key(k, mods), apple)).toBeUndefined();
    }
  });

  it('Mod+N opens the order modal only on the orders view', () => {
    for (const [tab, expected] of [
      ['reports', ['order-modal']],
      ['dashboard', []],
    ] as const) {
      const { list, calls } = mainList(tab);
      findShortcut(list, key('n', { [mod]: true }), apple)?.action();
      expect(calls).toEqual(expected);
    }
  });

  it('only Mod+F works while typing, and Escape only without Mod', () => {
    const { list } = mainList();
    const input = document.createElement('input');
    expect(findShortcut(list, key('2', { [mod]: true, target: input }), apple)).toBeUndefined();
    expect(findShortcut(list, key('f', { [mod]: true, target: input }), apple)?.description).toBe('Buscar');
    expect(findShortcut(list, key('Escape', { target: input }), apple)).toBeUndefined();
    expect(findShortcut(list, key('Escape'), apple)?.description).toBe('Cerrar modales');
    expect(findShortcut(list, key('Escape', { [mod]: true }), apple)).toBeUndefined();
  });

  it(`lists the keys with ${name}`, () => {
    const entries = shortcutHelpEntries(mainList().list);
    expect(entries[9]).toEqual({ keys: 'Mod+0', description: 'Navegar a Settings' });
    expect(entries.map((e) => displayKeys(e.keys, apple)).slice(-4)).toEqual([
      `${name}+n`,
      `${name}+f`,
      `${name}+d`,
      'Escape',
    ]);
  });
});

// A dialog whose confirm button comes first and carries a hover colour like the close button's.
function ConfirmDialog({ onConfirm, onClose }: { onConfirm: () => void; onClose: () => void }) {
  return (
    <div className="fixed inset-0">
      <button type="button" className="bg-red-600 text-white hover:text-slate-400" onClick={onConfirm}>
        Eliminar
      </button>
      <button type="button" className="p-1 text-slate-400" onClick={onClose}>
        ×
      </button>
      <input placeholder="Buscar cosas" defaultValue="micro" />
    </div>
  );
}

function Screen({ onConfirm, onClose }: { onConfirm: () => void; onClose: () => void }) {
  const [tab, setTab] = useState('dashboard');
  const list = buildMainShortcuts({
    activeTab: tab,
    setActiveTab: setTab,
    orderModalOpen: false,
    openOrderModal: () => {},
    closeOrderModal: () => {},
    t,
  });
  useKeyboardShortcuts(list);
  return (
    <>
      <p data-testid="tab">{tab}</p>
      <ConfirmDialog onConfirm={onConfirm} onClose={onClose} />
      <KeyboardShortcutsHelp shortcuts={shortcutHelpEntries(list)} />
    </>
  );
}

describe('Escape and the help dialog', () => {
  const ctrl = navigator.platform.includes('Mac') ? { metaKey: true } : { ctrlKey: true };

  function renderScreen() {
    const onConfirm = vi.fn();
    const onClose = vi.fn();
    localStorage.setItem('corvantis_language', 'es');
    render(
      <LanguageProvider>
        <Screen onConfirm={onConfirm} onClose={onClose} />
      </LanguageProvider>,
    );
    return { onConfirm, onClose };
  }

  it('presses the close button, never the confirm button, and not while typing', () => {
    const { onConfirm, onClose } = renderScreen();
    fireEvent.keyDown(screen.getByPlaceholderText('Buscar cosas'), { key: 'Escape' });
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(onConfirm).not.toHaveBeenCalled();
  });

  it('finds nothing to press in a dialog without a close button', () => {
    const host = document.createElement('div');
    const confirm = vi.fn();
    host.innerHTML =
      '<div class="fixed inset-0"><button class="text-slate-4000 hover:text-slate-400">OK</button></div>';
    host.querySelector('button')!.addEventListener('click', confirm);
    expect(closeTopDialog(host)).toBe(true);
    expect(confirm).not.toHaveBeenCalled();
  });

  it('Mod+F selects the first search field; the matcher sets views', () => {
    renderScreen();
    fireEvent.keyDown(window, { key: 'f', ...ctrl });
    const field = screen.getByPlaceholderText('Buscar cosas') as HTMLInputElement;
    expect(document.activeElement).toBe(field);
    expect([field.selectionStart, field.selectionEnd]).toEqual([0, 5]);
    fireEvent.keyDown(window, { key: '0', ...ctrl });
    expect(screen.getByTestId('tab')).toHaveTextContent('settings');
  });

  it('opens through the window function; Escape then closes only the help', async () => {
    const { onClose } = renderScreen();
    expect(screen.queryByTestId('keyboard-shortcuts-help')).toBeNull();
    act(() => window.openKeyboardShortcuts?.());
    const help = await screen.findByTestId('keyboard-shortcuts-help');
    expect(help).toHaveTextContent('Atajos de teclado');
    expect(help).toHaveTextContent(navigator.platform.includes('Mac') ? '⌘+0' : 'Ctrl+0');
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(screen.queryByTestId('keyboard-shortcuts-help')).toBeNull();
    expect(onClose).not.toHaveBeenCalled();
  });

  it('removes the window function when the main screen goes', () => {
    const { unmount } = render(
      <LanguageProvider>
        <KeyboardShortcutsHelp shortcuts={[]} />
      </LanguageProvider>,
    );
    expect(typeof window.openKeyboardShortcuts).toBe('function');
    unmount();
    expect(window.openKeyboardShortcuts).toBeUndefined();
  });
});

describe('Escape closes the top layer only', () => {
  // Each overlay's close button records its name; inline z-index stands for the classes.
  const layers: Array<{ name: string; html: string; closed: string }> = [
    {
      name: 'a confirmation inside a dialog',
      html: `<div class="fixed inset-0" style="z-index:50"><button class="text-slate-400" data-name="editor"></button>
        <div class="fixed inset-0" style="z-index:60"><button class="text-slate-400" data-name="confirm"></button></div></div>`,
      closed: 'confirm',
    },
    {
      name: "a confirmation inside a dialog, placed before the dialog's own close button",
      html: `<div class="fixed inset-0"><div class="fixed inset-0"><button class="text-slate-400" data-name="confirm"></button></div>
        <button class="text-slate-400" data-name="editor"></button></div>`,
      closed: 'confirm',
    },
    {
      name: 'a preview above the calendar',
      html: `<div class="fixed inset-0" style="z-index:80"><button class="text-slate-400" data-name="calendar"></button></div>
        <div class="fixed inset-0" style="z-index:90"><button class="text-slate-400" data-name="preview"></button></div>`,
      closed: 'preview',
    },
    {
      name: 'a higher level drawn earlier in the page',
      html: `<div class="fixed inset-0" style="z-index:100"><button class="text-slate-400" data-name="bin-confirm"></button></div>
        <div class="fixed inset-0" style="z-index:50"><button class="text-slate-400" data-name="order-modal"></button></div>`,
      closed: 'bin-confirm',
    },
    {
      name: 'two dialogs on one level',
      html: `<div class="fixed inset-0"><button class="text-slate-400" data-name="edit"></button></div>
        <div class="fixed inset-0"><button class="text-slate-400" data-name="picker"></button></div>`,
      closed: 'picker',
    },
  ];

  it.each(layers)('$name: only "$closed" closes', ({ html, closed }) => {
    const host = document.createElement('div');
    host.innerHTML = html;
    document.body.appendChild(host);
    const pressed: string[] = [];
    host.querySelectorAll('button').forEach((b) => b.addEventListener('click', () => pressed.push(b.dataset.name!)));
    const list = mainList().list;
    const escape = list.find((s) => s.key === 'Escape')!;
    escape.action();
    expect(pressed).toEqual([closed]);
    host.remove();
  });

  it('the PDF editor keeps its pending changes when Escape closes its confirmation', () => {
    localStorage.setItem('corvantis_language', 'es');
    const onClose = vi.fn();
    function Settings() {
      useKeyboardShortcuts(mainList().list);
      return (
        <div className="fixed inset-0 z-50">
          <PdfConfigEditor onClose={onClose} />
        </div>
      );
    }
    render(
      <LanguageProvider>
        <SimpleToastProvider>
          <PDFConfigProvider>
            <Settings />
          </PDFConfigProvider>
        </SimpleToastProvider>
      </LanguageProvider>,
    );
    fireEvent.click(screen.getByRole('button', { name: /Moderno/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Restaurar configuración predeterminada' }));
    expect(screen.getByTestId('pdf-config-confirm')).toBeInTheDocument();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(screen.queryByTestId('pdf-config-confirm')).toBeNull();
    expect(screen.getByTestId('pdf-pending')).toBeInTheDocument();

    // The preset delete confirmation, which the editor's own Escape did not know about.
    fireEvent.click(screen.getByRole('button', { name: 'Guardar preset actual' }));
    fireEvent.change(screen.getByPlaceholderText('Nombre del preset...'), { target: { value: 'Mío' } });
    fireEvent.click(screen.getByRole('button', { name: 'Guardar' }));
    fireEvent.click(screen.getByRole('button', { name: 'Eliminar preset Mío' }));
    expect(screen.getByTestId('pdf-config-confirm')).toBeInTheDocument();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(screen.queryByTestId('pdf-config-confirm')).toBeNull();
    expect(screen.getByTestId('pdf-pending')).toBeInTheDocument();
    expect(onClose).not.toHaveBeenCalled();

    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
