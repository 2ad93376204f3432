import { useLanguage } from '../i18n/LanguageContext';
import { ViewPlaceholder } from '../common/ViewPlaceholder';

export interface SettingsViewProps {
  inventoryCount: number;
  clientsCount: number;
  ordersCount: number;
  onExportData: () => void;
  onImportData: () => void;
  onResetData: () => void;
}

// Placeholder until the settings page is built.
export function SettingsView(_props: SettingsViewProps) {
  const { language, t } = useLanguage();
  return <ViewPlaceholder title={t('nav.settings')} language={language} testId="view-settings" />;
}

export default SettingsView;
