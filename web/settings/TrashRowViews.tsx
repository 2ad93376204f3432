// Cards and table of the record-bin screen, with the look of each row type.

import { CheckSquare, File, FileText, Package, RotateCcw, Square, Trash2, Users, type LucideIcon } from 'lucide-react';
import type { Translate } from '../i18n/types';
import { formatDateTime } from '../i18n/dateFormat';
import { displayName, type BinRow } from './trashRows';

interface TypeLook {
  label: (t: Translate, on: 'chip' | 'badge') => string;
  chip: string;
  badge: string;
  icon: LucideIcon;
}

const LOOKS: Record<string, TypeLook> = {
  order: {
    label: (t) => t('trash.orders'),
    chip: 'bg-blue-600 text-white border-blue-500',
    badge: 'bg-blue-500/15 text-blue-300',
    icon: FileText,
  },
  inventory: {
    label: (t) => t('trash.equipment'),
    chip: 'bg-emerald-600 text-white border-emerald-500',
    badge: 'bg-emerald-500/15 text-emerald-300',
    icon: Package,
  },
  client: {
    label: (t) => t('trash.clients'),
    chip: 'bg-purple-600 text-white border-purple-500',
    badge: 'bg-purple-500/15 text-purple-300',
    icon: Users,
  },
  pdf: {
    label: (_t, on) => (on === 'chip' ? 'PDFs' : 'PDF'),
    chip: 'bg-orange-600 text-white border-orange-500',
    badge: 'bg-orange-500/15 text-orange-300',
    icon: File,
  },
};

export function typeLook(type: string): TypeLook {
  if (type === 'order' || type === 'inventory' || type === 'client' || type === 'pdf') return LOOKS[type];
  return {
    label: () => type,
    chip: 'bg-slate-600 text-white border-slate-500',
    badge: 'bg-slate-700 text-slate-300',
    icon: FileText,
  };
}

export interface RowViewProps {
  rows: readonly BinRow[];
  selection: ReadonlySet<string>;
  allSelected: boolean;
  onToggle: (id: string) => void;
  onToggleAll: () => void;
  onRestore: (row: BinRow) => void;
  onDelete: (row: BinRow) => void;
  t: Translate;
  language: string;
}

function RowButtons({
  row,
  onRestore,
  onDelete,
  t,
}: Pick<RowViewProps, 'onRestore' | 'onDelete' | 't'> & { row: BinRow }) {
  return (
    <span className="flex shrink-0 items-center gap-1">
      <button
        type="button"
        title={t('trash.restore')}
        aria-label={t('trash.restore')}
        data-testid="row-restore"
        onClick={() => onRestore(row)}
        className="rounded-lg p-2 text-emerald-400 hover:bg-emerald-500/15"
      >
        <RotateCcw className="h-4 w-4" aria-hidden="true" />
      </button>
      <button
        type="button"
        title={t('trash.deletePermanent')}
        aria-label={t('trash.deletePermanent')}
        data-testid="row-delete"
        onClick={() => onDelete(row)}
        className="rounded-lg p-2 text-red-400 hover:bg-red-500/15"
      >
        <Trash2 className="h-4 w-4" aria-hidden="true" />
      </button>
    </span>
  );
}

function Toggle({ selected, onClick, title }: { selected: boolean; onClick: () => void; title: string }) {
  const Icon = selected ? CheckSquare : Square;
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      aria-pressed={selected}
      data-testid="row-toggle"
      onClick={onClick}
      className={`shrink-0 rounded p-1 ${selected ? 'text-red-400' : 'text-slate-500 hover:text-slate-300'}`}
    >
      <Icon className="h-5 w-5" aria-hidden="true" />
    </button>
  );
}

export function TrashCards({ rows, selection, onToggle, onRestore, onDelete, t, language }: RowViewProps) {
  const noName = t('trash.noName');
  return (
    <div className="grid grid-cols-2 gap-3 xl:grid-cols-3" data-testid="trash-cards">
      {rows.map((row) => {
        const look = typeLook(row.type);
        const Icon = look.icon;
        const selected = selection.has(row.id);
        return (
          <div
            key={row.id}
            data-testid="trash-row"
            data-row-id={row.id}
            className={`flex min-w-0 items-center gap-3 rounded-xl border p-3 ${
              selected ? 'border-red-500 bg-red-500/10' : 'border-slate-800 bg-slate-900'
            }`}
          >
            <Toggle
              selected={selected}
              onClick={() => onToggle(row.id)}
              title={selected ? 'Deseleccionar' : 'Seleccionar'}
            />
            <Icon className="h-6 w-6 shrink-0 text-slate-400" aria-hidden="true" />
            <div className="min-w-0 flex-1">
              <p className="truncate font-medium text-white" data-testid="row-name" title={displayName(row, noName)}>
                {displayName(row, noName)}
              </p>
              <div className="flex min-w-0 items-center gap-2 text-xs text-slate-400">
                <span className={`shrink-0 rounded px-1.5 py-0.5 ${look.badge}`}>{look.label(t, 'badge')}</span>
                <span className="truncate" title={`${t('trash.deleted')}: ${formatDateTime(row.deletedAt, language)}`}>
                  {t('trash.deleted')}: {formatDateTime(row.deletedAt, language)}
                </span>
              </div>
            </div>
            <RowButtons row={row} onRestore={onRestore} onDelete={onDelete} t={t} />
          </div>
        );
      })}
    </div>
  );
}

export function TrashTable({
  rows,
  selection,
  allSelected,
  onToggle,
  onToggleAll,
  onRestore,
  onDelete,
  t,
  language,
}: RowViewProps) {
  const noName = t('trash.noName');
  return (
    <div className="overflow-hidden rounded-xl border border-slate-800" data-testid="trash-table">
      <table className="w-full table-fixed text-left text-sm">
        <thead className="bg-slate-900 text-xs text-slate-400">
          <tr>
            <th className="w-12 px-3 py-2">
              <Toggle selected={allSelected} onClick={onToggleAll} title="Seleccionar todos" />
            </th>
            <th className="px-3 py-2">{t('trash.name')}</th>
            <th className="w-28 px-3 py-2">{t('trash.type')}</th>
            <th className="w-44 px-3 py-2">{t('trash.deleted')}</th>
            <th className="w-28 px-3 py-2">{t('trash.actions')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => {
            const look = typeLook(row.type);
            const selected = selection.has(row.id);
            return (
              <tr
                key={row.id}
                data-testid="trash-row"
                data-row-id={row.id}
                className={`border-t border-slate-800 ${selected ? 'bg-red-500/10' : 'bg-slate-950'}`}
              >
                <td className="px-3 py-1">
                  <Toggle
                    selected={selected}
                    onClick={() => onToggle(row.id)}
                    title={selected ? 'Deseleccionar' : 'Seleccionar'}
                  />
                </td>
                <td className="truncate px-3 py-1 text-white" data-testid="row-name" title={displayName(row, noName)}>
                  {displayName(row, noName)}
                </td>
                <td className="px-3 py-1">
                  <span className={`rounded px-1.5 py-0.5 text-xs ${look.badge}`}>{look.label(t, 'badge')}</span>
                </td>
                <td className="truncate px-3 py-1 text-xs text-slate-400">{formatDateTime(row.deletedAt, language)}</td>
                <td className="px-3 py-1">
                  <RowButtons row={row} onRestore={onRestore} onDelete={onDelete} t={t} />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
