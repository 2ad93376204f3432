import { useCallback, useState, type ComponentType } from 'react';
import { Calculator, FileDown } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import type { ReportRow } from './acoustics';
import { CalculatorNotice, type Notice } from './CalculatorNotice';
import { FrequencyWavelengthCalculator } from './FrequencyWavelengthCalculator';
import type { CalculatorPanelProps } from './panelContract';
import { RgbwDmxCalculator } from './RgbwDmxCalculator';
import { calculatorSheetRequest } from './sheetRequests';
import { errorText, sheetNotices } from './sheetNotices';
import { useSheetService } from './sheetService';
import { SplSumCalculator } from './SplSumCalculator';
import { TimeDistanceCalculator } from './TimeDistanceCalculator';
import { useCopiedMark } from './useCopiedMark';

export type CalculatorTab = 'spl' | 'time' | 'frequency' | 'rgbw';

const TABS: ReadonlyArray<{ id: CalculatorTab; labelKey: string; Panel: ComponentType<CalculatorPanelProps> }> = [
  { id: 'spl', labelKey: 'calculator.splTab', Panel: SplSumCalculator },
  { id: 'time', labelKey: 'calculator.timeTab', Panel: TimeDistanceCalculator },
  { id: 'frequency', labelKey: 'calculator.freqTab', Panel: FrequencyWavelengthCalculator },
  { id: 'rgbw', labelKey: 'calculator.rgbwTab', Panel: RgbwDmxCalculator },
];

export const CALCULATOR_NOTICE_MS = 8000;

export function CalculatorView() {
  const { t, language } = useLanguage();
  const [active, setActive] = useState<CalculatorTab>('spl');
  const [report, setReport] = useState<ReportRow[]>([]);
  const [notice, setNotice] = useState<Notice | null>(null);
  const { copied, copy } = useCopiedMark();
  const { generateSheet, downloadSheet } = useSheetService();

  const tab = TABS.find((entry) => entry.id === active) ?? TABS[0];
  const onCopy = useCallback((text: string) => void copy(text), [copy]);
  const closeNotice = useCallback(() => setNotice(null), []);

  const chooseTab = (id: CalculatorTab) => {
    if (id === active) return;
    setReport([]);
    setActive(id);
  };

  const showError = (message: string) => setNotice({ type: 'error', title: `❌ ${t('qr.error')}`, message });

  const requestSheet = () => {
    try {
      const request = calculatorSheetRequest(t(tab.labelKey), report, t, language, new Date());
      void generateSheet(request, sheetNotices(t, setNotice, downloadSheet));
    } catch (error) {
      console.error('❌ Error:', error);
      showError(errorText(error));
    }
  };

  const Panel = tab.Panel;
  return (
    <section className="@container flex flex-col gap-6 p-6 md:p-8" data-testid="view-calculators">
      <header className="flex flex-wrap items-center justify-between gap-4">
        <div className="flex min-w-0 items-center gap-3">
          <div className="rounded-xl bg-indigo-600/20 p-3 text-indigo-400">
            <Calculator className="h-6 w-6" aria-hidden="true" />
          </div>
          <div className="min-w-0">
            <h1 className="truncate text-2xl font-bold text-white">{t('calculator.title')}</h1>
            <p className="truncate text-sm text-slate-400">{t('calculator.subtitle')}</p>
          </div>
        </div>
        <button
          type="button"
          onClick={requestSheet}
          data-testid="calculator-pdf"
          className="inline-flex items-center gap-2 rounded-lg bg-indigo-600 px-4 py-2 font-medium text-white hover:bg-indigo-500"
        >
          <FileDown className="h-4 w-4" aria-hidden="true" />
          {t('calculator.generatePDF')}
        </button>
      </header>

      <nav className="flex flex-wrap gap-2" role="tablist">
        {TABS.map((entry) => (
          <button
            key={entry.id}
            type="button"
            role="tab"
            aria-selected={entry.id === active}
            onClick={() => chooseTab(entry.id)}
            className={`rounded-lg px-4 py-2 text-sm font-medium transition-colors ${
              entry.id === active
                ? 'bg-indigo-600 text-white'
                : 'border border-slate-800 bg-slate-900 text-slate-300 hover:bg-slate-800'
            }`}
          >
            {t(entry.labelKey)}
          </button>
        ))}
      </nav>

      <div role="tabpanel">
        <Panel key={tab.id} onCopy={onCopy} copied={copied} onDataChange={setReport} />
      </div>

      <CalculatorNotice notice={notice} duration={CALCULATOR_NOTICE_MS} onClose={closeNotice} />
    </section>
  );
}

export default CalculatorView;
