import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { History, Save, Sparkles } from 'lucide-react';
import { CONFIG_KEYS } from '../data/storageKeys';
import { useLanguage } from '../i18n/LanguageContext';
import { confirm } from '../services/native';
import { useTheme } from '../services/ThemeContext';
import { CalculatorNotice, type Notice } from './CalculatorNotice';
import { LedHistoryDialog } from './LedHistoryDialog';
import { LedInputCard, type LedFieldTexts } from './LedInputCard';
import {
  LED_PRESETS,
  WIZARD_LAST_STEP,
  applyPreset,
  historyEntry,
  inputsFromEntry,
  ledSheetRows,
  ledSummaryText,
  previousWizardStep,
  recommendModel,
  withEntry,
  type LedHistoryEntry,
  type LedPreset,
  type WizardDistance,
  type WizardUse,
} from './ledPlanning';
import { LedPreviewCard } from './LedPreviewCard';
import { LedContentCard, LedElectricalCard, LedResultsCard, LedViewingCard } from './LedResultCards';
import {
  DEFAULT_INPUTS,
  computeLedWall,
  safetyFactorFromText,
  sanitizeSizeText,
  sizeFromText,
  sizeText,
  type LedInputs,
} from './ledWall';
import { LedWizard } from './LedWizard';
import { ledSheetRequest } from './sheetRequests';
import { errorText, sheetNotices } from './sheetNotices';
import { useSheetService } from './sheetService';
import { usePersistentHistory } from './usePersistentHistory';
import { useCopiedMark } from './useCopiedMark';

export { SCREEN_MODELS } from './ledWall';
export type { LedHistoryEntry } from './ledPlanning';

export const LED_NOTICE_MS = 5000;
export const WIZARD_SAVE_DELAY_MS = 200;
export const LOAD_SCROLL_DELAY_MS = 100;

type OtherInputs = Omit<LedInputs, 'widthM' | 'heightM' | 'safetyFactor'>;

const textsOf = (inputs: LedInputs, safety: string): LedFieldTexts => ({
  width: sizeText(inputs.widthM),
  height: sizeText(inputs.heightM),
  safety,
});

