import { memo } from 'react';
import { listKeys, useProgressiveCount } from '../common/progressiveList';
import { asNumber, fieldText } from '../common/text';
import { availableUnits } from './inventoryFilters';
import {
  getCategoryLabel,
  getConditionLabel,
  getStatusKey,
  getStatusLabel,
  getSubCategoryLabel,
  type InventoryItem,
} from './inventoryRecords';
import type { Translate } from '../i18n/types';

// The listed items as table rows or cards. Rows are drawn a slice at a time as the user
// scrolls towards the end, so a large inventory neither slows the first showing nor each
// keystroke of the search; rows are kept light (no icons) for the same reason.

const STATUS_BADGE: Readonly<Record<string, string>> = {
  available: 'bg-emerald-500/20 text-emerald-300 border-emerald-500/30',
  event: 'bg-blue-500/20 text-blue-300 border-blue-500/30',
  rented: 'bg-blue-500/20 text-blue-300 border-blue-500/30',
  maintenance: 'bg-amber-500/20 text-amber-300 border-amber-500/30',
  reserved: 'bg-purple-500/20 text-purple-300 border-purple-500/30',
};
const OTHER_STATUS_BADGE = 'bg-slate-500/20 text-slate-300 border-slate-500/30';

export function StatusBadge({ status, t }: { status: unknown; t: Translate }) {
  const key = getStatusKey(status);
  const colours = (key !== undefined && STATUS_BADGE[key]) || OTHER_STATUS_BADGE;
  const label = getStatusLabel(status, t);
  return (
    <span
      data-testid="status-badge"
      className={`inline-block max-w-full truncate rounded-full border px-2 py-0.5 align-top text-xs font-medium ${colours}`}
      title={label}
    >
      {label}
    </span>
  );
}

export function reservedUnits(item: unknown): number {
  if (item === null || typeof item !== 'object') return 0;
  return asNumber((item as { reserved?: unknown }).reserved, 0);
}

/** Share of the units on hand, 0 to 100; a missing or 0 total counts as 1. */
export function availableShare(item: unknown): number {
  const total = asNumber(item !== null && typeof item === 'object' ? (item as { quantity?: unknown }).quantity : 0, 0);
  const ratio = availableUnits(item) / (total > 0 ? total : 1);
  return Math.min(100, Math.max(0, ratio * 100));
}

/** The bar turns red at 30 % or less. */
export function shareColour(item: unknown): string {
  const total = asNumber(item !== null && typeof item === 'object' ? (item as { quantity?: unknown }).quantity : 0, 0);
  return availableUnits(item) / (total > 0 ? total : 1) > 0.3 ? '#10b981' : '#ef4444';
}

interface ItemViewProps {
  item: InventoryItem;
  t: Translate;
  onEdit: (item: InventoryItem) => void;
  onDelete: (item: InventoryItem) => void;
}

function categoryText(item: unknown, t: Translate, separator: string): string {
  const category = getCategoryLabel(fieldText(item, 'category'), t);
  const sub = fieldText(item, 'subCategory');
  return sub === '' ? category : `${category}${separator}${getSubCategoryLabel(sub, t)}`;
}

const actionButton =
  'inline-flex shrink-0 items-center gap-1 whitespace-nowrap rounded-lg px-2.5 py-1 text-xs font-medium transition';

function ItemActions({ item, t, onEdit, onDelete }: ItemViewProps) {
  return (
    <>
      <button
        type="button"
        onClick={() => onEdit(item)}
        className={`${actionButton} bg-indigo-500/20 text-indigo-300 hover:bg-indigo-500/30`}
      >
        {t('inventory.edit')}
      </button>
      <button
        type="button"
        onClick={() => onDelete(item)}
        className={`${actionButton} bg-red-500/20 text-red-300 hover:bg-red-500/30`}
      >
        {t('inventory.delete')}
      </button>
    </>
  );
}

const cell = 'overflow-hidden px-2 py-3 align-top @4xl:px-3';

