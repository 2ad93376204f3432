import { useState } from 'react';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import type { ToastType } from '../services/SimpleToast';
import type { DispatchOrder } from './orderRecords';
import { editValuesOf, type OrderEditValues } from './orderActions';
import { OrderConfirmDialog } from './OrderConfirmDialog';
import { OrderEditDialog } from './OrderEditDialog';
import { OrderHistoryModal } from './OrderHistoryModal';
import { OrderPreviewModal } from './OrderPreviewModal';
import { EventsCalendarModal } from './EventsCalendarModal';
import type { OrderDateFormatter } from './orderDates';
import type { useOrderActions } from './useOrderActions';

/** The one dialog of the screen shown for an order, holding the order it was opened for. */
export type OrderDialogState = {
  kind: 'preview' | 'history' | 'edit' | 'return' | 'duplicate' | 'delete';
  order: DispatchOrder;
} | null;

interface OrderDialogsProps {
  dialog: OrderDialogState;
  setDialog: (dialog: OrderDialogState) => void;
  calendarOpen: boolean;
  setCalendarOpen: (open: boolean) => void;
  orders: readonly DispatchOrder[];
  inventory: readonly InventoryItem[];
  actions: ReturnType<typeof useOrderActions>;
  onDeliveryNote: (order: DispatchOrder) => void;
  formatDate: OrderDateFormatter;
  showToast: (message: string, type?: ToastType) => void;
  t: Translate;
}

export function OrderDialogs({
  dialog,
  setDialog,
  calendarOpen,
  setCalendarOpen,
  orders,
  inventory,
  actions,
  onDeliveryNote,
  formatDate,
  showToast,
  t,
}: OrderDialogsProps) {
  // The calendar's preview is drawn above the calendar and returns to it when closed.
  const [calendarPreview, setCalendarPreview] = useState<DispatchOrder | null>(null);
  const close = () => setDialog(null);
  const order = dialog?.order ?? null;

  let content = null;
  if (dialog && order) {
    switch (dialog.kind) {
      case 'preview':
        content = (
          <OrderPreviewModal
            isOpen
            order={order}
            onClose={close}
            onGeneratePDF={() => onDeliveryNote(order)}
            formatDate={formatDate}
          />
        );
        break;
      case 'history':
        content = <OrderHistoryModal order={order} onClose={close} formatDate={formatDate} t={t} />;
        break;
      case 'edit':
        content = (
          <EditSession
            order={order}
            inventory={inventory}
            actions={actions}
            onClose={close}
            showToast={showToast}
            t={t}
          />
        );
        break;
      default: {
        const kind = dialog.kind;
        const confirm = () => {
          close();
          if (kind === 'return') actions.returnOrder(order);
          else if (kind === 'duplicate') actions.duplicate(order);
          else actions.deleteOrder(order);
        };
        content = <OrderConfirmDialog kind={kind} order={order} onCancel={close} onConfirm={confirm} t={t} />;
      }
    }
  }

  return (
    <>
      {content}
      <EventsCalendarModal
        isOpen={calendarOpen}
        onClose={() => setCalendarOpen(false)}
        orders={orders}
        onPreviewOrder={setCalendarPreview}
      />
      {calendarOpen && calendarPreview && (
        <OrderPreviewModal
          isOpen
          order={calendarPreview}
          onClose={() => setCalendarPreview(null)}
          onGeneratePDF={() => onDeliveryNote(calendarPreview)}
          formatDate={formatDate}
          className="z-[90]"
        />
      )}
    </>
  );
}

// The edit dialog keeps the values it opened with, so a date-time left as it was keeps the stored date.
function EditSession({
  order,
  inventory,
  actions,
  onClose,
  showToast,
  t,
}: {
  order: DispatchOrder;
  inventory: readonly InventoryItem[];
  actions: ReturnType<typeof useOrderActions>;
  onClose: () => void;
  showToast: (message: string, type?: ToastType) => void;
  t: Translate;
}) {
  const [opened] = useState<OrderEditValues>(() => editValuesOf(order));
  return (
    <OrderEditDialog
      order={order}
      initial={opened}
      inventory={inventory}
      onCancel={onClose}
      onSave={(values) => {
        if (actions.saveEdit(order, values, opened)) onClose();
      }}
      showToast={showToast}
      t={t}
    />
  );
}
