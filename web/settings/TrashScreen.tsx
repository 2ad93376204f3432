import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { DispatchOrder } from '../orders/orderRecords';
import type { Client } from '../clients/clientRecords';

export interface TrashViewProps {
  /** Each returns false when the record was not put back (its id is already taken). */
  onRestoreInventory: (item: InventoryItem) => boolean;
  onRestoreClient: (client: Client) => boolean;
  onRestoreOrder: (order: DispatchOrder) => boolean;
}

// Placeholder until the record-bin screen is built.
export function TrashView(_props: TrashViewProps) {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.trash')} language={language} testId="view-trash" />;
}

export default TrashView;
