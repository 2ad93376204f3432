import { useEffect, useMemo, useRef, useState, type Dispatch, type SetStateAction } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import { EquipmentModal } from './EquipmentModal';
import { ImportExportModal } from './InventoryImportExport';
import { InventoryCards, InventoryTable } from './InventoryItemViews';
import {
  ALL_TAB_ID,
  DEFAULT_FILTERS,
  applyQuickFilter,
  countQuickFilters,
  countTabs,
  narrowingInventoryFilter,
  warmSearchTexts,
  makeSavedFilter,
  type InventoryFilters,
  type QuickFilterId,
} from './inventoryFilters';
import type { InventoryItem } from './inventoryRecords';
import { useInventoryEditing } from './useInventoryEditing';
import { useSavedFilters } from './useSavedFilters';
import { InventoryCategoryTabs } from './InventoryCategoryTabs';
import { InventoryFilterBar, type InventoryViewMode } from './InventoryFilterBar';
import { DeleteItemDialog, EmptyInventory, SaveFilterDialog } from './InventoryDialogs';
import { buttonClass, UNSELECTED } from './inventoryScreenStyles';

export interface InventoryManagerProps {
  inventory: InventoryItem[];
  setInventory: Dispatch<SetStateAction<InventoryItem[]>>;
  /** The stored orders: the item ids their lines name are never given to a new item. */
  orders?: readonly unknown[];
}

