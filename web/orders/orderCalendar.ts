// The events calendar's arithmetic: orders grouped by their local dispatch day and the
// days of a month laid out in weeks. Day keys are local calendar dates, so an order at
// 23:30 stays on its own day whatever the time zone.

import { toLocalDateKey } from '../common/dates';
import { orderDateKey } from './orderRecords';

export const MAX_DAY_DOTS = 3;

export function dayKey(date: Date): string {
  return toLocalDateKey(date);
}

/** Orders under their day key, each day in collection order; orders without a date are left out. */
export function ordersByDay<T>(orders: readonly T[]): Map<string, T[]> {
  const days = new Map<string, T[]>();
  for (const order of orders) {
    const key = orderDateKey(order);
    if (key === '') continue;
    const list = days.get(key);
    if (list) list.push(order);
    else days.set(key, [order]);
  }
  return days;
}

/**
 * The weeks of the month holding `month` (a local date), each of seven local days,
 * starting on `firstWeekday` (0 Sunday .. 6 Saturday); days of the neighbouring months
 * fill the first and last week.
 */
export function monthWeeks(month: Date, firstWeekday = 0): Date[][] {
  const first = new Date(month.getFullYear(), month.getMonth(), 1);
  const lead = (first.getDay() - firstWeekday + 7) % 7;
  const daysInMonth = new Date(month.getFullYear(), month.getMonth() + 1, 0).getDate();
  const weeks: Date[][] = [];
  const count = Math.ceil((lead + daysInMonth) / 7) * 7;
  for (let i = 0; i < count; i++) {
    // Built from calendar fields, so a daylight-saving change never skips or repeats a day.
    const day = new Date(month.getFullYear(), month.getMonth(), 1 - lead + i);
    if (i % 7 === 0) weeks.push([]);
    weeks[weeks.length - 1].push(day);
  }
  return weeks;
}

/** The first day of the month `offset` months from the one holding `month`. */
export function shiftMonth(month: Date, offset: number): Date {
  return new Date(month.getFullYear(), month.getMonth() + offset, 1);
}

/** First weekday of the system's locale (0 Sunday); Sunday where the platform cannot tell. */
export function localeFirstWeekday(locale?: string): number {
  try {
    const info = new Intl.Locale(locale ?? Intl.DateTimeFormat().resolvedOptions().locale) as Intl.Locale & {
      getWeekInfo?: () => { firstDay: number };
      weekInfo?: { firstDay: number };
    };
    const firstDay = info.getWeekInfo?.().firstDay ?? info.weekInfo?.firstDay;
    return typeof firstDay === 'number' ? firstDay % 7 : 0;
  } catch {
    return 0;
  }
}

/** The count line's word: singular for exactly one event. */
export function eventCountWord(count: number, singular: string, plural: string): string {
  return count === 1 ? singular : plural;
}
