// The collections backup file: what an export writes and what an import accepts.

import { hasUsableKey } from '../data/db';
import { utcDateStamp } from '../common/dates';
import { isSettingsBackup, type CollectionsImportRefusal } from '../settings/settingsBackup';

export const COLLECTION_MEMBERS = ['inventory', 'clients', 'orders', 'quotes'] as const;
export type CollectionMember = (typeof COLLECTION_MEMBERS)[number];

export type BackupRecord = Record<string, unknown>;

export interface BackupCollections {
  inventory: readonly unknown[];
  clients: readonly unknown[];
  orders: readonly unknown[];
  quotes: readonly unknown[];
}

export function backupFileName(now: Date = new Date()): string {
  return `corvantis_backup_${utcDateStamp(now)}.json`;
}

/** The file's text: the four collections as held, the company name and the export time. */
export function buildBackupText(collections: BackupCollections, companyName: string, now: Date = new Date()): string {
  return JSON.stringify(
    {
      inventory: collections.inventory,
      clients: collections.clients,
      orders: collections.orders,
      quotes: collections.quotes,
      companyName,
      exportedAt: now.toISOString(),
    },
    null,
    2,
  );
}

export type BackupRead =
  | { ok: true; changes: Partial<Record<CollectionMember, BackupRecord[]>> }
  /** `refusal` names what the file is when it holds none of the collection lists. */
  | { ok: false; reason: string; refusal?: CollectionsImportRefusal };

const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

const isNullish = (value: unknown) => value === undefined || value === null;

/** An imported item always has counts: `available` from the quantity (else 1), `reserved` 0. */
function importedItem(item: BackupRecord): BackupRecord {
  return {
    ...item,
    available: !isNullish(item.available) ? item.available : !isNullish(item.quantity) ? item.quantity : 1,
    reserved: !isNullish(item.reserved) ? item.reserved : 0,
  };
}

/**
 * Checks the whole file before anything changes. A member that is absent or empty in
 * the truthy sense is left alone; any other must be a list of records with a usable id.
 * A top-level list (the inventory's own JSON export) is not a backup, nor is an object
 * without a single collection list (the settings backup, whose name differs from this
 * file's by one letter's case, above all): importing it would change nothing.
 */
export function readBackup(text: string): BackupRead {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return { ok: false, reason: 'not JSON' };
  }
  if (!isPlainObject(parsed)) return { ok: false, reason: 'not an object' };
  const changes: Partial<Record<CollectionMember, BackupRecord[]>> = {};
  for (const member of COLLECTION_MEMBERS) {
    if (!Object.prototype.hasOwnProperty.call(parsed, member)) continue;
    const value = parsed[member];
    if (!value) continue;
    if (!Array.isArray(value)) return { ok: false, reason: `${member} is not a list` };
    if (!value.every(hasUsableKey)) return { ok: false, reason: `${member} holds a record without a usable id` };
    const records = value as BackupRecord[];
    changes[member] = member === 'inventory' ? records.map(importedItem) : records;
  }
  if (Object.keys(changes).length === 0) {
    return isSettingsBackup(parsed)
      ? { ok: false, reason: 'a settings backup', refusal: 'settings-backup' }
      : { ok: false, reason: 'no collection list', refusal: 'not-collections' };
  }
  return { ok: true, changes };
}
