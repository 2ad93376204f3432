import { useState } from 'react';
import { Bookmark, Trash2, X } from 'lucide-react';
import { useLanguage } from '../../i18n/LanguageContext';
import { safeColor, type PdfPreset } from './pdfEditorData';
import { PdfConfigConfirmModal } from './PdfConfigConfirmModal';

export interface PdfPresetsPanelProps {
  presets: PdfPreset[];
  onApply: (preset: PdfPreset) => void;
  onDelete: (id: string) => void;
  onSaveCurrent: (name: string) => void;
}

const SEARCH_FROM = 4;

export function PdfPresetsPanel({ presets, onApply, onDelete, onSaveCurrent }: PdfPresetsPanelProps) {
  const { t } = useLanguage();
  const [naming, setNaming] = useState(false);
  const [name, setName] = useState('');
  const [search, setSearch] = useState('');
  const [deleting, setDeleting] = useState<PdfPreset | null>(null);
  const needle = search.trim().toLowerCase();
  const shown = presets.filter((p) => String(p.name).toLowerCase().includes(needle));

  const stopNaming = () => {
    setNaming(false);
    setName('');
  };
  const saveName = () => {
    if (!name.trim()) return;
    onSaveCurrent(name.trim());
    stopNaming();
  };

  return (
    <section className="rounded-xl border border-slate-700 bg-slate-800/50 p-4">
      <div className="mb-3 flex items-center justify-between gap-2">
        <h3 className="flex items-center gap-2 text-sm font-semibold text-white">
          <Bookmark className="h-4 w-4 text-indigo-400" />
          {t('settings.pdf.myPresets')} ({presets.length})
        </h3>
        <button
          type="button"
          onClick={() => (naming ? stopNaming() : setNaming(true))}
          className="rounded-lg border border-slate-600 px-3 py-1 text-xs text-slate-200 hover:bg-slate-700"
        >
          {t('settings.pdf.savePreset')}
        </button>
      </div>
      {naming && (
        <div className="mb-3 flex gap-2">
          <input
            autoFocus
            value={name}
            placeholder={t('settings.pdf.presetNamePlaceholder')}
            onChange={(event) => setName(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter') saveName();
              if (event.key === 'Escape') {
                // Only the naming ends: the editor and the page shortcuts must not see this Escape.
                event.preventDefault();
                event.stopPropagation();
                event.nativeEvent.stopImmediatePropagation();
                stopNaming();
              }
            }}
            data-preset-name
            className="min-w-0 flex-1 rounded-lg border border-slate-600 bg-slate-900 px-3 py-1.5 text-sm text-white"
          />
          <button
            type="button"
            disabled={!name.trim()}
            onClick={saveName}
            className="rounded-lg bg-indigo-600 px-3 py-1.5 text-sm text-white disabled:opacity-50"
          >
            {t('common.save')}
          </button>
          <button type="button" onClick={stopNaming} aria-label={t('common.close')} className="p-1 text-slate-400">
            <X className="h-4 w-4" />
          </button>
        </div>
      )}
      {presets.length >= SEARCH_FROM && (
        <input
          value={search}
          placeholder={t('settings.pdf.searchPreset')}
          onChange={(event) => setSearch(event.target.value)}
          className="mb-3 w-full rounded-lg border border-slate-600 bg-slate-900 px-3 py-1.5 text-sm text-white"
        />
      )}
      {presets.length === 0 ? (
        <p className="text-sm text-slate-400">{t('settings.pdf.noPresets')}</p>
      ) : shown.length === 0 ? (
        <p className="text-sm text-slate-400">{t('settings.pdf.noPresetResults')}</p>
      ) : (
        <ul className="grid max-h-48 grid-cols-1 gap-2 overflow-y-auto sm:grid-cols-2">
          {shown.map((preset) => {
            const primary = safeColor(preset.config.primaryColor, '#4F46E5');
            const secondary = safeColor(preset.config.secondaryColor, '#10B981');
            return (
              <li
                key={preset.id}
                className="group flex items-center gap-2 rounded-lg border border-slate-700 bg-slate-900 px-2 py-1.5"
              >
                <span
                  className="h-5 w-5 shrink-0 rounded"
                  style={{ background: `linear-gradient(135deg, ${primary} 50%, ${secondary} 50%)` }}
                />
                <button
                  type="button"
                  title={String(preset.name)}
                  onClick={() => onApply(preset)}
                  className="min-w-0 flex-1 truncate text-left text-sm text-slate-200 hover:text-white"
                >
                  {String(preset.name)}
                </button>
                <button
                  type="button"
                  aria-label={`Eliminar preset ${preset.name}`}
                  onClick={() => setDeleting(preset)}
                  className="p-1 text-red-400 opacity-0 group-hover:opacity-100 focus:opacity-100"
                >
                  <Trash2 className="h-4 w-4" />
                </button>
              </li>
            );
          })}
        </ul>
      )}
      <PdfConfigConfirmModal
        isOpen={deleting !== null}
        variant="danger"
        title={t('settings.pdf.deletePresetTitle')}
        message={t('settings.pdf.deletePresetDesc')}
        confirmLabel={t('common.delete')}
        cancelLabel={t('common.cancel')}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting) onDelete(deleting.id);
          setDeleting(null);
        }}
      />
    </section>
  );
}
