import { useMemo } from 'react';
import {
  Activity,
  AlertTriangle,
  BarChart3,
  ClipboardList,
  FileText,
  Inbox,
  Package,
  RefreshCw,
  Users,
  type LucideIcon,
} from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { formatLongDate } from '../i18n/dateFormat';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { DispatchOrder } from '../orders/orderRecords';
import type { Client } from '../clients/clientRecords';
import {
  availabilityTone,
  buildRecentActivity,
  computeDashboardCounters,
  orderStatusBadge,
  relativeTime,
  stockAlert,
  wholePercent,
  type ActivityEntry,
  type Tone,
} from './dashboardStats';
import { getSavedPDFs } from '../pdf/pdfList';

export interface DashboardViewProps {
  inventory: InventoryItem[];
  orders: DispatchOrder[];
  clients: Client[];
  onNavigateTo: (tab: string) => void;
}

const TONE_BADGE: Record<Tone, string> = {
  green: 'bg-emerald-500/15 text-emerald-400',
  amber: 'bg-amber-500/15 text-amber-400',
  red: 'bg-red-500/15 text-red-400',
  grey: 'bg-slate-700/50 text-slate-300',
};

function CounterCard({
  icon: Icon,
  iconClass,
  corner,
  value,
  label,
  children,
  testId,
}: {
  icon: LucideIcon;
  iconClass: string;
  corner: React.ReactNode;
  value: number;
  label: string;
  children: React.ReactNode;
  testId: string;
}) {
  return (
    <div className="min-w-0 rounded-xl border border-slate-800 bg-slate-900 p-4" data-testid={testId}>
      <div className="flex items-center justify-between gap-2">
        <div className={`rounded-lg p-2 ${iconClass}`}>
          <Icon className="h-5 w-5" aria-hidden="true" />
        </div>
        {corner}
      </div>
      <p className="mt-3 text-3xl font-bold text-white" data-testid={`${testId}-value`}>
        {value}
      </p>
      <p className="truncate text-sm text-slate-400">{label}</p>
      <div className="mt-2 truncate text-xs text-slate-400">{children}</div>
    </div>
  );
}

function ActivityRow({
  entry,
  first,
  now,
  onOpen,
}: {
  entry: ActivityEntry;
  first: boolean;
  now: Date;
  onOpen: () => void;
}) {
  const { t, language } = useLanguage();
  const Icon = entry.type === 'order' ? ClipboardList : FileText;
  const badge = entry.type === 'order' ? orderStatusBadge(entry.status ?? '', t) : null;
  return (
    <li>
      <button
        type="button"
        onClick={onOpen}
        data-testid="activity-row"
        className={`flex w-full items-center gap-3 rounded-lg px-3 py-2 text-left hover:bg-slate-800 ${
          first ? 'border border-indigo-500/40 bg-indigo-500/10' : ''
        }`}
      >
        <Icon
          className={`h-5 w-5 shrink-0 ${entry.type === 'order' ? 'text-indigo-400' : 'text-orange-400'}`}
          aria-hidden="true"
        />
        <span className="min-w-0 flex-1">
          <span className="flex items-center gap-2">
            <span className="truncate font-medium text-white">{entry.title}</span>
            {badge && (
              <span className={`shrink-0 rounded px-2 py-0.5 text-xs ${TONE_BADGE[badge.tone]}`}>{badge.text}</span>
            )}
          </span>
          <span className="block truncate text-xs text-slate-400">{entry.subtitle}</span>
        </span>
        <span className="shrink-0 text-xs text-slate-500">{relativeTime(entry.date, now, t, language)}</span>
      </button>
    </li>
  );
}

