import { useEffect, useRef, useState } from 'react';
import { Download, FileText, Redo2, RotateCcw, Undo2, Upload, X } from 'lucide-react';
import { useLanguage } from '../../i18n/LanguageContext';
import { useSimpleToast } from '../../services/SimpleToast';
import { readFileText } from '../../common/readFileText';
import { assertLanded, downloadText, withLandedFile } from '../../common/download';
import { isInTopLayer } from '../../common/dialogLayers';
import {
  buildPdfConfigExport,
  parsePdfConfigImport,
  pdfConfigFileName,
  PDF_TEMPLATES,
  savedPreset,
} from './pdfEditorData';
import { usePdfConfigEditor } from './usePdfConfigEditor';
import { PdfPresetsPanel } from './PdfPresetsPanel';
import { PdfPreview } from './PdfPreview';
import { PdfConfigForm } from './PdfConfigForm';
import { PdfConfigConfirmModal } from './PdfConfigConfirmModal';

const toolClass = 'rounded-lg p-2 text-slate-300 hover:bg-slate-700 hover:text-white disabled:opacity-40';
// Escape there only ends the naming; the field handles it itself.
const isPresetNameField = (target: EventTarget | null) =>
  target instanceof HTMLElement && target.hasAttribute('data-preset-name');
const isMac = () => typeof navigator !== 'undefined' && navigator.platform.toUpperCase().includes('MAC');

