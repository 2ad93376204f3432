import { FileText, GraduationCap, Globe, Keyboard, Moon, Wallet } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import type { LanguageCode } from '../i18n/types';
import { translate } from '../i18n/translate';
import { useAppConfig } from '../services/AppConfigContext';
import { CURRENCIES, formatCurrency } from '../services/currencies';
import { LS_KEYS } from '../data/storageKeys';
import { safeSetItem } from '../common/safeStorage';
import { useTour } from '../services/tour/TourContext';
import { inputClass, primaryButton, secondaryButton, SettingsCard } from './SettingsCard';
import type { BannerKind } from './useBanner';

type Show = (text: string, kind: BannerKind) => void;

const PREVIEW_AMOUNT = 1234.56;
export const TOUR_RESTART_DELAY_MS = 100;

export function CurrencyCard({ show }: { show: Show }) {
  const { t } = useLanguage();
  const { config, updateCurrency } = useAppConfig();
  return (
    <SettingsCard icon={<Wallet className="h-5 w-5 text-emerald-400" />} title={t('settings.currency.title')}>
      <div className="grid gap-4 md:grid-cols-[1fr_auto] md:items-end">
        <div className="min-w-0">
          <label htmlFor="settings-currency" className="mb-2 block text-sm font-medium text-slate-300">
            {t('settings.currency.select')}
          </label>
          <select
            id="settings-currency"
            className={inputClass}
            value={config.currency}
            onChange={(event) => {
              if (!updateCurrency(event.target.value)) show(`❌ ${t('settings.errors.notSaved')}`, 'error');
            }}
          >
            {Object.values(CURRENCIES).map((c) => (
              <option key={c.code} value={c.code}>
                {`${c.symbol} - ${c.name} (${c.code}) — ${c.country}`}
              </option>
            ))}
          </select>
        </div>
        <div className="rounded-lg border border-slate-700 bg-slate-900 px-4 py-2">
          <p className="text-xs text-slate-400">{t('settings.currency.preview')}</p>
          <p className="text-lg font-semibold text-white" data-testid="currency-preview">
            {formatCurrency(PREVIEW_AMOUNT, config.currency)}
          </p>
        </div>
      </div>
    </SettingsCard>
  );
}

type ShortcutWindow = Window & { openKeyboardShortcuts?: () => void };

export function AppearanceCard({ show }: { show: Show }) {
  const { t } = useLanguage();
  const openShortcuts = () => {
    const open = (window as ShortcutWindow).openKeyboardShortcuts;
    if (typeof open === 'function') open();
    else show(`⚠️ ${t('settings.keyboardShortcutsUnavailable')}`, 'warning');
  };
  return (
    <SettingsCard icon={<Moon className="h-5 w-5 text-violet-400" />} title={t('settings.theme.title')}>
      <div className="space-y-4">
        <div className="flex items-center gap-3 rounded-lg border border-slate-700 bg-slate-900 p-4">
          <Moon className="h-6 w-6 shrink-0 text-indigo-300" />
          <div className="min-w-0">
            <p className="font-medium text-white">🌙 {t('settings.theme.dark')}</p>
            <p className="text-sm text-slate-400">{t('settings.theme.darkDesc')}</p>
          </div>
        </div>
        <div className="flex flex-wrap items-center justify-between gap-3">
          <div className="flex min-w-0 items-center gap-3">
            <Keyboard className="h-5 w-5 shrink-0 text-slate-400" />
            <div className="min-w-0">
              <p className="font-medium text-white">{t('settings.shortcuts.title')}</p>
              <p className="text-sm text-slate-400">{t('settings.shortcuts.desc')}</p>
            </div>
          </div>
          <button type="button" className={secondaryButton} onClick={openShortcuts}>
            {t('settings.shortcuts.view')}
          </button>
        </div>
      </div>
    </SettingsCard>
  );
}

const LANGUAGE_OPTIONS: ReadonlyArray<[LanguageCode, string]> = [
  ['es', '🇪🇸'],
  ['en', '🇺🇸'],
  ['pt', '🇧🇷'],
];
const CHANGED_KEY: Record<LanguageCode, string> = {
  es: 'settings.language.changedToEs',
  en: 'settings.language.changedToEn',
  pt: 'settings.language.changedToPt',
};

export function LanguageCard({ show }: { show: Show }) {
  const { language, setLanguage, t } = useLanguage();
  const choose = (code: LanguageCode) => {
    // The confirmation is read in the language in force when the choice was made.
    const text = translate(language, CHANGED_KEY[code]);
    setLanguage(code);
    safeSetItem(LS_KEYS.language, code);
    show(`✅ ${text}`, 'success');
  };
  const current = LANGUAGE_OPTIONS.find(([code]) => code === language) ?? LANGUAGE_OPTIONS[0];
  return (
    <SettingsCard icon={<Globe className="h-5 w-5 text-sky-400" />} title={t('settings.language.title')}>
      <div className="grid gap-4 md:grid-cols-2 md:items-end">
        <div>
          <label htmlFor="settings-language" className="mb-2 block text-sm font-medium text-slate-300">
            {t('settings.language.select')}
          </label>
          <select
            id="settings-language"
            className={inputClass}
            value={language}
            onChange={(event) => choose(event.target.value as LanguageCode)}
          >
            {LANGUAGE_OPTIONS.map(([code, flag]) => (
              <option key={code} value={code}>{`${flag} ${t(`settings.language.${code}`)}`}</option>
            ))}
          </select>
        </div>
        <div className="rounded-lg border border-slate-700 bg-slate-900 px-4 py-2">
          <p className="text-xs text-slate-400">{t('settings.language.current')}</p>
          <p className="font-medium text-white">
            {current[1]} {t(`settings.language.${current[0]}`)}
          </p>
          <p className="text-xs text-emerald-400">{t('settings.language.selected')}</p>
        </div>
      </div>
    </SettingsCard>
  );
}

export function TutorialCard() {
  const { t } = useLanguage();
  const { resetTour, startTour } = useTour();
  const restart = () => {
    resetTour();
    window.setTimeout(startTour, TOUR_RESTART_DELAY_MS);
  };
  return (
    <SettingsCard icon={<GraduationCap className="h-5 w-5 text-amber-400" />} title={t('settings.tour.title')}>
      <div className="flex flex-wrap items-center justify-between gap-4">
        <div className="min-w-0">
          <p className="font-medium text-white">{t('settings.tour.subtitle')}</p>
          <p className="text-sm text-slate-400">{t('settings.tour.description')}</p>
        </div>
        <button type="button" className={primaryButton} onClick={restart}>
          {t('settings.tour.start')}
        </button>
      </div>
    </SettingsCard>
  );
}

export function PdfCard({ onConfigure }: { onConfigure: () => void }) {
  const { t } = useLanguage();
  return (
    <SettingsCard icon={<FileText className="h-5 w-5 text-rose-400" />} title={t('settings.pdf.title')}>
      <div className="flex flex-wrap items-center justify-between gap-4">
        <div className="min-w-0">
          <p className="font-medium text-white">{t('settings.pdf.config')}</p>
          <p className="text-sm text-slate-400">{t('settings.pdf.desc')}</p>
        </div>
        <button type="button" className={primaryButton} onClick={onConfigure}>
          {t('settings.pdf.configure')}
        </button>
      </div>
    </SettingsCard>
  );
}
