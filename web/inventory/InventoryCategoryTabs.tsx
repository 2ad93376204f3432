import { Cable, Layers, Music, Package, Sparkles, Tv, Volume2, type LucideIcon } from 'lucide-react';
import type { Translate } from '../i18n/types';
import { CATEGORY_TABS, type CategoryTabIcon } from './inventoryFilters';
import { getCategoryLabel } from './inventoryRecords';
import { buttonClass, SELECTED_COLOURS, UNSELECTED } from './inventoryScreenStyles';

const TAB_ICONS: Readonly<Record<CategoryTabIcon, LucideIcon>> = {
  package: Package,
  'volume-2': Volume2,
  sparkles: Sparkles,
  tv: Tv,
  cable: Cable,
  layers: Layers,
  music: Music,
};

interface InventoryCategoryTabsProps {
  tab: string;
  onTab: (tab: string) => void;
  tabCounts: Readonly<Record<string, number>>;
  listedCount: number;
  equipmentWord: string;
  t: Translate;
}

export function InventoryCategoryTabs({
  tab,
  onTab,
  tabCounts,
  listedCount,
  equipmentWord,
  t,
}: InventoryCategoryTabsProps) {
  return (
    <div className="space-y-2">
      <div className="text-sm text-slate-400">
        Categorías: ({listedCount} {equipmentWord})
      </div>
      <div className="flex flex-wrap gap-2" role="tablist">
        {CATEGORY_TABS.map((entry) => {
          const Icon = TAB_ICONS[entry.icon];
          const selected = tab === entry.id;
          return (
            <button
              key={entry.id}
              type="button"
              role="tab"
              aria-selected={selected}
              onClick={() => onTab(entry.id)}
              className={`${buttonClass} border ${selected ? SELECTED_COLOURS[entry.colour] : UNSELECTED}`}
            >
              <Icon className="h-4 w-4" aria-hidden="true" />
              {getCategoryLabel(entry.labelName, t)} ({tabCounts[entry.id] ?? 0})
            </button>
          );
        })}
      </div>
    </div>
  );
}
