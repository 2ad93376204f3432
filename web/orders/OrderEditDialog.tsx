import { useState } from 'react';
import { Pencil, Trash2 } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import type { ToastType } from '../services/SimpleToast';
import { orderNumberOf, type DispatchOrder } from './orderRecords';
import { addPickedItem, removeLineAt, type OrderEditValues } from './orderActions';
import { EquipmentPicker } from './EquipmentPicker';
import { OrderDialogFooter } from './OrderDialogFooter';

interface OrderEditDialogProps {
  order: DispatchOrder;
  initial: OrderEditValues;
  inventory: readonly InventoryItem[];
  onCancel: () => void;
  onSave: (values: OrderEditValues) => void;
  showToast: (message: string, type?: ToastType) => void;
  t: Translate;
}

const inputClass =
  'w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none';
const labelClass = 'mb-1 block text-sm font-medium text-slate-300';

export function OrderEditDialog({ order, initial, inventory, onCancel, onSave, showToast, t }: OrderEditDialogProps) {
  const [values, setValues] = useState(initial);
  const [picking, setPicking] = useState(false);
  const set = (key: Exclude<keyof OrderEditValues, 'items'>) => (e: { target: { value: string } }) =>
    setValues((v) => ({ ...v, [key]: e.target.value }));

  const addItem = (item: InventoryItem, quantity: number): boolean => {
    const result = addPickedItem(values.items, item, quantity);
    if (result.kind === 'short') {
      showToast(`⚠️ ${t('orders.insufficientStock')} ${result.available} ${t('orders.unitsAvailable')}`, 'error');
      return false;
    }
    setValues((v) => ({ ...v, items: result.lines }));
    const brand = fieldText(item, 'brand');
    const model = fieldText(item, 'model');
    if (result.kind === 'raised') {
      showToast(`✅ ${quantity} ${t('orders.unitsAdded')} ${brand} ${model} ${t('orders.added')}`, 'success');
    } else {
      showToast(`✅ ${result.line.brand} ${result.line.model} ${t('orders.addedToOrder')}`, 'success');
    }
    return true;
  };

  const removeAt = (index: number) => {
    setValues((v) => ({ ...v, items: removeLineAt(v.items, index) }));
    showToast(`✅ ${t('orders.equipmentRemoved')}`, 'success');
  };

  const field = (
    id: string,
    label: string,
    key: Exclude<keyof OrderEditValues, 'items'>,
    type = 'text',
    placeholder = label,
  ) => (
    <div>
      <label htmlFor={`order-edit-${id}`} className={labelClass}>
        {label}
      </label>
      <input
        id={`order-edit-${id}`}
        type={type}
        value={values[key]}
        onChange={set(key)}
        placeholder={placeholder}
        className={inputClass}
      />
    </div>
  );

  return (
    <>
      <DialogOverlay
        onClose={onCancel}
        closeLabel={t('orders.close')}
        panelClassName="max-w-2xl"
        className="z-[60]"
        testId="order-edit-dialog"
        footer={
          <OrderDialogFooter
            t={t}
            onCancel={onCancel}
            onConfirm={() => onSave(values)}
            confirmLabel={t('orders.saveChanges')}
            confirmClass="bg-indigo-600 hover:bg-indigo-500"
          />
        }
        title={
          <span className="flex items-center gap-2">
            <Pencil className="h-5 w-5 text-indigo-400" aria-hidden="true" />
            <span className="min-w-0">
              {t('orders.editTitle')}
              <span className="block truncate font-mono text-xs font-normal text-slate-400">
                {orderNumberOf(order)}
              </span>
            </span>
          </span>
        }
      >
        <div className="space-y-4">
          {field('event', t('orderModal.eventName'), 'eventName')}
          <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
            {field('client', t('orders.client'), 'client')}
            {field('location', t('orders.location'), 'location')}
            {field('dispatch', t('orderModal.dispatchDateTime'), 'dispatchDateTime', 'datetime-local', '')}
            {field('return', t('orderModal.returnDate'), 'expectedReturnDate', 'date', '')}
          </div>
          {field('tech', t('orderPreview.tech'), 'responsible')}
          <div>
            <label htmlFor="order-edit-notes" className={labelClass}>
              {t('orders.notes')}
            </label>
            <textarea
              id="order-edit-notes"
              rows={2}
              value={values.notes}
              onChange={set('notes')}
              placeholder={t('orders.notes')}
              className={inputClass}
            />
          </div>
          <div>
            <div className="mb-2 flex items-center justify-between gap-3">
              <h4 className="text-sm font-semibold text-white">
                {t('orderModal.selectEquipment')} ({values.items.length})
              </h4>
              <button
                type="button"
                onClick={() => setPicking(true)}
                className="rounded-lg bg-indigo-600 px-3 py-1.5 text-sm text-white hover:bg-indigo-500"
              >
                + {t('orderModal.addToOrder')}
              </button>
            </div>
            {values.items.length === 0 ? (
              <p className="rounded-lg border border-dashed border-slate-700 p-4 text-center text-sm text-slate-400">
                {t('orderModal.noItems')}
              </p>
            ) : (
              <ul className="space-y-2">
                {values.items.map((line, index) => {
                  const serial = fieldText(line, 'serialNumber');
                  return (
                    <li
                      key={index}
                      className="flex items-center justify-between gap-3 rounded-lg bg-slate-800 px-3 py-2 text-sm"
                      data-testid="edit-line"
                    >
                      <div className="min-w-0">
                        <p className="truncate text-white">
                          {fieldText(line, 'brand') || 'Sin marca'} {fieldText(line, 'model') || 'Sin modelo'}
                        </p>
                        <p className="truncate text-xs text-slate-400">
                          {fieldText(line, 'category') || 'General'} • {t('orderModal.qty')}:{' '}
                          {fieldText(line, 'quantityOut') || '1'}
                          {serial !== '' && serial !== 'N/A' && ` • S/N: ${serial}`}
                        </p>
                      </div>
                      <button
                        type="button"
                        title={t('orders.removeEquipment')}
                        aria-label={t('orders.removeEquipment')}
                        onClick={() => removeAt(index)}
                        className="rounded p-1 text-slate-500 hover:text-red-400"
                      >
                        <Trash2 className="h-4 w-4" aria-hidden="true" />
                      </button>
                    </li>
                  );
                })}
              </ul>
            )}
          </div>
        </div>
      </DialogOverlay>
      {picking && <EquipmentPicker inventory={inventory} onClose={() => setPicking(false)} onAdd={addItem} t={t} />}
    </>
  );
}
