import { Activity, AlertTriangle, BarChart3, RefreshCw } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { formatLongDate } from '../i18n/dateFormat';
import type { StockAlert } from './dashboardStats';

interface DashboardHeaderProps {
  onNavigateTo: (tab: string) => void;
}

/** Title, today's date, reload and the way to the analytics. */
export function DashboardHeader({ onNavigateTo }: DashboardHeaderProps) {
  const { t, language } = useLanguage();
  return (
    <header className="flex flex-wrap items-center justify-between gap-3">
      <div className="flex min-w-0 items-center gap-3">
        <div className="rounded-xl bg-indigo-500/15 p-3 text-indigo-400">
          <Activity className="h-6 w-6" aria-hidden="true" />
        </div>
        <div className="min-w-0">
          <h1 className="truncate text-2xl font-bold text-white">{t('nav.dashboard')}</h1>
          <p className="truncate text-sm text-slate-400">{t('dashboard.subtitle')}</p>
        </div>
      </div>
      <div className="flex items-center gap-2">
        <span className="text-sm text-slate-400">🕐 {formatLongDate(new Date(), language)}</span>
        <button
          type="button"
          title={t('dashboard.refresh')}
          aria-label={t('dashboard.refresh')}
          onClick={() => window.location.reload()}
          className="rounded-lg border border-slate-700 p-2 text-slate-300 hover:bg-slate-800"
        >
          <RefreshCw className="h-4 w-4" aria-hidden="true" />
        </button>
        <button
          type="button"
          onClick={() => onNavigateTo('analytics')}
          className="flex items-center gap-2 rounded-lg bg-indigo-600 px-3 py-2 text-sm font-medium text-white hover:bg-indigo-500"
        >
          <BarChart3 className="h-4 w-4" aria-hidden="true" />
          {t('dashboard.viewAnalytics')}
        </button>
      </div>
    </header>
  );
}

interface StockAlertBannerProps {
  alert: StockAlert;
  onNavigateTo: (tab: string) => void;
}

/** Warns of equipment running short, with the way to the inventory. */
export function StockAlertBanner({ alert, onNavigateTo }: StockAlertBannerProps) {
  const { t } = useLanguage();
  return (
    <div
      data-testid="stock-alert"
      data-tone={alert.tone}
      className={`flex items-center justify-between gap-3 rounded-xl border p-4 ${
        alert.tone === 'red'
          ? 'border-red-500/40 bg-red-500/10 text-red-300'
          : 'border-amber-500/40 bg-amber-500/10 text-amber-300'
      }`}
    >
      <div className="flex min-w-0 items-center gap-3">
        <AlertTriangle className="h-5 w-5 shrink-0" aria-hidden="true" />
        <div className="min-w-0">
          <p className="truncate font-medium" data-testid="stock-alert-text">
            ⚠️ {alert.count} {t(alert.messageKey)}
          </p>
          <p className="truncate text-sm opacity-80">{t('dashboard.checkInventory')}</p>
        </div>
      </div>
      <button
        type="button"
        onClick={() => onNavigateTo('inventory')}
        className="shrink-0 rounded-lg bg-slate-800 px-3 py-2 text-sm text-white hover:bg-slate-700"
      >
        {t('inventory.title')}
      </button>
    </div>
  );
}
