// Every place the page keeps data, with what the settings backup and reset do with it.
// Screens import these names instead of repeating the strings.

export const DB_NAME = 'corvantis-db';
export const DB_VERSION = 1;

export const COLLECTION_STORES = ['inventory', 'clients', 'orders', 'quotes'] as const;
export type CollectionStoreName = (typeof COLLECTION_STORES)[number];
export const CONFIG_STORE = 'config' as const;
export type StoreName = CollectionStoreName | typeof CONFIG_STORE;
/** Creation order of the upgrade step. */
export const ALL_STORES: readonly StoreName[] = [...COLLECTION_STORES, CONFIG_STORE];

export const CONFIG_KEYS = {
  savedFilters: 'saved_filters',
  ledHistory: 'led_history',
  /** The migration's own done-mark, kept beside the localStorage flag (which a full storage can refuse). */
  migrationDone: 'indexeddb_migrated',
} as const;

export const LS_KEYS = {
  language: 'corvantis_language',
  welcomeCompleted: 'corvantis_welcome_completed',
  onboardingCompleted: 'corvantis_onboarding_completed',
  tourCompleted: 'corvantis_tour_completed',
  tourSnoozedUntil: 'corvantis_tour_snoozed_until',
  sidebarCollapsed: 'sidebar_collapsed',
  theme: 'corvantis_theme',
  appConfig: 'corvantis_app_config',
  legacyCompanyName: 'corvantis_company_name',
  legacyCompanyLogo: 'corvantis_company_logo',
  trash: 'corvantis_trash_v1',
  pdfConfig: 'corvantis_pdf_config',
  pdfPresets: 'corvantis_pdf_presets',
  orderSavedFilters: 'savedFilters',
  pdfs: 'corvantis_pdfs',
  pdfsTrash: 'corvantis_pdfs_trash_v1',
  indexedDbMigrated: 'corvantis_indexeddb_migrated',
  legacyInventory: 'corvantis_inventory_v1',
  legacyClients: 'corvantis_clients_v1',
  legacyOrders: 'corvantis_dispatch_orders_v1',
  legacyQuotes: 'corvantis_quotes_v1',
  legacySavedFilters: 'saved_filters',
  legacyLedHistory: 'corvantis_led_calculator_history',
} as const;

/** Prefix keys: the signature key is this plus "_" and an id; a PDF's data is "pdf_" plus its id. */
export const LS_PREFIXES = {
  pdfSignature: 'corvantis_pdf_signature',
  pdfData: 'pdf_',
} as const;

export interface StorageEntry {
  where: 'indexeddb-store' | 'indexeddb-config' | 'localStorage' | 'localStorage-prefix';
  key: string;
  backup: boolean;
  /** true: the settings reset removes it. */
  reset: boolean;
}

export const STORAGE_CATALOG: readonly StorageEntry[] = [
  { where: 'indexeddb-store', key: 'inventory', backup: false, reset: false },
  { where: 'indexeddb-store', key: 'clients', backup: false, reset: false },
  { where: 'indexeddb-store', key: 'orders', backup: false, reset: false },
  { where: 'indexeddb-store', key: 'quotes', backup: false, reset: false },
  { where: 'indexeddb-config', key: CONFIG_KEYS.savedFilters, backup: false, reset: false },
  { where: 'indexeddb-config', key: CONFIG_KEYS.ledHistory, backup: false, reset: false },
  { where: 'indexeddb-config', key: CONFIG_KEYS.migrationDone, backup: false, reset: false },
  { where: 'localStorage', key: LS_KEYS.language, backup: false, reset: false },
  { where: 'localStorage', key: LS_KEYS.welcomeCompleted, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.onboardingCompleted, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.tourCompleted, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.tourSnoozedUntil, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.sidebarCollapsed, backup: false, reset: false },
  { where: 'localStorage', key: LS_KEYS.theme, backup: false, reset: false },
  { where: 'localStorage', key: LS_KEYS.appConfig, backup: true, reset: false },
  { where: 'localStorage', key: LS_KEYS.legacyCompanyName, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.legacyCompanyLogo, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.trash, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.pdfConfig, backup: true, reset: true },
  { where: 'localStorage-prefix', key: LS_PREFIXES.pdfSignature + '_', backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.pdfPresets, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.orderSavedFilters, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.pdfs, backup: true, reset: true },
  { where: 'localStorage-prefix', key: LS_PREFIXES.pdfData, backup: false, reset: false },
  { where: 'localStorage', key: LS_KEYS.pdfsTrash, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.indexedDbMigrated, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.legacyInventory, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.legacyClients, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.legacyOrders, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.legacyQuotes, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.legacySavedFilters, backup: true, reset: true },
  { where: 'localStorage', key: LS_KEYS.legacyLedHistory, backup: true, reset: true },
];

/** Legacy collection keys in migration order, with their target stores. */
export const LEGACY_COLLECTIONS: ReadonlyArray<readonly [string, CollectionStoreName]> = [
  [LS_KEYS.legacyInventory, 'inventory'],
  [LS_KEYS.legacyClients, 'clients'],
  [LS_KEYS.legacyOrders, 'orders'],
  [LS_KEYS.legacyQuotes, 'quotes'],
];
