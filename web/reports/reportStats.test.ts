import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { translate } from '../i18n/translate';
import {
  buildReportsCsv,
  computeReport,
  monthBuckets,
  ordersInPeriod,
  rankedClients,
  rankedEquipment,
  reportsCsvFileName,
} from './reportStats';
import { roundHalfUp } from './rounding';

const es = (key: string) => translate('es', key);
const en = (key: string) => translate('en', key);

// Worked by hand; see the expectations below.
const INVENTORY: unknown[] = [
  { category: 'Luces', quantity: 4, available: 1, status: 'En Renta' },
  { category: 'Luces', quantity: 6, available: 6, status: 'Disponible' },
  { category: 'Audio', quantity: '5', available: 2, status: 'En Evento' },
  { quantity: 3, available: 3 },
  { category: 'Video', available: 'x', status: 'rented' },
];

const ORDERS: unknown[] = [
  {
    id: 'ORD-000001',
    status: 'Activa',
    dispatchDate: '2026-12-01',
    clientId: 'CL-1',
    clientName: 'Sol',
    itemsCount: 2,
    items: [
      { brand: 'Yamaha', model: 'CL5', quantityOut: 2 },
      { brand: '', model: '', quantityOut: 0 },
    ],
  },
  {
    status: 'ready',
    dispatchDate: '2026-12-10',
    clientId: '',
    clientName: 'Luna',
    itemsCount: 1,
    items: [{ brand: 'Yamaha', model: 'CL5' }],
  },
  {
    status: 'in_transit',
    dispatchDate: '2026-11-30',
    clientId: 'CL-1',
    itemsCount: 3,
    items: [{ brand: 'Shure', model: 'SM58', quantityOut: 3 }],
  },
  // An older stored word for an active order, dated by its creation only.
  {
    status: 'Activo',
    dispatchDate: '',
    createdAt: '2026-11-15T10:00:00.000Z',
    clientId: 'unknown',
    client: 'Mar',
    itemsCount: '4',
  },
  // Names no client at all: not counted among the clients with orders.
  { status: 'archived', dispatchDate: '2026-11-02', clientName: '  ', client: '', itemsCount: 1 },
  { dispatchDate: 'no es fecha', clientName: 'Luna', itemsCount: 5 },
];

const EXPECTED_CSV_ES =
  'Métrica,Valor\n' +
  'Total Equipos,18\n' +
  'Equipos Disponibles,12\n' +
  'Equipos en Renta,2\n' +
  'Utilización,33.3%\n' +
  'Total Órdenes,6\n' +
  'Órdenes Activas,4\n' +
  'Total Clientes,2\n' +
  'Clientes con Órdenes,3\n' +
  'Tasa de Conversión,150.0%\n' +
  'Promedio Items por Orden,2.7\n' +
  'Crecimiento Mensual,-33.3%\n';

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

