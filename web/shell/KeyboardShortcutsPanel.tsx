import { Keyboard } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { useLanguage } from '../i18n/LanguageContext';
import { displayKeys, isApplePlatform, modKeyName, type ShortcutHelpEntry } from './shortcuts';

// The help dialog's body, loaded the first time the dialog opens.
export default function KeyboardShortcutsPanel({
  shortcuts,
  onClose,
}: {
  shortcuts: readonly ShortcutHelpEntry[];
  onClose: () => void;
}) {
  const { t } = useLanguage();
  const apple = isApplePlatform();
  return (
    <DialogOverlay
      onClose={onClose}
      onBackdropClick={onClose}
      closeLabel={t('common.close')}
      className="z-[200] bg-black/75 backdrop-blur-sm"
      panelClassName="max-w-2xl"
      testId="keyboard-shortcuts-help"
      title={
        <div className="flex min-w-0 items-center gap-3">
          <span className="flex h-9 w-9 shrink-0 items-center justify-center rounded-lg bg-indigo-600">
            <Keyboard className="h-5 w-5 text-white" />
          </span>
          <div className="min-w-0">
            <p className="truncate">{t('settings.shortcuts.title')}</p>
            <p className="truncate text-xs font-normal text-slate-400">
              {modKeyName(apple)} + {t('settings.shortcuts.desc')}
            </p>
          </div>
        </div>
      }
    >
      <ul className="grid max-h-[60vh] grid-cols-1 gap-2 overflow-y-auto md:grid-cols-2">
        {shortcuts.map((entry) => (
          <li
            key={entry.keys}
            className="flex items-center justify-between gap-3 rounded-lg bg-slate-800/60 px-3 py-2 text-sm"
          >
            <span className="min-w-0 truncate text-slate-200">{entry.description}</span>
            <kbd className="shrink-0 rounded border border-slate-600 bg-slate-950 px-2 py-0.5 font-mono text-xs text-slate-300">
              {displayKeys(entry.keys, apple)}
            </kbd>
          </li>
        ))}
      </ul>
      <p className="mt-4 text-center text-xs text-slate-500">
        {t('settings.shortcuts.pressEsc')}{' '}
        <kbd className="rounded border border-slate-600 bg-slate-800 px-1.5 py-0.5 font-mono">Esc</kbd>{' '}
        {t('settings.shortcuts.toClose')}
      </p>
    </DialogOverlay>
  );
}
