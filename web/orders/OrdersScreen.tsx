import { useCallback, useMemo, useState, type Dispatch, type SetStateAction } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from '../services/SimpleToast';
import { assertLanded, downloadBlob, withLandedFile } from '../common/download';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Client } from '../clients/clientRecords';
import { OrderModal } from './OrderModal';
import type { DispatchOrder } from './orderRecords';
import { countOrders, EMPTY_ORDER_FILTERS, splitOrderTabs, type OrderFilterState } from './orderFilters';
import { buildOrdersCsv, CSV_BOM, ORDERS_CSV_TYPE, ordersCsvFileName } from './ordersCsv';
import { makeOrderDateFormatter, systemTimeZone } from './orderDates';
import type { OrderListMode, OrderRowActions } from './OrderCard';
import { OrderFilterBar } from './OrderFilterBar';
import { OrderDialogs, type OrderDialogState } from './OrderDialogs';
import { NOTICE_AUTO_CLOSE_MS } from './orderNotice';
import { PDFNotification } from '../pdf/PDFNotification';
import { useOrderActions } from './useOrderActions';
import { useDeliveryNote } from './useDeliveryNote';
import { useOrderNotice } from './useOrderNotice';
import { useOrderModalShortcut } from './useOrderModalShortcut';
import { useSavedFilters } from './useSavedFilters';
import { OrdersHeader } from './OrdersHeader';
import { OrdersToolbar, type ListView, type OrdersTab } from './OrdersToolbar';
import { OrdersList } from './OrdersList';

export { OPEN_ORDER_MODAL_EVENT, CLOSE_ORDER_MODAL_EVENT } from './useOrderModalShortcut';

export interface OrdersViewProps {
  inventory: InventoryItem[];
  onConfirmDispatch: (order: DispatchOrder, itemIds: string[]) => void;
  orders: DispatchOrder[];
  setOrders: Dispatch<SetStateAction<DispatchOrder[]>>;
  clients: Client[];
  onNavigateToClients: () => void;
  /** Passed by the main screen; new orders here come from this screen's own modal. */
  onCreateOrder?: () => void;
}

export function OrdersView({
  inventory,
  onConfirmDispatch,
  orders,
  setOrders,
  clients,
  onNavigateToClients,
}: OrdersViewProps) {
  const { language, t } = useLanguage();
  const { showToast } = useSimpleToast();
  const [modalOpen, setModalOpen] = useState(false);
  const [tab, setTab] = useState<OrdersTab>('active');
  const [filters, setFilters] = useState<OrderFilterState>(EMPTY_ORDER_FILTERS);
  const [view, setView] = useState<ListView>('cards');
  const [dialog, setDialog] = useState<OrderDialogState>(null);
  const [calendarOpen, setCalendarOpen] = useState(false);
  const { notice, setNotice, updateNotice, closeNotice } = useOrderNotice();
  const saved = useSavedFilters({ filters, setFilters, showToast, t });

  const timeZone = systemTimeZone();
  const formatDate = useMemo(() => makeOrderDateFormatter(language, timeZone), [language, timeZone]);
  const openOrderModal = useCallback(() => setModalOpen(true), []);
  const closeOrderModal = useCallback(() => setModalOpen(false), []);
  useOrderModalShortcut(setModalOpen);

  const actions = useOrderActions({
    orders,
    setOrders,
    inventory,
    onConfirmDispatch,
    showToast,
    setNotice,
    openOrderModal,
    t,
  });
  const deliveryNote = useDeliveryNote({ setNotice, updateNotice, formatDate, timeZone });

  const counters = useMemo(() => countOrders(orders), [orders]);
  const tabs = useMemo(() => splitOrderTabs(orders, filters), [orders, filters]);
  const mode: OrderListMode = tab === 'active' ? 'active' : 'archived';
  const shown = mode === 'active' ? tabs.active : tabs.archived;

  const exportCsv = async () => {
    if (shown.length === 0) {
      showToast(`⚠️ ${t('orders.noOrdersToExport')}`, 'error');
      return;
    }
    try {
      const text = buildOrdersCsv(shown, formatDate);
      const landed = assertLanded(
        await downloadBlob(new Blob([CSV_BOM + text], { type: ORDERS_CSV_TYPE }), ordersCsvFileName()),
      );
      showToast(withLandedFile(`✅ ${shown.length} ${t('orders.exported')}`, landed), 'success');
    } catch (error) {
      console.error('❌ Error exportando CSV:', error);
      showToast(`❌ ${t('orders.csvError')}`, 'error');
    }
  };

  const rowActions: OrderRowActions = {
    onPreview: (order) => setDialog({ kind: 'preview', order }),
    onDeliveryNote: deliveryNote,
    onHistory: (order) => setDialog({ kind: 'history', order }),
    onEdit: (order) => setDialog({ kind: 'edit', order }),
    onReturn: (order) => setDialog({ kind: 'return', order }),
    onArchive: actions.archiveOrder,
    onDuplicate: (order) => setDialog({ kind: 'duplicate', order }),
    onRestore: actions.restoreOrder,
    onDelete: (order) => setDialog({ kind: 'delete', order }),
  };

  return (
    <div className="space-y-6" data-testid="view-reports">
      <OrdersHeader timeZone={timeZone} counters={counters} onNewOrder={openOrderModal} t={t} />
      <OrdersToolbar
        tab={tab}
        onTab={setTab}
        activeCount={tabs.active.length}
        archivedCount={tabs.archived.length}
        onCalendar={() => setCalendarOpen(true)}
        view={view}
        onView={setView}
        onExportCsv={() => void exportCsv()}
        saved={saved}
        t={t}
      />
      <OrderFilterBar filters={filters} setFilters={setFilters} appliedFilter={saved.appliedFilter} t={t} />

      {mode === 'archived' && (
        <div className="flex items-center justify-between gap-3">
          <h2 className="text-lg font-semibold text-white">{t('orders.orderHistory')}</h2>
          <span className="text-sm text-slate-400">
            {tabs.archived.length} {t('orders.archivedOrders')}
          </span>
        </div>
      )}
      <OrdersList
        orders={shown}
        mode={mode}
        view={view}
        actions={rowActions}
        formatDate={formatDate}
        onNewOrder={openOrderModal}
        t={t}
      />

      <OrderModal
        isOpen={modalOpen}
        onClose={closeOrderModal}
        inventory={inventory}
        clients={clients}
        onConfirmDispatch={actions.confirmNewOrder}
        onNavigateToClients={onNavigateToClients}
      />
      <OrderDialogs
        dialog={dialog}
        setDialog={setDialog}
        calendarOpen={calendarOpen}
        setCalendarOpen={setCalendarOpen}
        orders={orders}
        inventory={inventory}
        actions={actions}
        onDeliveryNote={deliveryNote}
        formatDate={formatDate}
        showToast={showToast}
        t={t}
      />
      {notice && (
        // Its own stacking level, so the card shows above the calendar and dialogs too.
        <div className="relative z-[100]">
          <PDFNotification
            key={notice.key}
            type={notice.type}
            title={notice.title}
            message={notice.message}
            fileName={notice.fileName}
            onDownload={notice.onDownload}
            onClose={closeNotice}
            autoClose={notice.type === 'success'}
            duration={NOTICE_AUTO_CLOSE_MS}
          />
        </div>
      )}
    </div>
  );
}

export default OrdersView;
