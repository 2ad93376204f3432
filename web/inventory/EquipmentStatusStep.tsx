import type { Translate } from '../i18n/types';
import type { EquipmentFormState } from './equipmentForm';
import { ITEM_CONDITIONS, ITEM_STATUSES, getConditionLabel, getStatusLabel } from './inventoryRecords';
import { ChoiceGroup, inputClass, labelClass } from './EquipmentFormFields';

const CONDITION_SELECTED: Readonly<Record<string, string>> = {
  Excelente: 'border-emerald-500 bg-emerald-600 text-white',
  Bueno: 'border-blue-500 bg-blue-600 text-white',
  Regular: 'border-amber-500 bg-amber-600 text-white',
  'Requiere Reparación': 'border-rose-500 bg-rose-600 text-white',
};

interface EquipmentStatusStepProps {
  state: EquipmentFormState;
  t: Translate;
  set: <K extends keyof EquipmentFormState>(key: K, value: EquipmentFormState[K]) => void;
}

/** Condition, availability and notes. */
export function EquipmentStatusStep({ state, t, set }: EquipmentStatusStepProps) {
  return (
    <section id="tour-eq-status" className="space-y-4">
      <div className="grid grid-cols-1 gap-6 md:grid-cols-2">
        <ChoiceGroup
          legend={t('equipmentModal.condition')}
          layout="grid grid-cols-2 gap-2"
          options={ITEM_CONDITIONS}
          chosen={state.condition}
          onChoose={(condition) => set('condition', condition)}
          labelOf={(condition) => getConditionLabel(condition, t)}
          chosenClass={(condition) => CONDITION_SELECTED[condition]}
        />
        <ChoiceGroup
          legend={t('equipmentModal.availability')}
          layout="flex flex-wrap gap-2"
          options={ITEM_STATUSES}
          chosen={state.status}
          onChoose={(status) => set('status', status)}
          labelOf={(status) => getStatusLabel(status, t)}
          chosenClass={() => 'border-indigo-500 bg-indigo-600 text-white'}
        />
      </div>
      <div>
        <label htmlFor="eq-notes" className={labelClass}>
          {t('equipmentModal.notes')}
        </label>
        <textarea
          id="eq-notes"
          rows={2}
          className={inputClass}
          placeholder="Ej: Incluye 4 patas telescópicas regulables de 60-100cm, spigots y pasadores de seguridad incluidos..."
          value={state.notes}
          onChange={(e) => set('notes', e.target.value)}
        />
      </div>
    </section>
  );
}
