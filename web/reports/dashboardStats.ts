// Counters and recent activity of the dashboard. Pure: the clock comes in as `now`, texts
// through `t`, so the figures can be checked in any time zone.

import { parseDateValue, toLocalDateKey } from '../common/dates';
import { asNumber, fieldText } from '../common/text';
import type { Translate } from '../i18n/types';
import { formatStoredDate } from '../i18n/dateFormat';
import { isActiveOrderStatus } from '../orders/orderRecords';
import { roundHalfUp } from './rounding';

export interface DashboardCounters {
  totalItems: number;
  availableItems: number;
  rentedItems: number;
  lowStockItems: number;
  outOfStockItems: number;
  availability: number;
  ordersToday: number;
  ordersThisWeek: number;
  activeOrders: number;
  totalOrders: number;
  totalClients: number;
  totalPDFs: number;
}

const RENTED_STATUSES: ReadonlySet<string> = new Set(['En Renta', 'En Evento', 'rented', 'event']);

const statusOf = (record: unknown): unknown =>
  record !== null && typeof record === 'object' ? (record as { status?: unknown }).status : undefined;

/** The same local clock time `days` calendar days before `now`. */
export function daysBefore(now: Date, days: number): Date {
  return new Date(
    now.getFullYear(),
    now.getMonth(),
    now.getDate() - days,
    now.getHours(),
    now.getMinutes(),
    now.getSeconds(),
    now.getMilliseconds(),
  );
}

// `first`, else `second`, else now; null when the chosen text is not a date.
function momentOf(record: unknown, first: string, second: string, now: Date): Date | null {
  const a = fieldText(record, first);
  if (a !== '') return parseDateValue(a);
  const b = fieldText(record, second);
  if (b !== '') return parseDateValue(b);
  return new Date(now.getTime());
}

/** The local day an order belongs to: its dispatch date, else the local day of its creation; "" for none. */
export function orderDay(order: unknown): string {
  const text = fieldText(order, 'dispatchDate') || fieldText(order, 'createdAt');
  if (text === '') return '';
  const date = parseDateValue(text);
  return date ? toLocalDateKey(date) : '';
}

export function computeDashboardCounters(
  inventory: readonly unknown[],
  orders: readonly unknown[],
  totalClients: number,
  totalPDFs: number,
  now: Date,
): DashboardCounters {
  let availableItems = 0;
  let rentedItems = 0;
  let lowStockItems = 0;
  let outOfStockItems = 0;
  for (const item of inventory) {
    const available =
      item !== null && typeof item === 'object' ? asNumber((item as { available?: unknown }).available, 0) : 0;
    if (available > 0) availableItems += 1;
    if (available > 0 && available <= 2) lowStockItems += 1;
    if (available === 0) outOfStockItems += 1;
    if (RENTED_STATUSES.has(fieldText(item, 'status'))) rentedItems += 1;
  }
  const totalItems = inventory.length;

  const today = toLocalDateKey(now);
  const weekStart = daysBefore(now, 7).getTime();
  let ordersToday = 0;
  let ordersThisWeek = 0;
  let activeOrders = 0;
  for (const order of orders) {
    if (orderDay(order) === today) ordersToday += 1;
    const moment = momentOf(order, 'dispatchDate', 'createdAt', now);
    if (moment && moment.getTime() >= weekStart) ordersThisWeek += 1;
    if (isActiveOrderStatus(statusOf(order))) activeOrders += 1;
  }

  return {
    totalItems,
    availableItems,
    rentedItems,
    lowStockItems,
    outOfStockItems,
    availability: totalItems > 0 ? (availableItems / totalItems) * 100 : 0,
    ordersToday,
    ordersThisWeek,
    activeOrders,
    totalOrders: orders.length,
    totalClients,
    totalPDFs,
  };
}

/** Whole-number percentage, halves up; 0 for an empty whole. */
export function wholePercent(part: number, whole: number): number {
  return whole > 0 ? roundHalfUp((part / whole) * 100) : 0;
}

export type Tone = 'green' | 'amber' | 'red' | 'grey';

export function availabilityTone(availability: number): Tone {
  if (availability > 70) return 'green';
  if (availability > 40) return 'amber';
  return 'red';
}

