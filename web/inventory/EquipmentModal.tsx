import { useEffect, useRef, useState, type FormEvent } from 'react';
import { Check, CircleAlert, Pen, Plus } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { useLanguage } from '../i18n/LanguageContext';
import { CollapsibleSection } from './CollapsibleSection';
import { QuantityStepper } from './QuantityStepper';
import {
  ACCENT_CLASSES,
  CARD_SECTIONS,
  CATEGORY_CARDS,
  STAND_KIND_CARDS,
  SUBCATEGORY_CARDS,
  type SubCategoryCard,
} from './equipmentFormCards';
import {
  brandOptions,
  buildSavedValues,
  chooseBrand,
  chooseCard,
  chooseCategory,
  chooseStandKind,
  formStateFromItem,
  newFormState,
  toggleCustomBrand,
  toggleCustomModel,
  type EquipmentFormState,
} from './equipmentForm';
import {
  ITEM_CONDITIONS,
  ITEM_STATUSES,
  MAX_QUANTITY,
  MIN_QUANTITY,
  STANDS_SUBCATEGORY,
  getConditionLabel,
  getStatusLabel,
  isItemCategory,
  type InventoryItem,
  type InventoryItemValues,
} from './inventoryRecords';
import type { CableDetails } from './cableDetails';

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

const CONDITION_SELECTED: Readonly<Record<string, string>> = {
  Excelente: 'border-emerald-500 bg-emerald-600 text-white',
  Bueno: 'border-blue-500 bg-blue-600 text-white',
  Regular: 'border-amber-500 bg-amber-600 text-white',
  'Requiere Reparación': 'border-rose-500 bg-rose-600 text-white',
};

const inputClass =
  'w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none disabled:opacity-50';
const labelClass = 'mb-1 block text-sm font-medium text-slate-300';
const linkClass =
  'text-xs font-medium text-indigo-300 hover:text-indigo-200 disabled:cursor-not-allowed disabled:opacity-40';

