import {
  Archive,
  ArchiveRestore,
  ChevronDown,
  ChevronUp,
  Copy,
  Eye,
  FileText,
  History,
  Package,
  Pencil,
  RotateCcw,
  Trash2,
  User,
  type LucideIcon,
} from 'lucide-react';
import { fieldText } from '../common/text';
import { orderDispatchText } from '../common/orderDateFields';
import type { Translate } from '../i18n/types';
import { orderClientName, orderItemsCount, orderNumberOf, type DispatchOrder } from './orderRecords';
import { orderWatts, orderWeightKg } from './orderFilters';
import { OrderStatusBadge } from './OrderStatusBadge';
import type { OrderDateFormatter } from './orderDates';

export type OrderListMode = 'active' | 'archived';

/** What a card or a row can ask of the screen, for one order. */
export interface OrderRowActions {
  onPreview: (order: DispatchOrder) => void;
  onDeliveryNote: (order: DispatchOrder) => void;
  onHistory: (order: DispatchOrder) => void;
  onEdit: (order: DispatchOrder) => void;
  onReturn: (order: DispatchOrder) => void;
  onArchive: (order: DispatchOrder) => void;
  onDuplicate: (order: DispatchOrder) => void;
  onRestore: (order: DispatchOrder) => void;
  onDelete: (order: DispatchOrder) => void;
}

/** Edit and return are offered in the active list for orders not stored as archived or deleted. */
export function canEditOrReturn(order: DispatchOrder, mode: OrderListMode): boolean {
  const status = fieldText(order, 'status');
  return mode === 'active' && status !== 'archived' && status !== 'deleted';
}

/** Dispatch date as the screen shows it: with its time when the order has one, else "N/A". */
export function shownDispatchDate(order: DispatchOrder, formatDate: OrderDateFormatter): string {
  const date = orderDispatchText(order);
  return date === '' ? 'N/A' : formatDate(date);
}

export function IconButton({
  title,
  Icon,
  onClick,
  tone = 'hover:text-white',
  compact = false,
}: {
  compact?: boolean;
  title: string;
  Icon: LucideIcon;
  onClick: () => void;
  tone?: string;
}) {
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      onClick={onClick}
      className={`rounded-lg ${compact ? 'p-1' : 'p-2'} text-slate-300 hover:bg-slate-700 ${tone}`}
    >
      <Icon className="h-4 w-4" aria-hidden="true" />
    </button>
  );
}

interface OrderCardProps {
  order: DispatchOrder;
  mode: OrderListMode;
  expanded: boolean;
  onToggle: () => void;
  actions: OrderRowActions;
  formatDate: OrderDateFormatter;
  t: Translate;
}

