import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { translate } from '../i18n/translate';
import {
  availabilityTone,
  buildRecentActivity,
  computeDashboardCounters,
  orderStatusBadge,
  relativeTime,
  stockAlert,
  wholePercent,
} from './dashboardStats';

const es = (key: string) => translate('es', key);
const t = (language: string) => (key: string) => translate(language, key);

function inZone(zone: string) {
  let previous: string | undefined;
  beforeAll(() => {
    previous = process.env.TZ;
    process.env.TZ = zone;
  });
  afterAll(() => {
    if (previous === undefined) delete process.env.TZ;
    else process.env.TZ = previous;
  });
}

const INVENTORY: unknown[] = [
  { available: 0, status: 'En Renta' },
  { available: 1, status: 'rented' },
  { available: 5, status: 'Disponible' },
  { status: 'event' },
  { available: '2', status: 'En Evento' },
  { available: 3, status: 'Reservado' },
];

describe.each(['America/Guatemala', 'Asia/Tokyo'])('dashboard over a worked fixture in %s', (zone) => {
  inZone(zone);

  it('counts equipment, orders, clients and documents', () => {
    // 19:00 local: in Guatemala already the 17th in UTC, in Tokyo still the 16th.
    const now = new Date(2026, 11, 16, 19, 0);
    const iso = (d: Date) => d.toISOString();
    const orders: unknown[] = [
      { status: 'Activa', dispatchDate: '2026-12-16', createdAt: iso(new Date(2026, 11, 14, 9)) },
      { status: 'ready', dispatchDate: '2026-12-26' },
      { status: 'in_transit', createdAt: iso(new Date(2026, 11, 16, 18, 30)) },
      { status: 'Activo', dispatchDate: '2026-12-09T19:00' },
      { status: 'archived', dispatchDate: '2026-12-09' },
      { status: 'draft' },
      { status: 'deleted', dispatchDate: 'no es fecha' },
    ];
    const counters = computeDashboardCounters(INVENTORY, orders, 3, 2, now);
    expect(counters).toEqual({
      totalItems: 6,
      availableItems: 4,
      rentedItems: 4,
      lowStockItems: 2,
      outOfStockItems: 2,
      availability: (4 / 6) * 100,
      // The dispatch date of today and the creation half an hour ago, in the local calendar.
      ordersToday: 2,
      // Ten days ahead counts; 9 December 19:00 is exactly seven days back; midnight of the 9th is not.
      ordersThisWeek: 5,
      activeOrders: 4,
      totalOrders: 7,
      totalClients: 3,
      totalPDFs: 2,
    });
    expect(wholePercent(counters.availableItems, counters.totalItems)).toBe(67);
    expect(availabilityTone(counters.availability)).toBe('amber');
    expect(stockAlert(counters)).toEqual({ tone: 'red', count: 2, messageKey: 'dashboard.outOfStockAlert' });
  });

  it('lists the last 24 hours of orders and documents, newest first, at most ten', () => {
    const now = new Date(2026, 11, 16, 10, 0);
    const minutesAgo = (m: number) => new Date(now.getTime() - m * 60_000).toISOString();
    const orders: unknown[] = [
      ...Array.from({ length: 11 }, (_, i) => ({
        id: `ORD-${i}`,
        eventName: `Evento ${i}`,
        clientName: i === 0 ? '' : 'Sol',
        createdAt: minutesAgo(5 * (i + 1)),
        status: 'Activa',
      })),
      // Created two days ago, dispatched today: the creation time decides.
      { id: 'OLD', createdAt: minutesAgo(2 * 24 * 60), dispatchDate: '2026-12-16' },
      // Not created, dispatched ahead: listed as just now.
      { id: 'AHEAD', dispatchDate: '2026-12-20', eventName: 'Futuro' },
    ];
    const pdfs = [
      { id: 'PDF-1', createdAt: minutesAgo(30) },
      { id: 'PDF-2', createdAt: minutesAgo(25 * 60) },
    ];
    const entries = buildRecentActivity(orders, pdfs, es, now);
    expect(entries).toHaveLength(10);
    expect(entries.map((e) => e.id)).toEqual([
      'order-AHEAD',
      'order-ORD-0',
      'order-ORD-1',
      'order-ORD-2',
      'order-ORD-3',
      'order-ORD-4',
      // Same moment: the order before the document.
      'order-ORD-5',
      'pdf-PDF-1',
      'order-ORD-6',
      'order-ORD-7',
    ]);
    expect(entries[1]).toMatchObject({ title: 'Evento 0', subtitle: 'Cliente: N/A', status: 'Activa' });
    expect(entries[7]).toMatchObject({ type: 'pdf', title: 'Orden', subtitle: 'PDF generado' });
    expect(relativeTime(entries[7].date, now, es, 'es')).toBe('Hace 30 min');
    expect(relativeTime(entries[0].date, now, es, 'es')).toBe('Hace unos segundos');
  });
});

describe('dashboard texts', () => {
  const now = new Date('2026-12-16T12:00:00.000Z');
  const ago = (ms: number) => new Date(now.getTime() - ms).toISOString();
  it.each([
    ['es', ago(59_000), 'Hace unos segundos'],
    ['es', ago(-3_600_000), 'Hace unos segundos'],
    ['es', ago(5 * 60_000), 'Hace 5 min'],
    ['pt', ago(5 * 60_000 + 59_000), 'Há 5 min'],
    ['en', ago(5 * 60_000), '5 min ago'],
    ['es', ago(3 * 3_600_000 + 59 * 60_000), 'Hace 3 h'],
    ['en', ago(23 * 3_600_000), '23 h ago'],
    ['es', 'mañana', 'Fecha no disponible'],
  ])('%s: %s reads %s', (language, date, expected) => {
    expect(relativeTime(date, now, t(language), language)).toBe(expected);
  });

  it('shows a day or more as a date and time, and a stored day alone as that day', () => {
    expect(relativeTime(ago(24 * 3_600_000), now, es, 'es')).toMatch(/^\d{2}\/\d{2}\/2026, \d{2}:\d{2}/);
    // An older order without a creation time is dated by its dispatch day: no made-up 00:00.
    expect(relativeTime('2026-12-10', now, es, 'es')).toBe('10/12/2026');
    expect(relativeTime('2026-12-10', now, t('en'), 'en')).toBe('12/10/2026');
  });

  it.each([
    ['Activa', 'green', 'Activa'],
    ['in_transit', 'green', 'Activa'],
    ['archived', 'grey', 'Archivado'],
    ['deleted', 'red', 'Eliminado'],
    ['Activo', 'amber', 'Activo'],
    ['draft', 'amber', 'draft'],
  ])('badge of %s', (status, tone, text) => {
    expect(orderStatusBadge(status, es)).toEqual({ tone, text });
  });

  it('shows no alert and a red 0 % without equipment; low stock alone is amber', () => {
    const empty = computeDashboardCounters([], [], 0, 0, now);
    expect([empty.availability, availabilityTone(empty.availability), stockAlert(empty)]).toEqual([0, 'red', null]);
    const low = computeDashboardCounters([{ available: 2 }, { available: 3 }], [], 0, 0, now);
    expect(stockAlert(low)).toMatchObject({ tone: 'amber', count: 1 });
    expect(wholePercent(1, 0)).toBe(0);
  });
});
