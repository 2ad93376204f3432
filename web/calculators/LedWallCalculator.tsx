import { useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { CONFIG_KEYS } from '../data/storageKeys';
import { useLanguage } from '../i18n/LanguageContext';
import { confirm } from '../services/native';
import { CalculatorNotice, type Notice } from './CalculatorNotice';
import { LedCalculatorHeader } from './LedCalculatorHeader';
import { LedHistoryDialog } from './LedHistoryDialog';
import { LedInputCard } from './LedInputCard';
import {
  applyPreset,
  historyEntry,
  inputsFromEntry,
  ledSheetRows,
  ledSummaryText,
  withEntry,
  type LedHistoryEntry,
  type LedPreset,
} from './ledPlanning';
import { LedPresetsCard } from './LedPresetsCard';
import { LedPreviewCard } from './LedPreviewCard';
import { LedContentCard, LedElectricalCard, LedResultsCard, LedViewingCard } from './LedResultCards';
import { sanitizeSizeText } from './ledWall';
import { LedWizard } from './LedWizard';
import { ledSheetRequest } from './sheetRequests';
import { errorText, sheetNotices } from './sheetNotices';
import { useSheetService } from './sheetService';
import { usePersistentHistory } from './usePersistentHistory';
import { useCopiedMark } from './useCopiedMark';
import { useLedInputs } from './useLedInputs';
import { useLedWizard } from './useLedWizard';

export { SCREEN_MODELS } from './ledWall';
export type { LedHistoryEntry } from './ledPlanning';

export const LED_NOTICE_MS = 5000;
export const WIZARD_SAVE_DELAY_MS = 200;
export const LOAD_SCROLL_DELAY_MS = 100;

export function LEDScreenCalculator() {
  const { t, language } = useLanguage();
  const { other, setOther, texts, setTexts, inputs, result, setAll } = useLedInputs();
  const setModel = (modelId: string) => setOther((previous) => ({ ...previous, modelId }));
  const wizard = useLedWizard(setModel);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [historyOpen, setHistoryOpen] = useState(false);
  const { history, setHistory } = usePersistentHistory<LedHistoryEntry>(CONFIG_KEYS.ledHistory);
  const { copied, copy } = useCopiedMark();
  const { generateSheet, downloadSheet } = useSheetService();
  const previewRef = useRef<HTMLDivElement>(null);

  const closeNotice = useCallback(() => setNotice(null), []);
  const showError = (message: string) => setNotice({ type: 'error', title: `❌ ${t('qr.error')}`, message });

  const save = (fromWizard: boolean) => {
    const entry = historyEntry(inputs, result, fromWizard, new Date());
    setHistory((list) => withEntry(list, entry));
    setNotice({ type: 'success', title: `💾 ${t('calculator.saved')}`, message: t('calculator.savedToHistory') });
  };
  // The wizard saves a moment after it closes, with the inputs as they are then.
  const saveRef = useRef(save);
  useLayoutEffect(() => {
    saveRef.current = save;
  });
  const timers = useRef<number[]>([]);
  useEffect(() => () => timers.current.forEach((id) => window.clearTimeout(id)), []);
  const later = (ms: number, action: () => void) => {
    timers.current.push(window.setTimeout(action, ms));
  };

  const applyQuickPreset = (preset: LedPreset) => {
    setAll(applyPreset(inputs, preset));
    setNotice({
      type: 'success',
      title: `✨ ${t('calculator.presets.applied')}`,
      message: t(`calculator.presets.${preset.id}`),
    });
  };

  const loadEntry = (entry: LedHistoryEntry) => {
    const loaded = inputsFromEntry(entry, inputs);
    if (!loaded) {
      showError('No se pudo encontrar el modelo');
      return;
    }
    setAll(loaded);
    setHistoryOpen(false);
    wizard.close();
    later(LOAD_SCROLL_DELAY_MS, () => previewRef.current?.scrollIntoView({ behavior: 'smooth', block: 'start' }));
    setNotice({ type: 'success', title: `✅ ${t('calculator.loaded')}`, message: t('calculator.loadedFromHistory') });
  };

  const clearHistory = async () => {
    const confirmed = await confirm(t('calculator.confirmClearHistory'), {
      title: t('calculator.history'),
      kind: 'warning',
    });
    if (!confirmed) return;
    setHistory([]);
    setNotice({
      type: 'info',
      title: `🗑️ ${t('calculator.historyCleared')}`,
      message: t('calculator.historyClearedDesc'),
    });
  };

  const copySummary = async () => {
    if (!(await copy(ledSummaryText(result, t)))) return;
    setNotice({ type: 'success', title: `✅ ${t('qr.copied')}`, message: 'Información copiada al portapapeles' });
  };

  const requestSheet = () => {
    try {
      const request = ledSheetRequest(ledSheetRows(result, t), t, language);
      void generateSheet(request, sheetNotices(t, setNotice, downloadSheet));
    } catch (error) {
      console.error('Error al generar PDF:', error);
      showError(`${t('qr.pdfError')}: ${errorText(error)}`);
    }
  };

  return (
    <section className="@container flex flex-col gap-6 p-6 md:p-8" data-testid="view-bulk">
      <LedCalculatorHeader
        historyCount={history.length}
        wizardOpen={wizard.open}
        onHistory={() => setHistoryOpen(true)}
        onToggleWizard={wizard.toggle}
        onSave={() => save(false)}
      />

      {wizard.open ? (
        <LedWizard
          step={wizard.step}
          use={wizard.use}
          distance={wizard.distance}
          recommended={wizard.recommended}
          widthText={texts.width}
          heightText={texts.height}
          onUse={wizard.chooseUse}
          onDistance={wizard.chooseDistance}
          onSize={(width, height) =>
            setTexts((previous) => ({ ...previous, width: sanitizeSizeText(width), height: sanitizeSizeText(height) }))
          }
          onRecommend={wizard.recommend}
          onAccept={() => {
            wizard.close();
            later(WIZARD_SAVE_DELAY_MS, () => saveRef.current(true));
          }}
          onPrevious={wizard.previous}
          onCancel={wizard.close}
        />
      ) : (
        <>
          <LedPresetsCard onPreset={applyQuickPreset} />
          <div className="grid gap-6 @4xl:grid-cols-2">
            <div className="flex min-w-0 flex-col gap-6">
              <LedInputCard
                modelId={other.modelId}
                voltage={other.voltage}
                phases={other.phases}
                texts={texts}
                copied={copied}
                onModel={setModel}
                onVoltage={(volts) => setOther((previous) => ({ ...previous, voltage: volts }))}
                onPhases={(value) => setOther((previous) => ({ ...previous, phases: value }))}
                onTexts={setTexts}
                onCopySummary={() => void copySummary()}
                onSheet={requestSheet}
              />
              <LedElectricalCard result={result} />
            </div>
            <div className="flex min-w-0 flex-col gap-6">
              <LedPreviewCard ref={previewRef} result={result} />
              <LedViewingCard result={result} />
              <LedContentCard result={result} />
            </div>
          </div>
          <LedResultsCard result={result} inputs={inputs} />
        </>
      )}

      {historyOpen && (
        <LedHistoryDialog
          history={history}
          onLoad={loadEntry}
          onClear={() => void clearHistory()}
          onClose={() => setHistoryOpen(false)}
        />
      )}
      <CalculatorNotice notice={notice} duration={LED_NOTICE_MS} onClose={closeNotice} />
    </section>
  );
}

export default LEDScreenCalculator;
