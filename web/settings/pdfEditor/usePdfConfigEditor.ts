import { useCallback, useEffect, useRef, useState } from 'react';
import { usePDFConfig } from '../../services/PDFConfigContext';
import { useSimpleToast } from '../../services/SimpleToast';
import { useLanguage } from '../../i18n/LanguageContext';
import { LS_KEYS } from '../../data/storageKeys';
import { safeGetItem } from '../../common/safeStorage';
import { DEFAULT_PDF_CONFIG, type PdfConfig, type PdfConfigPatch } from '../../services/pdfConfigRules';
import { fieldValue, parseStoredPresets, type PdfPreset, type PdfTemplate } from './pdfEditorData';
import {
  canRedo,
  canUndo,
  HISTORY_SETTLE_MS,
  moveHistory,
  recordStep,
  startHistory,
  type PdfHistory,
} from './pdfHistory';

/** The editor's state over the PDF settings: every change goes to the settings at once. */
export function usePdfConfigEditor(onClose?: () => void) {
  const { config, updateConfig, resetConfig, saveConfig } = usePDFConfig();
  const { showToast } = useSimpleToast();
  const { t } = useLanguage();
  const starting = useRef<PdfConfig>(config);
  const [pending, setPending] = useState(false);
  const [activeTemplate, setActiveTemplate] = useState<PdfTemplate | null>(null);
  const [opening] = useState(() => {
    const raw = safeGetItem(LS_KEYS.pdfPresets);
    return { raw, presets: parseStoredPresets(raw) };
  });
  const [presets, setPresets] = useState<PdfPreset[]>(opening.presets);
  const [history, setHistory] = useState<PdfHistory>(() => startHistory(config));

  // The preset list as storage holds it. Opening writes nothing, and a list equal to it is
  // not written again: with a full storage such a write could only fail. A missing or
  // unreadable list is replaced by the first change.
  const storedPresets = useRef(opening.raw);
  const writePresets = useCallback((list: PdfPreset[]): boolean => {
    const text = JSON.stringify(list);
    if (text === storedPresets.current) return true;
    try {
      window.localStorage.setItem(LS_KEYS.pdfPresets, text);
      storedPresets.current = text;
      return true;
    } catch (error) {
      console.error('Error guardando presets:', error);
      return false;
    }
  }, []);

  /** Shows `list` and stores it; false when storage refused it (the list stays shown). */
  const changePresets = (list: PdfPreset[]): boolean => {
    setPresets(list);
    return writePresets(list);
  };

  // The latest values for timers and the window's key handler.
  const latest = useRef({ config, history });
  latest.current = { config, history };
  const skipNext = useRef(false);
  const timer = useRef<number | undefined>(undefined);
  const saved = useRef(false);

  useEffect(() => {
    if (skipNext.current) {
      skipNext.current = false;
      return;
    }
    window.clearTimeout(timer.current);
    timer.current = window.setTimeout(() => {
      timer.current = undefined;
      setHistory((h) => recordStep(h, latest.current.config));
    }, HISTORY_SETTLE_MS);
    return () => window.clearTimeout(timer.current);
  }, [config, history.index]);

  const step = useCallback(
    (direction: -1 | 1) => {
      // A change still settling is recorded first, so undo never skips it.
      let current = latest.current.history;
      if (timer.current !== undefined) {
        window.clearTimeout(timer.current);
        timer.current = undefined;
        current = recordStep(current, latest.current.config);
      }
      const moved = moveHistory(current, direction);
      if (moved === current) {
        setHistory(current);
        return;
      }
      skipNext.current = true;
      setHistory(moved);
      updateConfig(moved.records[moved.index]);
      showToast(direction < 0 ? `↶ ${t('settings.pdf.undone')}` : `↷ ${t('settings.pdf.redone')}`, 'info');
    },
    [updateConfig, showToast, t],
  );

  const change = (member: keyof PdfConfig, value: unknown) => {
    updateConfig({ [member]: fieldValue(member, value) } as PdfConfigPatch);
    setPending(true);
    setActiveTemplate(null);
  };

  const applyTemplate = (template: PdfTemplate) => {
    updateConfig(template.config);
    setPending(true);
    setActiveTemplate(template);
    showToast(`✅ ${t('settings.pdf.templateApplied')} "${t(template.nameKey)}"`, 'success');
  };

  const applyPreset = (preset: PdfPreset) => {
    updateConfig(preset.config);
    setPending(true);
    setActiveTemplate(null);
    showToast(`✅ Preset "${preset.name}" ${t('settings.pdf.applied')}`, 'success');
  };

  /** false when the imported presets could not be stored. */
  const mergeImported = (patch: PdfConfigPatch | null, imported: PdfPreset[]): boolean => {
    if (patch) {
      updateConfig(patch);
      setPending(true);
    }
    return imported.length === 0 || changePresets([...presets, ...imported]);
  };

  const reset = () => {
    resetConfig();
    starting.current = { ...DEFAULT_PDF_CONFIG };
    setPending(false);
    setActiveTemplate(null);
    showToast(`✅ ${t('settings.pdf.resetSuccess')}`, 'success');
  };

  const save = () => {
    // Changes are written as they are made; one the storage refused is still only in memory.
    if (!saveConfig()) {
      showToast(`❌ ${t('settings.pdf.saveError')}`, 'error');
      return;
    }
    saved.current = true;
    setPending(false);
    showToast(`✅ ${t('settings.pdf.saveSuccess')}`, 'success');
    onClose?.();
  };

  const closeWithoutSaving = () => {
    saved.current = true; // restored here; leaving afterwards must not restore again
    updateConfig(starting.current);
    onClose?.();
  };

  // Leaving the page with the editor open is closing it without saving.
  const restore = useRef(updateConfig);
  restore.current = updateConfig;
  useEffect(
    () => () => {
      if (!saved.current) restore.current(starting.current);
    },
    [],
  );

  return {
    config,
    pending,
    activeTemplate,
    presets,
    changePresets,
    // A change still settling counts as a step to undo.
    canUndo: canUndo(history) || JSON.stringify(config) !== JSON.stringify(history.records[history.index]),
    canRedo: canRedo(history),
    undo: () => step(-1),
    redo: () => step(1),
    change,
    applyTemplate,
    applyPreset,
    mergeImported,
    reset,
    save,
    closeWithoutSaving,
    startingRef: starting,
  };
}

export type PdfConfigEditorState = ReturnType<typeof usePdfConfigEditor>;
