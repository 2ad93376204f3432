import { Archive, CircleAlert, CircleCheck, Clock, Trash2, Truck, type LucideIcon } from 'lucide-react';
import { ownValue } from '../common/ownKey';
import { asText } from '../common/text';
import type { Translate } from '../i18n/types';
import { normalizeOrderStatus, ORDER_STATUS_LABEL_KEYS, type CanonicalOrderStatus } from './orderRecords';

const BADGES: Readonly<Record<CanonicalOrderStatus, { className: string; Icon: LucideIcon }>> = {
  draft: { className: 'bg-slate-500/20 text-slate-300 border-slate-500/30', Icon: Clock },
  ready: { className: 'bg-emerald-500/20 text-emerald-300 border-emerald-500/30', Icon: CircleCheck },
  in_transit: { className: 'bg-blue-500/20 text-blue-300 border-blue-500/30', Icon: Truck },
  returned: { className: 'bg-purple-500/20 text-purple-300 border-purple-500/30', Icon: CircleAlert },
  active: { className: 'bg-indigo-500/20 text-indigo-300 border-indigo-500/30', Icon: CircleCheck },
  archived: { className: 'bg-slate-800 text-slate-400 border-slate-700', Icon: Archive },
  deleted: { className: 'bg-red-500/20 text-red-300 border-red-500/30', Icon: Trash2 },
};

/** The status of an order as the screen shows it: by its canonical status. */
export function OrderStatusBadge({ status, t }: { status: unknown; t: Translate }) {
  const canonical = normalizeOrderStatus(status);
  const { className, Icon } = BADGES[canonical];
  return (
    <span
      className={`inline-flex shrink-0 items-center gap-1 rounded-full border px-2 py-0.5 text-xs font-medium ${className}`}
      data-testid="order-status"
      data-status={canonical}
    >
      <Icon className="h-3 w-3" aria-hidden="true" />
      {t(ORDER_STATUS_LABEL_KEYS[canonical])}
    </span>
  );
}

// The preview shows the stored word itself: only these exact values have a label.
const PILLS: Readonly<Record<string, { key: string; className: string }>> = {
  draft: { key: 'orders.statuses.draft', className: BADGES.draft.className },
  ready: { key: 'orders.statuses.ready', className: BADGES.ready.className },
  in_transit: { key: 'orders.statuses.in_transit', className: BADGES.in_transit.className },
  returned: { key: 'orders.statuses.returned', className: BADGES.returned.className },
  Activa: { key: 'orders.statuses.active', className: BADGES.active.className },
  archived: { key: 'orders.statuses.archived', className: BADGES.archived.className },
  deleted: { key: 'orders.statuses.deleted', className: BADGES.deleted.className },
};

export function OrderStatusPill({ status, t }: { status: unknown; t: Translate }) {
  const text = asText(status);
  const pill = ownValue(PILLS, text);
  return (
    <span
      className={`inline-flex shrink-0 items-center rounded-full border px-2.5 py-0.5 text-xs font-medium ${
        pill ? pill.className : BADGES.draft.className
      }`}
      data-testid="order-status-pill"
    >
      {pill ? t(pill.key) : text}
    </span>
  );
}
