// Rankings and status tiles of the reports page.

import type { Translate } from '../i18n/types';
import { statusTileLabelKey, type NamedValue, type RankedClient, type RankedEquipment } from './reportStats';

function RankingCard({
  title,
  testId,
  children,
  empty,
  t,
}: {
  title: string;
  testId: string;
  children: React.ReactNode;
  empty: boolean;
  t: Translate;
}) {
  return (
    <div className="min-w-0 rounded-xl border border-slate-800 bg-slate-900 p-4" data-testid={testId}>
      <h2 className="mb-3 truncate font-semibold text-white">{title}</h2>
      {empty ? (
        <p className="py-4 text-center text-sm text-slate-500">{t('reports.noData')}</p>
      ) : (
        <ol className="space-y-2">{children}</ol>
      )}
    </div>
  );
}

const rank = (index: number) => <span className="w-8 shrink-0 text-sm font-bold text-indigo-400">#{index + 1}</span>;

export function Rankings({
  equipment,
  clients,
  t,
}: {
  equipment: readonly RankedEquipment[];
  clients: readonly RankedClient[];
  t: Translate;
}) {
  return (
    <div className="grid grid-cols-2 gap-4">
      <RankingCard title={`🏆 ${t('reports.topRented')}`} testId="top-equipment" empty={equipment.length === 0} t={t}>
        {equipment.map((entry, index) => (
          <li key={entry.name} className="flex items-center gap-2 rounded-lg bg-slate-800/50 px-3 py-2">
            {rank(index)}
            <span className="min-w-0 flex-1 truncate text-white">{entry.name}</span>
            <span className="shrink-0 text-sm text-slate-400">
              {entry.count} {t('reports.times')}
            </span>
          </li>
        ))}
      </RankingCard>
      <RankingCard title={`👥 ${t('reports.topClients')}`} testId="top-clients" empty={clients.length === 0} t={t}>
        {clients.map((entry, index) => (
          <li key={entry.name} className="flex items-center gap-2 rounded-lg bg-slate-800/50 px-3 py-2">
            {rank(index)}
            <span className="min-w-0 flex-1">
              <span className="block truncate text-white">{entry.name}</span>
              <span className="block truncate text-xs text-slate-400">
                {entry.items} {t('reports.equipment')} {t('reports.in')} {entry.orders} {t('reports.orders')}
              </span>
            </span>
            <span className="shrink-0 text-sm text-slate-300">
              {entry.orders} {t('reports.orders')}
            </span>
          </li>
        ))}
      </RankingCard>
    </div>
  );
}

export function StatusTiles({
  tiles,
  totalOrders,
  activeOrders,
  t,
}: {
  tiles: readonly NamedValue[];
  totalOrders: number;
  activeOrders: number;
  t: Translate;
}) {
  return (
    <div className="rounded-xl border border-slate-800 bg-slate-900 p-4" data-testid="order-status">
      <h2 className="mb-3 truncate font-semibold text-white">📊 {t('reports.orderStatus')}</h2>
      {tiles.length > 0 && (
        <div className="grid grid-cols-5 gap-3">
          {tiles.map((tile) => {
            const key = statusTileLabelKey(tile.name);
            return (
              <div
                key={tile.name}
                className="min-w-0 rounded-lg bg-slate-800/50 p-3 text-center"
                data-testid="status-tile"
              >
                <p className="text-2xl font-bold text-white">{tile.value}</p>
                <p className="truncate text-xs text-slate-400">{key ? t(key) : tile.name}</p>
              </div>
            );
          })}
        </div>
      )}
      <div className="mt-3 flex justify-between text-sm text-slate-400" data-testid="status-totals">
        <span>
          {t('reports.total')}: {totalOrders} {t('reports.orders')}
        </span>
        <span>
          {t('reports.active')}: {activeOrders}
        </span>
      </div>
    </div>
  );
}
