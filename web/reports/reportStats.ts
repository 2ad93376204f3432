// Figures of the reports page, computed from the three collections. Records come from
// imports and older versions, so every field is read through the text helpers and an
// odd value counts as 0 instead of failing.

import { parseDateValue, utcDateStamp } from '../common/dates';
import { asNumber, fieldText } from '../common/text';
import { orderLines } from '../common/orderLines';
import { oneDecimal } from './rounding';
import type { Translate } from '../i18n/types';
import { getCategoryLabel } from '../inventory/inventoryRecords';
import { isActiveOrderStatus, orderItemsCount } from '../orders/orderRecords';

const numberField = (record: unknown, key: string): number =>
  record !== null && typeof record === 'object' ? asNumber((record as Record<string, unknown>)[key], 0) : 0;

// ---------------------------------------------------------------- order moments and periods

/**
 * When an order happened: `dispatchDate`, else `createdAt`, else `now`, read with the
 * shared reader (a date alone is local midnight of its own day); null when unreadable.
 */
export function orderMoment(order: unknown, now: Date): Date | null {
  const dispatch = fieldText(order, 'dispatchDate');
  if (dispatch !== '') return parseDateValue(dispatch);
  const created = fieldText(order, 'createdAt');
  if (created !== '') return parseDateValue(created);
  return new Date(now.getTime());
}

export type ReportPeriod = '7d' | '30d' | '90d' | '1y' | 'all';

export const REPORT_PERIODS: readonly { id: ReportPeriod; labelKey: string }[] = [
  { id: '7d', labelKey: 'reports.last7Days' },
  { id: '30d', labelKey: 'reports.last30Days' },
  { id: '90d', labelKey: 'reports.last90Days' },
  { id: '1y', labelKey: 'reports.lastYear' },
  { id: 'all', labelKey: 'reports.allHistory' },
];

export const DEFAULT_REPORT_PERIOD: ReportPeriod = '30d';

/** Start of a period: the same local clock time that many calendar days (or one year) back; null for all history. */
export function periodStart(period: ReportPeriod, now: Date): Date | null {
  const back = (days: number, years = 0) =>
    new Date(
      now.getFullYear() - years,
      now.getMonth(),
      now.getDate() - days,
      now.getHours(),
      now.getMinutes(),
      now.getSeconds(),
      now.getMilliseconds(),
    );
  switch (period) {
    case '7d':
      return back(7);
    case '30d':
      return back(30);
    case '90d':
      return back(90);
    case '1y':
      return back(0, 1);
    default:
      return null;
  }
}

/**
 * The orders of a period: those whose moment is at or after its start (scheduled
 * dispatches ahead count too). All history keeps every order, unreadable moments included.
 */
export function ordersInPeriod<T>(orders: readonly T[], period: ReportPeriod, now: Date): T[] {
  const start = periodStart(period, now);
  if (!start) return [...orders];
  const from = start.getTime();
  return orders.filter((order) => {
    const moment = orderMoment(order, now);
    return moment !== null && moment.getTime() >= from;
  });
}

// ---------------------------------------------------------------- key figures

export interface KeyFigures {
  totalItems: number;
  availableItems: number;
  rentedItems: number;
  utilization: number;
  totalOrders: number;
  activeOrders: number;
  totalClients: number;
  clientsWithOrders: number;
  conversionRate: number;
  avgItemsPerOrder: number;
  monthlyGrowth: number;
}

const RENTED_STATUSES: ReadonlySet<string> = new Set(['En Renta', 'En Evento']);

/** The client's name on an order: `clientName`, else `client`, blanks alone counting as none. */
export function clientNameOf(order: unknown): string {
  return fieldText(order, 'clientName').trim() || fieldText(order, 'client').trim();
}

/** The key under which an order's client is counted once; "" when it names none. */
export function orderClientKey(order: unknown): string {
  const id = fieldText(order, 'clientId').trim();
  if (id !== '') return `id:${id}`;
  const name = clientNameOf(order);
  return name === '' ? '' : `name:${name}`;
}

