import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { DispatchOrder } from '../orders/orderRecords';
import type { Client } from '../clients/clientRecords';

export interface DashboardViewProps {
  inventory: InventoryItem[];
  orders: DispatchOrder[];
  clients: Client[];
  onNavigateTo: (tab: string) => void;
}

// Placeholder until the dashboard is built.
export function DashboardView(_props: DashboardViewProps) {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.dashboard')} language={language} testId="view-dashboard" />;
}

export default DashboardView;
