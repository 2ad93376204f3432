import { History } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import type { Translate } from '../i18n/types';
import { orderNumberOf, type DispatchOrder } from './orderRecords';
import { OrderStatusBadge } from './OrderStatusBadge';
import type { OrderDateFormatter } from './orderDates';

/** Stored change entries; anything but a list counts as none. */
export function changeEntries(order: unknown): readonly unknown[] {
  if (order === null || typeof order !== 'object' || !hasOwn(order, 'changeHistory')) return [];
  const list = (order as { changeHistory?: unknown }).changeHistory;
  return Array.isArray(list) ? list : [];
}

interface OrderHistoryModalProps {
  order: DispatchOrder;
  onClose: () => void;
  formatDate: OrderDateFormatter;
  t: Translate;
}

export function OrderHistoryModal({ order, onClose, formatDate, t }: OrderHistoryModalProps) {
  const entries = changeEntries(order);
  return (
    <DialogOverlay
      onClose={onClose}
      closeLabel={t('orders.close')}
      panelClassName="max-w-2xl"
      className="z-[60]"
      testId="order-history"
      title={
        <span className="flex items-center gap-2">
          <History className="h-5 w-5 text-indigo-400" aria-hidden="true" />
          <span className="min-w-0">
            {t('orders.changeHistory')}
            <span className="block truncate font-mono text-xs font-normal text-slate-400">{orderNumberOf(order)}</span>
          </span>
        </span>
      }
    >
      <div className="grid grid-cols-1 gap-3 rounded-lg bg-slate-800 p-4 text-sm sm:grid-cols-3">
        <div className="min-w-0">
          <p className="text-xs text-slate-400">{t('orders.eventName')}</p>
          <p className="truncate text-white">{fieldText(order, 'eventName')}</p>
        </div>
        <div>
          <p className="text-xs text-slate-400">{t('orders.currentStatus')}</p>
          <OrderStatusBadge status={order.status} t={t} />
        </div>
        <div>
          <p className="text-xs text-slate-400">{t('orders.lastUpdate')}</p>
          <p className="text-white">{formatDate(fieldText(order, 'updatedAt') || fieldText(order, 'createdAt'))}</p>
        </div>
      </div>
      <h4 className="mb-2 mt-5 text-sm font-semibold text-white">{t('orders.activityLog')}</h4>
      {entries.length === 0 ? (
        <div className="rounded-lg border border-dashed border-slate-700 p-6 text-center text-sm">
          <History className="mx-auto mb-2 h-8 w-8 text-slate-600" aria-hidden="true" />
          <p className="text-slate-300">{t('orders.noChanges')}</p>
          <p className="text-slate-500">{t('orders.noChangesDesc')}</p>
        </div>
      ) : (
        <ul className="space-y-2" data-testid="history-entries">
          {entries.map((entry, index) => {
            const user = fieldText(entry, 'user');
            return (
              <li key={index} className="rounded-lg bg-slate-800 p-3 text-sm">
                <div className="flex flex-wrap justify-between gap-2">
                  <span className="font-medium text-white">{fieldText(entry, 'action')}</span>
                  <span className="text-xs text-slate-400">{formatDate(fieldText(entry, 'timestamp'))}</span>
                </div>
                <p className="break-words text-slate-300">{fieldText(entry, 'details')}</p>
                {user !== '' && (
                  <p className="text-xs text-slate-500">
                    {t('orders.user')}: {user}
                  </p>
                )}
              </li>
            );
          })}
        </ul>
      )}
      <div className="mt-6 flex justify-end">
        <button
          type="button"
          onClick={onClose}
          className="rounded-lg bg-slate-700 px-4 py-2 text-sm text-white hover:bg-slate-600"
        >
          {t('orders.close')}
        </button>
      </div>
    </DialogOverlay>
  );
}
