import { memo, useEffect, useMemo, useRef, useState } from 'react';
import { Package } from 'lucide-react';
import { fieldText } from '../common/text';
import { availableUnits } from '../inventory/inventoryFilters';
import { getCategoryLabel, getSubCategoryLabel, NO_SERIAL } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import { NO_BRAND, NO_GROUP, NO_MODEL, type CategoryGroup } from './orderForm';
import {
  equipmentRows,
  ROW_HEIGHT,
  rowOffsets,
  scrollToShow,
  visibleRows,
  type EquipmentRow,
} from './orderEquipmentRows';

interface OrderEquipmentListProps {
  groups: CategoryGroup[];
  hasSelectable: boolean;
  selectedId: string | null;
  onSelect: (id: string) => void;
  t: Translate;
}

// The list box is 18 rem high; before it is measured (and where nothing is laid out) that is the band drawn.
const LIST_HEIGHT = 288;
const MARGIN = 400;

/** The grouped items; only the rows in view (and a margin) are in the document. */
export const OrderEquipmentList = memo(function OrderEquipmentList({
  groups,
  hasSelectable,
  selectedId,
  onSelect,
  t,
}: OrderEquipmentListProps) {
  const box = useRef<HTMLDivElement>(null);
  const [band, setBand] = useState({ top: 0, height: LIST_HEIGHT });
  const rows = useMemo(() => equipmentRows(groups), [groups]);
  const offsets = useMemo(() => rowOffsets(rows), [rows]);
  const { start, end } = visibleRows(offsets, band.top, band.height, MARGIN);

  const measure = () => {
    const element = box.current;
    if (!element) return;
    const height = element.clientHeight || LIST_HEIGHT;
    setBand((current) =>
      current.top === element.scrollTop && current.height === height ? current : { top: element.scrollTop, height },
    );
  };

  // A new search starts at the top of its results.
  useEffect(() => {
    if (box.current) box.current.scrollTop = 0;
    setBand((current) => (current.top === 0 ? current : { ...current, top: 0 }));
  }, [rows]);

  // An item chosen elsewhere (a suggestion) is brought into the list's view.
  useEffect(() => {
    const element = box.current;
    if (selectedId === null || !element) return;
    const index = rows.findIndex((row) => row.kind === 'item' && row.id === selectedId);
    if (index < 0) return;
    const height = element.clientHeight || LIST_HEIGHT;
    const top = scrollToShow(offsets, index, element.scrollTop, height);
    if (top !== element.scrollTop) {
      element.scrollTop = top;
      setBand({ top, height });
    }
  }, [selectedId, rows, offsets]);

  const drawRow = (row: EquipmentRow) => {
    if (row.kind === 'category') {
      return (
        <div className="flex h-full items-center justify-between px-2 text-sm font-semibold text-indigo-300">
          <span className="truncate">📁 {getCategoryLabel(row.group, t)}</span>
          <span className="shrink-0 text-xs font-normal text-slate-500">
            {row.count} {t('orderModal.equipmentWord')}
          </span>
        </div>
      );
    }
    if (row.kind === 'subCategory') {
      const key = row.group;
      return (
        <div className="ml-2 flex h-full items-center truncate px-2 text-xs font-medium text-slate-400">
          📦 {key === NO_GROUP ? t('orderModal.noSubcategory') : getSubCategoryLabel(key, t)} ({row.count})
        </div>
      );
    }
    const { item, id } = row;
    const serial = fieldText(item, 'serialNumber');
    const selected = selectedId !== null && id === selectedId;
    return (
      <div className="ml-2 h-full pb-1">
        <button
          type="button"
          data-testid="order-equipment-item"
          data-item-id={id}
          aria-pressed={selected}
          onClick={() => onSelect(id)}
          className={`flex h-full w-full items-center justify-between gap-3 rounded-lg border px-3 text-left text-sm ${
            selected
              ? 'border-indigo-500 bg-indigo-600/30 text-white'
              : 'border-transparent bg-slate-800/60 text-slate-200 hover:bg-slate-700/60'
          }`}
        >
          <span className="min-w-0 truncate">
            <span className="font-medium">{fieldText(item, 'brand') || NO_BRAND}</span>{' '}
            {fieldText(item, 'model') || NO_MODEL}
            {serial !== '' && serial !== NO_SERIAL && (
              <span className="ml-1 text-xs text-slate-500">(S/N: {serial})</span>
            )}
          </span>
          <span className="shrink-0 font-mono text-xs text-emerald-400">
            {availableUnits(item)} / {fieldText(item, 'quantity') || '1'}
          </span>
        </button>
      </div>
    );
  };

  return (
    <div
      ref={box}
      onScroll={measure}
      className="max-h-72 overflow-y-auto rounded-lg border border-slate-700 bg-slate-900/60 p-2"
      data-testid="order-equipment-list"
    >
      {rows.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-8 text-center text-sm text-slate-500">
          <Package className="h-8 w-8" aria-hidden="true" />
          <p>{t(hasSelectable ? 'orderModal.noResults' : 'orderModal.noEquipment')}</p>
        </div>
      ) : (
        <div className="relative" style={{ height: offsets[rows.length] }}>
          {rows.slice(start, end).map((row, i) => (
            <div
              key={row.key}
              className="absolute inset-x-0"
              style={{ top: offsets[start + i], height: ROW_HEIGHT[row.kind] }}
            >
              {drawRow(row)}
            </div>
          ))}
        </div>
      )}
    </div>
  );
});
