import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { DispatchOrder } from '../orders/orderRecords';
import type { Client } from '../clients/clientRecords';

export interface ReportsAnalyticsProps {
  inventory: InventoryItem[];
  orders: DispatchOrder[];
  clients: Client[];
  onNavigateTo: (tab: string) => void;
}

// Placeholder until the reports page is built.
export function ReportsAnalytics(_props: ReportsAnalyticsProps) {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.analytics')} language={language} testId="view-analytics" />;
}

export default ReportsAnalytics;
