import { ArrowDown, ArrowUp, ArrowUpDown, Eye, History, Pencil, Printer, RotateCcw, Trash2 } from 'lucide-react';
import { fieldText } from '../common/text';
import type { Translate } from '../i18n/types';
import { orderClientName, orderItemsCount, orderNumberOf, type DispatchOrder } from './orderRecords';
import type { OrderSort, OrderSortKey } from './orderFilters';
import { OrderStatusBadge } from './OrderStatusBadge';
import { canEditOrReturn, IconButton, shownDispatchDate, type OrderListMode, type OrderRowActions } from './OrderCard';
import type { OrderDateFormatter } from './orderDates';

interface OrdersTableProps {
  orders: readonly DispatchOrder[];
  mode: OrderListMode;
  sort: OrderSort;
  onSort: (key: OrderSortKey) => void;
  actions: OrderRowActions;
  formatDate: OrderDateFormatter;
  t: Translate;
}

function SortHeading({
  label,
  sortKey,
  sort,
  onSort,
  width = '',
}: {
  width?: string;
  label: string;
  sortKey: OrderSortKey;
  sort: OrderSort;
  onSort: (key: OrderSortKey) => void;
}) {
  const current = sort.key === sortKey;
  const Icon = !current ? ArrowUpDown : sort.direction === 'asc' ? ArrowUp : ArrowDown;
  return (
    <th
      className={`overflow-hidden whitespace-nowrap px-2 py-2 text-left font-medium ${width}`}
      aria-sort={current ? (sort.direction === 'asc' ? 'ascending' : 'descending') : 'none'}
    >
      <button
        type="button"
        onClick={() => onSort(sortKey)}
        className="flex max-w-full items-center gap-1 hover:text-white"
        title={label}
      >
        <span className="truncate">{label}</span>
        <Icon className={`h-3 w-3 shrink-0 ${current ? '' : 'opacity-40'}`} aria-hidden="true" />
      </button>
    </th>
  );
}

export function OrdersTable({ orders, mode, sort, onSort, actions, formatDate, t }: OrdersTableProps) {
  const heading = (label: string, key: OrderSortKey, width: string) => (
    <SortHeading label={label} sortKey={key} sort={sort} onSort={onSort} width={width} />
  );
  return (
    <div className="overflow-x-auto rounded-xl border border-slate-700">
      <table className="w-full table-fixed text-sm" data-testid="orders-table">
        <thead className="bg-slate-800 text-slate-400">
          <tr>
            {heading('ID', 'orderNumber', 'w-[6.5rem]')}
            {heading(t('orders.eventName'), 'eventName', '')}
            {heading(t('orders.client'), 'clientName', 'w-[6.5rem]')}
            {heading(t('orders.dispatchDate'), 'dispatchDate', 'w-[7rem]')}
            {heading(t('orders.status'), 'status', 'w-[6.5rem]')}
            {heading('Eq.', 'itemsCount', 'w-14')}
            {/* Below 1280 px the buttons wrap in two rows, leaving the event name its room. */}
            <th className="w-[5.25rem] truncate px-2 py-2 text-left font-medium xl:w-[9.5rem]">
              {t('inventory.actions')}
            </th>
          </tr>
        </thead>
        <tbody className="divide-y divide-slate-800">
          {orders.map((order, index) => (
            <tr key={`${fieldText(order, 'id')}-${index}`} className="hover:bg-slate-800/50" data-testid="order-row">
              <td className="truncate px-2 py-2 font-mono text-xs text-indigo-300" title={orderNumberOf(order)}>
                {orderNumberOf(order)}
              </td>
              <td className="px-2 py-2">
                <p className="truncate text-white" title={fieldText(order, 'eventName')}>
                  {fieldText(order, 'eventName')}
                </p>
                <p className="truncate text-xs text-slate-400">
                  {fieldText(order, 'location') || t('orders.noLocation')}
                </p>
              </td>
              <td className="truncate px-2 py-2 text-slate-300" title={orderClientName(order)}>
                {orderClientName(order) || 'N/A'}
              </td>
              {/* Date and time take two lines where the column is too narrow for one. */}
              <td className="px-2 py-2 text-xs text-slate-300" title={shownDispatchDate(order, formatDate)}>
                <span className="line-clamp-2 break-words">{shownDispatchDate(order, formatDate)}</span>
              </td>
              <td className="overflow-hidden px-2 py-2">
                <OrderStatusBadge status={order.status} t={t} />
              </td>
              <td className="px-2 py-2 text-slate-300">{orderItemsCount(order)}</td>
              <td className="px-1 py-2">
                <div className="flex flex-wrap">
                  <IconButton compact title={t('orders.preview')} Icon={Eye} onClick={() => actions.onPreview(order)} />
                  <IconButton
                    compact
                    title={t('orders.print')}
                    Icon={Printer}
                    onClick={() => actions.onDeliveryNote(order)}
                  />
                  {canEditOrReturn(order, mode) && (
                    <>
                      <IconButton
                        compact
                        title={t('orders.edit')}
                        Icon={Pencil}
                        onClick={() => actions.onEdit(order)}
                      />
                      <IconButton
                        compact
                        title={t('orders.return')}
                        Icon={RotateCcw}
                        onClick={() => actions.onReturn(order)}
                      />
                    </>
                  )}
                  <IconButton
                    compact
                    title={t('orders.history')}
                    Icon={History}
                    onClick={() => actions.onHistory(order)}
                  />
                  <IconButton
                    compact
                    title={t('orders.delete')}
                    Icon={Trash2}
                    onClick={() => actions.onDelete(order)}
                    tone="hover:text-red-400"
                  />
                </div>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
