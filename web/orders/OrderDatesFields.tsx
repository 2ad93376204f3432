import type { Translate } from '../i18n/types';
import { localDateDaysAhead, localDateTimeText } from './orderRecords';
import { SUGGESTED_RETURN_DAYS, type OrderFormValues } from './orderForm';
import { inputClass, labelClass } from './orderModalStyles';

interface OrderDatesFieldsProps {
  ids: string;
  form: OrderFormValues;
  clock: Date;
  timeZone: string;
  t: Translate;
  setField: <K extends keyof OrderFormValues>(key: K, value: OrderFormValues[K]) => void;
}

/** Dispatch date-time with the running clock, and the expected return date with its suggestion. */
export function OrderDatesFields({ ids, form, clock, timeZone, t, setField }: OrderDatesFieldsProps) {
  return (
    <div id="tour-order-dates" className="grid gap-4 md:grid-cols-2">
      <div>
        <label htmlFor={`${ids}-dispatch`} className={labelClass}>
          {t('orderModal.dispatchDateTime')} ({timeZone})
        </label>
        <input
          id={`${ids}-dispatch`}
          type="datetime-local"
          value={form.dispatchDateTime}
          onChange={(e) => setField('dispatchDateTime', e.target.value)}
          className={inputClass}
        />
        <div className="mt-1 flex items-center gap-2 text-xs">
          <button
            type="button"
            onClick={() => setField('dispatchDateTime', localDateTimeText(new Date()))}
            className="font-medium text-indigo-300 hover:text-indigo-200"
          >
            🔄 {t('orderModal.useCurrentTime')}
          </button>
          <span className="text-slate-500" data-testid="order-clock">
            ({clock.toLocaleTimeString()})
          </span>
        </div>
      </div>
      <div>
        <label htmlFor={`${ids}-return`} className={labelClass}>
          {t('orderModal.returnDate')}
        </label>
        <input
          id={`${ids}-return`}
          type="date"
          value={form.expectedReturnDate}
          onChange={(e) => setField('expectedReturnDate', e.target.value)}
          className={inputClass}
        />
        <p className="mt-1 text-xs text-slate-500">
          💡 {t('orderModal.suggested')}: {localDateDaysAhead(SUGGESTED_RETURN_DAYS, clock)} ({SUGGESTED_RETURN_DAYS}{' '}
          {t('orderModal.daysAfter')})
        </p>
      </div>
    </div>
  );
}
