import { useState, type ComponentType, type MouseEvent as ReactMouseEvent } from 'react';
import {
  Calculator,
  ChartColumn,
  ChevronLeft,
  ChevronRight,
  FileText,
  Globe,
  Layers,
  LayoutDashboard,
  Package,
  QrCode,
  Settings,
  Trash2,
  Users,
  type LucideProps,
} from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { LS_KEYS } from '../data/storageKeys';
import { safeGetItem, safeSetItem } from '../common/safeStorage';
import {
  NAV_ENTRIES,
  SETTINGS_ENTRY,
  languageFlag,
  languageName,
  nextLanguage,
  type NavEntry,
  type NavIconName,
} from './navigation';

export interface SidebarProps {
  activeTab: string;
  setActiveTab: (tab: string) => void;
}

const ICONS: Record<NavIconName, ComponentType<LucideProps>> = {
  'layout-dashboard': LayoutDashboard,
  package: Package,
  users: Users,
  'chart-column': ChartColumn,
  'file-text': FileText,
  layers: Layers,
  calculator: Calculator,
  'qr-code': QrCode,
  'trash-2': Trash2,
  settings: Settings,
};

/** Collapsed only for exactly "true"; a missing key or a failed read means expanded. */
function readCollapsed(): boolean {
  return safeGetItem(LS_KEYS.sidebarCollapsed) === 'true';
}

interface Hint {
  text: string;
  detail?: string;
  top: number;
  left: number;
}

export function Sidebar({ activeTab, setActiveTab }: SidebarProps) {
  const { language, setLanguage, t } = useLanguage();
  const [collapsed, setCollapsed] = useState(readCollapsed);
  // The hover label of the collapsed strip is drawn fixed beside the button, so the
  // scrolling entry list cannot clip it.
  const [hint, setHint] = useState<Hint | null>(null);

  const toggleCollapsed = () => {
    const next = !collapsed;
    setCollapsed(next);
    setHint(null);
    safeSetItem(LS_KEYS.sidebarCollapsed, next ? 'true' : 'false');
  };

  const cycleLanguage = () => {
    const next = nextLanguage(language);
    setLanguage(next);
    safeSetItem(LS_KEYS.language, next);
  };

  const showHint = (event: ReactMouseEvent<HTMLElement>, text: string, detail?: string) => {
    if (!collapsed) return;
    const rect = event.currentTarget.getBoundingClientRect();
    setHint({ text, detail, top: rect.top + rect.height / 2, left: rect.right + 8 });
  };
  const hideHint = () => setHint(null);

  const renderEntry = (entry: NavEntry) => {
    const Icon = ICONS[entry.icon];
    const label = t(entry.label);
    const active = entry.id === activeTab;
    return (
      <button
        key={entry.id}
        id={entry.tourId}
        type="button"
        onClick={() => setActiveTab(entry.id)}
        onMouseEnter={(event) => showHint(event, label)}
        onMouseLeave={hideHint}
        aria-label={collapsed ? label : undefined}
        aria-current={active ? 'page' : undefined}
        className={`flex w-full items-center gap-3 rounded-lg px-3 py-2.5 text-sm transition-colors ${
          collapsed ? 'justify-center' : ''
        } ${
          active
            ? 'bg-indigo-600 font-semibold text-white shadow-lg shadow-indigo-500/30'
            : 'text-slate-400 hover:bg-slate-800 hover:text-white'
        }`}
      >
        <Icon className="h-5 w-5 shrink-0" aria-hidden="true" />
        {!collapsed && <span className="truncate">{label}</span>}
      </button>
    );
  };

  const code = String(language);
  const name = languageName(code);
  const flag = languageFlag(code);
  const upper = code.toUpperCase();

  return (
    <aside
      data-collapsed={collapsed ? 'true' : 'false'}
      className={`flex h-full shrink-0 flex-col border-r border-slate-800 bg-slate-900 transition-[width] duration-300 ${
        collapsed ? 'w-16' : 'w-64'
      }`}
    >
      <div className={`flex items-center gap-3 border-b border-slate-800 p-3 ${collapsed ? 'justify-center' : ''}`}>
        <img src="/logo.png" alt="Corvantis" className="h-10 w-10 shrink-0 rounded-lg object-contain" />
        {!collapsed && (
          <div className="min-w-0">
            <div className="truncate font-bold text-white">{t('app.title')}</div>
            <div className="truncate text-xs text-slate-400">{t('app.subtitle')}</div>
          </div>
        )}
      </div>

      <nav className="flex-1 space-y-1 overflow-y-auto p-2">{NAV_ENTRIES.map(renderEntry)}</nav>

      <div className="space-y-1 border-t border-slate-800 p-2">
        {renderEntry(SETTINGS_ENTRY)}

        <button
          type="button"
          onClick={cycleLanguage}
          onMouseEnter={(event) => showHint(event, `Idioma: ${name}`, `${flag} ${name}`)}
          onMouseLeave={hideHint}
          aria-label={collapsed ? `Idioma: ${upper}` : undefined}
          data-testid="sidebar-language"
          className={`flex w-full items-center gap-3 rounded-lg px-3 py-2.5 text-sm text-slate-400 transition-colors hover:bg-slate-800 hover:text-white ${
            collapsed ? 'justify-center' : ''
          }`}
        >
          <Globe className="h-5 w-5 shrink-0" aria-hidden="true" />
          {!collapsed && (
            <>
              <span className="truncate">{name}</span>
              <span className="ml-auto font-mono text-xs">{`${flag} ${upper}`}</span>
            </>
          )}
        </button>

        <button
          type="button"
          onClick={toggleCollapsed}
          title={collapsed ? 'Expandir' : 'Contraer'}
          aria-label={collapsed ? 'Expandir' : 'Contraer'}
          aria-expanded={!collapsed}
          data-testid="sidebar-collapse"
          className={`flex w-full items-center gap-3 rounded-lg px-3 py-2.5 text-sm text-slate-400 transition-colors hover:bg-slate-800 hover:text-white ${
            collapsed ? 'justify-center' : ''
          }`}
        >
          {collapsed ? (
            <ChevronRight className="h-5 w-5 shrink-0" aria-hidden="true" />
          ) : (
            <>
              <ChevronLeft className="h-5 w-5 shrink-0" aria-hidden="true" />
              <span className="truncate">{t('app.contract')}</span>
            </>
          )}
        </button>
      </div>

      {collapsed && hint && (
        <div
          role="presentation"
          className="pointer-events-none fixed z-50 -translate-y-1/2 whitespace-nowrap rounded-md border border-slate-700 bg-slate-950 px-2 py-1 text-xs text-white shadow-lg"
          style={{ top: hint.top, left: hint.left }}
        >
          <div>{hint.text}</div>
          {hint.detail && <div className="text-[10px] text-slate-400">{hint.detail}</div>}
        </div>
      )}
    </aside>
  );
}

export default Sidebar;
