// The orders CSV: fixed Spanish header in every language, a byte-order mark so
// spreadsheets read it as UTF-8, line feeds between lines and none after the last.

import { fieldText } from '../common/text';
import { utcDateStamp } from '../common/dates';
import { orderDispatchText } from '../common/orderDateFields';
import { orderClientName, orderItemsCount, orderNumberOf } from './orderRecords';
import { orderWeightKg } from './orderFilters';

export const ORDERS_CSV_HEADER = 'ID,Evento,Cliente,Ubicación,Fecha Salida,Estado,Equipos,Peso (kg)';
export const CSV_BOM = '\uFEFF';
export const ORDERS_CSV_TYPE = 'text/csv;charset=utf-8';

const quoted = (value: string) => `"${value.replace(/"/g, '""')}"`;

// Number and status go bare as ordinary rows have them; one holding a separator,
// quote or line break is quoted so it cannot shift or split the row.
const bare = (value: string) => (/[",\r\n]/.test(value) ? quoted(value) : value);

/** The CSV text (without the byte-order mark); `formatDate` formats the dispatch date as the screen does. */
export function buildOrdersCsv(orders: readonly unknown[], formatDate: (value: string) => string): string {
  const lines = [ORDERS_CSV_HEADER];
  for (const order of orders) {
    const date = orderDispatchText(order);
    lines.push(
      [
        bare(orderNumberOf(order)),
        quoted(fieldText(order, 'eventName')),
        quoted(orderClientName(order)),
        quoted(fieldText(order, 'location')),
        quoted(date === '' ? 'N/A' : formatDate(date)),
        bare(fieldText(order, 'status')),
        String(orderItemsCount(order)),
        String(orderWeightKg(order)),
      ].join(','),
    );
  }
  return lines.join('\n');
}

export function ordersCsvFileName(now: Date = new Date()): string {
  return `ordenes_${utcDateStamp(now)}.csv`;
}