/**
 * "Label: n" in a narrow cell: the label gives way to an ellipsis, leaving room for ": " and
 * the number (a digit and ": " are each about 1ch wide), which always shows. Inline, so the line
 * still reads as one text.
 */
function StockLine({ label, count, className }: { label: string; count: number; className: string }) {
  const number = String(count);
  return (
    <div className={`overflow-hidden whitespace-nowrap text-xs ${className}`} title={`${label}: ${number}`}>
      <span className="inline-block truncate align-top" style={{ maxWidth: `calc(100% - ${number.length + 1.5}ch)` }}>
        {label}
      </span>
      : {number}
    </div>
  );
}

const TableRow = memo(function TableRow(props: ItemViewProps) {
  const { item, t } = props;
  const notes = fieldText(item, 'notes');
  const reserved = reservedUnits(item);
  const name = `${fieldText(item, 'brand')} ${fieldText(item, 'model')}`;
  const category = categoryText(item, t, ' • ');
  const location = fieldText(item, 'location');
  const serial = fieldText(item, 'serialNumber');
  const quantity = fieldText(item, 'quantity');
  const id = fieldText(item, 'id');
  return (
    <tr data-testid="inventory-row" className="border-b border-slate-800 hover:bg-slate-800/40">
      <td className={cell}>
        <div className="truncate font-mono text-sm text-indigo-300" title={id}>
          {id}
        </div>
        <div className="truncate text-xs text-slate-500" title={serial}>
          {serial}
        </div>
      </td>
      <td className={cell}>
        <div className="truncate font-medium text-white" title={name}>
          {name}
        </div>
        {notes !== '' && (
          <div className="truncate text-xs text-slate-500" title={notes}>
            {notes}
          </div>
        )}
      </td>
      <td className={`${cell} text-sm text-slate-300`}>
        <div className="truncate" title={category}>
          {category}
        </div>
      </td>
      <td className={`${cell} text-sm`}>
        <div className="truncate font-semibold text-white" title={quantity}>
          {quantity}
        </div>
        <StockLine label={t('inventory.available')} count={availableUnits(item)} className="text-slate-400" />
        {reserved > 0 && <StockLine label={t('inventory.rented')} count={reserved} className="text-blue-300" />}
      </td>
      <td className={cell}>
        <StatusBadge status={fieldText(item, 'status')} t={t} />
      </td>
      <td className={`${cell} text-sm text-slate-300`}>
        <div className="truncate" title={location}>
          {location}
        </div>
      </td>
      <td className={cell}>
        <div className="flex flex-col items-start gap-1.5 @4xl:flex-row @4xl:flex-wrap">
          <ItemActions {...props} />
        </div>
      </td>
    </tr>
  );
});

