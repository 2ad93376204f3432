import type { Translate } from '../i18n/types';
import type { OrderFormValues } from './orderForm';
import { inputClass, labelClass, sectionClass } from './orderModalStyles';

const EXAMPLE_RESPONSIBLE = 'Carlos Méndez';
const EXAMPLE_RECEIVER = 'Ana López';
const EXAMPLE_ID_NUMBER = '2456 78901 0101';
const EXAMPLE_PHONE = '5555-1234';

interface OrderReceiverSectionProps {
  ids: string;
  form: OrderFormValues;
  t: Translate;
  setField: <K extends keyof OrderFormValues>(key: K, value: OrderFormValues[K]) => void;
}

/** Section 3: who receives the equipment, and notes. */
export function OrderReceiverSection({ ids, form, t, setField }: OrderReceiverSectionProps) {
  const fields = [
    ['receiver', 'receiverName', 'orderModal.receiverName', `Ej: ${EXAMPLE_RECEIVER}`],
    ['receiver-id', 'receiverId', 'orderModal.receiverId', `Ej: ${EXAMPLE_ID_NUMBER}`],
    ['receiver-phone', 'receiverPhone', 'orderModal.receiverPhone', `Ej: ${EXAMPLE_PHONE}`],
  ] as const;
  return (
    <section id="tour-order-receiver" className={sectionClass}>
      <h3 className="font-semibold text-white">{t('orderModal.receiver')}</h3>
      <div className="grid gap-4 md:grid-cols-3">
        {fields.map(([suffix, key, labelKey, placeholder]) => (
          <div key={key}>
            <label htmlFor={`${ids}-${suffix}`} className={labelClass}>
              {t(labelKey)}
            </label>
            <input
              id={`${ids}-${suffix}`}
              type="text"
              value={form[key]}
              onChange={(e) => setField(key, e.target.value)}
              placeholder={placeholder}
              className={inputClass}
            />
          </div>
        ))}
      </div>
      <div>
        <label htmlFor={`${ids}-notes`} className={labelClass}>
          {t('orderModal.observations')}
        </label>
        <textarea
          id={`${ids}-notes`}
          rows={2}
          value={form.notes}
          onChange={(e) => setField('notes', e.target.value)}
          placeholder={t('orderModal.observationsPlaceholder')}
          className={inputClass}
        />
      </div>
    </section>
  );
}

interface OrderResponsibleFieldProps {
  ids: string;
  value: string;
  t: Translate;
  setField: (key: 'responsible', value: string) => void;
}

/** Who dispatches the order from the warehouse. */
export function OrderResponsibleField({ ids, value, t, setField }: OrderResponsibleFieldProps) {
  return (
    <div className="rounded-xl border border-slate-700 bg-slate-800/40 p-4">
      <label htmlFor={`${ids}-responsible`} className={labelClass}>
        {t('orderModal.responsible')}
      </label>
      <input
        id={`${ids}-responsible`}
        type="text"
        value={value}
        onChange={(e) => setField('responsible', e.target.value)}
        placeholder={`Ej: ${EXAMPLE_RESPONSIBLE} - Encargado de Bodega`}
        className={inputClass}
      />
      <p className="mt-1 text-xs text-slate-500">{t('orderModal.responsibleHelp')}</p>
    </div>
  );
}
