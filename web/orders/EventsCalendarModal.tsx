import { useMemo, useState } from 'react';
import { CalendarDays, ChevronLeft, ChevronRight, Eye } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import { orderDispatchText } from '../common/orderDateFields';
import { useLanguage } from '../i18n/LanguageContext';
import { formatLongDate } from '../i18n/dateFormat';
import { orderClientName, orderItemsCount, orderNumberOf, type DispatchOrder } from './orderRecords';
import {
  dayKey,
  eventCountWord,
  localeFirstWeekday,
  MAX_DAY_DOTS,
  monthWeeks,
  ordersByDay,
  shiftMonth,
} from './orderCalendar';
import { makeOrderDateFormatter, systemTimeZone } from './orderDates';

export interface EventsCalendarModalProps {
  isOpen: boolean;
  onClose: () => void;
  orders: readonly DispatchOrder[];
  onPreviewOrder: (order: DispatchOrder) => void;
}

// Month and weekday names follow the system's locale, not the interface language.
const systemLocale = () => Intl.DateTimeFormat().resolvedOptions().locale;

export function EventsCalendarModal({ isOpen, onClose, orders, onPreviewOrder }: EventsCalendarModalProps) {
  const { language, t } = useLanguage();
  const [selected, setSelected] = useState(() => new Date());
  const [month, setMonth] = useState(() => shiftMonth(new Date(), 0));
  const byDay = useMemo(() => ordersByDay(orders), [orders]);
  const timeZone = systemTimeZone();
  const formatDate = useMemo(() => makeOrderDateFormatter(language, timeZone), [language, timeZone]);
  const locale = systemLocale();
  const firstWeekday = useMemo(() => localeFirstWeekday(locale), [locale]);
  if (!isOpen) return null;

  const weeks = monthWeeks(month, firstWeekday);
  const todayKey = dayKey(new Date());
  const selectedKey = dayKey(selected);
  const dayOrders = byDay.get(selectedKey) ?? [];
  const monthTitle = new Intl.DateTimeFormat(locale, { month: 'long', year: 'numeric' }).format(month);
  const weekdayFormat = new Intl.DateTimeFormat(locale, { weekday: 'short' });

  return (
    <DialogOverlay
      onClose={onClose}
      onBackdropClick={onClose}
      closeLabel={t('calendar.close')}
      className="z-[80]"
      panelClassName="max-w-5xl"
      testId="events-calendar"
      title={
        <div className="flex min-w-0 items-start gap-3">
          <CalendarDays className="mt-1 h-6 w-6 shrink-0 text-indigo-400" aria-hidden="true" />
          <div className="min-w-0">
            <h2 className="text-lg font-semibold text-white">{t('calendar.title')}</h2>
            <p className="text-sm font-normal text-slate-400">{t('calendar.subtitle')}</p>
            <p className="text-xs font-normal text-slate-500">
              🕐 {t('calendar.timezone')}: {timeZone}
            </p>
          </div>
        </div>
      }
      footer={
        <div className="flex justify-end">
          <button
            type="button"
            onClick={onClose}
            className="rounded-lg bg-slate-700 px-4 py-2 text-sm text-white hover:bg-slate-600"
          >
            {t('calendar.close')}
          </button>
        </div>
      }
    >
      <div className="grid grid-cols-1 gap-6 md:grid-cols-2">
        <div>
          <div className="mb-3 flex items-center justify-between">
            <button
              type="button"
              aria-label="‹"
              onClick={() => setMonth((m) => shiftMonth(m, -1))}
              className="rounded-lg p-1.5 hover:bg-slate-800"
            >
              <ChevronLeft className="h-5 w-5" aria-hidden="true" />
            </button>
            <span className="font-medium capitalize text-white" data-testid="calendar-month">
              {monthTitle}
            </span>
            <button
              type="button"
              aria-label="›"
              onClick={() => setMonth((m) => shiftMonth(m, 1))}
              className="rounded-lg p-1.5 hover:bg-slate-800"
            >
              <ChevronRight className="h-5 w-5" aria-hidden="true" />
            </button>
          </div>
          <div className="grid grid-cols-7 gap-1 text-center text-xs text-slate-500">
            {weeks[0].map((day) => (
              <span key={day.getDay()} className="py-1 capitalize">
                {weekdayFormat.format(day)}
              </span>
            ))}
          </div>
          <div className="grid grid-cols-7 gap-1">
            {weeks.flat().map((day) => {
              const key = dayKey(day);
              const count = byDay.get(key)?.length ?? 0;
              const inMonth = day.getMonth() === month.getMonth();
              const isSelected = key === selectedKey;
              return (
                <button
                  key={key}
                  type="button"
                  onClick={() => setSelected(day)}
                  data-day={key}
                  data-events={count}
                  aria-pressed={isSelected}
                  className={`flex h-12 flex-col items-center justify-center rounded-lg text-sm ${
                    isSelected
                      ? 'bg-indigo-600 text-white'
                      : key === todayKey
                        ? 'border border-indigo-400'
                        : 'hover:bg-slate-800'
                  } ${count > 0 && !isSelected ? 'bg-indigo-500/20 font-bold text-indigo-300' : ''} ${inMonth ? '' : 'opacity-40'}`}
                >
                  {day.getDate()}
                  {count > 0 && (
                    <span className="mt-0.5 flex gap-0.5" aria-hidden="true">
                      {Array.from({ length: Math.min(count, MAX_DAY_DOTS) }, (_, i) => (
                        <span key={i} className="h-1 w-1 rounded-full bg-current" data-testid="day-dot" />
                      ))}
                    </span>
                  )}
                </button>
              );
            })}
          </div>
        </div>
        <div className="min-w-0">
          <div className="mb-3 flex items-center justify-between gap-3">
            <h3 className="min-w-0 truncate font-semibold text-white">
              {t('calendar.eventsFor')} {formatLongDate(selected, language, timeZone)}
            </h3>
            <span className="shrink-0 text-sm text-slate-400" data-testid="calendar-count">
              {dayOrders.length}{' '}
              {eventCountWord(dayOrders.length, t('calendar.eventSingular'), t('calendar.eventPlural'))}
            </span>
          </div>
          {dayOrders.length === 0 ? (
            <div className="rounded-lg border border-dashed border-slate-700 p-6 text-center text-sm">
              <CalendarDays className="mx-auto mb-2 h-8 w-8 text-slate-600" aria-hidden="true" />
              <p className="text-slate-300">{t('calendar.noEvents')}</p>
              <p className="text-slate-500">{t('calendar.noEventsDesc')}</p>
            </div>
          ) : (
            <ul className="space-y-2">
              {dayOrders.map((order, index) => {
                const archived = fieldText(order, 'status') === 'archived';
                return (
                  <li
                    key={`${fieldText(order, 'id')}-${index}`}
                    className="rounded-lg bg-slate-800 p-3 text-sm"
                    data-testid="calendar-order"
                  >
                    <div className="flex items-center justify-between gap-2">
                      <div className="flex min-w-0 items-center gap-2">
                        <span className="rounded bg-slate-900 px-2 py-0.5 font-mono text-xs text-indigo-300">
                          {orderNumberOf(order)}
                        </span>
                        <span
                          className={`rounded-full px-2 py-0.5 text-xs ${archived ? 'bg-slate-700 text-slate-300' : 'bg-indigo-500/20 text-indigo-300'}`}
                        >
                          {archived ? t('orders.statuses.archived') : t('orders.active')}
                        </span>
                      </div>
                      <button
                        type="button"
                        title="Vista previa"
                        aria-label="Vista previa"
                        onClick={() => onPreviewOrder(order)}
                        className="rounded-lg p-1.5 text-slate-300 hover:bg-slate-700 hover:text-white"
                      >
                        <Eye className="h-4 w-4" aria-hidden="true" />
                      </button>
                    </div>
                    <p className="mt-1 truncate font-medium text-white">{fieldText(order, 'eventName')}</p>
                    <p className="truncate text-xs text-slate-400">
                      {orderClientName(order) || 'Sin cliente'} • {orderItemsCount(order)}{' '}
                      {t('orderModal.equipmentWord')} • {formatDate(orderDispatchText(order))}
                    </p>
                  </li>
                );
              })}
            </ul>
          )}
        </div>
      </div>
    </DialogOverlay>
  );
}

export default EventsCalendarModal;
