import { useEffect, useRef, useState } from 'react';
import { Database, Download, RotateCcw, Upload, X } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { confirm } from '../services/native';
import { flushPendingWrites } from '../data/db';
import { readFileText } from '../common/readFileText';
import { assertLanded, downloadText, withLandedFile } from '../common/download';
import { DialogOverlay } from '../common/DialogOverlay';
import {
  collectSettingsBackup,
  IMPORT_REFUSAL_KEYS,
  importConfirmMessage,
  parseSettingsBackup,
  RELOAD_AFTER_MS,
  type CollectionsImportOutcome,
  type CollectionsResetOutcome,
  resetSettings,
  restoreSettingsBackup,
  settingsBackupFileName,
} from './settingsBackup';
import { primaryButton, secondaryButton, SettingsCard } from './SettingsCard';
import type { BannerKind } from './useBanner';

/** A collections operation of the main screen; it may settle once its stores are written. */
export type CollectionsOperation = () => void | Promise<unknown>;

/**
 * The main screen's collections reset: it asks its own question and, only on OK, runs
 * `beforeChange` and then empties the collections.
 */
export type CollectionsReset = (beforeChange?: () => void) => Promise<CollectionsResetOutcome>;

export interface DataCardProps {
  inventoryCount: number;
  clientsCount: number;
  ordersCount: number;
  onExportData?: CollectionsOperation;
  onImportData?: CollectionsOperation;
  onResetData?: CollectionsReset;
  show: (text: string, kind: BannerKind) => void;
  /** Reloads the page; tests hand in their own. */
  reload?: () => void;
}

const IMPORT_FAILED: CollectionsImportOutcome = 'failed';

const isRefusal = (outcome: unknown): outcome is keyof typeof IMPORT_REFUSAL_KEYS =>
  typeof outcome === 'string' && Object.prototype.hasOwnProperty.call(IMPORT_REFUSAL_KEYS, outcome);

function pickJsonFile(): Promise<File | null> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json';
    input.style.display = 'none';
    input.addEventListener('change', () => {
      resolve(input.files?.[0] ?? null);
      input.remove();
    });
    input.addEventListener('cancel', () => {
      resolve(null);
      input.remove();
    });
    document.body.appendChild(input);
    input.click();
  });
}

