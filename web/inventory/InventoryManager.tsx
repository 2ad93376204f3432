import { useCallback, useEffect, useMemo, useRef, useState, type Dispatch, type SetStateAction } from 'react';
import {
  Cable,
  LayoutGrid,
  Layers,
  Music,
  Package,
  Search,
  SlidersHorizontal,
  Sparkles,
  Table2,
  Tv,
  Volume2,
  type LucideIcon,
} from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import { getConfigValue, setConfigValue } from '../data/db';
import { CONFIG_KEYS } from '../data/storageKeys';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import { useSimpleToast } from '../services/SimpleToast';
import { useTrash } from '../services/TrashContext';
import { EquipmentModal } from './EquipmentModal';
import { ImportExportModal } from './InventoryImportExport';
import { InventoryCards, InventoryTable } from './InventoryItemViews';
import type { InventoryCsvRow } from './inventoryCsv';
import { inventoryTrashEntry, prependItems, removeItem, saveEdit } from './inventoryEdits';
import {
  ALL_STATUS_WORD,
  ALL_TAB_ID,
  ALL_WORD,
  CATEGORY_TABS,
  CONDITION_OPTIONS,
  DEFAULT_FILTERS,
  QUICK_FILTERS,
  STATUS_OPTIONS,
  applyQuickFilter,
  brandOptions,
  categoryOptions,
  countQuickFilters,
  countTabs,
  filterInventory,
  makeSavedFilter,
  parseMaxStock,
  parseMinStock,
  readSavedFilters,
  stockFieldText,
  subCategoryOptions,
  withCategory,
  type CategoryTabIcon,
  type InventoryFilters,
  type InventorySavedFilter,
  type QuickFilterId,
  type TabColour,
} from './inventoryFilters';
import {
  collectTakenInventoryIds,
  countFreeInventoryIds,
  createInventoryItem,
  createInventoryItems,
  getCategoryLabel,
  getConditionLabel,
  getStatusLabel,
  getSubCategoryLabel,
  type InventoryItem,
  type InventoryItemValues,
} from './inventoryRecords';

export const OPEN_INVENTORY_MODAL_EVENT = 'corvantis:open-inventory-modal';
export const CLOSE_INVENTORY_MODAL_EVENT = 'corvantis:close-inventory-modal';

export interface InventoryManagerProps {
  inventory: InventoryItem[];
  setInventory: Dispatch<SetStateAction<InventoryItem[]>>;
  /** The stored orders: the item ids their lines name are never given to a new item. */
  orders?: readonly unknown[];
}

const TAB_ICONS: Readonly<Record<CategoryTabIcon, LucideIcon>> = {
  package: Package,
  'volume-2': Volume2,
  sparkles: Sparkles,
  tv: Tv,
  cable: Cable,
  layers: Layers,
  music: Music,
};

const SELECTED_COLOURS: Readonly<Record<TabColour | 'red' | 'purple', string>> = {
  indigo: 'border-indigo-500 bg-indigo-600 text-white',
  blue: 'border-blue-500 bg-blue-600 text-white',
  amber: 'border-amber-500 bg-amber-600 text-white',
  cyan: 'border-cyan-500 bg-cyan-600 text-white',
  emerald: 'border-emerald-500 bg-emerald-600 text-white',
  rose: 'border-rose-500 bg-rose-600 text-white',
  violet: 'border-violet-500 bg-violet-600 text-white',
  red: 'border-red-500 bg-red-600 text-white',
  purple: 'border-purple-500 bg-purple-600 text-white',
};
const UNSELECTED = 'border-slate-700 bg-slate-800/60 text-slate-300 hover:bg-slate-700';

const buttonClass = 'inline-flex items-center gap-2 rounded-lg px-3 py-2 text-sm font-medium transition';
const selectClass =
  'w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-white focus:border-indigo-500 focus:outline-none';
const labelClass = 'mb-1 block text-xs font-medium text-slate-400';