const ItemCard = memo(function ItemCard(props: ItemViewProps) {
  const { item, t } = props;
  const available = availableUnits(item);
  const reserved = reservedUnits(item);
  const name = `${fieldText(item, 'brand')} ${fieldText(item, 'model')}`;
  const category = categoryText(item, t, ' | ');
  const locationLine = `${t('inventory.location')}: ${fieldText(item, 'location')}`;
  return (
    <div
      data-testid="inventory-card"
      className="flex min-w-0 flex-col gap-2 rounded-xl border border-slate-700 bg-slate-800/50 p-4"
    >
      <div className="flex items-center justify-between gap-2">
        <span className="font-mono text-sm text-indigo-300">{fieldText(item, 'id')}</span>
        <StatusBadge status={fieldText(item, 'status')} t={t} />
      </div>
      <div className="truncate font-semibold text-white" title={name}>
        {name}
      </div>
      <div className="truncate text-sm text-slate-400" title={category}>
        {category}
      </div>
      <div className="text-sm text-slate-400">Serie: {fieldText(item, 'serialNumber')}</div>
      <div className="text-sm text-slate-300">
        {t('inventory.quantity')}: {fieldText(item, 'quantity')} ud(s)
      </div>
      <div className="truncate text-sm text-slate-300" title={locationLine}>
        {locationLine}
      </div>
      <div className="text-sm">
        <span className="text-slate-400">{t('inventory.availableStock')}: </span>
        <span className={available > 0 ? 'font-semibold text-emerald-400' : 'font-semibold text-red-400'}>
          {available} / {fieldText(item, 'quantity')}
        </span>
      </div>
      <div className="h-2 overflow-hidden rounded-full bg-slate-700">
        <div
          data-testid="availability-bar"
          className="h-full rounded-full"
          style={{ width: `${availableShare(item)}%`, backgroundColor: shareColour(item) }}
        />
      </div>
      {reserved > 0 && (
        <div className="text-xs text-amber-300">
          🔸 {reserved} {t(reserved === 1 ? 'inventory.unitRented' : 'inventory.unitsRented')}
        </div>
      )}
      <div className="mt-auto flex items-center justify-between gap-2 border-t border-slate-700 pt-3">
        <span className="text-xs text-slate-400">{getConditionLabel(fieldText(item, 'condition'), t)}</span>
        <div className="flex gap-1.5">
          <ItemActions {...props} />
        </div>
      </div>
    </div>
  );
});

interface ListProps {
  items: readonly InventoryItem[];
  t: Translate;
  onEdit: (item: InventoryItem) => void;
  onDelete: (item: InventoryItem) => void;
  /** A new value starts again from the first slice (new filters, tab or view). */
  resetKey: unknown;
}

const head = 'truncate px-2 py-3 font-medium @4xl:px-3';

export function InventoryTable({ items, t, onEdit, onDelete, resetKey }: ListProps) {
  const { shown, more, sentinel } = useProgressiveCount(items.length, resetKey);
  const visible = items.slice(0, shown);
  return (
    <div className="@container overflow-x-auto rounded-xl border border-slate-700 bg-slate-900/50">
      <table className="w-full table-fixed text-left">
        <colgroup>
          <col style={{ width: '11%' }} />
          <col style={{ width: '20%' }} />
          <col style={{ width: '15%' }} />
          <col style={{ width: '13%' }} />
          <col style={{ width: '14%' }} />
          <col style={{ width: '12%' }} />
          <col style={{ width: '15%' }} />
        </colgroup>
        <thead className="border-b border-slate-700 bg-slate-800/60 text-xs uppercase tracking-wide text-slate-400">
          <tr>
            <th className={head}>{t('inventory.id')}</th>
            <th className={head}>{t('inventory.equipment')}</th>
            <th className={head}>{t('inventory.category')}</th>
            <th className={head}>{t('inventory.quantity')}</th>
            <th className={head}>{t('inventory.status')}</th>
            <th className={head}>{t('inventory.location')}</th>
            <th className={head}>{t('inventory.actions')}</th>
          </tr>
        </thead>
        <tbody>
          {visible.map((item, index) => (
            // Rows keyed by position: a new search result fills the drawn rows in place
            // instead of replacing them, which is most of a keystroke's cost in WebKit.
            <TableRow key={index} item={item} t={t} onEdit={onEdit} onDelete={onDelete} />
          ))}
        </tbody>
      </table>
      {more && <div ref={sentinel} className="h-8" aria-hidden="true" />}
    </div>
  );
}

export function InventoryCards({ items, t, onEdit, onDelete, resetKey }: ListProps) {
  const { shown, more, sentinel } = useProgressiveCount(items.length, resetKey);
  const visible = items.slice(0, shown);
  const keys = listKeys(visible);
  return (
    <div>
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2 xl:grid-cols-3">
        {visible.map((item, index) => (
          <ItemCard key={keys[index]} item={item} t={t} onEdit={onEdit} onDelete={onDelete} />
        ))}
      </div>
      {more && <div ref={sentinel} className="h-8" aria-hidden="true" />}
    </div>
  );
}
