import { useEffect, useId, useRef, useState, type FormEvent } from 'react';
import { CircleAlert, Pen, Plus } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { useLanguage } from '../i18n/LanguageContext';
import {
  buildSavedValues,
  chooseCategory,
  formStateFromItem,
  newFormState,
  type EquipmentFormState,
} from './equipmentForm';
import type { InventoryItem, InventoryItemValues } from './inventoryRecords';
import { EquipmentCategoryStep } from './EquipmentCategoryStep';
import { EquipmentCardStep } from './EquipmentCardStep';
import { EquipmentBrandStep } from './EquipmentBrandStep';
import { EquipmentStatusStep } from './EquipmentStatusStep';

export const ERROR_BANNER_MS = 3000;

export interface EquipmentModalProps {
  isOpen: boolean;
  /** The item to edit; none for a new one. */
  initialItem?: InventoryItem | null;
  /** false when the item was refused: the form then stays open with what was typed. */
  onSaveItem: (values: InventoryItemValues) => boolean | void;
  onClose: () => void;
}

// Each opening, and each new item handed in while open, starts the form afresh.
const openingIds = new WeakMap<object, number>();
let nextOpeningId = 1;
function openingKey(item: unknown): string {
  if (item === null || typeof item !== 'object') return 'new';
  let id = openingIds.get(item);
  if (id === undefined) {
    id = nextOpeningId++;
    openingIds.set(item, id);
  }
  return `item-${id}`;
}

export function EquipmentModal({ isOpen, initialItem, onSaveItem, onClose }: EquipmentModalProps) {
  if (!isOpen) return null;
  return (
    <EquipmentForm key={openingKey(initialItem)} initialItem={initialItem} onSaveItem={onSaveItem} onClose={onClose} />
  );
}

function EquipmentForm({ initialItem, onSaveItem, onClose }: Omit<EquipmentModalProps, 'isOpen'>) {
  const { t } = useLanguage();
  const [state, setState] = useState<EquipmentFormState>(() =>
    initialItem ? formStateFromItem(initialItem) : newFormState(),
  );
  const [error, setError] = useState<string | null>(null);
  const errorTimer = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(
    () => () => {
      if (errorTimer.current !== null) clearTimeout(errorTimer.current);
    },
    [],
  );

  const formId = useId();
  const isEditing = Boolean(initialItem);
  /** The text of `key`, or `fallback` where the tables hold none. */
  const textOr = (key: string, fallback: string) => {
    const text = t(key);
    return text === key ? fallback : text;
  };
  const update = (change: (s: EquipmentFormState) => EquipmentFormState) => setState(change);
  const set = <K extends keyof EquipmentFormState>(key: K, value: EquipmentFormState[K]) =>
    setState((s) => ({ ...s, [key]: value }));

  const showError = (message: string) => {
    if (errorTimer.current !== null) clearTimeout(errorTimer.current);
    setError(message);
    errorTimer.current = setTimeout(() => {
      errorTimer.current = null;
      setError(null);
    }, ERROR_BANNER_MS);
  };

  const handleSubmit = (event: FormEvent) => {
    event.preventDefault();
    const values = buildSavedValues(state);
    if (!values) {
      showError(t('equipmentModal.validation.brandModelRequired'));
      return;
    }
    if (onSaveItem(values) === false) return;
    onClose();
  };

  const title = (
    <div className="flex items-center gap-3">
      <span className="flex h-10 w-10 items-center justify-center rounded-lg bg-indigo-600">
        {isEditing ? <Pen className="h-5 w-5 text-white" /> : <Plus className="h-5 w-5 text-white" />}
      </span>
      <div className="min-w-0">
        <h2 className="truncate text-lg font-bold text-white">
          {t(isEditing ? 'equipmentModal.edit' : 'equipmentModal.new')}
        </h2>
        <p className="truncate text-sm font-normal text-slate-400">
          {t(isEditing ? 'equipmentModal.editDesc' : 'equipmentModal.newDesc')}
        </p>
      </div>
    </div>
  );

  // The footer sits outside the scrolling body: always reachable, and the error shows
  // right where the save button was pressed.
  const footer = (
    <div className="space-y-3">
      {error !== null && (
        <div
          role="alert"
          className="flex items-center gap-2 rounded-lg border border-red-500 bg-red-900/40 px-4 py-3 text-sm text-red-200"
        >
          <CircleAlert className="h-5 w-5 shrink-0" />
          {error}
        </div>
      )}
      <div className="flex justify-end gap-3">
        <button
          type="button"
          onClick={onClose}
          className="rounded-lg border border-slate-600 px-4 py-2 text-slate-200 hover:bg-slate-800"
        >
          {t('equipmentModal.cancel')}
        </button>
        <button
          id="tour-eq-submit"
          type="submit"
          form={formId}
          className="rounded-lg bg-indigo-600 px-5 py-2 font-semibold text-white hover:bg-indigo-500"
        >
          {t(isEditing ? 'equipmentModal.save' : 'equipmentModal.register')}
        </button>
      </div>
    </div>
  );

  return (
    <DialogOverlay
      onClose={onClose}
      title={title}
      closeLabel={t('common.close')}
      panelClassName="max-w-5xl"
      footer={footer}
    >
      <form id={formId} onSubmit={handleSubmit} className="space-y-8">
        <EquipmentCategoryStep
          category={state.category}
          t={t}
          textOr={textOr}
          onChoose={(value) => update((s) => chooseCategory(s, value))}
        />

        <section id="tour-eq-subcategory">
          <h3 className="mb-3 text-base font-semibold text-white">{t('equipmentModal.step2')}</h3>
          <EquipmentCardStep state={state} t={t} textOr={textOr} update={update} set={set} />
        </section>

        <EquipmentBrandStep state={state} t={t} update={update} set={set} />
        <EquipmentStatusStep state={state} t={t} set={set} />
      </form>
    </DialogOverlay>
  );
}

export default EquipmentModal;