export interface StockAlert {
  tone: 'red' | 'amber';
  count: number;
  messageKey: string;
}

/** Out of stock wins over low stock; null when neither occurs. */
export function stockAlert(counters: DashboardCounters): StockAlert | null {
  if (counters.outOfStockItems > 0)
    return { tone: 'red', count: counters.outOfStockItems, messageKey: 'dashboard.outOfStockAlert' };
  if (counters.lowStockItems > 0)
    return { tone: 'amber', count: counters.lowStockItems, messageKey: 'dashboard.lowStockAlert' };
  return null;
}

// ---------------------------------------------------------------- recent activity

export interface ActivityEntry {
  id: string;
  type: 'order' | 'pdf';
  title: string;
  subtitle: string;
  date: string;
  status?: string;
}

export const MAX_ACTIVITY_ENTRIES = 10;

/** Orders and documents of the last 24 hours (one local calendar day), newest first, at most ten. */
export function buildRecentActivity(
  orders: readonly unknown[],
  pdfs: readonly unknown[],
  t: Translate,
  now: Date,
): ActivityEntry[] {
  const cutOff = daysBefore(now, 1).getTime();
  const found: { entry: ActivityEntry; at: number }[] = [];
  for (const order of orders) {
    const moment = momentOf(order, 'createdAt', 'dispatchDate', now);
    if (!moment || moment.getTime() < cutOff) continue;
    const client = fieldText(order, 'clientName') || fieldText(order, 'client') || 'N/A';
    found.push({
      at: moment.getTime(),
      entry: {
        id: `order-${fieldText(order, 'id')}`,
        type: 'order',
        title: fieldText(order, 'eventName'),
        subtitle: `${t('orders.client')}: ${client}`,
        date: fieldText(order, 'createdAt') || fieldText(order, 'dispatchDate') || now.toISOString(),
        status: fieldText(order, 'status'),
      },
    });
  }
  for (const pdf of pdfs) {
    const created = fieldText(pdf, 'createdAt');
    const moment = parseDateValue(created);
    if (!moment || moment.getTime() < cutOff) continue;
    found.push({
      at: moment.getTime(),
      entry: {
        id: `pdf-${fieldText(pdf, 'id')}`,
        type: 'pdf',
        title: fieldText(pdf, 'eventName') || t('pdfList.order'),
        subtitle: t('pdfList.generated'),
        date: created,
      },
    });
  }
  // Array sort is stable: equal dates keep orders before documents.
  return found
    .sort((a, b) => b.at - a.at)
    .slice(0, MAX_ACTIVITY_ENTRIES)
    .map(({ entry }) => entry);
}

export interface StatusBadge {
  tone: Tone;
  text: string;
}

export function orderStatusBadge(status: string, t: Translate): StatusBadge {
  switch (status) {
    case 'Activa':
    case 'ready':
    case 'in_transit':
      return { tone: 'green', text: t('orders.statuses.active') };
    case 'archived':
      return { tone: 'grey', text: t('orders.statuses.archived') };
    case 'deleted':
      return { tone: 'red', text: t('orders.statuses.deleted') };
    default:
      return { tone: 'amber', text: status };
  }
}

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;

/** "Hace 5 min" and the like; English puts the number first ("5 min ago"). */
export function relativeTime(date: string, now: Date, t: Translate, language: string): string {
  const moment = parseDateValue(date);
  if (!moment) return t('dashboard.dateUnavailable');
  const age = now.getTime() - moment.getTime();
  if (age < MINUTE) return t('dashboard.justNow');
  const phrase = (amount: number, prefixKey: string, unitKey: string) =>
    language === 'en' ? `${amount} ${t(unitKey)} ${t(prefixKey)}` : `${t(prefixKey)} ${amount} ${t(unitKey)}`;
  if (age < HOUR) return phrase(Math.floor(age / MINUTE), 'dashboard.minutesAgo', 'dashboard.min');
  if (age < 24 * HOUR) return phrase(Math.floor(age / HOUR), 'dashboard.hoursAgo', 'dashboard.hours');
  return formatStoredDate(date, language);
}
