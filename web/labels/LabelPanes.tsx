import { useMemo } from 'react';
import { listKeys, useProgressiveCount } from '../common/progressiveList';
import { fieldText } from '../common/text';
import type { Translate } from '../i18n/types';
import type { CodeEncoders } from './codes';
import type { CodeType, LabelFlags, LabelSizeKey, PreviewSizes } from './labelRules';
import { LabelItemCard, LabelPreviewCard } from './LabelCards';

const PREVIEW_CHUNK = 24;
const paneClass = 'flex min-h-0 flex-col rounded-xl border border-slate-700 bg-slate-900/60';
const headingClass = 'flex justify-between gap-2 border-b border-slate-700 px-4 py-3 text-sm text-white';

export interface LabelListPaneProps {
  listed: readonly unknown[];
  selected: ReadonlySet<string>;
  pickedCount: number;
  sizeName: string;
  onToggle: (id: string) => void;
  t: Translate;
}

export function LabelListPane({ listed, selected, pickedCount, sizeName, onToggle, t }: LabelListPaneProps) {
  const keys = useMemo(() => listKeys(listed), [listed]);
  const list = useProgressiveCount(listed.length, listed);
  return (
    <section className={paneClass}>
      <h2 className={headingClass}>
        <span className="truncate">
          {t('qr.equipment')} ({listed.length})
        </span>
        <span className="shrink-0 text-slate-400">
          {pickedCount} {t('qr.selected')}
        </span>
      </h2>
      <div className="min-h-0 flex-1 space-y-2 overflow-y-auto p-3" data-testid="label-list">
        {listed.length === 0 ? (
          <p className="p-6 text-center text-sm text-slate-400">{t('qr.noEquipment')}</p>
        ) : (
          listed
            .slice(0, list.shown)
            .map((item, i) => (
              <LabelItemCard
                key={keys[i]}
                item={item}
                selected={selected.has(fieldText(item, 'id'))}
                onToggle={onToggle}
                t={t}
              />
            ))
        )}
        {list.more && <div ref={list.sentinel} className="h-4" />}
      </div>
      <p className="truncate border-t border-slate-700 px-4 py-2 text-xs text-slate-400">
        {pickedCount} {t('qr.of')} {listed.length} {t('qr.equipment')} • {sizeName}
      </p>
    </section>
  );
}

export interface LabelPreviewPaneProps {
  picked: readonly unknown[];
  codeType: CodeType;
  size: LabelSizeKey;
  sizeName: string;
  sizes: PreviewSizes;
  flags: LabelFlags;
  companyName: string;
  encoders: CodeEncoders | null;
  t: Translate;
}

export function LabelPreviewPane(props: LabelPreviewPaneProps) {
  const { picked, codeType, size, sizeName, sizes, flags, companyName, encoders, t } = props;
  const keys = useMemo(() => listKeys(picked), [picked]);
  const preview = useProgressiveCount(picked.length, picked, PREVIEW_CHUNK);
  const typeName = codeType === 'qr' ? 'QR' : t(codeType === 'barcode' ? 'qr.barcode' : 'qr.both');
  return (
    <section className={paneClass}>
      <h2 className={`${headingClass} flex-wrap`}>
        <span className="flex min-w-0 items-center gap-2">
          <span className="truncate">{t('qr.previewTitle')}</span>
          <span className="shrink-0 rounded bg-indigo-500/20 px-2 py-0.5 text-xs text-indigo-200">
            {typeName} • {sizeName}
          </span>
        </span>
        <span className="shrink-0 text-slate-400">
          {picked.length} {t('qr.labels')}
        </span>
      </h2>
      <div className="min-h-0 flex-1 overflow-y-auto p-4" data-testid="label-preview-area">
        {picked.length === 0 ? (
          <div className="p-8 text-center">
            <p className="text-slate-300">{t('qr.noSelected')}</p>
            <p className="text-sm text-slate-500">{t('qr.noSelectedDesc')}</p>
          </div>
        ) : (
          <div
            className={`grid gap-3 ${
              size === 'A4' ? 'grid-cols-2 xl:grid-cols-4' : 'grid-cols-1 sm:grid-cols-2 xl:grid-cols-3'
            }`}
          >
            {picked.slice(0, preview.shown).map((item, i) => (
              <LabelPreviewCard
                key={keys[i]}
                item={item}
                companyName={companyName}
                flags={flags}
                size={size}
                sizes={sizes}
                encoders={encoders}
                t={t}
              />
            ))}
          </div>
        )}
        {preview.more && <div ref={preview.sentinel} className="h-4" />}
      </div>
    </section>
  );
}
