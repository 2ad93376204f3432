import { X } from 'lucide-react';
import type { Translate } from '../i18n/types';
import { LABEL_SIZE_PRESETS, labelSize, type LabelFlags, type LabelSizeKey } from './labelRules';

export interface LabelSettingsPanelProps {
  size: LabelSizeKey;
  onSize: (size: LabelSizeKey) => void;
  flags: LabelFlags;
  onFlags: (flags: LabelFlags) => void;
  onOnlyAvailable: () => void;
  onClear: () => void;
  onClose: () => void;
  t: Translate;
}

const FLAG_KEYS: Array<[keyof LabelFlags, string]> = [
  ['includeBrand', 'qr.brand'],
  ['includeSerial', 'qr.serial'],
  ['includeStatus', 'qr.status'],
];

export function LabelSettingsPanel(props: LabelSettingsPanelProps) {
  const { size, onSize, flags, onFlags, onOnlyAvailable, onClear, onClose, t } = props;
  const chosen = labelSize(size);
  return (
    <section className="rounded-xl border border-slate-700 bg-slate-800/50 p-4" data-testid="label-settings">
      <div className="mb-4 flex items-center justify-between">
        <h2 className="font-semibold text-white">{t('qr.labelSettings')}</h2>
        <button type="button" onClick={onClose} aria-label={t('common.close')} className="p-1 text-slate-400">
          <X className="h-4 w-4" />
        </button>
      </div>
      <div className="grid gap-4 md:grid-cols-3">
        <div className="min-w-0">
          <label htmlFor="label-size" className="mb-1 block text-sm text-slate-300">
            {t('qr.labelSize')}
          </label>
          <select
            id="label-size"
            value={size}
            onChange={(event) => onSize(event.target.value as LabelSizeKey)}
            className="w-full rounded-lg border border-slate-600 bg-slate-900 px-3 py-2 text-sm text-white"
          >
            {LABEL_SIZE_PRESETS.map((p) => (
              <option key={p.key} value={p.key}>{`${p.name} — ${t(p.descKey)}`}</option>
            ))}
          </select>
          <p className="mt-1 truncate text-xs text-slate-400">{t(chosen.descKey)}</p>
        </div>
        <div>
          <p className="mb-1 text-sm text-slate-300">{t('qr.format')}</p>
          {FLAG_KEYS.map(([flag, key]) => (
            <label key={flag} className="flex items-center gap-2 text-sm text-slate-300">
              <input
                type="checkbox"
                checked={flags[flag]}
                onChange={(event) => onFlags({ ...flags, [flag]: event.target.checked })}
              />
              {t(key)}
            </label>
          ))}
        </div>
        <div>
          <p className="mb-1 text-sm text-slate-300">{t('qr.preview')}</p>
          <p className="text-sm text-white" data-testid="labels-per-page">
            {chosen.columns}x{chosen.rows} {t('qr.labelsPerPage')}
          </p>
          <div className="mt-3 flex flex-wrap gap-2">
            <button
              type="button"
              onClick={onOnlyAvailable}
              className="rounded-lg border border-emerald-500/40 px-3 py-1.5 text-xs text-emerald-300 hover:bg-emerald-500/10"
            >
              {t('qr.onlyAvailable')}
            </button>
            <button
              type="button"
              onClick={onClear}
              className="rounded-lg border border-slate-600 px-3 py-1.5 text-xs text-slate-200 hover:bg-slate-700"
            >
              {t('qr.clear')}
            </button>
          </div>
        </div>
      </div>
    </section>
  );
}