export function LEDScreenCalculator() {
  const { t, language } = useLanguage();
  const { themeClasses: tc } = useTheme();
  const { modelId, voltage, phases, outputCapacity, maxWidthPx, maxHeightPx, targetBrightness, inputMode } =
    DEFAULT_INPUTS;
  const [other, setOther] = useState<OtherInputs>({
    modelId,
    voltage,
    phases,
    outputCapacity,
    maxWidthPx,
    maxHeightPx,
    targetBrightness,
    inputMode,
  });
  const [texts, setTexts] = useState<LedFieldTexts>(() => textsOf(DEFAULT_INPUTS, String(DEFAULT_INPUTS.safetyFactor)));
  const [notice, setNotice] = useState<Notice | null>(null);
  const [historyOpen, setHistoryOpen] = useState(false);
  const [wizardOpen, setWizardOpen] = useState(false);
  const [step, setStep] = useState(0);
  const [use, setUse] = useState<WizardUse>('rental');
  const [distance, setDistance] = useState<WizardDistance>('medium');
  const [recommended, setRecommended] = useState<ReturnType<typeof recommendModel> | null>(null);
  const { history, setHistory } = usePersistentHistory<LedHistoryEntry>(CONFIG_KEYS.ledHistory);
  const { copied, copy } = useCopiedMark();
  const { generateSheet, downloadSheet } = useSheetService();
  const previewRef = useRef<HTMLDivElement>(null);

  const inputs: LedInputs = useMemo(
    () => ({
      ...other,
      widthM: sizeFromText(texts.width),
      heightM: sizeFromText(texts.height),
      safetyFactor: safetyFactorFromText(texts.safety),
    }),
    [other, texts],
  );
  const result = useMemo(() => computeLedWall(inputs), [inputs]);

  const setAll = (next: LedInputs) => {
    const { modelId, voltage, phases, outputCapacity, maxWidthPx, maxHeightPx, targetBrightness, inputMode } = next;
    setOther({ modelId, voltage, phases, outputCapacity, maxWidthPx, maxHeightPx, targetBrightness, inputMode });
    setTexts((previous) => textsOf(next, previous.safety));
  };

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

  const closeWizard = () => {
    setWizardOpen(false);
    setStep(0);
  };

  const recommend = () => {
    const m = recommendModel(use, distance);
    setRecommended(m);
    setOther((previous) => ({ ...previous, modelId: m.id }));
    setStep(WIZARD_LAST_STEP);
  };

  const loadEntry = (entry: LedHistoryEntry) => {
    const loaded = inputsFromEntry(entry, inputs);
    if (!loaded) {
      showError('No se pudo encontrar el modelo');
      return;
    }
    setAll(loaded);
    setHistoryOpen(false);
    closeWizard();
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

  const headerButton =
    'inline-flex items-center gap-2 rounded-lg border border-slate-700 bg-slate-900 px-3 py-2 text-sm font-medium text-slate-200 hover:bg-slate-800';

  return (
    <section className="@container flex flex-col gap-6 p-6 md:p-8" data-testid="view-bulk">
      <header className="flex flex-wrap items-center justify-between gap-4">
        <div className="min-w-0">
          <h1 className={`truncate text-2xl font-bold ${tc.text}`}>{t('calculator.ledTitle')}</h1>
          <p className={`truncate text-sm ${tc.textSecondary}`}>{t('calculator.ledSubtitle')}</p>
        </div>
        <div className="flex flex-wrap gap-2">
          <button
            type="button"
            className={headerButton}
            onClick={() => setHistoryOpen(true)}
            data-testid="led-history-open"
          >
            <History className="h-4 w-4" aria-hidden="true" />
            {`${t('calculator.history')} (${history.length})`}
          </button>
          <button
            type="button"
            className={headerButton}
            data-testid="led-wizard-toggle"
            onClick={() => {
              if (wizardOpen) closeWizard();
              else {
                setStep(0);
                setWizardOpen(true);
              }
            }}
          >
            <Sparkles className="h-4 w-4" aria-hidden="true" />
            {wizardOpen ? t('calculator.wizardExit') : t('calculator.wizardStart')}
          </button>
          <button
            type="button"
            onClick={() => save(false)}
            data-testid="led-save"
            className="inline-flex items-center gap-2 rounded-lg bg-indigo-600 px-3 py-2 text-sm font-medium text-white hover:bg-indigo-500"
          >
            <Save className="h-4 w-4" aria-hidden="true" />
            {t('calculator.save')}
          </button>
        </div>
      </header>

      {wizardOpen ? (
        <LedWizard
          step={step}
          use={use}
          distance={distance}
          recommended={recommended}
          widthText={texts.width}
          heightText={texts.height}
          onUse={(value) => {
            setUse(value);
            setStep(1);
          }}
          onDistance={(value) => {
            setDistance(value);
            setStep(2);
          }}
          onSize={(width, height) =>
            setTexts((previous) => ({ ...previous, width: sanitizeSizeText(width), height: sanitizeSizeText(height) }))
          }
          onRecommend={recommend}
          onAccept={() => {
            closeWizard();
            later(WIZARD_SAVE_DELAY_MS, () => saveRef.current(true));
          }}
          onPrevious={() => setStep(previousWizardStep)}
          onCancel={closeWizard}
        />
      ) : (
        <>
          <div className={`rounded-xl border ${tc.border} ${tc.bgCard} p-4`} data-testid="led-presets">
            <div className="mb-3 flex flex-wrap items-baseline gap-x-3">
              <h2 className={`font-semibold ${tc.text}`}>{t('calculator.presets.title')}</h2>
              <p className={`text-sm ${tc.textMuted}`}>{t('calculator.presets.subtitle')}</p>
            </div>
            <div className="grid grid-cols-2 gap-2 @3xl:grid-cols-4">
              {LED_PRESETS.map((preset) => (
                <button
                  key={preset.id}
                  type="button"
                  onClick={() => applyQuickPreset(preset)}
                  className="flex min-w-0 items-center gap-3 rounded-lg border border-slate-800 bg-slate-950 p-3 text-left hover:border-indigo-500"
                >
                  <span className="text-2xl" aria-hidden="true">
                    {preset.mark}
                  </span>
                  <span className="min-w-0">
                    <span className="block truncate font-medium text-white">
                      {t(`calculator.presets.${preset.id}`)}
                    </span>
                    <span className="block truncate text-xs text-slate-400">
                      {t(`calculator.presets.${preset.id}Desc`)}
                    </span>
                  </span>
                </button>
              ))}
            </div>
          </div>

          <div className="grid gap-6 @4xl:grid-cols-2">
            <div className="flex min-w-0 flex-col gap-6">
              <LedInputCard
                modelId={other.modelId}
                voltage={other.voltage}
                phases={other.phases}
                texts={texts}
                copied={copied}
                onModel={(id) => setOther((previous) => ({ ...previous, modelId: id }))}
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