describe.each(['America/Guatemala', 'Asia/Tokyo'])('reports over a worked fixture in %s', (zone) => {
  inZone(zone);
  // Built inside the tests, after the zone has been set.
  const now = () => new Date(2026, 11, 16, 12, 0);

  it('runs in the zone asked for', () => {
    expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe(zone);
  });

  it('computes every figure, bucket, slice, tile and ranking', () => {
    const report = computeReport(INVENTORY, ORDERS, 2, 'all', 'es-GT', es, now());
    expect(report.figures).toEqual({
      totalItems: 18,
      availableItems: 12,
      rentedItems: 2,
      utilization: (6 / 18) * 100,
      totalOrders: 6,
      activeOrders: 4,
      totalClients: 2,
      clientsWithOrders: 3,
      conversionRate: 150,
      avgItemsPerOrder: 16 / 6,
      monthlyGrowth: ((2 - 3) / 3) * 100,
    });
    // The 1st of December stays in December in every zone; the unreadable date is left out.
    expect(report.buckets).toEqual([
      { month: 'nov 2026', orders: 3, items: 8 },
      { month: 'dic 2026', orders: 2, items: 3 },
    ]);
    expect(report.slices).toEqual([
      { name: 'Iluminación', value: 10 },
      { name: 'Audio', value: 5 },
      { name: 'Sin categoría', value: 3 },
      { name: 'Video', value: 0 },
    ]);
    expect(report.tiles).toEqual([
      { name: 'Activa', value: 1 },
      { name: 'ready', value: 1 },
      { name: 'in_transit', value: 1 },
      { name: 'Activo', value: 1 },
      { name: 'archived', value: 1 },
      { name: 'Desconocido', value: 1 },
    ]);
    expect(report.topEquipment).toEqual([
      { name: 'Yamaha CL5', count: 3 },
      { name: 'Shure SM58', count: 3 },
      { name: 'Equipo', count: 1 },
    ]);
    expect(report.topClients).toEqual([
      { name: 'Luna', orders: 2, items: 6 },
      { name: 'Cliente', orders: 2, items: 4 },
      { name: 'Sol', orders: 1, items: 2 },
      { name: 'Mar', orders: 1, items: 4 },
    ]);
  });

  it('labels slices and months in the current language', () => {
    const report = computeReport(INVENTORY, ORDERS, 2, 'all', 'en-US', en, now());
    expect(report.slices[0]).toEqual({ name: 'Lighting', value: 10 });
    expect(report.buckets.map((b) => b.month)).toEqual(['Nov 2026', 'Dec 2026']);
  });

  it('narrows the monthly chart and the rankings to the period, never the key figures', () => {
    const report = computeReport(INVENTORY, ORDERS, 2, '30d', 'es-GT', es, now());
    // From 16 November 12:00: the orders of 1, 10 December and 30 November.
    expect(report.buckets).toEqual([
      { month: 'nov 2026', orders: 1, items: 3 },
      { month: 'dic 2026', orders: 2, items: 3 },
    ]);
    expect(report.topClients.map((c) => c.name)).toEqual(['Sol', 'Luna', 'Cliente']);
    expect(report.figures.totalOrders).toBe(6);
    expect(report.figures.monthlyGrowth).toBeCloseTo(-33.333, 3);
    expect(ordersInPeriod(ORDERS, '7d', now())).toEqual([ORDERS[1]]);
    expect(ordersInPeriod(ORDERS, 'all', now())).toHaveLength(6);
  });

  it('writes the CSV byte for byte', () => {
    const { figures } = computeReport(INVENTORY, ORDERS, 2, 'all', 'es-GT', es, now());
    const bytes = new TextEncoder().encode(buildReportsCsv(figures, es));
    expect(Array.from(bytes.slice(0, 3))).not.toEqual([0xef, 0xbb, 0xbf]);
    expect(bytes).toEqual(new TextEncoder().encode(EXPECTED_CSV_ES));
    expect(buildReportsCsv(figures, en).split('\n')[0]).toBe('Métrica,Valor');
    expect(buildReportsCsv(figures, en).split('\n')[10]).toBe('Average Items per Order,2.7');
  });
});

