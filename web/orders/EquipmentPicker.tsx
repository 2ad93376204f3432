import { useState } from 'react';
import { Check, Minus, Plus } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import { availableUnits } from '../inventory/inventoryFilters';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import { pickerItems } from './orderActions';

interface EquipmentPickerProps {
  inventory: readonly InventoryItem[];
  onClose: () => void;
  /** true when the units were taken into the order; the picker then closes. */
  onAdd: (item: InventoryItem, quantity: number) => boolean;
  t: Translate;
}

/** Picks an inventory item and a quantity for the order being edited. */
export function EquipmentPicker({ inventory, onClose, onAdd, t }: EquipmentPickerProps) {
  const [search, setSearch] = useState('');
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [quantity, setQuantity] = useState(1);
  const items = pickerItems(inventory, search);

  const add = () => {
    if (selectedId === null) return;
    const item = inventory.find((i) => fieldText(i, 'id') === selectedId);
    if (!item) return;
    if (onAdd(item, quantity)) onClose();
  };

  return (
    <DialogOverlay
      onClose={onClose}
      closeLabel={t('orders.close')}
      panelClassName="max-w-lg"
      className="z-[70]"
      testId="equipment-picker"
      title={
        <span className="flex items-center gap-2">
          <Plus className="h-5 w-5 text-indigo-400" aria-hidden="true" />
          <span>
            {t('orderModal.addToOrder')}
            <span className="block text-xs font-normal text-slate-400">{t('orderModal.selectEquipment')}</span>
          </span>
        </span>
      }
    >
      <input
        value={search}
        onChange={(e) => setSearch(e.target.value)}
        placeholder={t('orderModal.searchEquipment')}
        className="mb-3 w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none"
      />
      {items.length === 0 ? (
        <p className="py-6 text-center text-sm text-slate-400">{t('orderModal.noEquipment')}</p>
      ) : (
        <ul className="max-h-64 space-y-1 overflow-y-auto">
          {items.map((item, index) => {
            const id = fieldText(item, 'id');
            const available = availableUnits(item);
            const sub = fieldText(item, 'subCategory');
            return (
              <li key={`${id}-${index}`}>
                <button
                  type="button"
                  disabled={available <= 0}
                  onClick={() => setSelectedId(id)}
                  data-item-id={id}
                  className={`flex w-full items-center justify-between gap-3 rounded-lg border px-3 py-2 text-left text-sm disabled:cursor-not-allowed disabled:opacity-40 ${
                    selectedId === id ? 'border-indigo-500 bg-indigo-500/10' : 'border-slate-700 hover:bg-slate-800'
                  }`}
                >
                  <span className="min-w-0">
                    <span className="block truncate text-white">
                      {fieldText(item, 'brand')} {fieldText(item, 'model')}
                    </span>
                    <span className="block truncate text-xs text-slate-400">
                      {fieldText(item, 'category')}
                      {sub !== '' && ` • ${sub}`}
                    </span>
                  </span>
                  <span className="flex shrink-0 items-center gap-2 text-xs text-slate-300">
                    Stock: {available}
                    {selectedId === id && <Check className="h-4 w-4 text-indigo-400" aria-hidden="true" />}
                  </span>
                </button>
              </li>
            );
          })}
        </ul>
      )}
      {selectedId !== null && (
        <div className="mt-4 flex flex-wrap items-center gap-3 border-t border-slate-700 pt-4 text-sm">
          <span className="text-slate-300">{t('orderModal.qty')}:</span>
          <button
            type="button"
            aria-label="-1"
            disabled={quantity <= 1}
            onClick={() => setQuantity((q) => Math.max(1, q - 1))}
            className="rounded-lg bg-slate-700 p-1.5 text-white disabled:opacity-40"
          >
            <Minus className="h-4 w-4" aria-hidden="true" />
          </button>
          <span className="w-8 text-center text-white" data-testid="picker-quantity">
            {quantity}
          </span>
          <button
            type="button"
            aria-label="+1"
            onClick={() => setQuantity((q) => q + 1)}
            className="rounded-lg bg-slate-700 p-1.5 text-white"
          >
            <Plus className="h-4 w-4" aria-hidden="true" />
          </button>
          <button
            type="button"
            onClick={add}
            className="ml-auto rounded-lg bg-indigo-600 px-4 py-2 text-white hover:bg-indigo-500"
          >
            + {t('orderModal.addToOrder')}
          </button>
        </div>
      )}
    </DialogOverlay>
  );
}
