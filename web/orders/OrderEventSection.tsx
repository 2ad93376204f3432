import { fieldText } from '../common/text';
import type { Translate } from '../i18n/types';
import type { Client } from '../clients/clientRecords';
import type { OrderFormValues } from './orderForm';
import { OrderDatesFields } from './OrderDatesFields';
import { inputClass, labelClass, sectionClass } from './orderModalStyles';

// Examples shown in the empty fields.
const EXAMPLE_VENUE = 'Teatro Nacional';

interface OrderEventSectionProps {
  ids: string;
  form: OrderFormValues;
  clients: Client[];
  clock: Date;
  timeZone: string;
  t: Translate;
  setField: <K extends keyof OrderFormValues>(key: K, value: OrderFormValues[K]) => void;
  onChooseClient: (clientId: string) => void;
  onGoToClients: () => void;
}

/** Section 1: client, event, place and dates. */
export function OrderEventSection({
  ids,
  form,
  clients,
  clock,
  timeZone,
  t,
  setField,
  onChooseClient,
  onGoToClients,
}: OrderEventSectionProps) {
  return (
    <section id="tour-order-client" className={sectionClass}>
      <h3 className="font-semibold text-white">{t('orderModal.event')}</h3>
      <div>
        <label htmlFor={`${ids}-client`} className={labelClass}>
          {t('orderModal.client')}
        </label>
        <select
          id={`${ids}-client`}
          value={form.clientId}
          onChange={(e) => onChooseClient(e.target.value)}
          className={inputClass}
        >
          <option value="">-- {t('orderModal.selectClient')} --</option>
          {clients.length === 0 ? (
            <option disabled>⚠️ {t('orderModal.noClients')}</option>
          ) : (
            clients.map((client, index) => {
              const company = fieldText(client, 'company');
              return (
                <option key={`${fieldText(client, 'id')}-${index}`} value={fieldText(client, 'id')}>
                  {fieldText(client, 'name')}
                  {company !== '' ? ` (${company})` : ''}
                </option>
              );
            })
          )}
        </select>
        {clients.length > 0 ? (
          <p className="mt-1 text-xs text-emerald-400">
            ✓ {clients.length} {t('orderModal.clientsAvailable')}
          </p>
        ) : (
          <>
            <p className="mt-1 text-xs text-amber-400">⚠️ {t('orderModal.noClients')}</p>
            <div className="mt-2 flex items-center gap-2 rounded-lg border border-amber-500/40 bg-amber-500/10 px-3 py-2 text-sm text-amber-300">
              <span>⚠️</span>
              <span>{t('orderModal.noClients')}</span>
              <button
                type="button"
                onClick={onGoToClients}
                className="ml-auto font-semibold text-amber-200 underline hover:text-white"
              >
                {t('orderModal.goToClients')}
              </button>
            </div>
          </>
        )}
      </div>

      <div className="grid gap-4 md:grid-cols-2">
        <div>
          <label htmlFor={`${ids}-event`} className={labelClass}>
            {t('orderModal.eventName')}
          </label>
          <input
            id={`${ids}-event`}
            type="text"
            value={form.eventName}
            onChange={(e) => setField('eventName', e.target.value)}
            placeholder="Ej: Concierto Principal"
            className={inputClass}
          />
        </div>
        <div>
          <label htmlFor={`${ids}-location`} className={labelClass}>
            {t('orderModal.location')}
          </label>
          <input
            id={`${ids}-location`}
            type="text"
            value={form.location}
            onChange={(e) => setField('location', e.target.value)}
            placeholder={`Ej: ${EXAMPLE_VENUE}`}
            className={inputClass}
          />
        </div>
      </div>

      <OrderDatesFields ids={ids} form={form} clock={clock} timeZone={timeZone} t={t} setField={setField} />
    </section>
  );
}
