// Which stored text an order shows as its dispatch date. Orders keep the day
// (`dispatchDate`) and the day with its time (`dispatchDateTime`); screens, the CSV and
// the delivery note all show the time when the order has one.

import { parseDateValue } from './dates';
import { fieldText } from './text';

/**
 * `dispatchDateTime` when it reads as a date, else `dispatchDate`, else whatever
 * `dispatchDateTime` holds (shown as it is); "" when the order has neither, or only blanks.
 */
export function orderDispatchText(order: unknown): string {
  const dateTime = fieldText(order, 'dispatchDateTime');
  const day = fieldText(order, 'dispatchDate');
  if (dateTime.trim() !== '' && parseDateValue(dateTime) !== null) return dateTime;
  if (day.trim() !== '') return day;
  return dateTime.trim() === '' ? '' : dateTime;
}