export function DashboardView({ inventory, orders, clients, onNavigateTo }: DashboardViewProps) {
  const { t, language } = useLanguage();

  // The document list is read at the same moments the counters are computed.
  const { counters, activity, now } = useMemo(() => {
    const at = new Date();
    const pdfs = getSavedPDFs();
    return {
      now: at,
      counters: computeDashboardCounters(inventory, orders, clients.length, pdfs.length, at),
      activity: buildRecentActivity(orders, pdfs, t, at),
    };
  }, [inventory, orders, clients, t]);

  const alert = stockAlert(counters);
  const availabilityBadge = TONE_BADGE[availabilityTone(counters.availability)];

  return (
    <section className="space-y-5 p-6" data-testid="view-dashboard">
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

      {alert && (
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
      )}

      <div className="grid grid-cols-4 gap-4">
        <CounterCard
          testId="counter-equipment"
          icon={Package}
          iconClass="bg-emerald-500/15 text-emerald-400"
          corner={
            <span className={`rounded-full px-2 py-0.5 text-xs ${availabilityBadge}`} data-testid="availability-badge">
              {wholePercent(counters.availableItems, counters.totalItems)}% {t('dashboard.available')}
            </span>
          }
          value={counters.totalItems}
          label={t('inventory.total')}
        >
          <span className="text-emerald-400">
            {counters.availableItems} {t('dashboard.available')}
          </span>{' '}
          ·{' '}
          <span className="text-amber-400">
            {counters.rentedItems} {t('dashboard.rented')}
          </span>
        </CounterCard>
        <CounterCard
          testId="counter-orders"
          icon={ClipboardList}
          iconClass="bg-indigo-500/15 text-indigo-400"
          corner={
            <span className="rounded-full bg-indigo-500/15 px-2 py-0.5 text-xs text-indigo-300">
              {counters.ordersToday} {t('dashboard.today')}
            </span>
          }
          value={counters.activeOrders}
          label={t('orders.active')}
        >
          📦 {counters.ordersThisWeek} {t('dashboard.thisWeek')} ·{' '}
          {wholePercent(counters.activeOrders, counters.totalOrders)}% {t('dashboard.activePercentage')}
        </CounterCard>
        <CounterCard
          testId="counter-clients"
          icon={Users}
          iconClass="bg-purple-500/15 text-purple-400"
          corner={
            <button
              type="button"
              onClick={() => onNavigateTo('clients')}
              className="text-xs text-indigo-400 hover:underline"
            >
              {t('dashboard.viewAll')}
            </button>
          }
          value={counters.totalClients}
          label={t('settings.stats.clients')}
        >
          👥 {counters.totalClients > 0 ? t('dashboard.activeBase') : t('dashboard.noClients')}
        </CounterCard>
        <CounterCard
          testId="counter-pdfs"
          icon={FileText}
          iconClass="bg-orange-500/15 text-orange-400"
          corner={
            <button
              type="button"
              onClick={() => onNavigateTo('pdfs')}
              className="text-xs text-indigo-400 hover:underline"
            >
              {t('dashboard.viewAll')}
            </button>
          }
          value={counters.totalPDFs}
          label={t('pdfs.title')}
        >
          📄 {t('dashboard.generatedDocs')}
        </CounterCard>
      </div>

      <div className="rounded-xl border border-slate-800 bg-slate-900 p-4">
        <div className="mb-3 flex items-center justify-between gap-3">
          <h2 className="truncate font-semibold text-white">{t('dashboard.recentActivity')}</h2>
          <button
            type="button"
            onClick={() => onNavigateTo('reports')}
            className="shrink-0 text-sm text-indigo-400 hover:underline"
          >
            {t('dashboard.viewFullHistory')}
          </button>
        </div>
        {activity.length === 0 ? (
          <div className="flex flex-col items-center gap-2 py-6 text-slate-500">
            <Inbox className="h-8 w-8" aria-hidden="true" />
            <p>{t('dashboard.noActivity')}</p>
          </div>
        ) : (
          <>
            <ul className="max-h-64 space-y-1 overflow-y-auto" data-testid="activity-list">
              {activity.map((entry, index) => (
                <ActivityRow
                  key={entry.id + index}
                  entry={entry}
                  first={index === 0}
                  now={now}
                  onOpen={() => onNavigateTo(entry.type === 'order' ? 'reports' : 'pdfs')}
                />
              ))}
            </ul>
            <p className="mt-2 text-xs text-slate-500" data-testid="activity-footer">
              {t('dashboard.showing')} {activity.length} {t('dashboard.recentActivities')}
            </p>
          </>
        )}
      </div>

      <div className="grid grid-cols-3 gap-4">
        {[
          [counters.ordersToday, 'dashboard.ordersToday'],
          [counters.ordersThisWeek, 'dashboard.ordersThisWeek'],
          [counters.totalPDFs, 'dashboard.totalPDFs'],
        ].map(([value, key]) => (
          <div key={key} className="rounded-xl border border-slate-800 bg-slate-900 p-4">
            <p className="text-2xl font-bold text-white">{value}</p>
            <p className="truncate text-sm text-slate-400">{t(String(key))}</p>
          </div>
        ))}
      </div>
    </section>
  );
}

export default DashboardView;
