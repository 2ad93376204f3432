import { lazy, Suspense, useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { useIndexedDBStore } from '../data/useIndexedDBStore';
import { migrateLocalStorageToIndexedDB } from '../data/db';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from '../services/SimpleToast';
import { useAppConfig } from '../services/AppConfigContext';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Client } from '../clients/clientRecords';
import { allocateOrderNumber, type DispatchOrder } from '../orders/orderRecords';
import { insertOrderIfNew, itemIdsToReserveOnRestore, moveStockForOrder } from '../orders/stockMovement';
import { asText } from '../common/text';
import { Sidebar } from './Sidebar';
import { LoadingFallback } from './LoadingFallback';
import { ViewErrorBoundary } from './ViewErrorBoundary';
import { renderView, type StoredQuote, type ViewContext } from './viewTable';
import { rentalCountFromTally, tallyOrders } from './rentalCount';
import { restoreInto } from './restoreRecord';
import { useCollectionsBackup } from './useCollectionsBackup';
import { useKeyboardShortcuts } from './useKeyboardShortcuts';
import { buildMainShortcuts, shortcutHelpEntries } from './shortcuts';
import { KeyboardShortcutsHelp } from './KeyboardShortcutsHelp';

// The order modal and what it draws on are not part of the first screen: they load once
// the first view is on screen.
const OrderModal = lazy(() => import('../orders/OrderModal').then((module) => ({ default: module.OrderModal })));

/** Drawn with the view inside its suspense boundary, so its effect runs once the view is shown. */
function ViewShown({ onShown }: { onShown: () => void }) {
  useEffect(() => onShown(), [onShown]);
  return null;
}

/** Window event of the guided tour; its detail's `tab` names the view to show. */
export const NAVIGATE_EVENT = 'corvantis:navigate';

// The latest list a collection holds, including inserts made earlier in the same user
// action that have not been drawn yet.
function useLatestList<T>(list: T[]) {
  const ref = useRef(list);
  useLayoutEffect(() => {
    ref.current = list;
  }, [list]);
  return ref;
}

