import type { Dispatch, SetStateAction } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';
import type { InventoryItem } from './inventoryRecords';

export interface InventoryManagerProps {
  inventory: InventoryItem[];
  setInventory: Dispatch<SetStateAction<InventoryItem[]>>;
}

// Placeholder until the inventory screen is built.
export function InventoryManager(_props: InventoryManagerProps) {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.inventory')} language={language} testId="view-inventory" />;
}

export default InventoryManager;