export function OrderCard({ order, mode, expanded, onToggle, actions, formatDate, t }: OrderCardProps) {
  const location = fieldText(order, 'location');
  const receiver = order.receivedBy as unknown;
  const receiverName = fieldText(receiver, 'name');
  const notes = fieldText(order, 'notes');
  const returnDate = fieldText(order, 'returnDate') || fieldText(order, 'expectedReturnDate');
  return (
    <div
      className={`rounded-xl border border-slate-700 bg-slate-800/60 p-4 ${expanded ? 'ring-2 ring-indigo-500' : ''}`}
      data-testid="order-card"
      data-order-id={fieldText(order, 'id')}
    >
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div className="min-w-0 flex-1">
          <div className="flex flex-wrap items-center gap-2 text-xs">
            <span className="rounded bg-slate-900 px-2 py-0.5 font-mono text-indigo-300">{orderNumberOf(order)}</span>
            <OrderStatusBadge status={order.status} t={t} />
            <span className="text-slate-400">{shownDispatchDate(order, formatDate)}</span>
          </div>
          <h3 className="mt-2 truncate text-lg font-semibold text-white" title={fieldText(order, 'eventName')}>
            {fieldText(order, 'eventName')}
          </h3>
          <div className="mt-1 flex min-w-0 flex-wrap items-center gap-x-4 gap-y-1 text-sm text-slate-400">
            <span className="flex min-w-0 items-center gap-1">
              <User className="h-4 w-4 shrink-0" aria-hidden="true" />
              <span className="truncate">{orderClientName(order) || t('orders.noClient')}</span>
            </span>
            {location !== '' && <span className="truncate">📍 {location}</span>}
            <span className="flex items-center gap-1">
              <Package className="h-4 w-4" aria-hidden="true" />
              {orderItemsCount(order)} {t('orders.equipment')}
            </span>
          </div>
        </div>
        <div className="flex flex-wrap items-center gap-1">
          <IconButton title={t('orders.expand')} Icon={expanded ? ChevronUp : ChevronDown} onClick={onToggle} />
          <IconButton title={t('orders.preview')} Icon={Eye} onClick={() => actions.onPreview(order)} />
          <IconButton title={t('orders.generatePDF')} Icon={FileText} onClick={() => actions.onDeliveryNote(order)} />
          <IconButton title={t('orders.history')} Icon={History} onClick={() => actions.onHistory(order)} />
          {canEditOrReturn(order, mode) && (
            <>
              <IconButton title={t('orders.edit')} Icon={Pencil} onClick={() => actions.onEdit(order)} />
              <IconButton
                title={t('orders.return')}
                Icon={RotateCcw}
                onClick={() => actions.onReturn(order)}
                tone="hover:text-emerald-300"
              />
            </>
          )}
          {mode === 'active' ? (
            <>
              <IconButton title={t('orders.archive')} Icon={Archive} onClick={() => actions.onArchive(order)} />
              <IconButton title={t('orders.duplicate')} Icon={Copy} onClick={() => actions.onDuplicate(order)} />
            </>
          ) : (
            <IconButton title={t('orders.restore')} Icon={ArchiveRestore} onClick={() => actions.onRestore(order)} />
          )}
          <IconButton
            title={t('orders.delete')}
            Icon={Trash2}
            onClick={() => actions.onDelete(order)}
            tone="hover:text-red-400"
          />
        </div>
      </div>
      {expanded && (
        <div className="mt-4 space-y-3 border-t border-slate-700 pt-4 text-sm">
          <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
            <InfoBox label={t('orders.dispatchDate')} value={shownDispatchDate(order, formatDate)} />
            <InfoBox
              label={t('orders.returnDate')}
              value={returnDate === '' ? t('orders.toDefine') : formatDate(returnDate)}
            />
            <InfoBox label={t('orders.totalWeight')} value={`${orderWeightKg(order)} kg`} />
            <InfoBox label={t('orders.estimatedPower')} value={`${orderWatts(order)} W`} />
          </div>
          {receiverName !== '' && (
            <div className="rounded-lg bg-slate-900/60 p-3">
              <p className="text-xs text-slate-400">{t('orders.receiver')}</p>
              <p className="truncate text-white">{receiverName}</p>
              {fieldText(receiver, 'idNumber') !== '' && (
                <p className="text-slate-300">DPI: {fieldText(receiver, 'idNumber')}</p>
              )}
              {fieldText(receiver, 'phone') !== '' && (
                <p className="text-slate-300">Tel: {fieldText(receiver, 'phone')}</p>
              )}
            </div>
          )}
          {notes !== '' && (
            <div className="rounded-lg bg-slate-900/60 p-3">
              <p className="text-xs text-slate-400">{t('orders.notes')}</p>
              <p className="whitespace-pre-wrap break-words text-slate-200">{notes}</p>
            </div>
          )}
        </div>
      )}
    </div>
  );
}

export function InfoBox({ label, value }: { label: string; value: string }) {
  return (
    <div className="min-w-0 rounded-lg bg-slate-900/60 p-3">
      <p className="text-xs text-slate-400">{label}</p>
      <p className="truncate text-white" title={value}>
        {value}
      </p>
    </div>
  );
}