export function computeKeyFigures(
  inventory: readonly unknown[],
  orders: readonly unknown[],
  totalClients: number,
  buckets: readonly MonthBucket[],
): KeyFigures {
  let totalItems = 0;
  let availableItems = 0;
  let rentedItems = 0;
  for (const item of inventory) {
    totalItems += numberField(item, 'quantity');
    availableItems += numberField(item, 'available');
    if (RENTED_STATUSES.has(fieldText(item, 'status'))) rentedItems += 1;
  }
  // Share of the units that are not on the shelf (out on events, reserved, in repair).
  const utilization =
    totalItems > 0 ? Math.min(100, Math.max(0, ((totalItems - availableItems) / totalItems) * 100)) : 0;

  let activeOrders = 0;
  let itemsSum = 0;
  const clientKeys = new Set<string>();
  for (const order of orders) {
    if (isActiveOrderStatus(order !== null && typeof order === 'object' ? (order as { status?: unknown }).status : ''))
      activeOrders += 1;
    itemsSum += orderItemsCount(order);
    const key = orderClientKey(order);
    if (key !== '') clientKeys.add(key);
  }
  const totalOrders = orders.length;
  const clientsWithOrders = clientKeys.size;
  const last = buckets.at(-1);
  const previous = buckets.at(-2);
  const monthlyGrowth = last && previous ? ((last.orders - previous.orders) / previous.orders) * 100 : 0;

  return {
    totalItems,
    availableItems,
    rentedItems,
    utilization,
    totalOrders,
    activeOrders,
    totalClients,
    clientsWithOrders,
    conversionRate: totalClients > 0 ? (clientsWithOrders / totalClients) * 100 : 0,
    avgItemsPerOrder: totalOrders > 0 ? itemsSum / totalOrders : 0,
    monthlyGrowth,
  };
}

// ---------------------------------------------------------------- month buckets

export interface MonthBucket {
  month: string;
  orders: number;
  items: number;
}

export const MAX_MONTH_BUCKETS = 12;

/** Orders per local year and month, oldest first, the latest 12 only; unreadable moments are left out. */
export function monthBuckets(orders: readonly unknown[], locale: string, now: Date): MonthBucket[] {
  const byMonth = new Map<number, { orders: number; items: number }>();
  for (const order of orders) {
    const moment = orderMoment(order, now);
    if (!moment) continue;
    const key = moment.getFullYear() * 12 + moment.getMonth();
    const bucket = byMonth.get(key) ?? { orders: 0, items: 0 };
    bucket.orders += 1;
    bucket.items += orderItemsCount(order);
    byMonth.set(key, bucket);
  }
  let label: Intl.DateTimeFormat;
  try {
    label = new Intl.DateTimeFormat(locale, { month: 'short', year: 'numeric' });
  } catch {
    label = new Intl.DateTimeFormat('es-GT', { month: 'short', year: 'numeric' });
  }
  return [...byMonth.keys()]
    .sort((a, b) => a - b)
    .slice(-MAX_MONTH_BUCKETS)
    .map((key) => {
      const { orders: count, items } = byMonth.get(key)!;
      const first = new Date(Math.floor(key / 12), key % 12, 1);
      first.setFullYear(Math.floor(key / 12));
      return { month: label.format(first), orders: count, items };
    });
}

// ---------------------------------------------------------------- slices, tiles, rankings

export interface NamedValue {
  name: string;
  value: number;
}

export const NO_CATEGORY_LABEL = 'Sin categoría';

/** Units per category label, in the order the labels first occur. */
export function categorySlices(inventory: readonly unknown[], t: Translate): NamedValue[] {
  const slices = new Map<string, number>();
  for (const item of inventory) {
    const category = fieldText(item, 'category');
    const name = category === '' ? NO_CATEGORY_LABEL : getCategoryLabel(category, t);
    slices.set(name, (slices.get(name) ?? 0) + numberField(item, 'quantity'));
  }
  return [...slices].map(([name, value]) => ({ name, value }));
}

export const UNKNOWN_STATUS = 'Desconocido';

/** Orders per stored status, in the order of first occurrence. */
export function statusTiles(orders: readonly unknown[]): NamedValue[] {
  const tiles = new Map<string, number>();
  for (const order of orders) {
    const status = fieldText(order, 'status') || UNKNOWN_STATUS;
    tiles.set(status, (tiles.get(status) ?? 0) + 1);
  }
  return [...tiles].map(([name, value]) => ({ name, value }));
}

/** Label key of a status tile; null shows the stored text itself. */
export function statusTileLabelKey(status: string): string | null {
  switch (status) {
    case 'Activa':
      return 'orders.active';
    case 'ready':
      return 'orders.statuses.ready';
    case 'in_transit':
      return 'orders.statuses.in_transit';
    case 'archived':
      return 'orders.archived';
    case 'deleted':
      return 'orders.statuses.deleted';
    default:
      return null;
  }
}

