// The settings backup: what the page keeps in localStorage, taken out to a file, read back
// and reset. Collections live in the database and travel in their own file.

import type { Translate } from '../i18n/types';
import { LS_KEYS } from '../data/storageKeys';

export const SETTINGS_BACKUP_VERSION = '2.0.0';
export const SETTINGS_BACKUP_APP = 'Corvantis';
export const RELOAD_AFTER_MS = 2000;

/** Why a file was refused as a collections backup: it holds none of the collection lists. */
export type CollectionsImportRefusal = 'settings-backup' | 'not-collections';

/**
 * How the main screen's collections import ended. After a failure the page does not reload:
 * the message must stay until the user has read it.
 */
export type CollectionsImportOutcome = 'imported' | 'nothing-chosen' | 'failed' | CollectionsImportRefusal;

/** What the user is told about a refused file. */
export const IMPORT_REFUSAL_KEYS: Record<CollectionsImportRefusal, string> = {
  'settings-backup': 'settings.data.importIsSettingsBackup',
  'not-collections': 'settings.data.importNotCollections',
};

/**
 * How the main screen's collections reset ended: only after 'reset' did anything change.
 * Cancelled: the user said no to its question; failed: it said why in its own message.
 */
export type CollectionsResetOutcome = 'reset' | 'cancelled' | 'failed';

/** Per-device preferences: never exported, never reset. */
const DEVICE_KEYS: readonly string[] = [LS_KEYS.language, LS_KEYS.theme, LS_KEYS.sidebarCollapsed];
const RESET_KEEPS: readonly string[] = [...DEVICE_KEYS, LS_KEYS.appConfig];
// Each stored document's data and old per-record bin entries stay out of the file.
const EXPORT_SKIPS_PREFIXES = ['pdf_', 'trash_'];

export interface SettingsBackupStats {
  inventory: number;
  clients: number;
  orders: number;
}

export interface SettingsBackup {
  version: string;
  exportedAt: string;
  appName: string;
  data: Record<string, unknown>;
  stats: SettingsBackupStats;
}

const startsWithAny = (key: string, prefixes: readonly string[]) => prefixes.some((p) => key.startsWith(p));

export function isExportedKey(key: string): boolean {
  return !startsWithAny(key, EXPORT_SKIPS_PREFIXES) && !DEVICE_KEYS.includes(key);
}

export function isKeptOnReset(key: string): boolean {
  return RESET_KEEPS.includes(key) || startsWithAny(key, EXPORT_SKIPS_PREFIXES);
}

function storageKeys(storage: Storage): string[] {
  const keys: string[] = [];
  for (let i = 0; i < storage.length; i += 1) {
    const key = storage.key(i);
    if (key !== null) keys.push(key);
  }
  return keys;
}

function parsedOrText(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

export function collectSettingsBackup(storage: Storage, stats: SettingsBackupStats, now: Date): SettingsBackup {
  const data: Record<string, unknown> = {};
  for (const key of storageKeys(storage)) {
    if (!isExportedKey(key)) continue;
    try {
      const text = storage.getItem(key);
      if (text === null || text === '') continue;
      data[key] = parsedOrText(text);
    } catch (error) {
      console.warn('No se pudo leer la clave: ' + key, error);
    }
  }
  return { version: SETTINGS_BACKUP_VERSION, exportedAt: now.toISOString(), appName: SETTINGS_BACKUP_APP, data, stats };
}

export function settingsBackupFileName(now: Date): string {
  return `Corvantis_Backup_${now.toISOString().slice(0, 10)}.json`;
}

export const INVALID_BACKUP_MESSAGE = 'El archivo no es un backup válido de Corvantis';

const present = (value: unknown) => value !== undefined && value !== null && value !== '';
const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

/** Whether a parsed file is a settings backup. Only a plain object counts as `data`. */
export function isSettingsBackup(parsed: unknown): parsed is SettingsBackup {
  return isPlainObject(parsed) && present(parsed.version) && present(parsed.exportedAt) && isPlainObject(parsed.data);
}

/** Parses a settings backup file; throws on anything else. */
export function parseSettingsBackup(text: string): SettingsBackup {
  const parsed: unknown = JSON.parse(text);
  if (!isSettingsBackup(parsed)) throw new Error(INVALID_BACKUP_MESSAGE);
  return parsed;
}

function storedText(value: unknown): string {
  return value !== null && typeof value === 'object' ? JSON.stringify(value) : String(value);
}

/** Writes every member of `data` under its key; keys not in the file stay. Returns how many were written. */
export function restoreSettingsBackup(storage: Storage, data: Record<string, unknown>): number {
  let written = 0;
  for (const [key, value] of Object.entries(data)) {
    try {
      storage.setItem(key, storedText(value));
      written += 1;
    } catch (error) {
      console.warn('No se pudo restaurar la clave: ' + key, error);
    }
  }
  return written;
}

/** Removes every key not on the keep list; returns how many were removed. */
export function resetSettings(storage: Storage): number {
  // Collected first: removing while walking would shift the indices.
  const doomed = storageKeys(storage).filter((key) => !isKeptOnReset(key));
  let removed = 0;
  for (const key of doomed) {
    storage.removeItem(key);
    removed += 1;
  }
  return removed;
}

function statText(stats: unknown, member: string): string {
  const value = isPlainObject(stats) ? stats[member] : undefined;
  return value === undefined || value === null || value === 0 || value === '' ? 'N/A' : String(value);
}

export function importConfirmMessage(backup: SettingsBackup, t: Translate): string {
  const exported = new Date(String(backup.exportedAt));
  const when = Number.isNaN(exported.getTime()) ? String(backup.exportedAt) : exported.toLocaleString();
  return [
    t('settings.data.importConfirmTitle'),
    '',
    `📅 ${t('settings.data.importConfirmDate')}: ${when}`,
    `📦 ${t('settings.data.importConfirmVersion')}: ${String(backup.version)}`,
    `📊 ${t('settings.data.importConfirmEquipment')}: ${statText(backup.stats, 'inventory')}`,
    `👥 ${t('settings.data.importConfirmClients')}: ${statText(backup.stats, 'clients')}`,
    `📋 ${t('settings.data.importConfirmOrders')}: ${statText(backup.stats, 'orders')}`,
    '',
    `⚠️ ${t('settings.data.importConfirmWarning')}`,
  ].join('\n');
}
