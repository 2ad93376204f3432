// Fields and their look shared by the steps of the equipment form.
import type { CableDetails } from './cableDetails';

export const inputClass =
  'w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none disabled:opacity-50';
export const labelClass = 'mb-1 block text-sm font-medium text-slate-300';
export const linkClass =
  'text-xs font-medium text-indigo-300 hover:text-indigo-200 disabled:cursor-not-allowed disabled:opacity-40';

// The cable figures of the energy category, kept in the item's notes.
export const CABLE_DETAIL_FIELDS = [
  {
    key: 'length',
    id: 'eq-length',
    labelKey: 'equipmentModal.energy.length',
    placeholder: 'Ej: 15, 30, 50, 100, etc.',
  },
  { key: 'gauge', id: 'eq-gauge', labelKey: 'equipmentModal.energy.gauge', placeholder: 'Ej: 12 AWG, 2x14 AWG, etc.' },
  {
    key: 'cableType',
    id: 'eq-cable-type',
    labelKey: 'equipmentModal.energy.connector',
    placeholder: 'Ej: PowerCON, Speakon, XLR, etc.',
  },
] as const satisfies readonly { key: keyof CableDetails; id: string; labelKey: string; placeholder: string }[];

interface TextFieldProps {
  id: string;
  /** Id of the wrapping block, for the guided tour. */
  tourId?: string;
  label: string;
  placeholder: string;
  value: string;
  onChange: (value: string) => void;
  mono?: boolean;
}

export function TextField({ id, tourId, label, placeholder, value, onChange, mono }: TextFieldProps) {
  return (
    <div id={tourId}>
      <label htmlFor={id} className={labelClass}>
        {label}
      </label>
      <input
        id={id}
        className={mono ? `${inputClass} font-mono` : inputClass}
        placeholder={placeholder}
        value={value}
        onChange={(e) => onChange(e.target.value)}
      />
    </div>
  );
}

interface ChoiceGroupProps<T extends string> {
  legend: string;
  /** Classes that lay the buttons out. */
  layout: string;
  options: readonly T[];
  chosen: string;
  onChoose: (option: T) => void;
  labelOf: (option: T) => string;
  chosenClass: (option: T) => string;
}

// One pressed button among several, as the condition and availability choices are shown.
export function ChoiceGroup<T extends string>({
  legend,
  layout,
  options,
  chosen,
  onChoose,
  labelOf,
  chosenClass,
}: ChoiceGroupProps<T>) {
  return (
    <fieldset>
      <legend className={labelClass}>{legend}</legend>
      <div className={layout}>
        {options.map((option) => (
          <button
            key={option}
            type="button"
            aria-pressed={chosen === option}
            onClick={() => onChoose(option)}
            className={`rounded-lg border px-3 py-2 text-sm ${
              chosen === option
                ? chosenClass(option)
                : 'border-slate-600 bg-slate-800 text-slate-300 hover:bg-slate-700'
            }`}
          >
            {labelOf(option)}
          </button>
        ))}
      </div>
    </fieldset>
  );
}