// The cable figures of the energy category, kept in the item's notes.
const CABLE_DETAIL_FIELDS = [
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

function TextField({ id, tourId, label, placeholder, value, onChange, mono }: TextFieldProps) {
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
function ChoiceGroup<T extends string>({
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

function EquipmentForm({ initialItem, onSaveItem, onClose }: Omit<EquipmentModalProps, 'isOpen'>) {
  const { t } = useLanguage();
  const [state, setState] = useState<EquipmentFormState>(() =>
    initialItem ? formStateFromItem(initialItem) : newFormState(),
  );
  const [standsOpen, setStandsOpen] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const errorTimer = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(
    () => () => {
      if (errorTimer.current !== null) clearTimeout(errorTimer.current);
    },
    [],
  );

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

  const { category } = state;
  const knownCategory = isItemCategory(category) ? category : null;
  const categoryCard = CATEGORY_CARDS.find((c) => c.value === category);
  const categoryTitle = textOr(`categories.${category}`, category);

  // A stored choice that the current list lacks still shows as chosen.
  const brands = brandOptions(state);
  const brandNames = brands.map((b) => b.brand);
  if (state.brand !== '' && !brandNames.includes(state.brand)) brandNames.push(state.brand);
  const modelNames = [...(brands.find((b) => b.brand === state.brand)?.models ?? [])];
  if (state.model !== '' && !modelNames.includes(state.model)) modelNames.push(state.model);
  const modelIsText = state.customBrandMode || state.customModelMode;

  const renderCard = (card: SubCategoryCard, selected: boolean, onPick: () => void) => {
    const Icon = card.icon;
    return (
      <button
        key={card.id}
        type="button"
        aria-pressed={selected}
        onClick={onPick}
        className={`relative flex items-start gap-3 rounded-xl border p-3 text-left transition ${
          selected
            ? 'border-white/70 bg-slate-800 ring-2 ring-indigo-400'
            : 'border-slate-700 bg-slate-900 hover:border-slate-500'
        }`}
      >
        <span
          className={`flex h-10 w-10 shrink-0 items-center justify-center rounded-lg bg-gradient-to-br ${card.gradient}`}
        >
          <Icon className="h-5 w-5 text-white" />
        </span>
        <span className="min-w-0">
          <span className="block font-semibold text-white">{textOr(card.labelKey, card.id)}</span>
          <span className="block text-xs text-slate-400">
            {textOr(`equipmentModal.descriptions.${card.description}`, card.description)}
          </span>
        </span>
        {selected && <Check className="absolute right-2 top-2 h-4 w-4 text-emerald-400" />}
      </button>
    );
  };

  const renderCardSection = () => {
    if (!knownCategory || !categoryCard) {
      // Another category from an import or an older version: shown as stored, kept on save.
      return (
        <p className="rounded-lg border border-slate-700 bg-slate-800/60 px-4 py-3 text-sm text-slate-300">
          {category}
          {state.keptSubCategory !== '' && ` • ${state.keptSubCategory}`}
        </p>
      );
    }
    const info = CARD_SECTIONS[knownCategory];
    const selectedCard = state.cards[knownCategory];
    return (
      <CollapsibleSection
        title={t(info.titleKey)}
        icon={categoryCard.icon}
        color={info.accent}
        isExpanded={state.openSections[info.flag]}
        onToggle={() =>
          update((s) => ({ ...s, openSections: { ...s.openSections, [info.flag]: !s.openSections[info.flag] } }))
        }
      >
        <div className="grid grid-cols-1 gap-3 sm:grid-cols-2 lg:grid-cols-3">
          {SUBCATEGORY_CARDS[knownCategory].map((card) =>
            renderCard(card, selectedCard === card.id, () => update((s) => chooseCard(s, card.id))),
          )}
        </div>
        {knownCategory === 'Audio' && selectedCard === STANDS_SUBCATEGORY && (
          <div className="mt-4">
            <CollapsibleSection
              title={t('equipmentModal.pedestal.title')}
              icon={STAND_KIND_CARDS[0].icon}
              color="amber"
              isExpanded={standsOpen}
              onToggle={() => setStandsOpen((open) => !open)}
            >
              <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
                {STAND_KIND_CARDS.map((card) =>
                  renderCard(card, state.standKind === card.id, () => update((s) => chooseStandKind(s, card.id))),
                )}
              </div>
            </CollapsibleSection>
          </div>
        )}
        {knownCategory === 'Energía' && (
          <div className="mt-4 rounded-lg border border-emerald-700/60 bg-slate-900/60 p-4">
            <h4 className="mb-3 text-sm font-semibold text-emerald-300">{t('equipmentModal.energy.specs')}</h4>
            <div className="grid grid-cols-1 gap-3 md:grid-cols-3">
              {CABLE_DETAIL_FIELDS.map((field) => (
                <TextField
                  key={field.key}
                  id={field.id}
                  label={t(field.labelKey)}
                  placeholder={field.placeholder}
                  value={state.cableDetails[field.key]}
                  onChange={(value) => set('cableDetails', { ...state.cableDetails, [field.key]: value })}
                />
              ))}
            </div>
            <p className="mt-2 text-xs text-slate-400">📝 {t('equipmentModal.energy.help')}</p>
          </div>
        )}
      </CollapsibleSection>
    );
  };

  const title = (
    <div className="flex items-center gap-3">
      <span className="flex h-10 w-10 items-center justify-center rounded-lg bg-indigo-600">
        {isEditing ? <Pen className="h-5 w-5 text-white" /> : <Plus className="h-5 w-5 text-white" />}
      </span>
      <div className="min-w-0">
        <h2 className="text-lg font-bold text-white">{t(isEditing ? 'equipmentModal.edit' : 'equipmentModal.new')}</h2>
        <p className="text-sm font-normal text-slate-400">
          {t(isEditing ? 'equipmentModal.editDesc' : 'equipmentModal.newDesc')}
        </p>
      </div>
    </div>
  );

  return (
    <DialogOverlay onClose={onClose} title={title} closeLabel={t('common.close')} panelClassName="max-w-5xl">
      <form onSubmit={handleSubmit} className="max-h-[80vh] space-y-8 overflow-y-auto pr-1">
        <section id="tour-eq-category">
          <h3 className="mb-3 flex flex-wrap items-baseline gap-2 text-base font-semibold text-white">
            {t('equipmentModal.step1')}
            <span className="text-sm font-normal text-slate-300">
              {t('equipmentModal.selected')}:{' '}
              <span className={categoryCard ? ACCENT_CLASSES[categoryCard.accent].text : 'text-slate-200'}>
                {categoryTitle}
              </span>
            </span>
          </h3>
          <div className="grid grid-cols-2 gap-3 md:grid-cols-3 lg:grid-cols-6">
            {CATEGORY_CARDS.map((card) => {
              const Icon = card.icon;
              const selected = category === card.value;
              return (
                <button
                  key={card.value}
                  type="button"
                  aria-pressed={selected}
                  onClick={() => update((s) => chooseCategory(s, card.value))}
                  className={`relative flex flex-col items-center gap-2 rounded-xl border-2 bg-gradient-to-br p-4 text-white transition ${card.gradient} ${
                    selected
                      ? `${ACCENT_CLASSES[card.accent].border} ring-2 ring-white/60`
                      : 'border-transparent opacity-70 hover:opacity-100'
                  }`}
                >
                  <Icon className="h-7 w-7" />
                  <span className="text-sm font-semibold">{textOr(`categories.${card.value}`, card.value)}</span>
                  {selected && <Check className="absolute right-2 top-2 h-4 w-4" />}
                </button>
              );
            })}
          </div>
        </section>

        <section id="tour-eq-subcategory">
          <h3 className="mb-3 text-base font-semibold text-white">{t('equipmentModal.step2')}</h3>
          {renderCardSection()}
        </section>

        <section id="tour-eq-brand" className="space-y-4">
          <h3 className="text-base font-semibold text-white">{t('equipmentModal.step3')}</h3>
          <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
            <div>
              <div className="flex items-center justify-between">
                <label htmlFor="eq-brand" className={labelClass}>
                  {t('equipmentModal.brand')}
                </label>
                <button type="button" className={linkClass} onClick={() => update(toggleCustomBrand)}>
                  {t(state.customBrandMode ? 'equipmentModal.viewCatalog' : 'equipmentModal.customBrand')}
                </button>
              </div>
              {state.customBrandMode ? (
                <input
                  id="eq-brand"
                  required
                  className={inputClass}
                  placeholder="Ej: Fender, Marshall, d&b, Shure..."
                  value={state.customBrand}
                  onChange={(e) => set('customBrand', e.target.value)}
                />
              ) : (
                <select
                  id="eq-brand"
                  required
                  className={inputClass}
                  value={state.brand}
                  onChange={(e) => update((s) => chooseBrand(s, e.target.value))}
                >
                  <option value="">{t('equipmentModal.selectBrand')}</option>
                  {brandNames.map((name) => (
                    <option key={name} value={name}>
                      {name}
                    </option>
                  ))}
                </select>
              )}
            </div>
            <div>
              <div className="flex items-center justify-between">
                <label htmlFor="eq-model" className={labelClass}>
                  {t('equipmentModal.model')}
                </label>
                {!state.customBrandMode && (
                  <button
                    type="button"
                    className={linkClass}
                    disabled={state.brand === ''}
                    onClick={() => update(toggleCustomModel)}
                  >
                    {t(state.customModelMode ? 'equipmentModal.viewModels' : 'equipmentModal.customModel')}
                  </button>
                )}
              </div>
              {modelIsText ? (
                <input
                  id="eq-model"
                  required
                  className={inputClass}
                  placeholder="Ej: Les Paul Standard, D-28, KSL8..."
                  value={state.customModel}
                  onChange={(e) => set('customModel', e.target.value)}
                />
              ) : (
                <select
                  id="eq-model"
                  required
                  className={inputClass}
                  disabled={state.brand === ''}
                  value={state.model}
                  onChange={(e) => set('model', e.target.value)}
                >
                  <option value="">
                    {t(state.brand === '' ? 'equipmentModal.selectFirstBrand' : 'equipmentModal.selectModel')}
                  </option>
                  {modelNames.map((name) => (
                    <option key={name} value={name}>
                      {name}
                    </option>
                  ))}
                </select>
              )}
            </div>
          </div>

          <div id="tour-eq-serial" className="grid grid-cols-1 gap-4 md:grid-cols-3">
            <TextField
              id="eq-serial"
              label={t('equipmentModal.serial')}
              mono
              placeholder="Ej: TRS-F34-001 o N/A"
              value={state.serialNumber}
              onChange={(value) => set('serialNumber', value)}
            />
            <div>
              <label htmlFor="eq-quantity" className={labelClass}>
                {t('equipmentModal.quantity')}
              </label>
              <QuantityStepper
                id="eq-quantity"
                value={state.quantity}
                min={MIN_QUANTITY}
                max={MAX_QUANTITY}
                onChange={(quantity) => set('quantity', quantity)}
              />
            </div>
            <TextField
              id="eq-location"
              tourId="tour-eq-location"
              label={t('equipmentModal.location')}
              placeholder="Ej: Rack de Tarimas, Zona Truss A"
              value={state.location}
              onChange={(value) => set('location', value)}
            />
          </div>
        </section>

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

        {error !== null && (
          <div
            role="alert"
            className="flex items-center gap-2 rounded-lg border border-red-500 bg-red-900/40 px-4 py-3 text-sm text-red-200"
          >
            <CircleAlert className="h-5 w-5 shrink-0" />
            {error}
          </div>
        )}

        <div className="flex justify-end gap-3 border-t border-slate-700 pt-4">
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
            className="rounded-lg bg-indigo-600 px-5 py-2 font-semibold text-white hover:bg-indigo-500"
          >
            {t(isEditing ? 'equipmentModal.save' : 'equipmentModal.register')}
          </button>
        </div>
      </form>
    </DialogOverlay>
  );
}

export default EquipmentModal;
