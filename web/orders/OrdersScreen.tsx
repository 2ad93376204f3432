import type { Dispatch, SetStateAction } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { DispatchOrder } from './orderRecords';
import type { Client } from '../clients/clientRecords';

export interface OrdersViewProps {
  inventory: InventoryItem[];
  onConfirmDispatch: (order: DispatchOrder, itemIds: string[]) => void;
  orders: DispatchOrder[];
  setOrders: Dispatch<SetStateAction<DispatchOrder[]>>;
  clients: Client[];
  onNavigateToClients: () => void;
}

// Placeholder until the orders screen is built.
export function OrdersView(_props: OrdersViewProps) {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.reports')} language={language} testId="view-reports" />;
}

export default OrdersView;
