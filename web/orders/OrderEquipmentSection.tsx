import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import type { AccessorySuggestion } from './accessorySuggestions';
import type { OrderLine } from './orderRecords';
import type { CategoryGroup } from './orderForm';
import { OrderEquipmentList } from './OrderEquipmentList';
import { OrderQuantityControl } from './OrderQuantityControl';
import { OrderSuggestions } from './OrderSuggestions';
import { OrderLinesTable } from './OrderLinesTable';
import { inputClass, sectionClass } from './orderModalStyles';

interface OrderEquipmentSectionProps {
  selectable: InventoryItem[];
  groups: CategoryGroup[];
  search: string;
  onSearch: (text: string) => void;
  selectedId: string | null;
  onSelect: (id: string) => void;
  quantity: number;
  onQuantity: (quantity: number) => void;
  onAdd: () => void;
  suggestions: AccessorySuggestion[];
  onPickSuggestion: (id: string) => void;
  lines: OrderLine[];
  onRemove: (itemId: string) => void;
  t: Translate;
}

/** Section 2: search and pick equipment, set its quantity and add it as a line. */
export function OrderEquipmentSection(props: OrderEquipmentSectionProps) {
  const { selectable, groups, search, onSearch, selectedId, onSelect, quantity, onQuantity, onAdd, t } = props;
  return (
    <section id="tour-order-items" className={sectionClass}>
      <h3 className="font-semibold text-white">
        {t('orderModal.selectEquipment')} ({t('orderModal.available')}: {selectable.length})
      </h3>
      <input
        type="search"
        value={search}
        onChange={(e) => onSearch(e.target.value)}
        placeholder={t('orderModal.searchEquipment')}
        aria-label={t('orderModal.searchEquipment')}
        className={inputClass}
      />
      <OrderEquipmentList
        groups={groups}
        hasSelectable={selectable.length > 0}
        selectedId={selectedId}
        onSelect={onSelect}
        t={t}
      />

      <div className="flex flex-wrap items-center gap-3">
        <p className={`flex-1 text-sm ${selectedId !== null ? 'text-emerald-400' : 'text-slate-500'}`}>
          {selectedId !== null ? `✓ ${t('orderModal.equipmentSelected')}` : t('orderModal.selectHint')}
        </p>
        {selectedId !== null && (
          <OrderQuantityControl label={t('orderModal.qty')} quantity={quantity} onChange={onQuantity} />
        )}
        <button
          type="button"
          onClick={onAdd}
          disabled={selectedId === null}
          className="rounded-lg bg-indigo-600 px-4 py-2 text-sm font-semibold text-white hover:bg-indigo-500 disabled:cursor-not-allowed disabled:opacity-40"
        >
          + {t('orderModal.addToOrder')}
        </button>
      </div>

      <OrderSuggestions suggestions={props.suggestions} t={t} onPick={props.onPickSuggestion} />
      <OrderLinesTable lines={props.lines} t={t} onRemove={props.onRemove} />
    </section>
  );
}
