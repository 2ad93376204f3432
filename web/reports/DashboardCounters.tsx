import type { ReactNode } from 'react';
import { ClipboardList, FileText, Package, Users, type LucideIcon } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { availabilityTone, wholePercent, type DashboardCounters as Counters } from './dashboardStats';
import { TONE_BADGE } from './dashboardTones';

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
  corner: ReactNode;
  value: number;
  label: string;
  children: ReactNode;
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
      {/* Four cards share the row: in a narrow window their texts wrap rather than being cut. */}
      <p className="text-sm break-words text-slate-400">{label}</p>
      <div className="mt-2 text-xs break-words text-slate-400">{children}</div>
    </div>
  );
}

interface DashboardCountersProps {
  counters: Counters;
  onNavigateTo: (tab: string) => void;
}

/** The four counter cards: equipment, orders, clients and documents. */
export function DashboardCounters({ counters, onNavigateTo }: DashboardCountersProps) {
  const { t } = useLanguage();
  const availabilityBadge = TONE_BADGE[availabilityTone(counters.availability)];
  const viewAll = (tab: string) => (
    <button type="button" onClick={() => onNavigateTo(tab)} className="text-xs text-indigo-400 hover:underline">
      {t('dashboard.viewAll')}
    </button>
  );
  return (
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
        corner={viewAll('clients')}
        value={counters.totalClients}
        label={t('settings.stats.clients')}
      >
        👥 {counters.totalClients > 0 ? t('dashboard.activeBase') : t('dashboard.noClients')}
      </CounterCard>
      <CounterCard
        testId="counter-pdfs"
        icon={FileText}
        iconClass="bg-orange-500/15 text-orange-400"
        corner={viewAll('pdfs')}
        value={counters.totalPDFs}
        label={t('pdfs.title')}
      >
        📄 {t('dashboard.generatedDocs')}
      </CounterCard>
    </div>
  );
}
