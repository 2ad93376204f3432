import type { Translate } from '../i18n/types';
import {
  ALL_STATUS_WORD,
  ALL_WORD,
  CONDITION_OPTIONS,
  STATUS_OPTIONS,
  brandOptions,
  categoryOptions,
  parseMaxStock,
  parseMinStock,
  stockFieldText,
  subCategoryOptions,
  withCategory,
  type InventoryFilters,
} from './inventoryFilters';
import {
  getCategoryLabel,
  getConditionLabel,
  getStatusLabel,
  getSubCategoryLabel,
  type InventoryItem,
} from './inventoryRecords';
import { labelClass, selectClass } from './inventoryScreenStyles';

interface InventoryAdvancedFiltersProps {
  inventory: InventoryItem[];
  filters: InventoryFilters;
  editFilters: (next: InventoryFilters) => void;
  t: Translate;
}

/** Category, subcategory, status, condition, brand and stock bounds. */
export function InventoryAdvancedFilters({ inventory, filters, editFilters, t }: InventoryAdvancedFiltersProps) {
  return (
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
  );
}