export function AppShell() {
  const { t } = useLanguage();
  const { showToast } = useSimpleToast();
  const { config } = useAppConfig();

  const [activeTab, setActiveTabState] = useState('dashboard');
  const [editingQuote, setEditingQuote] = useState<StoredQuote | null>(null);
  const [orderModalOpen, setOrderModalOpen] = useState(false);
  const [viewShown, setViewShown] = useState(false);
  const markViewShown = useCallback(() => setViewShown(true), []);

  const inventoryStore = useIndexedDBStore<InventoryItem>('inventory');
  const clientsStore = useIndexedDBStore<Client>('clients');
  const ordersStore = useIndexedDBStore<DispatchOrder>('orders');
  const quotesStore = useIndexedDBStore<StoredQuote>('quotes');
  const { data: inventory, setData: setInventory } = inventoryStore;
  const { data: clients, setData: setClients } = clientsStore;
  const { data: orders, setData: setOrders } = ordersStore;
  const { data: quotes, setData: setQuotes } = quotesStore;

  const latestInventory = useLatestList(inventory);
  const latestClients = useLatestList(clients);
  const latestOrders = useLatestList(orders);

  useEffect(() => {
    // The store hooks wait for this same shared run before their first read.
    void migrateLocalStorageToIndexedDB();
  }, []);

  const orderTally = useMemo(() => tallyOrders(orders), [orders]);
  const rentalCount = useMemo(() => rentalCountFromTally(orderTally, clients), [orderTally, clients]);

  // The sidebar's version: choosing the new-quote entry always opens an empty editor.
  const chooseTab = useCallback((tab: string) => {
    if (tab === 'quotes') setEditingQuote(null);
    setActiveTabState(tab);
  }, []);

  // The main area is one scroller shared by every view: a view opens at its top, not where
  // the view before it was left.
  const mainRef = useRef<HTMLElement>(null);
  useLayoutEffect(() => {
    if (mainRef.current) mainRef.current.scrollTop = 0;
  }, [activeTab]);

  useEffect(() => {
    const onNavigate = (event: Event) => {
      const detail: unknown = (event as CustomEvent).detail;
      const tab = detail !== null && typeof detail === 'object' ? (detail as { tab?: unknown }).tab : undefined;
      if (typeof tab === 'string' && tab !== '') setActiveTabState(tab);
    };
    window.addEventListener(NAVIGATE_EVENT, onNavigate);
    return () => window.removeEventListener(NAVIGATE_EVENT, onNavigate);
  }, []);

  const onConfirmDispatch = useCallback(
    (order: DispatchOrder, itemIds: string[]) => {
      setInventory((list) => moveStockForOrder(list, order, itemIds));
      setOrders((list) => insertOrderIfNew(list, order));
    },
    [setInventory, setOrders],
  );

  // The main screen's own order modal: the drawn number gives way to the first one no
  // stored order holds before the units are reserved. With every number taken nothing
  // moves and the modal keeps the order (false).
  const confirmFromOrderModal = useCallback(
    (order: DispatchOrder, itemIds: string[]) => {
      let number: string;
      try {
        number = allocateOrderNumber(latestOrders.current, order.orderNumber);
      } catch (error) {
        console.error('Error al asignar número de orden:', error);
        showToast('❌ No quedan números de orden libres; la orden no se registró', 'error');
        return false;
      }
      onConfirmDispatch({ ...order, id: number, orderNumber: number }, itemIds);
      return true;
    },
    [latestOrders, onConfirmDispatch, showToast],
  );
  const backToDashboard = useCallback(() => setActiveTabState('dashboard'), []);
  const closeOrderModal = useCallback(() => setOrderModalOpen(false), []);
  const openOrderModal = useCallback(() => setOrderModalOpen(true), []);

  // Rebuilt when the view, the language or the order modal changes; the matcher reads the latest.
  const shortcuts = useMemo(
    () =>
      buildMainShortcuts({
        activeTab,
        setActiveTab: setActiveTabState,
        orderModalOpen,
        openOrderModal,
        closeOrderModal,
        t,
      }),
    // `t` changes with the language.
    [activeTab, orderModalOpen, openOrderModal, closeOrderModal, t],
  );
  useKeyboardShortcuts(shortcuts);
  const shortcutHelp = useMemo(() => shortcutHelpEntries(shortcuts), [shortcuts]);

  const { onExportData, onImportData, onResetData } = useCollectionsBackup({
    collections: {
      inventory: inventoryStore,
      clients: clientsStore,
      orders: ordersStore,
      quotes: quotesStore,
    },
    companyName: asText(config.companyName),
    t,
    showToast,
  });

  const onNavigateToClients = useCallback(() => {
    setActiveTabState('clients');
    setOrderModalOpen(false);
    showToast(`📍 ${t('clients.navigating')}`, 'success');
  }, [showToast, t]);

  const onEditQuote = useCallback((quote: StoredQuote) => {
    setEditingQuote(quote);
    setActiveTabState('quotes');
  }, []);

  const onCancelEdit = useCallback(() => {
    setEditingQuote(null);
    setActiveTabState('quotesList');
  }, []);

  // A restore is refused (false) while the collection is still being read, when it could
  // not be read (nothing would be stored during this page load), and when the record
  // cannot join it; the record then stays in the record bin.
  const inventoryWritable = !inventoryStore.isLoading && !inventoryStore.loadFailed;
  const clientsWritable = !clientsStore.isLoading && !clientsStore.loadFailed;
  const ordersWritable = !ordersStore.isLoading && !ordersStore.loadFailed;

  const onRestoreInventory = useCallback(
    (item: InventoryItem) => inventoryWritable && restoreInto(latestInventory, setInventory, item),
    [inventoryWritable, latestInventory, setInventory],
  );

  const onRestoreClient = useCallback(
    (client: Client) => clientsWritable && restoreInto(latestClients, setClients, client),
    [clientsWritable, latestClients, setClients],
  );

  // Deleting an order that held its units gave them back; it takes them out again when
  // it returns, so its later return does not give them back twice.
  const onRestoreOrder = useCallback(
    (order: DispatchOrder) => {
      if (!ordersWritable || !inventoryWritable) return false;
      if (!restoreInto(latestOrders, setOrders, order)) return false;
      const itemIds = itemIdsToReserveOnRestore(order);
      if (itemIds.length > 0) setInventory((list) => moveStockForOrder(list, order, itemIds));
      return true;
    },
    [ordersWritable, inventoryWritable, latestOrders, setOrders, setInventory],
  );

  const context: ViewContext = {
    inventory,
    setInventory,
    clients,
    setClients,
    orders,
    setOrders,
    quotes,
    setQuotes,
    rentalCount,
    editingQuote,
    currency: asText(config.currency),
    setActiveTab: setActiveTabState,
    onConfirmDispatch,
    onNavigateToClients,
    onEditQuote,
    onCancelEdit,
    onRestoreInventory,
    onRestoreClient,
    onRestoreOrder,
    onExportData,
    onImportData,
    onResetData,
  };

  return (
    <div className="flex h-screen w-screen flex-col overflow-hidden bg-slate-950 text-slate-100">
      <div className="flex min-h-0 flex-1">
        <Sidebar activeTab={activeTab} setActiveTab={chooseTab} />
        <main ref={mainRef} className="min-w-0 flex-1 overflow-y-auto bg-slate-950" data-testid="main-area">
          <ViewErrorBoundary key={activeTab} t={t} onBackToDashboard={backToDashboard}>
            <Suspense fallback={<LoadingFallback />}>
              {renderView(activeTab, context)}
              <ViewShown onShown={markViewShown} />
            </Suspense>
          </ViewErrorBoundary>
        </main>
      </div>
      {(viewShown || orderModalOpen) && (
        <Suspense fallback={null}>
          <OrderModal
            isOpen={orderModalOpen}
            onClose={closeOrderModal}
            inventory={inventory}
            clients={clients}
            onConfirmDispatch={confirmFromOrderModal}
            onNavigateToClients={onNavigateToClients}
          />
        </Suspense>
      )}
      <KeyboardShortcutsHelp shortcuts={shortcutHelp} />
    </div>
  );
}

export default AppShell;