export function DataCard(props: DataCardProps) {
  const { inventoryCount, clientsCount, ordersCount, onExportData, onImportData, onResetData, show } = props;
  const { t } = useLanguage();
  const [resetOpen, setResetOpen] = useState(false);
  const [collectionsStep, setCollectionsStep] = useState(false);
  // The failure's reason, empty when there is none to tell; null while nothing failed.
  const [collectionsFailed, setCollectionsFailed] = useState<string | null>(null);
  const reloadTimer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(reloadTimer.current), []);

  // The page reloads only once the collections work has settled and its stores are written.
  const reloadAfter = async (work?: CollectionsOperation) => {
    try {
      await work?.();
    } finally {
      await flushPendingWrites().catch((error: unknown) => console.error('❌ Error al guardar colecciones:', error));
      reloadTimer.current = window.setTimeout(props.reload ?? (() => window.location.reload()), RELOAD_AFTER_MS);
    }
  };

  // The settings file first; the collections file is asked for once it has landed.
  const exportAll = async () => {
    try {
      const now = new Date();
      const stats = { inventory: inventoryCount, clients: clientsCount, orders: ordersCount };
      const backup = collectSettingsBackup(window.localStorage, stats, now);
      const landed = assertLanded(
        await downloadText(JSON.stringify(backup, null, 2), settingsBackupFileName(now), 'application/json'),
      );
      show(withLandedFile(`✅ ${t('settings.data.backupExportSuccess')}`, landed), 'success');
      void onExportData?.();
    } catch (error) {
      console.error('❌ Error al exportar datos:', error);
      show(`❌ ${t('settings.data.exportError')}`, 'error');
    }
  };

  const importAll = async () => {
    let file: File | null;
    try {
      file = await pickJsonFile();
    } catch (error) {
      console.error('❌ Error al importar datos:', error);
      return show(`❌ ${t('settings.data.importError')}`, 'error');
    }
    if (!file) return;
    try {
      const backup = parseSettingsBackup(await readFileText(file));
      const ok = await confirm(importConfirmMessage(backup, t), { title: t('settings.data.import'), kind: 'warning' });
      if (!ok) return;
      const written = restoreSettingsBackup(window.localStorage, backup.data);
      show(`✅ ${t('settings.data.backupImportSuccess')} ${written} ${t('settings.data.itemsRestored')}`, 'success');
      // A file picker opens only from a real click, so the collections file gets its own step.
      if (onImportData) setCollectionsStep(true);
      else void reloadAfter();
    } catch (error) {
      console.error('❌ Error al importar backup:', error);
      show(`❌ ${t('settings.data.importBackupError')}`, 'error');
    }
  };

  const finishCollectionsStep = async (importCollections: boolean) => {
    setCollectionsStep(false);
    if (!importCollections || !onImportData) return void reloadAfter();
    let outcome: unknown;
    try {
      outcome = await onImportData();
    } catch (error) {
      console.error('❌ Error al importar colecciones:', error);
      outcome = IMPORT_FAILED;
    }
    // A reload would take the error away before it is read: the page stays as it is.
    if (isRefusal(outcome)) setCollectionsFailed(t(IMPORT_REFUSAL_KEYS[outcome]));
    else if (outcome === IMPORT_FAILED) setCollectionsFailed('');
    else void reloadAfter();
  };

  // Every question comes before anything is removed: the settings go only once the
  // collections reset has had its OK, so a Cancel there leaves everything as it was.
  const resetAll = async () => {
    setResetOpen(false);
    let removed = 0;
    const removeSettings = () => {
      removed = resetSettings(window.localStorage);
    };
    try {
      if (onResetData) {
        if ((await onResetData(removeSettings)) !== 'reset') return;
      } else removeSettings();
      show(`✅ ${t('settings.data.resetSuccess')} ${removed} ${t('settings.data.itemsDeleted')}`, 'success');
      void reloadAfter();
    } catch (error) {
      console.error('❌ Error al resetear datos:', error);
      show(`❌ ${t('settings.data.resetError')}`, 'error');
    }
  };

  return (
    <SettingsCard icon={<Database className="h-5 w-5 text-cyan-400" />} title={t('settings.data.title')}>
      <div className="flex flex-wrap gap-3">
        <button type="button" className={secondaryButton} onClick={() => void exportAll()}>
          <Download className="h-4 w-4" />
          {t('settings.data.export')}
        </button>
        <button type="button" className={secondaryButton} onClick={() => void importAll()}>
          <Upload className="h-4 w-4" />
          {t('settings.data.import')}
        </button>
        <button
          type="button"
          className={`${secondaryButton} border-red-500/50 text-red-300 hover:bg-red-500/10`}
          onClick={() => setResetOpen(true)}
        >
          <RotateCcw className="h-4 w-4" />
          {t('settings.data.reset')}
        </button>
      </div>
      {collectionsStep && (
        <div
          className="mt-4 rounded-lg border border-indigo-500/40 bg-indigo-500/10 p-4"
          data-testid="collections-step"
          ref={(node) => node?.scrollIntoView?.({ block: 'nearest' })}
        >
          <p className="mb-3 text-sm text-indigo-200">{t('settings.data.collectionsStep')}</p>
          <div className="flex flex-wrap gap-2">
            <button type="button" className={primaryButton} onClick={() => void finishCollectionsStep(true)}>
              {t('settings.data.importCollections')}
            </button>
            <button type="button" className={secondaryButton} onClick={() => void finishCollectionsStep(false)}>
              {t('settings.data.skipCollections')}
            </button>
          </div>
        </div>
      )}
      {collectionsFailed !== null && (
        <div
          role="alert"
          className="mt-4 flex items-start gap-3 rounded-lg border border-red-500/40 bg-red-500/10 p-4 text-sm text-red-300"
          data-testid="collections-import-failed"
          // The main screen's toast says the same; it stands clear of this rather than over it.
          data-toast-clear=""
          ref={(node) => node?.scrollIntoView?.({ block: 'nearest' })}
        >
          <p className="min-w-0 flex-1">
            ❌ {t('settings.data.importError')}
            {collectionsFailed ? `: ${collectionsFailed}` : ''}. {t('settings.data.collectionsImportFailed')}
          </p>
          <button
            type="button"
            onClick={() => setCollectionsFailed(null)}
            aria-label={t('common.close')}
            title={t('common.close')}
            className="shrink-0 rounded p-1 hover:bg-red-500/20"
          >
            <X className="h-4 w-4" aria-hidden="true" />
          </button>
        </div>
      )}
      {resetOpen && (
        <DialogOverlay
          footer={
            <div className="flex justify-end gap-3">
              <button type="button" className={secondaryButton} onClick={() => setResetOpen(false)}>
                {t('settings.resetConfirm.cancel')}
              </button>
              <button
                type="button"
                className={`${primaryButton} bg-red-600 hover:bg-red-500`}
                onClick={() => void resetAll()}
              >
                {t('settings.resetConfirm.confirm')}
              </button>
            </div>
          }
          onClose={() => setResetOpen(false)}
          panelClassName="max-w-md"
          testId="reset-confirm"
          title={
            <span className="flex items-center gap-2">
              <span className="flex h-8 w-8 items-center justify-center rounded-full bg-red-500/20">⚠️</span>
              <span className="truncate">{t('settings.resetConfirm.title')}</span>
            </span>
          }
        >
          <p className="text-sm text-slate-300">{t('settings.resetConfirm.desc')}</p>
          <ul className="my-3 space-y-1 text-sm text-slate-300">
            <li>
              • {inventoryCount} {t('settings.resetConfirm.equipment')}
            </li>
            <li>
              • {clientsCount} {t('settings.resetConfirm.clients')}
            </li>
            <li>
              • {ordersCount} {t('settings.resetConfirm.orders')}
            </li>
          </ul>
          <p className="text-sm font-bold text-amber-400">{t('settings.resetConfirm.warning')}</p>
        </DialogOverlay>
      )}
    </SettingsCard>
  );
}