export function PdfConfigEditor({ onClose }: { onClose?: () => void }) {
  const { t } = useLanguage();
  const { showToast } = useSimpleToast();
  const editor = usePdfConfigEditor(onClose);
  const { config, presets } = editor;
  const [previewShown, setPreviewShown] = useState(true);
  const [resetOpen, setResetOpen] = useState(false);
  const importInput = useRef<HTMLInputElement>(null);
  const root = useRef<HTMLDivElement>(null);

  const keys = useRef({ editor, resetOpen, onClose });
  keys.current = { editor, resetOpen, onClose };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const { editor: current, resetOpen: confirming, onClose: close } = keys.current;
      const mod = isMac() ? event.metaKey : event.ctrlKey;
      const key = event.key;
      if (mod && key === 'z' && !event.shiftKey) {
        event.preventDefault();
        current.undo();
      } else if (mod && (key === 'Z' || (key === 'z' && event.shiftKey) || key.toLowerCase() === 'y')) {
        event.preventDefault();
        current.redo();
      } else if (
        key === 'Escape' &&
        !confirming &&
        close &&
        !isPresetNameField(event.target) &&
        // A confirmation open over the editor takes this Escape; the page closes it.
        (root.current === null || isInTopLayer(root.current))
      ) {
        event.preventDefault();
        event.stopImmediatePropagation();
        current.closeWithoutSaving();
      }
    };
    // Capture: the editor's keys come before the page's own shortcuts.
    window.addEventListener('keydown', onKey, true);
    return () => window.removeEventListener('keydown', onKey, true);
  }, []);

  const exportConfig = async () => {
    try {
      const now = new Date();
      const landed = assertLanded(
        await downloadText(
          JSON.stringify(buildPdfConfigExport(config, presets, now), null, 2),
          pdfConfigFileName(now),
          'application/json',
        ),
      );
      showToast(withLandedFile(`✅ ${t('settings.pdf.exported')}`, landed), 'success');
    } catch (error) {
      console.error('Error exportando:', error);
      showToast(`❌ ${t('settings.pdf.exportError')}`, 'error');
    }
  };

  const importConfig = async (file: File | undefined) => {
    if (!file) return;
    try {
      const parsed = parsePdfConfigImport(await readFileText(file), new Date());
      if (editor.mergeImported(parsed.config, parsed.presets)) showToast(`✅ ${t('settings.pdf.imported')}`, 'success');
      else showToast(`❌ ${t('common.storageFull')}`, 'error');
    } catch (error) {
      console.error('Error importando:', error);
      showToast(`❌ ${t('settings.pdf.importError')}`, 'error');
    } finally {
      if (importInput.current) importInput.current.value = '';
    }
  };

  return (
    <div ref={root} className="flex flex-col" data-testid="pdf-config-editor">
      <header className="sticky top-0 z-10 flex flex-wrap items-start justify-between gap-3 border-b border-slate-700 bg-slate-900 px-6 py-4">
        <div className="min-w-0">
          <h2 className="flex flex-wrap items-center gap-2 text-lg font-semibold text-white">
            <FileText className="h-5 w-5 text-indigo-400" />
            {t('settings.pdf.title')}
            {editor.pending && (
              <span className="animate-pulse text-xs text-amber-400" data-testid="pdf-pending">
                • {t('settings.pdf.pendingChanges')}
              </span>
            )}
            {editor.activeTemplate && (
              <span className="rounded-full bg-indigo-500/20 px-2 py-0.5 text-xs text-indigo-200">
                {editor.activeTemplate.icon} {t(editor.activeTemplate.nameKey)}
              </span>
            )}
          </h2>
          <p className="truncate text-sm text-slate-400">{t('settings.pdf.desc')}</p>
        </div>
        <div className="flex items-center gap-1">
          {onClose && (
            <button
              type="button"
              onClick={editor.closeWithoutSaving}
              title={t('settings.pdf.closeWithoutSaving')}
              aria-label={t('settings.pdf.closeWithoutSaving')}
              className={`${toolClass} order-last text-slate-400`}
            >
              <X className="h-5 w-5" />
            </button>
          )}
          <button
            type="button"
            className={toolClass}
            disabled={!editor.canUndo}
            onClick={editor.undo}
            title={`${t('settings.pdf.undo')} (Ctrl+Z)`}
            aria-label={t('settings.pdf.undo')}
          >
            <Undo2 className="h-4 w-4" />
          </button>
          <button
            type="button"
            className={toolClass}
            disabled={!editor.canRedo}
            onClick={editor.redo}
            title={`${t('settings.pdf.redo')} (Ctrl+Shift+Z)`}
            aria-label={t('settings.pdf.redo')}
          >
            <Redo2 className="h-4 w-4" />
          </button>
          <span className="mx-1 h-6 w-px bg-slate-700" />
          <button
            type="button"
            className={toolClass}
            onClick={() => void exportConfig()}
            title={t('settings.pdf.exportConfig')}
            aria-label={t('settings.pdf.exportConfig')}
          >
            <Download className="h-4 w-4" />
          </button>
          <button
            type="button"
            className={toolClass}
            onClick={() => importInput.current?.click()}
            title={t('settings.pdf.importConfig')}
            aria-label={t('settings.pdf.importConfig')}
          >
            <Upload className="h-4 w-4" />
          </button>
          <input
            ref={importInput}
            type="file"
            accept=".json,application/json"
            className="hidden"
            data-testid="pdf-config-import"
            onChange={(event) => void importConfig(event.target.files?.[0])}
          />
          <span className="mx-1 h-6 w-px bg-slate-700" />
          <button
            type="button"
            className={toolClass}
            onClick={() => setResetOpen(true)}
            title={t('settings.pdf.resetTooltip')}
            aria-label={t('settings.pdf.resetTooltip')}
          >
            <RotateCcw className="h-4 w-4" />
          </button>
        </div>
      </header>

      <div className="space-y-6 p-6">
        <section className="rounded-xl border border-slate-700 bg-slate-800/50 p-4">
          <h3 className="text-sm font-semibold text-white">{t('settings.pdf.quickTemplates')}</h3>
          <p className="mb-3 text-xs text-slate-400">{t('settings.pdf.templateHint')}</p>
          <div className="grid grid-cols-2 gap-2 md:grid-cols-4">
            {PDF_TEMPLATES.map((template) => (
              <button
                key={template.id}
                type="button"
                onClick={() => editor.applyTemplate(template)}
                className={`truncate rounded-lg border px-3 py-2 text-sm ${
                  editor.activeTemplate?.id === template.id
                    ? 'border-indigo-500 bg-indigo-500/20 text-white'
                    : 'border-slate-600 text-slate-200 hover:bg-slate-700'
                }`}
              >
                {template.icon} {t(template.nameKey)}
              </button>
            ))}
          </div>
        </section>

        <PdfPresetsPanel
          presets={presets}
          onApply={editor.applyPreset}
          onDelete={(id) => {
            if (editor.changePresets(presets.filter((p) => p.id !== id))) {
              showToast(`🗑️ ${t('settings.pdf.presetDeleted')}`, 'info');
            } else {
              showToast(`❌ ${t('common.storageFull')}`, 'error');
            }
          }}
          onSaveCurrent={(name) => {
            if (editor.changePresets([...presets, savedPreset(name, config, new Date())])) {
              showToast(`✅ Preset "${name}" ${t('settings.pdf.presetSaved')}`, 'success');
            } else {
              showToast(`❌ Preset "${name}": ${t('common.storageFull')}`, 'error');
            }
          }}
        />

        <PdfPreview config={config} shown={previewShown} onToggle={() => setPreviewShown((s) => !s)} />
        <PdfConfigForm config={config} onChange={editor.change} />
      </div>

      <footer
        className="sticky bottom-0 flex justify-end gap-3 border-t border-slate-700 bg-slate-900 px-6 py-4"
        data-dialog-footer=""
      >
        {onClose && (
          <button
            type="button"
            onClick={editor.closeWithoutSaving}
            className="rounded-lg border border-slate-600 px-4 py-2 text-sm text-slate-200 hover:bg-slate-700"
          >
            {t('settings.pdf.cancel')}
          </button>
        )}
        <button
          type="button"
          onClick={editor.save}
          className="rounded-lg bg-indigo-600 px-4 py-2 text-sm font-medium text-white hover:bg-indigo-500"
        >
          {t('settings.pdf.saveConfig')}
        </button>
      </footer>

      <PdfConfigConfirmModal
        isOpen={resetOpen}
        title={t('settings.pdf.resetConfirm')}
        message={t('settings.pdf.resetConfirmDesc')}
        confirmLabel={t('common.confirm')}
        cancelLabel={t('common.cancel')}
        onCancel={() => setResetOpen(false)}
        onConfirm={() => {
          editor.reset();
          setResetOpen(false);
        }}
      />
    </div>
  );
}
