import type { Translate } from '../i18n/types';
import { QuantityStepper } from './QuantityStepper';
import {
  brandOptions,
  chooseBrand,
  toggleCustomBrand,
  toggleCustomModel,
  type EquipmentFormState,
} from './equipmentForm';
import { MAX_QUANTITY, MIN_QUANTITY } from './inventoryRecords';
import { inputClass, labelClass, linkClass, TextField } from './EquipmentFormFields';

interface EquipmentBrandStepProps {
  state: EquipmentFormState;
  t: Translate;
  update: (change: (s: EquipmentFormState) => EquipmentFormState) => void;
  set: <K extends keyof EquipmentFormState>(key: K, value: EquipmentFormState[K]) => void;
}

/** Step 3: brand and model from the catalogue or typed, serial number, quantity and location. */
export function EquipmentBrandStep({ state, t, update, set }: EquipmentBrandStepProps) {
  // A stored choice that the current list lacks still shows as chosen.
  const brands = brandOptions(state);
  const brandNames = brands.map((b) => b.brand);
  if (state.brand !== '' && !brandNames.includes(state.brand)) brandNames.push(state.brand);
  const modelNames = [...(brands.find((b) => b.brand === state.brand)?.models ?? [])];
  if (state.model !== '' && !modelNames.includes(state.model)) modelNames.push(state.model);
  const modelIsText = state.customBrandMode || state.customModelMode;
  return (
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
  );
}
