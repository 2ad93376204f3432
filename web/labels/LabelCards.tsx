import { memo } from 'react';
import { Check } from 'lucide-react';
import { fieldText } from '../common/text';
import { labelContent } from '../common/labelContent';
import { hasOwn } from '../common/ownKey';
import { getCategoryLabel } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import type { CodeEncoders } from './codes';
import { STATUS_LABEL_KEYS, statusTone, type LabelFlags, type LabelSizeKey, type PreviewSizes } from './labelRules';

const TONE_CLASSES = {
  green: 'bg-emerald-100 text-emerald-800',
  amber: 'bg-amber-100 text-amber-800',
  red: 'bg-red-100 text-red-800',
} as const;
const TONE_CLASSES_DARK = {
  green: 'bg-emerald-500/20 text-emerald-300',
  amber: 'bg-amber-500/20 text-amber-300',
  red: 'bg-red-500/20 text-red-300',
} as const;

export function statusText(status: string, t: Translate): string {
  return hasOwn(STATUS_LABEL_KEYS, status) ? t(STATUS_LABEL_KEYS[status]) : status;
}

/** A code that cannot be made shows this in its place; the other labels are unaffected. */
function CodePlaceholder({ size }: { size: number }) {
  return (
    <div
      data-testid="code-placeholder"
      className="flex items-center justify-center border border-dashed border-slate-400 text-[10px] text-slate-500"
      style={{ width: size, height: Math.max(24, size / 2) }}
    >
      ⚠ N/A
    </div>
  );
}

function QrGraphic({ content, size, encoders }: { content: string; size: number; encoders: CodeEncoders }) {
  const shape = encoders.qr(content);
  if (!shape) return <CodePlaceholder size={size} />;
  return (
    <svg
      data-testid="label-qr"
      width={size}
      height={size}
      viewBox={`0 0 ${shape.size} ${shape.size}`}
      shapeRendering="crispEdges"
      role="img"
      aria-label={content}
    >
      <path d={shape.path} fill="#000" />
    </svg>
  );
}

function BarGraphic({
  content,
  sizes,
  encoders,
}: {
  content: string;
  sizes: NonNullable<PreviewSizes['barcode']>;
  encoders: CodeEncoders;
}) {
  const shape = encoders.barcode(content);
  if (!shape) return <CodePlaceholder size={80} />;
  const width = shape.modules.length * sizes.width;
  const height = sizes.height + sizes.fontSize + 2;
  const bars: Array<[number, number]> = [];
  for (let i = 0; i < shape.modules.length; i += 1) {
    if (shape.modules[i] !== '1') continue;
    const start = i;
    while (i + 1 < shape.modules.length && shape.modules[i + 1] === '1') i += 1;
    bars.push([start, i - start + 1]);
  }
  return (
    <svg
      data-testid="label-barcode"
      width={width}
      height={height}
      role="img"
      aria-label={content}
      className="max-w-full"
    >
      <rect width={width} height={height} fill="#fff" />
      {bars.map(([x, w]) => (
        <rect key={x} x={x * sizes.width} width={w * sizes.width} height={sizes.height} fill="#000" />
      ))}
      <text x={width / 2} y={height - 1} textAnchor="middle" fontSize={sizes.fontSize} fontFamily="monospace">
        {shape.text}
      </text>
    </svg>
  );
}

export interface LabelPreviewProps {
  item: unknown;
  companyName: string;
  flags: LabelFlags;
  size: LabelSizeKey;
  sizes: PreviewSizes;
  encoders: CodeEncoders | null;
  t: Translate;
}

export const LabelPreviewCard = memo(function LabelPreviewCard(props: LabelPreviewProps) {
  const { item, companyName, flags, size, sizes, encoders, t } = props;
  const serial = fieldText(item, 'serialNumber');
  const status = fieldText(item, 'status');
  const content = labelContent(item);
  return (
    <div
      data-testid="label-preview"
      className={`flex min-w-0 flex-col items-center gap-2 rounded-lg bg-white p-3 text-slate-900 shadow ${
        size === '2x2' ? 'aspect-square max-w-[180px]' : ''
      }`}
    >
      <div className="flex w-full items-center justify-between gap-2 text-[10px]">
        {flags.includeBrand && <span className="truncate font-bold uppercase">{companyName}</span>}
        {flags.includeSerial && serial !== 'N/A' && <span className="truncate font-mono">{serial}</span>}
      </div>
      {encoders ? (
        <>
          {sizes.qr !== null && <QrGraphic content={content} size={sizes.qr} encoders={encoders} />}
          {sizes.barcode && <BarGraphic content={content} sizes={sizes.barcode} encoders={encoders} />}
        </>
      ) : (
        <div style={{ width: sizes.qr ?? 80, height: sizes.qr ?? 50 }} className="animate-pulse bg-slate-100" />
      )}
      <p
        className="w-full truncate text-center text-xs font-bold uppercase"
        title={`${fieldText(item, 'brand')} ${fieldText(item, 'model')}`}
      >
        {fieldText(item, 'brand')} {fieldText(item, 'model')}
      </p>
      <p className="w-full truncate text-center text-[10px] text-slate-500">
        {getCategoryLabel(fieldText(item, 'category'), t)}
      </p>
      {flags.includeStatus && (
        <span className={`rounded-full px-2 py-0.5 text-[10px] ${TONE_CLASSES[statusTone(status)]}`}>
          {statusText(status, t)}
        </span>
      )}
    </div>
  );
});

export const LabelItemCard = memo(function LabelItemCard({
  item,
  selected,
  onToggle,
  t,
}: {
  item: unknown;
  selected: boolean;
  onToggle: (id: string) => void;
  t: Translate;
}) {
  const status = fieldText(item, 'status');
  const brandModel = `${fieldText(item, 'brand')} ${fieldText(item, 'model')}`;
  return (
    <button
      type="button"
      data-testid="label-item"
      aria-pressed={selected}
      onClick={() => onToggle(fieldText(item, 'id'))}
      className={`flex w-full items-center gap-3 rounded-lg border p-3 text-left ${
        selected ? 'border-indigo-500 bg-indigo-500/10' : 'border-slate-700 bg-slate-800/50 hover:bg-slate-800'
      }`}
    >
      <div className="min-w-0 flex-1">
        <p className="truncate text-[10px] uppercase tracking-wide text-slate-400">
          {getCategoryLabel(fieldText(item, 'category'), t)}
        </p>
        <p className="truncate font-medium text-white" title={brandModel}>
          {brandModel}
        </p>
        <p className="truncate font-mono text-xs text-slate-400">S/N: {fieldText(item, 'serialNumber')}</p>
      </div>
      <span className={`shrink-0 rounded-full px-2 py-0.5 text-[10px] ${TONE_CLASSES_DARK[statusTone(status)]}`}>
        {statusText(status, t)}
      </span>
      <span
        className={`flex h-5 w-5 shrink-0 items-center justify-center rounded border ${
          selected ? 'border-indigo-500 bg-indigo-500 text-white' : 'border-slate-600'
        }`}
      >
        {selected && <Check className="h-3 w-3" />}
      </span>
    </button>
  );
});
