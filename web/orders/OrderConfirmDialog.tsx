import type { ReactNode } from 'react';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import type { Translate } from '../i18n/types';
import { OrderDialogFooter } from './OrderDialogFooter';
import { orderNumberOf, type DispatchOrder } from './orderRecords';

export type ConfirmKind = 'return' | 'duplicate' | 'delete';

interface OrderConfirmDialogProps {
  kind: ConfirmKind;
  order: DispatchOrder;
  onCancel: () => void;
  onConfirm: () => void;
  t: Translate;
}

function Bullets({ items }: { items: string[] }) {
  return (
    <ul className="mt-1 space-y-1">
      {items.map((text) => (
        <li key={text}>• {text}</li>
      ))}
    </ul>
  );
}

/** The small confirmation of return, duplicate and delete. */
export function OrderConfirmDialog({ kind, order, onCancel, onConfirm, t }: OrderConfirmDialogProps) {
  const event = <strong className="text-white">{fieldText(order, 'eventName')}</strong>;
  let sign: string;
  let title: string;
  let body: ReactNode;
  let confirmLabel: string;
  let confirmClass: string;
  if (kind === 'return') {
    sign = '🔄';
    title = t('orders.confirmReturnTitle');
    confirmLabel = t('orders.confirmReturn');
    confirmClass = 'bg-emerald-600 hover:bg-emerald-500';
    body = (
      <>
        <p>
          {t('orders.confirmReturnDesc')} {event} {t('orders.confirmReturnDesc2')}
        </p>
        <p className="mt-3">⚠️ {t('orders.returnAction')}:</p>
        <Bullets items={[t('orders.returnAction1'), t('orders.returnAction2'), t('orders.returnAction3')]} />
      </>
    );
  } else if (kind === 'duplicate') {
    sign = '📋';
    title = t('orders.duplicateTitle');
    confirmLabel = t('orders.confirmDuplicate');
    confirmClass = 'bg-indigo-600 hover:bg-indigo-500';
    body = (
      <>
        <p>
          {t('orders.duplicateDesc')} {event}?
        </p>
        <p className="mt-3">✅ {t('orders.duplicateAction')}:</p>
        <Bullets items={[t('orders.duplicateAction1'), t('orders.duplicateAction2'), t('orders.duplicateAction3')]} />
      </>
    );
  } else {
    sign = '⚠️';
    title = t('orders.deleteConfirmTitle');
    confirmLabel = t('orders.confirmDelete');
    confirmClass = 'bg-red-600 hover:bg-red-500';
    body = (
      <p>
        {t('orders.deleteConfirmDesc')} {event}({orderNumberOf(order)}). {t('orders.deleteConfirmWarning')}
      </p>
    );
  }
  return (
    <DialogOverlay
      onClose={onCancel}
      closeLabel={t('orders.close')}
      panelClassName="max-w-md"
      className="z-[60]"
      testId={`order-confirm-${kind}`}
      footer={
        <OrderDialogFooter
          t={t}
          onCancel={onCancel}
          onConfirm={onConfirm}
          confirmLabel={confirmLabel}
          confirmClass={confirmClass}
        />
      }
      title={
        <span className="flex items-center gap-2">
          <span aria-hidden="true">{sign}</span>
          {title}
        </span>
      }
    >
      <div className="break-words text-sm text-slate-300">{body}</div>
    </DialogOverlay>
  );
}
