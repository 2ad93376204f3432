import { Plus } from 'lucide-react';
import type { Translate } from '../i18n/types';
import type { OrderCounters } from './orderFilters';

interface OrdersHeaderProps {
  timeZone: string;
  counters: OrderCounters;
  onNewOrder: () => void;
  t: Translate;
}

/** Title, time zone, the new-order button and the four counters of the orders screen. */
export function OrdersHeader({ timeZone, counters, onNewOrder, t }: OrdersHeaderProps) {
  return (
    <>
      <header className="flex flex-wrap items-start justify-between gap-4">
        <div className="min-w-0">
          <h1 className="text-2xl font-bold text-white">{t('orders.title')}</h1>
          <p className="text-sm text-slate-400">{t('orders.subtitle')}</p>
          <p className="mt-1 text-xs text-slate-500" data-testid="orders-timezone">
            🕐 {t('orders.timezone')}: {timeZone}
          </p>
        </div>
        <button
          id="tour-create-order"
          type="button"
          onClick={onNewOrder}
          className="flex items-center gap-2 rounded-lg bg-indigo-600 px-4 py-2 font-medium text-white hover:bg-indigo-500"
        >
          <Plus className="h-4 w-4" aria-hidden="true" />
          {t('orders.newOrder')}
        </button>
      </header>

      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4" data-testid="orders-counters">
        {(
          [
            [t('orders.total'), counters.total],
            [t('orders.active'), counters.active],
            [t('orders.archived'), counters.archived],
            [t('orders.totalEquipment'), counters.totalEquipment],
          ] as const
        ).map(([label, value]) => (
          <div key={label} className="rounded-xl border border-slate-700 bg-slate-800/60 p-4">
            <p className="text-xs text-slate-400">{label}</p>
            <p className="text-2xl font-bold text-white">{value}</p>
          </div>
        ))}
      </div>
    </>
  );
}
