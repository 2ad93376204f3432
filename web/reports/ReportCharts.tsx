// The two chart cards of the reports page; a chunk of their own, loaded when the page is shown.

import type { Translate } from '../i18n/types';
import type { MonthBucket, NamedValue } from './reportStats';
import { BarChart, PieChart } from './SvgCharts';

export interface ReportChartsProps {
  buckets: readonly MonthBucket[];
  slices: readonly NamedValue[];
  t: Translate;
}

export function ReportCharts({ buckets, slices, t }: ReportChartsProps) {
  return (
    <div className="grid grid-cols-2 gap-4">
      <div className="min-w-0 rounded-xl border border-slate-800 bg-slate-900 p-4" data-testid="chart-orders-per-month">
        <h2 className="mb-3 truncate font-semibold text-white">📈 {t('reports.ordersPerMonth')}</h2>
        <div className="h-64">
          <BarChart
            data={buckets.map((b) => ({ label: b.month, orders: b.orders, items: b.items }))}
            series={[
              { key: 'orders', name: t('reports.orders'), color: '#6366F1' },
              { key: 'items', name: t('reports.equipment'), color: '#10B981' },
            ]}
          />
        </div>
      </div>
      <div className="min-w-0 rounded-xl border border-slate-800 bg-slate-900 p-4" data-testid="chart-per-category">
        <h2 className="mb-3 truncate font-semibold text-white">🍩 {t('reports.equipmentPerCategory')}</h2>
        <div className="h-64">
          <PieChart data={slices} outerRadius={80} />
        </div>
      </div>
    </div>
  );
}

export default ReportCharts;
