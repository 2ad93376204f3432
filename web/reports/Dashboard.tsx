import { useMemo } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { DispatchOrder } from '../orders/orderRecords';
import type { Client } from '../clients/clientRecords';
import { buildRecentActivity, computeDashboardCounters, stockAlert } from './dashboardStats';
import { getSavedPDFs } from '../pdf/pdfList';
import { DashboardHeader, StockAlertBanner } from './DashboardHeader';
import { DashboardCounters } from './DashboardCounters';
import { RecentActivity } from './RecentActivity';

export interface DashboardViewProps {
  inventory: InventoryItem[];
  orders: DispatchOrder[];
  clients: Client[];
  onNavigateTo: (tab: string) => void;
}

export function DashboardView({ inventory, orders, clients, onNavigateTo }: DashboardViewProps) {
  const { t } = useLanguage();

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

  return (
    <section className="space-y-5 p-6" data-testid="view-dashboard">
      <DashboardHeader onNavigateTo={onNavigateTo} />
      {alert && <StockAlertBanner alert={alert} onNavigateTo={onNavigateTo} />}
      <DashboardCounters counters={counters} onNavigateTo={onNavigateTo} />
      <RecentActivity activity={activity} now={now} onNavigateTo={onNavigateTo} />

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
