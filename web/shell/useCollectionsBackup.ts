// The main screen's collections backup, import and reset. Each returns a promise that
// settles once the user has chosen and the stores hold the result, so a caller may reload.

import { useCallback, useLayoutEffect, useRef } from 'react';
import { flushPendingWrites } from '../data/db';
import { LS_KEYS } from '../data/storageKeys';
import { safeRemoveItem } from '../common/safeStorage';
import { assertLanded, downloadText, withLandedFile } from '../common/download';
import { confirm } from '../services/native';
import {
  IMPORT_REFUSAL_KEYS,
  type CollectionsImportOutcome,
  type CollectionsResetOutcome,
} from '../settings/settingsBackup';
import {
  backupFileName,
  buildBackupText,
  COLLECTION_MEMBERS,
  readBackup,
  type CollectionMember,
} from './collectionsBackup';

/** One collection as the main screen holds it. */
export interface HeldCollection {
  data: readonly unknown[];
  /** Replaces the whole list (the collection's setter; records are taken as the file holds them). */
  setData: (list: never[]) => void;
  isLoading: boolean;
  loadFailed: boolean;
}

export interface CollectionsBackupOptions {
  collections: Record<CollectionMember, HeldCollection>;
  companyName: string;
  t: (key: string) => string;
  showToast: (message: string, type: 'success' | 'error') => void;
  /** Lets the user pick one file; resolves null when nothing is chosen. */
  pickFile?: () => Promise<File | null>;
}

const LEGACY_KEYS = [LS_KEYS.legacyInventory, LS_KEYS.legacyClients, LS_KEYS.legacyOrders, LS_KEYS.legacyQuotes];

/** The browser's file picker for one ".json" file. */
export function pickJsonFile(): Promise<File | null> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json';
    input.style.display = 'none';
    const finish = (file: File | null) => {
      input.remove();
      resolve(file);
    };
    input.addEventListener('change', () => finish(input.files?.[0] ?? null), { once: true });
    input.addEventListener('cancel', () => finish(null), { once: true });
    document.body.appendChild(input);
    input.click();
  });
}

function readFileText(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error('No se pudo leer el archivo'));
    reader.readAsText(file);
  });
}

export function useCollectionsBackup(options: CollectionsBackupOptions) {
  // Read at call time, so the callbacks keep one identity and still see the latest lists.
  const latest = useRef(options);
  useLayoutEffect(() => {
    latest.current = options;
  });

  const onExportData = useCallback(async () => {
    const { collections, companyName, t, showToast } = latest.current;
    try {
      // A collection still loading or never read would be written as empty: no backup then.
      const unread = COLLECTION_MEMBERS.find((m) => collections[m].isLoading || collections[m].loadFailed);
      if (unread) throw new Error(`La colección ${unread} no está cargada`);
      const text = buildBackupText(
        {
          inventory: collections.inventory.data,
          clients: collections.clients.data,
          orders: collections.orders.data,
          quotes: collections.quotes.data,
        },
        companyName,
      );
      const landed = assertLanded(await downloadText(text, backupFileName(), 'application/json'));
      showToast(withLandedFile(`✅ ${t('settings.data.exportSuccess')}`, landed), 'success');
    } catch (error) {
      console.error('Error exportando datos:', error);
      showToast(`❌ ${t('settings.data.exportError')}`, 'error');
    }
  }, []);

  const onImportData = useCallback(async (): Promise<CollectionsImportOutcome> => {
    const { pickFile = pickJsonFile } = latest.current;
    const file = await pickFile();
    if (!file) return 'nothing-chosen';
    const { collections, t, showToast } = latest.current;
    try {
      const read = readBackup(await readFileText(file));
      if (!read.ok && read.refusal) {
        console.error(`Archivo de respaldo no válido: ${read.reason}`);
        showToast(`❌ ${t('settings.data.importError')}: ${t(IMPORT_REFUSAL_KEYS[read.refusal])}`, 'error');
        return read.refusal;
      }
      if (!read.ok) throw new Error(`Archivo de respaldo no válido: ${read.reason}`);
      const members = COLLECTION_MEMBERS.filter((m) => read.changes[m] !== undefined);
      // A store that could not be read is never written, so its import would be lost.
      const unwritable = members.find((m) => collections[m].loadFailed);
      if (unwritable) throw new Error(`La colección ${unwritable} no se pudo cargar`);
      for (const member of members) collections[member].setData(read.changes[member] as never[]);
      await flushPendingWrites();
      showToast(`✅ ${t('settings.data.importSuccess')}`, 'success');
      return 'imported';
    } catch (error) {
      console.error('Error importando datos:', error);
      showToast(`❌ ${t('settings.data.importError')}`, 'error');
      return 'failed';
    }
  }, []);

  /**
   * Asks its question, then empties the collections. `beforeChange` runs once the answer is
   * OK and before anything is emptied, so a caller with work of its own (the settings reset)
   * changes nothing either when the user says no.
   */
  const onResetData = useCallback(async (beforeChange?: () => void): Promise<CollectionsResetOutcome> => {
    const { t } = latest.current;
    let confirmed: boolean;
    try {
      confirmed = await confirm(t('settings.data.resetConfirm'), { title: t('settings.data.title'), kind: 'warning' });
    } catch (error) {
      // No box could be shown: nothing changes.
      console.error('Error mostrando la confirmación:', error);
      return 'cancelled';
    }
    if (!confirmed) return 'cancelled';
    const { collections, showToast } = latest.current;
    if (COLLECTION_MEMBERS.some((m) => collections[m].loadFailed)) {
      console.error('Error borrando datos: una colección no se pudo cargar');
      showToast(`❌ ${t('settings.data.resetError')}`, 'error');
      return 'failed';
    }
    beforeChange?.();
    for (const member of COLLECTION_MEMBERS) collections[member].setData([]);
    for (const key of LEGACY_KEYS) safeRemoveItem(key);
    await flushPendingWrites();
    showToast(`✅ ${t('settings.data.resetSuccess')}`, 'success');
    return 'reset';
  }, []);

  return { onExportData, onImportData, onResetData };
}
