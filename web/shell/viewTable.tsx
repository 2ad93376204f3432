import { lazy, type Dispatch, type ReactElement, type SetStateAction } from 'react';
import { ownValue } from '../common/ownKey';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Client, RentalCount } from '../clients/clientRecords';
import type { DispatchOrder } from '../orders/orderRecords';
import type { CollectionsImportOutcome, CollectionsResetOutcome } from '../settings/settingsBackup';

// Each view is its own chunk, loaded the first time it is shown and kept afterwards.
const DashboardView = lazy(() => import('../reports/Dashboard'));
const InventoryManager = lazy(() => import('../inventory/InventoryManager'));
const ClientManager = lazy(() => import('../clients/ClientManager'));
const ReportsAnalytics = lazy(() => import('../reports/ReportsPage'));
const OrdersView = lazy(() => import('../orders/OrdersScreen'));
const PDFList = lazy(() => import('../pdf/PdfArchive'));
const CalculatorView = lazy(() => import('../calculators/CalculatorPage'));
const LEDScreenCalculator = lazy(() => import('../calculators/LedWallCalculator'));
const QrGeneratorView = lazy(() => import('../labels/LabelGenerator'));
const QuoteGenerator = lazy(() => import('../quotes/QuoteEditor'));
const QuotesView = lazy(() => import('../quotes/QuoteBoard'));
const TrashView = lazy(() => import('../settings/TrashScreen'));
const SettingsView = lazy(() => import('../settings/SettingsPage'));

/** A quote as stored; its fields belong to the quote editor. */
export type StoredQuote = Record<string, unknown>;

type Setter<T> = Dispatch<SetStateAction<T[]>>;

/** What the main screen hands its views. */
export interface ViewContext {
  inventory: InventoryItem[];
  setInventory: Setter<InventoryItem>;
  clients: Client[];
  setClients: Setter<Client>;
  orders: DispatchOrder[];
  setOrders: Setter<DispatchOrder>;
  quotes: StoredQuote[];
  setQuotes: Setter<StoredQuote>;
  rentalCount: RentalCount;
  editingQuote: StoredQuote | null;
  currency: string;
  setActiveTab: (tab: string) => void;
  onConfirmDispatch: (order: DispatchOrder, itemIds: string[]) => void;
  onNavigateToClients: () => void;
  onEditQuote: (quote: StoredQuote) => void;
  onCancelEdit: () => void;
  onRestoreInventory: (item: InventoryItem) => boolean;
  onRestoreClient: (client: Client) => boolean;
  onRestoreOrder: (order: DispatchOrder) => boolean;
  /** Each settles once the user has chosen and the stores hold the result. */
  onExportData: () => Promise<void>;
  onImportData: () => Promise<CollectionsImportOutcome>;
  onResetData: (beforeChange?: () => void) => Promise<CollectionsResetOutcome>;
}

const VIEWS = {
  dashboard: (c: ViewContext) => (
    <DashboardView inventory={c.inventory} orders={c.orders} clients={c.clients} onNavigateTo={c.setActiveTab} />
  ),
  inventory: (c: ViewContext) => (
    <InventoryManager inventory={c.inventory} setInventory={c.setInventory} orders={c.orders} />
  ),
  clients: (c: ViewContext) => (
    <ClientManager clients={c.clients} setClients={c.setClients} rentalCount={c.rentalCount} />
  ),
  analytics: (c: ViewContext) => (
    <ReportsAnalytics inventory={c.inventory} orders={c.orders} clients={c.clients} onNavigateTo={c.setActiveTab} />
  ),
  reports: (c: ViewContext) => (
    <div className="p-8">
      <OrdersView
        inventory={c.inventory}
        onConfirmDispatch={c.onConfirmDispatch}
        orders={c.orders}
        setOrders={c.setOrders}
        clients={c.clients}
        onNavigateToClients={c.onNavigateToClients}
      />
    </div>
  ),
  pdfs: () => <PDFList />,
  calculators: () => <CalculatorView />,
  bulk: () => <LEDScreenCalculator />,
  qr: () => <QrGeneratorView />,
  quotes: (c: ViewContext) => (
    <QuoteGenerator
      quotes={c.quotes}
      setQuotes={c.setQuotes}
      initialData={c.editingQuote}
      onCancelEdit={c.onCancelEdit}
    />
  ),
  // Created afresh when the currency changes, so the board's totals are formatted anew.
  quotesList: (c: ViewContext) => (
    <QuotesView key={`kanban-${c.currency}`} quotes={c.quotes} setQuotes={c.setQuotes} onEditQuote={c.onEditQuote} />
  ),
  trash: (c: ViewContext) => (
    <TrashView
      onRestoreInventory={c.onRestoreInventory}
      onRestoreClient={c.onRestoreClient}
      onRestoreOrder={c.onRestoreOrder}
    />
  ),
  settings: (c: ViewContext) => (
    <SettingsView
      inventoryCount={c.inventory.length}
      clientsCount={c.clients.length}
      ordersCount={c.orders.length}
      onExportData={c.onExportData}
      onImportData={c.onImportData}
      onResetData={c.onResetData}
    />
  ),
} satisfies Record<string, (context: ViewContext) => ReactElement>;

export type ViewId = keyof typeof VIEWS;

export const VIEW_IDS = Object.keys(VIEWS) as ViewId[];

/** The view shown for a view id; any other id shows the dashboard. */
export function resolveViewId(tab: string): ViewId {
  return ownValue(VIEWS, tab) ? (tab as ViewId) : 'dashboard';
}

export function renderView(tab: string, context: ViewContext): ReactElement {
  return VIEWS[resolveViewId(tab)](context);
}