export function InventoryManager({ inventory, setInventory, orders = [] }: InventoryManagerProps) {
  const { t } = useLanguage();
  const { config } = useAppConfig();
  const { items: trashItems, addToTrash } = useTrash();
  const { showToast } = useSimpleToast();

  const [tab, setTab] = useState(ALL_TAB_ID);
  const [filters, setFilters] = useState<InventoryFilters>(DEFAULT_FILTERS);
  const [quick, setQuick] = useState<QuickFilterId>('all');
  const [viewMode, setViewMode] = useState<'table' | 'grid'>('table');
  const [showAdvanced, setShowAdvanced] = useState(false);
  const [savedFilters, setSavedFilters] = useState<InventorySavedFilter[]>([]);
  const [savedLoaded, setSavedLoaded] = useState(false);
  const [saveDialogOpen, setSaveDialogOpen] = useState(false);
  const [filterName, setFilterName] = useState('');
  const [editing, setEditing] = useState<InventoryItem | null>(null);
  const [pendingDelete, setPendingDelete] = useState<InventoryItem | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [importExportOpen, setImportExportOpen] = useState(false);
  const searchRef = useRef<HTMLInputElement | null>(null);
  const savedDirty = useRef(false);

  // ---- window events and keyboard
  useEffect(() => {
    const open = () => {
      setEditing(null);
      setFormOpen(true);
    };
    const close = () => {
      setFormOpen(false);
      setEditing(null);
    };
    const onKey = (event: KeyboardEvent) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'f') {
        event.preventDefault();
        searchRef.current?.focus();
        searchRef.current?.select();
      }
    };
    window.addEventListener(OPEN_INVENTORY_MODAL_EVENT, open);
    window.addEventListener(CLOSE_INVENTORY_MODAL_EVENT, close);
    window.addEventListener('keydown', onKey);
    return () => {
      window.removeEventListener(OPEN_INVENTORY_MODAL_EVENT, open);
      window.removeEventListener(CLOSE_INVENTORY_MODAL_EVENT, close);
      window.removeEventListener('keydown', onKey);
    };
  }, []);

  // ---- saved filters: read once, then every change is written back whole
  useEffect(() => {
    let live = true;
    void getConfigValue<unknown>(CONFIG_KEYS.savedFilters).then((stored) => {
      if (!live) return;
      // Filters saved while the read was under way are kept after the stored ones.
      setSavedFilters((early) => {
        if (early.length > 0) savedDirty.current = true;
        return [...readSavedFilters(stored), ...early];
      });
      setSavedLoaded(true);
    });
    return () => {
      live = false;
    };
  }, []);

  // The list read back is not written again unchanged: a read that failed (which looks
  // like an empty list) must not wipe what is stored.
  useEffect(() => {
    if (!savedLoaded || !savedDirty.current) return;
    savedDirty.current = false;
    void setConfigValue(CONFIG_KEYS.savedFilters, savedFilters);
  }, [savedFilters, savedLoaded]);

  const changeSaved = (update: (list: InventorySavedFilter[]) => InventorySavedFilter[]) => {
    savedDirty.current = true;
    setSavedFilters(update);
  };

  // ---- derived lists
  const listed = useMemo(() => filterInventory(inventory, tab, filters), [inventory, tab, filters]);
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

  // ---- form, import and delete
  const takenIds = () => collectTakenInventoryIds(inventory, trashItems, orders);

  const openNew = () => {
    setEditing(null);
    setFormOpen(true);
  };
  const openEdit = useCallback((item: InventoryItem) => {
    setEditing(item);
    setFormOpen(true);
  }, []);
  const askDelete = useCallback((item: InventoryItem) => setPendingDelete(item), []);

  const closeForm = () => {
    setFormOpen(false);
    setEditing(null);
  };

  // false when refused: the form stays open so nothing typed is lost.
  const saveItem = (values: InventoryItemValues): boolean => {
    if (editing) {
      const picked = editing;
      setInventory((list) => saveEdit(list, picked, values));
    } else {
      const item = createInventoryItem(values, takenIds());
      if (!item) {
        showToast('❌ No quedan códigos de equipo libres (CV-1000 a CV-9999)', 'error');
        return false;
      }
      setInventory((list) => prependItems(list, [item]));
    }
    closeForm();
    return true;
  };

  const importItems = (rows: InventoryCsvRow[]): boolean => {
    const created = createInventoryItems(rows, takenIds());
    if (!created) return false;
    setInventory((list) => prependItems(list, created));
    return true;
  };

  const confirmDelete = () => {
    const item = pendingDelete;
    if (!item) return;
    setPendingDelete(null);
    if (!addToTrash(inventoryTrashEntry(item))) {
      // The bin could not keep it: the item stays rather than being lost.
      showToast(
        `❌ No se pudo mover el equipo a la papelera: ${fieldText(item, 'brand')} ${fieldText(item, 'model')}`,
        'error',
      );
      return;
    }
    setInventory((list) => removeItem(list, item));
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

  return (
    <div className="space-y-6 p-8" data-testid="view-inventory">
      {/* Header */}
      <div className="flex flex-wrap items-start justify-between gap-4">
        <div>
          <h1 className="text-2xl font-bold text-white">{companyName}</h1>
          <p className="mt-1 text-sm text-slate-400" data-testid="inventory-count">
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

      {/* Category tabs */}
      <div className="space-y-2">
        <div className="text-sm text-slate-400">
          Categorías: ({listed.length} {equipmentWord})
        </div>
        <div className="flex flex-wrap gap-2" role="tablist">
          {CATEGORY_TABS.map((entry) => {
            const Icon = TAB_ICONS[entry.icon];
            const selected = tab === entry.id;
            return (
              <button
                key={entry.id}
                type="button"
                role="tab"
                aria-selected={selected}
                onClick={() => setTab(entry.id)}
                className={`${buttonClass} border ${selected ? SELECTED_COLOURS[entry.colour] : UNSELECTED}`}
              >
                <Icon className="h-4 w-4" aria-hidden="true" />
                {getCategoryLabel(entry.labelName, t)} ({tabCounts[entry.id] ?? 0})
              </button>
            );
          })}
        </div>
      </div>

      {/* Filter bar */}
      <div className="space-y-4 rounded-xl border border-slate-700 bg-slate-900/50 p-4">
        <div className="flex flex-wrap items-center gap-2">
          <div className="relative min-w-60 flex-1">
            <Search
              className="pointer-events-none absolute left-3 top-1/2 h-4 w-4 -translate-y-1/2 text-slate-500"
              aria-hidden="true"
            />
            <input
              ref={searchRef}
              type="search"
              value={filters.searchQuery}
              onChange={(event) => editFilters({ ...filters, searchQuery: event.target.value })}
              placeholder={t('inventory.search')}
              className="w-full rounded-lg border border-slate-600 bg-slate-800 py-2 pl-9 pr-3 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none"
            />
          </div>
          <button
            type="button"
            title={t('inventory.table')}
            aria-label={t('inventory.table')}
            aria-pressed={viewMode === 'table'}
            onClick={() => setViewMode('table')}
            className={`${buttonClass} border ${viewMode === 'table' ? SELECTED_COLOURS.indigo : UNSELECTED}`}
          >
            <Table2 className="h-4 w-4" aria-hidden="true" />
          </button>
          <button
            type="button"
            title={t('inventory.cards')}
            aria-label={t('inventory.cards')}
            aria-pressed={viewMode === 'grid'}
            onClick={() => setViewMode('grid')}
            className={`${buttonClass} border ${viewMode === 'grid' ? SELECTED_COLOURS.indigo : UNSELECTED}`}
          >
            <LayoutGrid className="h-4 w-4" aria-hidden="true" />
          </button>
          <button
            type="button"
            onClick={() => setShowAdvanced((shown) => !shown)}
            className={`${buttonClass} border ${UNSELECTED}`}
          >
            <SlidersHorizontal className="h-4 w-4" aria-hidden="true" />
            {showAdvanced ? t('inventory.hideFilters') : t('inventory.advancedFilters')}
          </button>
          <button type="button" onClick={clearFilters} className={`${buttonClass} border ${UNSELECTED}`}>
            {t('inventory.clear')}
          </button>
          <button
            type="button"
            onClick={() => setSaveDialogOpen(true)}
            className={`${buttonClass} border ${UNSELECTED}`}
          >
            {t('inventory.saveFilter')}
          </button>
        </div>

        <div className="flex flex-wrap items-center gap-2">
          <span className="text-sm text-slate-400">{t('inventory.filter')}:</span>
          {QUICK_FILTERS.map((chip) => (
            <button
              key={chip.id}
              type="button"
              aria-pressed={quick === chip.id}
              data-chip={chip.id}
              onClick={() => pressChip(chip.id)}
              className={`rounded-full border px-3 py-1 text-xs font-medium transition ${quick === chip.id ? SELECTED_COLOURS[chip.colour] : UNSELECTED}`}
            >
              {t(chip.labelKey)} ({chipCounts[chip.id]})
            </button>
          ))}
        </div>

        {showAdvanced && (
          <div className="grid grid-cols-1 gap-3 border-t border-slate-700 pt-4 sm:grid-cols-2 lg:grid-cols-4">
            <label>
              <span className={labelClass}>{t('inventory.category')}</span>
              <select
                className={selectClass}
                value={filters.category}
                onChange={(event) => editFilters(withCategory(filters, event.target.value))}
              >
                <option value={ALL_WORD}>{getCategoryLabel(ALL_WORD, t)}</option>
                {categoryOptions(inventory).map((category) => (
                  <option key={category} value={category}>
                    {getCategoryLabel(category, t)}
                  </option>
                ))}
              </select>
            </label>
            <label>
              <span className={labelClass}>{t('inventory.subCategory')}</span>
              <select
                className={selectClass}
                value={filters.subCategory}
                onChange={(event) => editFilters({ ...filters, subCategory: event.target.value })}
              >
                <option value={ALL_WORD}>{getSubCategoryLabel(ALL_WORD, t)}</option>
                {subCategoryOptions(inventory, filters.category).map((sub) => (
                  <option key={sub} value={sub}>
                    {getSubCategoryLabel(sub, t)}
                  </option>
                ))}
              </select>
            </label>
            <label>
              <span className={labelClass}>{t('inventory.status')}</span>
              <select
                className={selectClass}
                value={filters.status}
                onChange={(event) => editFilters({ ...filters, status: event.target.value })}
              >
                <option value={ALL_STATUS_WORD}>{t('inventory.allStatus')}</option>
                {STATUS_OPTIONS.map((status) => (
                  <option key={status} value={status}>
                    {getStatusLabel(status, t)}
                  </option>
                ))}
              </select>
            </label>
            <label>
              <span className={labelClass}>{t('inventory.condition')}</span>
              <select
                className={selectClass}
                value={filters.condition}
                onChange={(event) => editFilters({ ...filters, condition: event.target.value })}
              >
                <option value={ALL_WORD}>{t('inventory.allConditions')}</option>
                {CONDITION_OPTIONS.map((condition) => (
                  <option key={condition} value={condition}>
                    {getConditionLabel(condition, t)}
                  </option>
                ))}
              </select>
            </label>
            <label>
              <span className={labelClass}>{t('inventory.brand')}</span>
              <select
                className={selectClass}
                value={filters.brand}
                onChange={(event) => editFilters({ ...filters, brand: event.target.value })}
              >
                <option value={ALL_WORD}>{t('inventory.allBrands')}</option>
                {brandOptions(inventory).map((brand) => (
                  <option key={brand} value={brand}>
                    {brand}
                  </option>
                ))}
              </select>
            </label>
            <label>
              <span className={labelClass}>{t('inventory.minStock')}</span>
              <input
                type="number"
                min={0}
                className={selectClass}
                value={stockFieldText(filters.minStock)}
                onChange={(event) => editFilters({ ...filters, minStock: parseMinStock(event.target.value) })}
              />
            </label>
            <label>
              <span className={labelClass}>{t('inventory.maxStock')}</span>
              <input
                type="number"
                min={0}
                className={selectClass}
                value={stockFieldText(filters.maxStock)}
                onChange={(event) => editFilters({ ...filters, maxStock: parseMaxStock(event.target.value) })}
              />
            </label>
          </div>
        )}

        {savedFilters.length > 0 && (
          <div className="flex flex-wrap items-center gap-2 border-t border-slate-700 pt-4" data-testid="saved-filters">
            <span className="text-sm text-slate-400">📌 {t('inventory.savedFilters')}:</span>
            {savedFilters.map((saved, index) => (
              <span
                key={`${saved.id}#${index}`}
                className="inline-flex items-center overflow-hidden rounded-full border border-indigo-500/40 bg-indigo-500/10 text-xs text-indigo-200"
              >
                <button
                  type="button"
                  className="px-3 py-1 hover:bg-indigo-500/20"
                  onClick={() => {
                    setFilters({ ...saved.filters });
                    setQuick('all');
                  }}
                >
                  {saved.name}
                </button>
                <button
                  type="button"
                  aria-label={`× ${saved.name}`}
                  className="px-2 py-1 text-indigo-300 hover:bg-red-500/20 hover:text-red-300"
                  onClick={() => changeSaved((list) => list.filter((entry) => entry !== saved))}
                >
                  ×
                </button>
              </span>
            ))}
          </div>
        )}
      </div>

      {/* List */}
      {inventory.length === 0 ? (
        <div className="flex flex-col items-center gap-3 rounded-xl border border-dashed border-slate-700 py-16 text-center">
          <div className="text-5xl" aria-hidden="true">
            📦
          </div>
          <h2 className="text-xl font-semibold text-white">{t('inventory.empty')}</h2>
          <p className="max-w-md text-sm text-slate-400">{t('inventory.emptyDesc')}</p>
          {addButton(false)}
        </div>
      ) : listed.length === 0 ? (
        <div className="flex flex-col items-center gap-3 rounded-xl border border-dashed border-slate-700 py-16 text-center">
          <div className="text-5xl" aria-hidden="true">
            🔍
          </div>
          <h2 className="text-xl font-semibold text-white">{t('inventory.noResults')}</h2>
          <p className="max-w-md text-sm text-slate-400">{t('inventory.noResultsDesc')}</p>
          <button type="button" onClick={clearFilters} className={`${buttonClass} border ${UNSELECTED}`}>
            {t('inventory.clear')}
          </button>
        </div>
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
          freeIdCount={() => countFreeInventoryIds(takenIds())}
          onClose={() => setImportExportOpen(false)}
        />
      )}

      {saveDialogOpen && (
        <DialogOverlay
          onClose={() => setSaveDialogOpen(false)}
          title={`💾 ${t('inventory.saveFilter')}`}
          closeLabel={t('inventory.cancel')}
          panelClassName="max-w-md"
          testId="save-filter-dialog"
        >
          <form
            className="space-y-4"
            onSubmit={(event) => {
              event.preventDefault();
              saveFilter();
            }}
          >
            <input
              autoFocus
              type="text"
              value={filterName}
              onChange={(event) => setFilterName(event.target.value)}
              placeholder={t('inventory.filterName')}
              className={selectClass}
            />
            <div className="flex justify-end gap-2">
              <button
                type="button"
                onClick={() => setSaveDialogOpen(false)}
                className={`${buttonClass} border ${UNSELECTED}`}
              >
                {t('inventory.cancel')}
              </button>
              <button type="submit" className={`${buttonClass} bg-indigo-600 text-white hover:bg-indigo-500`}>
                {t('inventory.saveFilter')}
              </button>
            </div>
          </form>
        </DialogOverlay>
      )}

      {pendingDelete && (
        <DialogOverlay
          onClose={() => setPendingDelete(null)}
          title={
            <span className="flex items-center gap-2">
              <span aria-hidden="true">🗑️</span>
              {t('inventory.confirmDelete')}
            </span>
          }
          closeLabel="✕"
          panelClassName="max-w-md"
          testId="delete-dialog"
        >
          <div className="space-y-4 text-sm text-slate-300">
            <p>
              {t('inventory.confirmDeleteDesc')}{' '}
              <strong className="text-white">
                {fieldText(pendingDelete, 'brand')} {fieldText(pendingDelete, 'model')}
              </strong>{' '}
              ({fieldText(pendingDelete, 'id')}).
            </p>
            <div className="rounded-lg border border-emerald-500/30 bg-emerald-500/10 p-3">
              <p className="text-emerald-300">✅ {t('inventory.deleteSuccess')}</p>
              <p className="text-slate-400">{t('inventory.restoreHint')}</p>
            </div>
            <div className="flex justify-end gap-2">
              <button
                type="button"
                onClick={() => setPendingDelete(null)}
                className={`${buttonClass} border ${UNSELECTED}`}
              >
                {t('inventory.cancel')}
              </button>
              <button
                type="button"
                onClick={confirmDelete}
                className={`${buttonClass} bg-red-600 text-white hover:bg-red-500`}
              >
                {t('inventory.confirm')}
              </button>
            </div>
          </div>
        </DialogOverlay>
      )}
    </div>
  );
}

export default InventoryManager;
