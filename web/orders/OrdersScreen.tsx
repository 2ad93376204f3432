import { useCallback, useEffect, useMemo, useState, type Dispatch, type SetStateAction } from 'react';
import { Archive, Calendar, Download, Funnel, LayoutGrid, Package, Plus, Table } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from '../services/SimpleToast';
import { downloadBlob } from '../common/download';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Client } from '../clients/clientRecords';
import { OrderModal } from './OrderModal';
import type { DispatchOrder, SavedOrderFilter } from './orderRecords';
import {
  countOrders,
  EMPTY_ORDER_FILTERS,
  nextSort,
  sortOrders,
  splitOrderTabs,
  type OrderFilterState,
  type OrderSort,
  type OrderSortKey,
} from './orderFilters';
import { buildOrdersCsv, CSV_BOM, ORDERS_CSV_TYPE, ordersCsvFileName } from './ordersCsv';
import { loadSavedOrderFilters, makeSavedOrderFilter, storeSavedOrderFilters } from './savedOrderFilters';
import { makeOrderDateFormatter, systemTimeZone } from './orderDates';
import { OrderCard, type OrderListMode, type OrderRowActions } from './OrderCard';
import { OrdersTable } from './OrdersTable';
import { SavedFiltersPanel } from './SavedFiltersPanel';
import { OrderFilterBar } from './OrderFilterBar';
import { OrderDialogs, type OrderDialogState } from './OrderDialogs';
import { NOTICE_AUTO_CLOSE_MS, type OrderNoticeState } from './orderNotice';
import { PDFNotification } from '../pdf/PDFNotification';
import { useOrderActions } from './useOrderActions';
import { useDeliveryNote } from './useDeliveryNote';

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

/** Window events of the guided tour. */
export const OPEN_ORDER_MODAL_EVENT = 'corvantis:open-order-modal';
export const CLOSE_ORDER_MODAL_EVENT = 'corvantis:close-order-modal';