export function InventoryManager({ inventory, setInventory, orders = [] }: InventoryManagerProps) {
  const { t } = useLanguage();
  const { config } = useAppConfig();

  const [tab, setTab] = useState(ALL_TAB_ID);
  const [filters, setFilters] = useState<InventoryFilters>(DEFAULT_FILTERS);
  const [quick, setQuick] = useState<QuickFilterId>('all');
  const [viewMode, setViewMode] = useState<InventoryViewMode>('table');
  const [showAdvanced, setShowAdvanced] = useState(false);
  const [saveDialogOpen, setSaveDialogOpen] = useState(false);
  const [filterName, setFilterName] = useState('');
  const [importExportOpen, setImportExportOpen] = useState(false);
  const searchRef = useRef<HTMLInputElement | null>(null);
  const { savedFilters, changeSaved } = useSavedFilters();
  const {
    editing,
    formOpen,
    pendingDelete,
    setPendingDelete,
    openNew,
    openEdit,
    askDelete,
    closeForm,
    saveItem,
    importItems,
    freeIdCount,
    confirmDelete,
  } = useInventoryEditing(inventory, setInventory, orders);

  // Mod+F goes to the search field.
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'f') {
        event.preventDefault();
        searchRef.current?.focus();
        searchRef.current?.select();
      }
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  // ---- derived lists
  useEffect(() => warmSearchTexts(inventory), [inventory]);
  // Typing on narrows the last result instead of going through every item again.
  const [filterListed] = useState(narrowingInventoryFilter);
  const listed = useMemo(() => filterListed(inventory, tab, filters), [filterListed, inventory, tab, filters]);
  const chipCounts = useMemo(() => countQuickFilters(inventory), [inventory]);
  const tabCounts = useMemo(() => countTabs(inventory), [inventory]);

  // ---- filter changes
  const editFilters = (next: InventoryFilters) => {
    setFilters(next);
    setQuick('all');
  };
  const pressChip = (chip: QuickFilterId) => {
    setFilters((current) => applyQuickFilter(current, chip));
    setQuick(chip);
  };
  const clearFilters = () => {
    setFilters(DEFAULT_FILTERS);
    setQuick('all');
  };

  const saveFilter = () => {
    const entry = makeSavedFilter(filterName, filters, savedFilters);
    if (!entry) return;
    changeSaved((list) => [...list, entry]);
    setFilterName('');
    setSaveDialogOpen(false);
  };

  // ---- display
  const companyName = config.companyName?.trim() ? config.companyName : 'Corvantis';
  const equipmentWord = t('importExport.equipment');
  const listResetKey = `${tab}|${viewMode}|${JSON.stringify(filters)}`;

  // Only the header's button carries the tour anchor: an element id must stay unique.
  const addButton = (anchor: boolean) => (
    <button
      type="button"
      id={anchor ? 'tour-add-inventory' : undefined}
      onClick={openNew}
      className={`${buttonClass} bg-indigo-600 text-white hover:bg-indigo-500`}
    >
      {t('inventory.addEquipment')}
    </button>
  );
  const clearButton = (
    <button type="button" onClick={clearFilters} className={`${buttonClass} border ${UNSELECTED}`}>
      {t('inventory.clear')}
    </button>
  );

  return (
    <div className="space-y-6 p-8" data-testid="view-inventory">
      <div className="flex flex-wrap items-start justify-between gap-4">
        <div className="min-w-0">
          <h1 className="truncate text-2xl font-bold text-white">{companyName}</h1>
          <p className="mt-1 truncate text-sm text-slate-400" data-testid="inventory-count">
            {listed.length} {t('inventory.of')} {inventory.length} {equipmentWord}
            {filters.searchQuery !== '' && ` • ${t('inventory.searchResultsFor')} "${filters.searchQuery}"`}
          </p>
        </div>
        <div className="flex flex-wrap gap-2">
          <button
            type="button"
            onClick={() => setImportExportOpen(true)}
            className={`${buttonClass} border border-slate-600 bg-slate-800 text-slate-200 hover:bg-slate-700`}
          >
            {t('inventory.importExport')}
          </button>
          {addButton(true)}
        </div>
      </div>

      <InventoryCategoryTabs
        tab={tab}
        onTab={setTab}
        tabCounts={tabCounts}
        listedCount={listed.length}
        equipmentWord={equipmentWord}
        t={t}
      />

      <InventoryFilterBar
        inventory={inventory}
        filters={filters}
        editFilters={editFilters}
        searchRef={searchRef}
        viewMode={viewMode}
        onViewMode={setViewMode}
        showAdvanced={showAdvanced}
        onToggleAdvanced={() => setShowAdvanced((shown) => !shown)}
        onClear={clearFilters}
        onOpenSave={() => setSaveDialogOpen(true)}
        quick={quick}
        chipCounts={chipCounts}
        onChip={pressChip}
        savedFilters={savedFilters}
        onApplySaved={(saved) => {
          setFilters({ ...saved.filters });
          setQuick('all');
        }}
        onRemoveSaved={(saved) => changeSaved((list) => list.filter((entry) => entry !== saved))}
        t={t}
      />

      {inventory.length === 0 ? (
        <EmptyInventory
          icon="📦"
          title={t('inventory.empty')}
          description={t('inventory.emptyDesc')}
          action={addButton(false)}
        />
      ) : listed.length === 0 ? (
        <EmptyInventory
          icon="🔍"
          title={t('inventory.noResults')}
          description={t('inventory.noResultsDesc')}
          action={clearButton}
        />
      ) : viewMode === 'table' ? (
        <InventoryTable items={listed} t={t} onEdit={openEdit} onDelete={askDelete} resetKey={listResetKey} />
      ) : (
        <InventoryCards items={listed} t={t} onEdit={openEdit} onDelete={askDelete} resetKey={listResetKey} />
      )}

      <EquipmentModal isOpen={formOpen} initialItem={editing} onSaveItem={saveItem} onClose={closeForm} />
      {importExportOpen && (
        <ImportExportModal
          items={inventory}
          onImportItems={importItems}
          freeIdCount={freeIdCount}
          onClose={() => setImportExportOpen(false)}
        />
      )}
      {saveDialogOpen && (
        <SaveFilterDialog
          name={filterName}
          onName={setFilterName}
          onSave={saveFilter}
          onClose={() => setSaveDialogOpen(false)}
          t={t}
        />
      )}
      {pendingDelete && (
        <DeleteItemDialog item={pendingDelete} onConfirm={confirmDelete} onClose={() => setPendingDelete(null)} t={t} />
      )}
    </div>
  );
}

export default InventoryManager;