export const TOP_LIMIT = 10;

// Stable: equal counts keep the order in which they first occurred.
function topOf<T>(entries: T[], count: (entry: T) => number, limit: number): T[] {
  return entries
    .map((entry, index) => ({ entry, index }))
    .sort((a, b) => count(b.entry) - count(a.entry) || a.index - b.index)
    .slice(0, limit)
    .map(({ entry }) => entry);
}

export interface RankedEquipment {
  name: string;
  count: number;
}

export function rankedEquipment(orders: readonly unknown[], limit = TOP_LIMIT): RankedEquipment[] {
  const counts = new Map<string, number>();
  for (const order of orders) {
    for (const line of orderLines(order)) {
      const name = `${fieldText(line, 'brand')} ${fieldText(line, 'model')}`.trim() || 'Equipo';
      const quantity = numberField(line, 'quantityOut');
      counts.set(name, (counts.get(name) ?? 0) + (quantity > 0 ? quantity : 1));
    }
  }
  return topOf(
    [...counts].map(([name, count]) => ({ name, count })),
    (entry) => entry.count,
    limit,
  );
}

export interface RankedClient {
  name: string;
  orders: number;
  items: number;
}

export function rankedClients(orders: readonly unknown[], limit = TOP_LIMIT): RankedClient[] {
  const clients = new Map<string, RankedClient>();
  for (const order of orders) {
    const name = clientNameOf(order) || 'Cliente';
    const entry = clients.get(name) ?? { name, orders: 0, items: 0 };
    entry.orders += 1;
    entry.items += orderItemsCount(order);
    clients.set(name, entry);
  }
  return topOf([...clients.values()], (entry) => entry.orders, limit);
}

// ---------------------------------------------------------------- the whole page

export interface ReportData {
  figures: KeyFigures;
  buckets: MonthBucket[];
  slices: NamedValue[];
  tiles: NamedValue[];
  topEquipment: RankedEquipment[];
  topClients: RankedClient[];
}

/**
 * Everything the page shows. Key figures, the growth and the status tiles cover every
 * order; the period narrows the monthly chart and the two rankings.
 */
export function computeReport(
  inventory: readonly unknown[],
  orders: readonly unknown[],
  clientsCount: number,
  period: ReportPeriod,
  locale: string,
  t: Translate,
  now: Date,
): ReportData {
  const allBuckets = monthBuckets(orders, locale, now);
  const inPeriod = period === 'all' ? orders : ordersInPeriod(orders, period, now);
  return {
    figures: computeKeyFigures(inventory, orders, clientsCount, allBuckets),
    buckets: period === 'all' ? allBuckets : monthBuckets(inPeriod, locale, now),
    slices: categorySlices(inventory, t),
    tiles: statusTiles(orders),
    topEquipment: rankedEquipment(inPeriod),
    topClients: rankedClients(inPeriod),
  };
}

// ---------------------------------------------------------------- CSV

export const REPORTS_CSV_MIME = 'text/csv';

export function reportsCsvFileName(now: Date = new Date()): string {
  return `reporte_completo_${utcDateStamp(now)}.csv`;
}

/** The exported key figures: fixed Spanish headers, labels in the current language, one line feed after every line. */
export function buildReportsCsv(figures: KeyFigures, t: Translate): string {
  const count = (value: number) => String(value);
  const percent = (value: number) => `${oneDecimal(value)}%`;
  const lines: [string, string][] = [
    ['Métrica', 'Valor'],
    [t('reports.totalEquipment'), count(figures.totalItems)],
    [t('reports.availableEquipment'), count(figures.availableItems)],
    [t('reports.rentedEquipment'), count(figures.rentedItems)],
    [t('reports.utilization'), percent(figures.utilization)],
    [t('reports.totalOrders'), count(figures.totalOrders)],
    [t('reports.activeOrders'), count(figures.activeOrders)],
    [t('reports.totalClients'), count(figures.totalClients)],
    [t('reports.clientsWithOrders'), count(figures.clientsWithOrders)],
    [t('reports.conversionRate'), percent(figures.conversionRate)],
    [t('reports.avgItems'), oneDecimal(figures.avgItemsPerOrder)],
    [t('reports.monthlyGrowth'), percent(figures.monthlyGrowth)],
  ];
  return lines.map((line) => line.join(',') + '\n').join('');
}