type OrdersTab = 'active' | 'reports';
type ListView = 'cards' | 'table';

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
  const [expandedId, setExpandedId] = useState<string | null>(null);
  const [view, setView] = useState<ListView>('cards');
  const [panelOpen, setPanelOpen] = useState(false);
  const [savedFilters, setSavedFilters] = useState<SavedOrderFilter[]>(loadSavedOrderFilters);
  const [appliedFilterId, setAppliedFilterId] = useState<string | null>(null);
  const [sort, setSort] = useState<OrderSort>({ key: null, direction: 'asc' });
  const [dialog, setDialog] = useState<OrderDialogState>(null);
  const [calendarOpen, setCalendarOpen] = useState(false);
  const [notice, setNoticeState] = useState<(OrderNoticeState & { key: number }) | null>(null);

  const timeZone = systemTimeZone();
  const formatDate = useMemo(() => makeOrderDateFormatter(language, timeZone), [language, timeZone]);
  const openOrderModal = useCallback(() => setModalOpen(true), []);
  const closeOrderModal = useCallback(() => setModalOpen(false), []);
  // A new notice replaces the card on show; a running download only changes its texts.
  const setNotice = useCallback(
    (next: OrderNoticeState | null) =>
      setNoticeState((current) => (next ? { ...next, key: (current?.key ?? 0) + 1 } : null)),
    [],
  );
  const updateNotice = useCallback(
    (next: OrderNoticeState) => setNoticeState((current) => ({ ...next, key: current?.key ?? 0 })),
    [],
  );
  const closeNotice = useCallback(() => setNoticeState(null), []);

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

  useEffect(() => {
    storeSavedOrderFilters(savedFilters);
  }, [savedFilters]);

  // Mod+N opens this screen's modal. Caught on the way down and marked as handled, so
  // the main screen's own shortcut gives way and one key press opens one modal.
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'n') {
        event.preventDefault();
        setModalOpen(true);
      }
    };
    const open = () => setModalOpen(true);
    const close = () => setModalOpen(false);
    window.addEventListener('keydown', onKey, true);
    window.addEventListener(OPEN_ORDER_MODAL_EVENT, open);
    window.addEventListener(CLOSE_ORDER_MODAL_EVENT, close);
    return () => {
      window.removeEventListener('keydown', onKey, true);
      window.removeEventListener(OPEN_ORDER_MODAL_EVENT, open);
      window.removeEventListener(CLOSE_ORDER_MODAL_EVENT, close);
    };
  }, []);

  const counters = useMemo(() => countOrders(orders), [orders]);
  const tabs = useMemo(() => splitOrderTabs(orders, filters), [orders, filters]);
  const mode: OrderListMode = tab === 'active' ? 'active' : 'archived';
  const shown = mode === 'active' ? tabs.active : tabs.archived;
  const sorted = useMemo(() => sortOrders(shown, sort), [shown, sort]);

  const exportCsv = () => {
    if (shown.length === 0) {
      showToast(`⚠️ ${t('orders.noOrdersToExport')}`, 'error');
      return;
    }
    try {
      const text = buildOrdersCsv(shown, formatDate);
      downloadBlob(new Blob([CSV_BOM + text], { type: ORDERS_CSV_TYPE }), ordersCsvFileName());
      showToast(`✅ ${shown.length} ${t('orders.exported')}`, 'success');
    } catch (error) {
      console.error('❌ Error exportando CSV:', error);
      showToast(`❌ ${t('orders.csvError')}`, 'error');
    }
  };

  const saveFilter = (name: string): boolean => {
    const filter = makeSavedOrderFilter(name, filters, savedFilters);
    if (!filter) {
      showToast(`⚠️ ${t('orders.filterNameRequired')}`, 'error');
      return false;
    }
    setSavedFilters((list) => [...list, filter]);
    setPanelOpen(false);
    showToast(`✅ ${t('orders.filterSaved')}: "${filter.name}"`, 'success');
    return true;
  };
  const applyFilter = (filter: SavedOrderFilter) => {
    setFilters({ ...filter.filters, dateRange: { ...filter.filters.dateRange } });
    setAppliedFilterId(filter.id);
    setPanelOpen(false);
    showToast(`✅ ${t('orders.filterApplied')}: "${filter.name}"`, 'success');
  };
  const deleteFilter = (filter: SavedOrderFilter) => {
    setSavedFilters((list) => list.filter((f) => f.id !== filter.id));
    if (appliedFilterId === filter.id) setAppliedFilterId(null);
    showToast(`🗑️ ${t('orders.filterDeleted')}`, 'info');
  };
  const appliedFilter = savedFilters.find((f) => f.id === appliedFilterId) ?? null;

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

  const list =
    shown.length === 0 ? (
      mode === 'active' ? (
        <div className="rounded-xl border border-dashed border-slate-700 p-10 text-center">
          <Package className="mx-auto mb-3 h-10 w-10 text-slate-600" aria-hidden="true" />
          <p className="font-medium text-white">{t('orders.noActive')}</p>
          <p className="mb-4 text-sm text-slate-400">{t('orders.noActiveDesc')}</p>
          <button
            type="button"
            onClick={openOrderModal}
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
      )
    ) : view === 'cards' ? (
      <div className="space-y-3">
        {shown.map((order, index) => {
          const id = String(order.id);
          return (
            <OrderCard
              key={`${id}-${index}`}
              order={order}
              mode={mode}
              expanded={expandedId === id}
              onToggle={() => setExpandedId((current) => (current === id ? null : id))}
              actions={rowActions}
              formatDate={formatDate}
              t={t}
            />
          );
        })}
      </div>
    ) : (
      <OrdersTable
        orders={sorted}
        mode={mode}
        sort={sort}
        onSort={(key: OrderSortKey) => setSort((s) => nextSort(s, key))}
        actions={rowActions}
        formatDate={formatDate}
        t={t}
      />
    );

  const viewButton = (value: ListView, title: string, Icon: typeof Table) => (
    <button
      type="button"
      title={title}
      aria-label={title}
      aria-pressed={view === value}
      onClick={() => setView(value)}
      className={`rounded-lg p-2 ${view === value ? 'bg-indigo-600 text-white' : 'text-slate-300 hover:bg-slate-700'}`}
    >
      <Icon className="h-4 w-4" aria-hidden="true" />
    </button>
  );

  return (
    <div className="space-y-6" data-testid="view-reports">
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
          onClick={openOrderModal}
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

      <div className="flex flex-wrap items-center justify-between gap-3 border-b border-slate-700 pb-3">
        <div className="flex flex-wrap items-center gap-2" role="tablist">
          {(
            [
              ['active', `${t('orders.active')} (${tabs.active.length})`],
              ['reports', `${t('orders.history')} (${tabs.archived.length})`],
            ] as const
          ).map(([value, label]) => (
            <button
              key={value}
              type="button"
              role="tab"
              aria-selected={tab === value}
              onClick={() => setTab(value)}
              className={`rounded-lg px-4 py-2 text-sm font-medium ${tab === value ? 'bg-indigo-600 text-white' : 'text-slate-300 hover:bg-slate-800'}`}
            >
              {label}
            </button>
          ))}
          <button
            type="button"
            onClick={() => setCalendarOpen(true)}
            className="flex items-center gap-2 rounded-lg px-4 py-2 text-sm text-slate-300 hover:bg-slate-800"
          >
            <Calendar className="h-4 w-4" aria-hidden="true" />
            {t('orders.calendar')}
          </button>
        </div>
        <div className="relative flex items-center gap-1">
          {viewButton('cards', t('orders.cardView'), LayoutGrid)}
          {viewButton('table', t('orders.tableView'), Table)}
          <button
            type="button"
            title={t('orders.exportCSV')}
            aria-label={t('orders.exportCSV')}
            onClick={exportCsv}
            className="rounded-lg p-2 text-slate-300 hover:bg-slate-700"
          >
            <Download className="h-4 w-4" aria-hidden="true" />
          </button>
          <button
            type="button"
            title={t('orders.savedFilters')}
            aria-label={t('orders.savedFilters')}
            aria-expanded={panelOpen}
            onClick={() => setPanelOpen((open) => !open)}
            className="relative rounded-lg p-2 text-slate-300 hover:bg-slate-700"
          >
            <Funnel className="h-4 w-4" aria-hidden="true" />
            {savedFilters.length > 0 && (
              <span className="absolute -right-1 -top-1 rounded-full bg-indigo-500 px-1.5 text-[10px] text-white">
                {savedFilters.length}
              </span>
            )}
          </button>
          {panelOpen && (
            <SavedFiltersPanel
              filters={savedFilters}
              appliedId={appliedFilterId}
              onApply={applyFilter}
              onDelete={deleteFilter}
              onSave={saveFilter}
              t={t}
            />
          )}
        </div>
      </div>

      <OrderFilterBar filters={filters} setFilters={setFilters} appliedFilter={appliedFilter} t={t} />

      {mode === 'archived' && (
        <div className="flex items-center justify-between gap-3">
          <h2 className="text-lg font-semibold text-white">{t('orders.orderHistory')}</h2>
          <span className="text-sm text-slate-400">
            {tabs.archived.length} {t('orders.archivedOrders')}
          </span>
        </div>
      )}
      {list}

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
