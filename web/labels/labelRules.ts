// The label generator's rules: sizes, filters, selection and the sheet request.

import { fieldText } from '../common/text';
import type { QrPayload, QrPresetId } from '../pdf/pdfTypes';

export type LabelSizeKey = '4x6' | '4x4' | '2x2' | 'A4';
export type CodeType = 'qr' | 'barcode' | 'both';

export interface LabelSizePreset {
  key: LabelSizeKey;
  name: string;
  descKey: string;
  qrSize: number;
  columns: number;
  rows: number;
  preset: QrPresetId;
}

export const LABEL_SIZE_PRESETS: readonly LabelSizePreset[] = [
  {
    key: '4x6',
    name: '4" x 6" ',
    descKey: 'qr.labelSizes.4x6Desc',
    qrSize: 120,
    columns: 1,
    rows: 1,
    preset: 'label-4x6',
  },
  {
    key: '4x4',
    name: '4" x 4" ',
    descKey: 'qr.labelSizes.4x4Desc',
    qrSize: 100,
    columns: 1,
    rows: 1,
    preset: 'label-4x4',
  },
  {
    key: '2x2',
    name: '2" x 2"',
    descKey: 'qr.labelSizes.2x2Desc',
    qrSize: 60,
    columns: 1,
    rows: 1,
    preset: 'label-2x2',
  },
  { key: 'A4', name: 'A4', descKey: 'qr.labelSizes.A4Desc', qrSize: 80, columns: 4, rows: 8, preset: 'a4-grid' },
];

export function labelSize(key: LabelSizeKey): LabelSizePreset {
  return LABEL_SIZE_PRESETS.find((p) => p.key === key) ?? LABEL_SIZE_PRESETS[1];
}

export const STATUS_FILTERS = ['all', 'Disponible', 'En Renta', 'Mantenimiento', 'Baja'] as const;

export interface LabelFilters {
  search: string;
  category: string;
  status: string;
}

/** The items that pass the search, category and status tests, in their own order. */
export function filterLabelItems<T>(items: readonly T[], { search, category, status }: LabelFilters): T[] {
  const needle = search.toLowerCase();
  return items.filter((item) => {
    if (category !== 'all' && fieldText(item, 'category') !== category) return false;
    if (status !== 'all' && fieldText(item, 'status') !== status) return false;
    if (!needle) return true;
    return ['brand', 'model', 'serialNumber', 'id'].some((f) => fieldText(item, f).toLowerCase().includes(needle));
  });
}

/** Distinct stored categories in order of first appearance. */
export function categoryOptions(items: readonly unknown[]): string[] {
  const seen = new Set<string>();
  for (const item of items) {
    const category = fieldText(item, 'category');
    if (category !== '') seen.add(category);
  }
  return [...seen];
}

export const idsOf = (items: readonly unknown[]) => items.map((item) => fieldText(item, 'id'));

export function toggleId(selected: ReadonlySet<string>, id: string): Set<string> {
  const next = new Set(selected);
  if (next.has(id)) next.delete(id);
  else next.add(id);
  return next;
}

/** Every listed item is selected: the set, not only the counts, matches. */
export function allListedSelected(selected: ReadonlySet<string>, listed: readonly unknown[]): boolean {
  const ids = idsOf(listed);
  return ids.length > 0 && ids.length === selected.size && ids.every((id) => selected.has(id));
}

/** The select-all button: empties the selection when it is exactly the listed items, else makes it so. */
export function selectAllToggle(selected: ReadonlySet<string>, listed: readonly unknown[]): Set<string> {
  return allListedSelected(selected, listed) ? new Set() : new Set(idsOf(listed));
}

export function onlyAvailable(items: readonly unknown[]): Set<string> {
  return new Set(idsOf(items.filter((item) => fieldText(item, 'status') === 'Disponible')));
}

export function selectedItems<T>(items: readonly T[], selected: ReadonlySet<string>): T[] {
  return items.filter((item) => selected.has(fieldText(item, 'id')));
}

export interface LabelFlags {
  includeBrand: boolean;
  includeSerial: boolean;
  includeStatus: boolean;
}

export function buildQrPayload(
  items: readonly unknown[],
  codeType: CodeType,
  size: LabelSizeKey,
  flags: LabelFlags,
): QrPayload {
  return {
    items: items.map((item) => ({
      id: fieldText(item, 'id'),
      brand: fieldText(item, 'brand'),
      model: fieldText(item, 'model'),
      serialNumber: fieldText(item, 'serialNumber'),
      status: fieldText(item, 'status'),
      category: fieldText(item, 'category'),
    })),
    codeType,
    preset: labelSize(size).preset,
    ...flags,
  };
}

export interface PreviewSizes {
  qr: number | null;
  barcode: { width: number; height: number; fontSize: number } | null;
}

export function previewSizes(size: LabelSizeKey, codeType: CodeType): PreviewSizes {
  const base = labelSize(size).qrSize;
  return {
    qr: codeType === 'qr' ? base : codeType === 'both' ? Math.min(70, Math.round(base * 0.6)) : null,
    barcode:
      codeType === 'barcode'
        ? { width: 1.5, height: 50, fontSize: 10 }
        : codeType === 'both'
          ? { width: 1, height: 30, fontSize: 8 }
          : null,
  };
}

export type StatusTone = 'green' | 'amber' | 'red';
export function statusTone(status: string): StatusTone {
  return status === 'Disponible' ? 'green' : status === 'En Renta' ? 'amber' : 'red';
}

export const STATUS_LABEL_KEYS: Readonly<Record<string, string>> = {
  Disponible: 'inventory.statuses.available',
  'En Renta': 'inventory.statuses.rented',
  Mantenimiento: 'inventory.statuses.maintenance',
  'En Evento': 'inventory.statuses.inEvent',
};
