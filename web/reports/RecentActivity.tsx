import { ClipboardList, FileText, Inbox } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { orderStatusBadge, relativeTime, type ActivityEntry } from './dashboardStats';
import { TONE_BADGE } from './dashboardTones';

function ActivityRow({
  entry,
  first,
  now,
  onOpen,
}: {
  entry: ActivityEntry;
  first: boolean;
  now: Date;
  onOpen: () => void;
}) {
  const { t, language } = useLanguage();
  const Icon = entry.type === 'order' ? ClipboardList : FileText;
  const badge = entry.type === 'order' ? orderStatusBadge(entry.status ?? '', t) : null;
  return (
    <li>
      <button
        type="button"
        onClick={onOpen}
        data-testid="activity-row"
        className={`flex w-full items-center gap-3 rounded-lg px-3 py-2 text-left hover:bg-slate-800 ${
          first ? 'border border-indigo-500/40 bg-indigo-500/10' : ''
        }`}
      >
        <Icon
          className={`h-5 w-5 shrink-0 ${entry.type === 'order' ? 'text-indigo-400' : 'text-orange-400'}`}
          aria-hidden="true"
        />
        <span className="min-w-0 flex-1">
          <span className="flex items-center gap-2">
            <span className="truncate font-medium text-white">{entry.title}</span>
            {badge && (
              <span className={`shrink-0 rounded px-2 py-0.5 text-xs ${TONE_BADGE[badge.tone]}`}>{badge.text}</span>
            )}
          </span>
          <span className="block truncate text-xs text-slate-400">{entry.subtitle}</span>
        </span>
        <span className="shrink-0 text-xs text-slate-500">{relativeTime(entry.date, now, t, language)}</span>
      </button>
    </li>
  );
}

interface RecentActivityProps {
  activity: ActivityEntry[];
  now: Date;
  onNavigateTo: (tab: string) => void;
}

/** The latest orders and documents, each a way to its own screen. */
export function RecentActivity({ activity, now, onNavigateTo }: RecentActivityProps) {
  const { t } = useLanguage();
  return (
    <div className="rounded-xl border border-slate-800 bg-slate-900 p-4">
      <div className="mb-3 flex items-center justify-between gap-3">
        <h2 className="truncate font-semibold text-white">{t('dashboard.recentActivity')}</h2>
        <button
          type="button"
          onClick={() => onNavigateTo('reports')}
          className="shrink-0 text-sm text-indigo-400 hover:underline"
        >
          {t('dashboard.viewFullHistory')}
        </button>
      </div>
      {activity.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-6 text-slate-500">
          <Inbox className="h-8 w-8" aria-hidden="true" />
          <p>{t('dashboard.noActivity')}</p>
        </div>
      ) : (
        <>
          <ul className="max-h-64 space-y-1 overflow-y-auto" data-testid="activity-list">
            {activity.map((entry, index) => (
              <ActivityRow
                key={entry.id + index}
                entry={entry}
                first={index === 0}
                now={now}
                onOpen={() => onNavigateTo(entry.type === 'order' ? 'reports' : 'pdfs')}
              />
            ))}
          </ul>
          <p className="mt-2 text-xs text-slate-500" data-testid="activity-footer">
            {t('dashboard.showing')} {activity.length} {t('dashboard.recentActivities')}
          </p>
        </>
      )}
    </div>
  );
}
