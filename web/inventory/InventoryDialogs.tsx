import type { ReactNode } from 'react';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import type { Translate } from '../i18n/types';
import type { InventoryItem } from './inventoryRecords';
import { buttonClass, selectClass, UNSELECTED } from './inventoryScreenStyles';

interface SaveFilterDialogProps {
  name: string;
  onName: (name: string) => void;
  onSave: () => void;
  onClose: () => void;
  t: Translate;
}

export function SaveFilterDialog({ name, onName, onSave, onClose, t }: SaveFilterDialogProps) {
  return (
    <DialogOverlay
      onClose={onClose}
      title={`💾 ${t('inventory.saveFilter')}`}
      closeLabel={t('inventory.cancel')}
      panelClassName="max-w-md"
      testId="save-filter-dialog"
    >
      <form
        className="space-y-4"
        onSubmit={(event) => {
          event.preventDefault();
          onSave();
        }}
      >
        <input
          autoFocus
          type="text"
          value={name}
          onChange={(event) => onName(event.target.value)}
          placeholder={t('inventory.filterName')}
          className={selectClass}
        />
        <div className="flex justify-end gap-2">
          <button type="button" onClick={onClose} className={`${buttonClass} border ${UNSELECTED}`}>
            {t('inventory.cancel')}
          </button>
          <button type="submit" className={`${buttonClass} bg-indigo-600 text-white hover:bg-indigo-500`}>
            {t('inventory.saveFilter')}
          </button>
        </div>
      </form>
    </DialogOverlay>
  );
}

interface DeleteItemDialogProps {
  item: InventoryItem;
  onConfirm: () => void;
  onClose: () => void;
  t: Translate;
}

export function DeleteItemDialog({ item, onConfirm, onClose, t }: DeleteItemDialogProps) {
  return (
    <DialogOverlay
      onClose={onClose}
      title={
        <span className="flex items-center gap-2">
          <span aria-hidden="true">🗑️</span>
          {t('inventory.confirmDelete')}
        </span>
      }
      closeLabel="✕"
      panelClassName="max-w-md"
      testId="delete-dialog"
      footer={
        <div className="flex justify-end gap-2">
          <button type="button" onClick={onClose} className={`${buttonClass} border ${UNSELECTED}`}>
            {t('inventory.cancel')}
          </button>
          <button type="button" onClick={onConfirm} className={`${buttonClass} bg-red-600 text-white hover:bg-red-500`}>
            {t('inventory.confirm')}
          </button>
        </div>
      }
    >
      <div className="space-y-4 text-sm text-slate-300">
        <p className="break-words">
          {t('inventory.confirmDeleteDesc')}{' '}
          <strong className="text-white">
            {fieldText(item, 'brand')} {fieldText(item, 'model')}
          </strong>{' '}
          ({fieldText(item, 'id')}).
        </p>
        <div className="rounded-lg border border-emerald-500/30 bg-emerald-500/10 p-3">
          <p className="text-emerald-300">✅ {t('inventory.deleteSuccess')}</p>
          <p className="text-slate-400">{t('inventory.restoreHint')}</p>
        </div>
      </div>
    </DialogOverlay>
  );
}

interface EmptyInventoryProps {
  icon: string;
  title: string;
  description: string;
  action: ReactNode;
}

/** What the list area shows with no items at all, or none passing the filters. */
export function EmptyInventory({ icon, title, description, action }: EmptyInventoryProps) {
  return (
    <div className="flex flex-col items-center gap-3 rounded-xl border border-dashed border-slate-700 py-16 text-center">
      <div className="text-5xl" aria-hidden="true">
        {icon}
      </div>
      <h2 className="text-xl font-semibold text-white">{title}</h2>
      <p className="max-w-md text-sm text-slate-400">{description}</p>
      {action}
    </div>
  );
}
