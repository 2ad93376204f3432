import { lazy, Suspense, useMemo, useState } from 'react';
import {
  ArrowLeft,
  BarChart3,
  ClipboardList,
  Download,
  Gauge,
  Package,
  Target,
  TrendingUp,
  Users,
  type LucideIcon,
} from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { getLocale } from '../i18n/dateFormat';
import { useSimpleToast } from '../services/SimpleToast';
import { assertLanded, downloadText } from '../common/download';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { DispatchOrder } from '../orders/orderRecords';
import type { Client } from '../clients/clientRecords';
import {
  buildReportsCsv,
  computeReport,
  DEFAULT_REPORT_PERIOD,
  REPORT_PERIODS,
  REPORTS_CSV_MIME,
  reportsCsvFileName,
  type ReportPeriod,
} from './reportStats';
import { Rankings, StatusTiles } from './ReportSections';
import { roundHalfUp } from './rounding';

// The chart drawing is a chunk of its own, fetched once the page is shown.
const ReportCharts = lazy(() => import('./ReportCharts'));

export interface ReportsAnalyticsProps {
  inventory: InventoryItem[];
  orders: DispatchOrder[];
  clients: Client[];
  onNavigateTo: (tab: string) => void;
}

function FigureCard({
  icon: Icon,
  iconClass,
  caption,
  figure,
  figureClass = 'text-white',
  line,
  testId,
}: {
  icon: LucideIcon;
  iconClass: string;
  caption: string;
  figure: string;
  figureClass?: string;
  line: string;
  testId: string;
}) {
  return (
    <div className="min-w-0 rounded-xl border border-slate-800 bg-slate-900 p-4" data-testid={testId}>
      <div className="flex items-center gap-2">
        <div className={`rounded-lg p-1.5 ${iconClass}`}>
          <Icon className="h-4 w-4" aria-hidden="true" />
        </div>
        <p className="truncate text-xs text-slate-400">{caption}</p>
      </div>
      <p className={`mt-2 text-2xl font-bold ${figureClass}`} data-testid={`${testId}-figure`}>
        {figure}
      </p>
      <p className="truncate text-xs text-slate-500">{line}</p>
    </div>
  );
}

export function ReportsAnalytics({ inventory, orders, clients, onNavigateTo }: ReportsAnalyticsProps) {
  const { t, language } = useLanguage();
  const { showToast } = useSimpleToast();
  const [period, setPeriod] = useState<ReportPeriod>(DEFAULT_REPORT_PERIOD);
  const [exporting, setExporting] = useState(false);

  const report = useMemo(
    () => computeReport(inventory, orders, clients.length, period, getLocale(language), t, new Date()),
    [inventory, orders, clients, period, language, t],
  );
  const { figures } = report;
  const whole = (value: number) => `${roundHalfUp(value)}%`;

  const exportCsv = () => {
    if (exporting) return;
    setExporting(true);
    // Built after the button has been drawn as busy.
    window.setTimeout(async () => {
      const fileName = reportsCsvFileName(new Date());
      try {
        assertLanded(await downloadText(buildReportsCsv(figures, t), fileName, REPORTS_CSV_MIME));
      } catch (error) {
        console.error('Error al exportar:', error);
        // Like every other download, a file that did not land is said so, not left to the console.
        showToast(`❌ ${t('reports.exportError')}: ${fileName}`, 'error');
      } finally {
        setExporting(false);
      }
    }, 0);
  };

  return (
    <section className="space-y-5 p-6" data-testid="view-analytics">
      <header className="flex flex-wrap items-center justify-between gap-3">
        <div className="flex min-w-0 items-center gap-3">
          <button
            type="button"
            onClick={() => onNavigateTo('dashboard')}
            aria-label={t('nav.dashboard')}
            className="rounded-lg p-2 text-slate-400 hover:bg-slate-800 hover:text-white"
          >
            <ArrowLeft className="h-5 w-5" aria-hidden="true" />
          </button>
          <div className="rounded-xl bg-indigo-500/15 p-3 text-indigo-400">
            <BarChart3 className="h-6 w-6" aria-hidden="true" />
          </div>
          <div className="min-w-0">
            <h1 className="truncate text-2xl font-bold text-white">{t('nav.analytics')}</h1>
            <p className="truncate text-sm text-slate-400">{t('reports.subtitle')}</p>
          </div>
        </div>
        <div className="flex items-center gap-2">
          <select
            value={period}
            onChange={(event) => setPeriod(event.target.value as ReportPeriod)}
            data-testid="report-period"
            className="rounded-lg border border-slate-700 bg-slate-950 px-3 py-2 text-sm text-white"
          >
            {REPORT_PERIODS.map((option) => (
              <option key={option.id} value={option.id}>
                {t(option.labelKey)}
              </option>
            ))}
          </select>
          <button
            type="button"
            onClick={exportCsv}
            disabled={exporting}
            data-testid="export-csv"
            className="flex items-center gap-2 rounded-lg bg-emerald-600 px-3 py-2 text-sm font-medium text-white hover:bg-emerald-500 disabled:opacity-60"
          >
            <Download className="h-4 w-4" aria-hidden="true" />
            {exporting ? t('reports.exporting') : t('reports.exportCSV')}
          </button>
        </div>
      </header>

      <div className="grid grid-cols-3 gap-3 xl:grid-cols-6">
        <FigureCard
          testId="figure-equipment"
          icon={Package}
          iconClass="bg-indigo-500/15 text-indigo-400"
          caption={t('reports.totalEquipment')}
          figure={String(figures.totalItems)}
          line={`${figures.availableItems} ${t('reports.available')}`}
        />
        <FigureCard
          testId="figure-utilization"
          icon={Gauge}
          iconClass="bg-amber-500/15 text-amber-400"
          caption={t('reports.utilization')}
          figure={whole(figures.utilization)}
          line={`${figures.rentedItems} ${t('reports.rented')}`}
        />
        <FigureCard
          testId="figure-orders"
          icon={ClipboardList}
          iconClass="bg-blue-500/15 text-blue-400"
          caption={t('reports.totalOrders')}
          figure={String(figures.totalOrders)}
          line={`${figures.activeOrders} ${t('reports.active')}`}
        />
        <FigureCard
          testId="figure-clients"
          icon={Users}
          iconClass="bg-purple-500/15 text-purple-400"
          caption={t('reports.clients')}
          figure={String(figures.totalClients)}
          line={`${figures.clientsWithOrders} ${t('reports.withOrders')}`}
        />
        <FigureCard
          testId="figure-conversion"
          icon={Target}
          iconClass="bg-pink-500/15 text-pink-400"
          caption={t('reports.conversion')}
          figure={whole(figures.conversionRate)}
          line={t('reports.activeClients')}
        />
        <FigureCard
          testId="figure-growth"
          icon={TrendingUp}
          iconClass="bg-emerald-500/15 text-emerald-400"
          caption={t('reports.growth')}
          figure={whole(figures.monthlyGrowth)}
          figureClass={figures.monthlyGrowth >= 0 ? 'text-emerald-400' : 'text-red-400'}
          line={t('reports.vsLastMonth')}
        />
      </div>

      <Suspense fallback={<div className="h-80 rounded-xl border border-slate-800 bg-slate-900" />}>
        <ReportCharts buckets={report.buckets} slices={report.slices} t={t} />
      </Suspense>

      <Rankings equipment={report.topEquipment} clients={report.topClients} t={t} />

      <StatusTiles tiles={report.tiles} totalOrders={figures.totalOrders} activeOrders={figures.activeOrders} t={t} />
    </section>
  );
}

export default ReportsAnalytics;