describe('month buckets across a boundary', () => {
  // 05:30 UTC on 1 November is still 31 October in Guatemala but already 1 November in Tokyo.
  it.each([
    ['America/Guatemala', ['oct 2026', 'nov 2026'], [1, 1]],
    ['Asia/Tokyo', ['nov 2026'], [2]],
  ])('an instant falls in its local month in %s', (zone, months, counts) => {
    const previous = process.env.TZ;
    process.env.TZ = zone;
    try {
      const orders = [{ createdAt: '2026-11-01T05:30:00.000Z' }, { dispatchDate: '2026-11-01' }];
      const buckets = monthBuckets(orders, 'es-GT', new Date(2026, 11, 1));
      expect(buckets.map((b) => b.month)).toEqual(months);
      expect(buckets.map((b) => b.orders)).toEqual(counts);
    } finally {
      if (previous === undefined) delete process.env.TZ;
      else process.env.TZ = previous;
    }
  });

  it('keeps the latest twelve of fourteen months, oldest first, across the new year', () => {
    const orders = Array.from({ length: 14 }, (_, i) => ({
      dispatchDate: `${2025 + Math.floor(i / 12)}-${String((i % 12) + 1).padStart(2, '0')}-01`,
    }));
    const buckets = monthBuckets(orders, 'en-US', new Date(2026, 5, 1));
    expect(buckets).toHaveLength(12);
    expect(buckets[0].month).toBe('Mar 2025');
    expect(buckets.at(-1)!.month).toBe('Feb 2026');
  });

  it('gives January (4) then March (2), without February, a growth of -50', () => {
    const orders = [
      ...Array.from({ length: 4 }, () => ({ dispatchDate: '2026-01-20' })),
      ...Array.from({ length: 2 }, () => ({ dispatchDate: '2026-03-05' })),
    ];
    const report = computeReport([], orders, 0, 'all', 'es-GT', es, new Date(2026, 3, 1));
    expect(report.buckets.map((b) => b.orders)).toEqual([4, 2]);
    expect(report.figures.monthlyGrowth).toBe(-50);
  });
});

describe('edge figures', () => {
  it('without orders gives zeros and empty lists', () => {
    const report = computeReport([], [], 0, 'all', 'es-GT', es, new Date());
    expect(report.figures).toMatchObject({ monthlyGrowth: 0, avgItemsPerOrder: 0, conversionRate: 0, utilization: 0 });
    expect([report.buckets, report.tiles, report.topEquipment, report.topClients]).toEqual([[], [], [], []]);
  });

  it('counts three client names without client id against one registered client as 300 %', () => {
    const orders = ['A', 'B', 'C'].map((clientName) => ({ clientId: '', clientName }));
    expect(computeReport([], orders, 1, 'all', 'es-GT', es, new Date()).figures.conversionRate).toBe(300);
  });

  it('keeps only the first ten of a ranking', () => {
    const orders = Array.from({ length: 12 }, (_, i) => ({
      clientName: `C${i}`,
      items: [{ brand: `B${i}`, model: 'M', quantityOut: i }],
    }));
    expect(rankedClients(orders)).toHaveLength(10);
    expect(rankedEquipment(orders)[0]).toEqual({ name: 'B11 M', count: 11 });
    expect(rankedEquipment(orders)).toHaveLength(10);
  });

  it('writes the conversion and growth lines of the worked examples', () => {
    const orders = [
      ...Array.from({ length: 8 }, () => ({ dispatchDate: '2026-11-10', clientId: 'CL-1' })),
      ...Array.from({ length: 9 }, () => ({ dispatchDate: '2026-12-10', clientId: 'CL-2' })),
    ];
    const { figures } = computeReport([], orders, 3, 'all', 'es-GT', es, new Date(2026, 11, 16));
    const lines = buildReportsCsv(figures, es).split('\n');
    expect(lines[9]).toBe('Tasa de Conversión,66.7%');
    expect(lines[11]).toBe('Crecimiento Mensual,12.5%');
    expect(reportsCsvFileName(new Date('2026-12-16T23:59:00.000Z'))).toBe('reporte_completo_2026-12-16.csv');
  });

  it.each([
    [1.45, 1, 1.5],
    [2.675, 2, 2.68],
    [1.005, 2, 1.01],
    [66.66666, 1, 66.7],
    [12.5, 0, 13],
    [-50, 1, -50],
    [-0.04, 1, 0],
    [1e-7, 1, 0],
    [NaN, 1, 0],
  ])('rounds %d to %d places as %d', (value, places, expected) => {
    expect(roundHalfUp(value, places)).toBe(expected);
  });
});
