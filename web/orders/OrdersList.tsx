import { useMemo, useState } from 'react';
import { useProgressiveCount } from '../common/progressiveList';
import { Archive, Package } from 'lucide-react';
import type { Translate } from '../i18n/types';
import type { DispatchOrder } from './orderRecords';
import { nextSort, sortOrders, type OrderSort, type OrderSortKey } from './orderFilters';
import type { OrderDateFormatter } from './orderDates';
import { OrderCard, type OrderListMode, type OrderRowActions } from './OrderCard';
import { OrdersTable } from './OrdersTable';
import type { ListView } from './OrdersToolbar';

interface OrdersListProps {
  orders: DispatchOrder[];
  mode: OrderListMode;
  view: ListView;
  actions: OrderRowActions;
  formatDate: OrderDateFormatter;
  onNewOrder: () => void;
  t: Translate;
}

/** The orders of the open tab as cards or as a sortable table, or the tab's empty state. */
export function OrdersList({ orders, mode, view, actions, formatDate, onNewOrder, t }: OrdersListProps) {
  const [expandedId, setExpandedId] = useState<string | null>(null);
  const [sort, setSort] = useState<OrderSort>({ key: null, direction: 'asc' });
  const sorted = useMemo(() => sortOrders(orders, sort), [orders, sort]);
  // Thousands of orders are drawn a slice at a time as the user scrolls.
  const source = view === 'table' ? sorted : orders;
  const { shown, more, sentinel } = useProgressiveCount(source.length, source);
  const end = more ? <div ref={sentinel} className="h-4" data-testid="orders-more" /> : null;

  if (orders.length === 0) {
    return mode === 'active' ? (
      <div className="rounded-xl border border-dashed border-slate-700 p-10 text-center">
        <Package className="mx-auto mb-3 h-10 w-10 text-slate-600" aria-hidden="true" />
        <p className="font-medium text-white">{t('orders.noActive')}</p>
        <p className="mb-4 text-sm text-slate-400">{t('orders.noActiveDesc')}</p>
        <button
          type="button"
          onClick={onNewOrder}
          className="rounded-lg bg-indigo-600 px-4 py-2 text-sm text-white hover:bg-indigo-500"
        >
          {t('orders.newOrder')}
        </button>
      </div>
    ) : (
      <div className="rounded-xl border border-dashed border-slate-700 p-10 text-center">
        <Archive className="mx-auto mb-3 h-10 w-10 text-slate-600" aria-hidden="true" />
        <p className="font-medium text-white">{t('orders.noHistory')}</p>
        <p className="text-sm text-slate-400">{t('orders.noHistoryDesc')}</p>
      </div>
    );
  }
  if (view === 'table') {
    return (
      <>
        <OrdersTable
          orders={sorted.slice(0, shown)}
          mode={mode}
          sort={sort}
          onSort={(key: OrderSortKey) => setSort((s) => nextSort(s, key))}
          actions={actions}
          formatDate={formatDate}
          t={t}
        />
        {end}
      </>
    );
  }
  return (
    <div className="space-y-3">
      {orders.slice(0, shown).map((order, index) => {
        const id = String(order.id);
        return (
          <OrderCard
            key={`${id}-${index}`}
            order={order}
            mode={mode}
            expanded={expandedId === id}
            onToggle={() => setExpandedId((current) => (current === id ? null : id))}
            actions={actions}
            formatDate={formatDate}
            t={t}
          />
        );
      })}
      {end}
    </div>
  );
}
