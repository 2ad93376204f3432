// The equipment record, the value sets its text fields take, and the one set of label
// functions every screen that shows equipment uses. Stored values are never translated;
// only their labels are. Records may come from imports and older versions, so every
// reader here accepts any value and never fails.

import { asNumber, asText, fieldText } from '../common/text';
import { hasOwn, ownValue } from '../common/ownKey';
import { orderItemIds } from '../common/orderLines';
import type { Translate } from '../i18n/types';

/** One equipment entry of the `inventory` store, keyed by `id`. */
export interface InventoryItem {
  /** "CV-" and four digits; never changed after creation. */
  id: string;
  category: string;
  subCategory?: string;
  brand: string;
  model: string;
  serialNumber: string;
  /** Units owned. */
  quantity: number;
  /** Units on hand. */
  available: number;
  /** Units out on dispatch. */
  reserved: number;
  status: string;
  condition: string;
  location: string;
  /** Free text; for cabling and power items it also carries the cable data lines. */
  notes: string;
  /** ISO 8601 UTC with milliseconds. */
  createdAt: string;
  updatedAt: string;
}

/** What the equipment form and the import hand over to become a record. */
export type InventoryItemValues = Omit<InventoryItem, 'id' | 'available' | 'reserved' | 'createdAt' | 'updatedAt'> &
  Partial<Pick<InventoryItem, 'available' | 'reserved'>>;

// ---------------------------------------------------------------------------
// Value sets

export const ITEM_STATUSES = ['Disponible', 'En Evento', 'En Renta', 'Mantenimiento', 'Reservado'] as const;
export type ItemStatus = (typeof ITEM_STATUSES)[number];

export const ITEM_CONDITIONS = ['Excelente', 'Bueno', 'Regular', 'Requiere Reparación'] as const;
export type ItemCondition = (typeof ITEM_CONDITIONS)[number];

export const ITEM_CATEGORIES = ['Audio', 'Luces', 'Video', 'Energía', 'Trussing', 'Backline'] as const;
export type ItemCategory = (typeof ITEM_CATEGORIES)[number];

/** Older name of "Luces", still found in stored records. */
export const LEGACY_LIGHTING_CATEGORY = 'Iluminación';

/** The Audio card whose items are stored under the stand kind instead. */
export const STANDS_SUBCATEGORY = 'Pedestales';
export const STAND_KINDS = ['Pedestales de Micrófono', 'Poles / Extensiones', 'Pedestales de Bocina'] as const;
export type StandKind = (typeof STAND_KINDS)[number];

/** Subcategory values the equipment form writes, by category, in card order. */
export const ITEM_SUBCATEGORIES: Readonly<Record<ItemCategory, readonly string[]>> = {
  Audio: [
    'Consolas',
    'Altavoces / PA',
    'Microfonía & RF',
    'Monitores & IEM',
    'DSP & Procesamiento',
    'Stagebox & Snakes Digitales',
    ...STAND_KINDS,
  ],
  Luces: ['Luces', 'Splitters', 'Consolas de Luces'],
  Video: ['Pantallas & Módulos LED', 'Procesadores & Switchers', 'Computadoras & Playback'],
  Energía: ['Cableado de Audio', 'Red & Protocolos', 'DMX & Iluminación', 'Energía & Potencia'],
  Trussing: ['Truss & Estructuras', 'Tarimas & Escenario', 'Motores & Elevación', 'Rigging & Herrajes'],
  Backline: [
    'Guitarras Eléctricas',
    'Guitarras Acústicas',
    'Bajo Eléctrico',
    'Teclados y Pianos',
    'Baterías',
    'Amplificadores',
  ],
};
export type ItemSubCategory = string;

export const DEFAULT_STATUS: ItemStatus = 'Disponible';
export const DEFAULT_CONDITION: ItemCondition = 'Excelente';
/** Condition of a CSV row that names none. */
export const IMPORT_DEFAULT_CONDITION: ItemCondition = 'Bueno';
export const DEFAULT_LOCATION = 'Bodega Principal';
export const NO_SERIAL = 'N/A';
export const MIN_QUANTITY = 1;
export const MAX_QUANTITY = 9999;

export function isItemCategory(value: unknown): value is ItemCategory {
  return typeof value === 'string' && (ITEM_CATEGORIES as readonly string[]).includes(value);
}

/** "Iluminación" and "Luces" are one category; anything else is itself. */
export function canonicalCategory(category: unknown): string {
  const text = asText(category);
  return text === LEGACY_LIGHTING_CATEGORY ? 'Luces' : text;
}

// ---------------------------------------------------------------------------
// Key maps: stored text to the entry name of its label in the translation tables

export const STATUS_KEY_MAP: Readonly<Record<string, string>> = {
  Disponible: 'available',
  'En Evento': 'event',
  'En Renta': 'rented',
  Mantenimiento: 'maintenance',
  Reservado: 'reserved',
};

export const CONDITION_KEY_MAP: Readonly<Record<string, string>> = {
  Excelente: 'excellent',
  Bueno: 'good',
  Regular: 'regular',
  'Requiere Reparación': 'repair',
};

export const CATEGORY_KEY_MAP: Readonly<Record<string, string>> = {
  Todas: 'Todas',
  'Todas las Categorías': 'Todas',
  'All Categories': 'Todas',
  Audio: 'Audio',
  Iluminación: 'Lighting',
  Luces: 'Lighting',
  Video: 'Video',
  'Pantallas & Video': 'Video',
  Energía: 'Energy',
  'Energía / Cableado': 'Energy / Cabling',
  'Cableado & Energía': 'Cabling & Energy',
  Trussing: 'Trussing',
  'Truss & Estructuras': 'Truss & Structures',
  'Estructuras / Rigging': 'Structures / Rigging',
  Backline: 'Backline',
};

export const SUBCATEGORY_KEY_MAP: Readonly<Record<string, string>> = {
  Audio: 'Audio',
  Video: 'Video',
  Energía: 'Energy',
  Iluminación: 'Lighting',
  General: 'General',
  Todas: 'Todas',
  Consolas: 'Consoles',
  'Altavoces / PA': 'Speakers / PA',
  'Microfonía & RF': 'Microphones & RF',
  'Monitores & IEM': 'Monitors & IEM',
  'DSP & Procesamiento': 'DSP & Processing',
  'Stagebox & Snakes Digitales': 'Stagebox & Digital Snakes',
  Pedestales: 'Stands',
  Luces: 'Lights',
  Splitters: 'Splitters',
  'Consolas de Luces': 'Lighting Consoles',
  'Pantallas & LED': 'Screens & LED',
  'Procesadores & Control': 'Processors & Control',
  'Computadoras & Playback': 'Computers & Playback',
  'Guitarras Eléctricas': 'Electric Guitars',
  'Guitarras Acústicas': 'Acoustic Guitars',
  'Bajo Eléctrico': 'Electric Bass',
  'Teclados y Pianos': 'Keyboards & Pianos',
  Baterías: 'Drums',
  Amplificadores: 'Amplifiers',
  'Truss & Tramos': 'Truss & Sections',
  'Tarimas & Escenario': 'Stages & Scenario',
  'Motores & Elevación': 'Motors & Lifting',
  'Rigging & Hardware': 'Rigging & Hardware',
};

// ---------------------------------------------------------------------------
// Label functions

/** Text of `prefix + entry`, or `fallback` when the tables hold none (`t` gives the key back). */
function labelOrSelf(t: Translate, prefix: string, entry: string, fallback: string): string {
  const key = prefix + entry;
  const text = t(key);
  return typeof text === 'string' && text !== key ? text : fallback;
}

export function getCategoryLabel(name: unknown, t: Translate): string {
  const text = asText(name);
  return labelOrSelf(t, 'categories.', ownValue(CATEGORY_KEY_MAP, text) ?? text, text);
}

/** An empty or missing subcategory reads as "Todas". */
export function getSubCategoryLabel(name: unknown, t: Translate): string {
  const raw = asText(name);
  const text = raw === '' ? 'Todas' : raw;
  return labelOrSelf(t, 'subCategories.', ownValue(SUBCATEGORY_KEY_MAP, text) ?? text, text);
}

/** Older stored codes ("available", "rented", ...) are their own entry names. */
export function getStatusLabel(status: unknown, t: Translate): string {
  const text = asText(status);
  return labelOrSelf(t, 'equipmentModal.statuses.', ownValue(STATUS_KEY_MAP, text) ?? text, text);
}

export function getConditionLabel(condition: unknown, t: Translate): string {
  const text = asText(condition);
  const key = ownValue(CONDITION_KEY_MAP, text);
  return key === undefined ? text : labelOrSelf(t, 'equipmentModal.conditions.', key, text);
}

const OLDER_STATUS_CODES = ['available', 'event', 'rented', 'maintenance', 'reserved'];

/**
 * The status entry name ("available", "event", "rented", "maintenance", "reserved") of a
 * stored status, for the Spanish words and the older codes alike; undefined for any other text.
 * Screens use it to colour a status the same as its Spanish twin.
 */
export function getStatusKey(status: unknown): string | undefined {
  const text = asText(status);
  return ownValue(STATUS_KEY_MAP, text) ?? (OLDER_STATUS_CODES.includes(text) ? text : undefined);
}

// ---------------------------------------------------------------------------
// Older subcategory words

/**
 * Words that stand for stored subcategories, by category: older values, the catalogue's
 * own keys and the general stand card each name the subcategory values they cover (the word
 * itself included). A word not listed covers only itself. Used where a fixed table names
 * subcategories in older words (the accessory rules of the orders) and must still find the
 * items the current form stores.
 */
export const SUBCATEGORY_ALIASES: Readonly<Record<string, Readonly<Record<string, readonly string[]>>>> = {
  Audio: {
    Pedestales: ['Pedestales', ...STAND_KINDS],
  },
  Luces: {},
  Video: {
    'Pantallas & LED': ['Pantallas & LED', 'Pantallas & Módulos LED'],
    'Pantallas & Módulos LED': ['Pantallas & Módulos LED', 'Pantallas & LED'],
    'Procesadores & Control': ['Procesadores & Control', 'Procesadores & Switchers'],
    'Procesadores & Switchers': ['Procesadores & Switchers', 'Procesadores & Control'],
  },
  Energía: {
    Audio: ['Audio', 'Cableado de Audio'],
    'Cableado de Audio': ['Cableado de Audio', 'Audio'],
    'Red / Datos': ['Red / Datos', 'Red & Protocolos'],
    'Red & Protocolos': ['Red & Protocolos', 'Red / Datos'],
    'DMX / Control': ['DMX / Control', 'DMX & Iluminación'],
    'DMX & Iluminación': ['DMX & Iluminación', 'DMX / Control'],
    'Corriente / AC': ['Corriente / AC', 'Energía & Potencia'],
    'Energía & Potencia': ['Energía & Potencia', 'Corriente / AC'],
  },
  Trussing: {
    'Truss & Tramos': ['Truss & Tramos', 'Truss & Estructuras'],
    'Truss & Estructuras': ['Truss & Estructuras', 'Truss & Tramos'],
    'Rigging & Hardware': ['Rigging & Hardware', 'Rigging & Herrajes'],
    'Rigging & Herrajes': ['Rigging & Herrajes', 'Rigging & Hardware'],
  },
  Backline: {},
};

/** The stored subcategory values that `word` covers within `category` ("Iluminación" as "Luces"). */
export function subCategoryAliases(category: unknown, word: unknown): readonly string[] {
  const text = asText(word);
  const table = ownValue(SUBCATEGORY_ALIASES, canonicalCategory(category));
  return (table && ownValue(table, text)) ?? [text];
}

/** Whether a stored category counts as `wanted` ("Iluminación" and "Luces" are one). */
export function categoryMatches(stored: unknown, wanted: unknown): boolean {
  return canonicalCategory(stored) === canonicalCategory(wanted);
}

/**
 * Whether an item of `category` stored with subcategory `stored` is one of `wanted`,
 * where `wanted` may be an older word or a catalogue key.
 */
export function subCategoryMatches(category: unknown, stored: unknown, wanted: unknown): boolean {
  return subCategoryAliases(category, wanted).includes(asText(stored));
}

// ---------------------------------------------------------------------------
// Ids

export const INVENTORY_ID_PREFIX = 'CV-';
const ID_MIN = 1000;
const ID_COUNT = 9000;

function entryData(entry: unknown): unknown {
  return entry !== null && typeof entry === 'object' && hasOwn(entry, 'data')
    ? (entry as { data: unknown }).data
    : undefined;
}

/**
 * Every id a new item must not get: the ids of the inventory and of the inventory entries
 * of the record bin (a restore would otherwise bring back a second record with the same id),
 * and the item ids that the lines of stored and binned orders name (returning such an order
 * would otherwise move the stock of an unrelated new item).
 */
export function collectTakenInventoryIds(
  inventory: readonly unknown[],
  trash: readonly unknown[] = [],
  orders: readonly unknown[] = [],
): Set<string> {
  const taken = new Set<string>();
  for (const item of inventory) {
    const id = fieldText(item, 'id');
    if (id !== '') taken.add(id);
  }
  for (const order of orders) {
    for (const id of orderItemIds(order)) taken.add(id);
  }
  for (const entry of trash) {
    const type = fieldText(entry, 'type');
    if (type === 'order') {
      for (const id of orderItemIds(entryData(entry))) taken.add(id);
      continue;
    }
    if (type !== 'inventory') continue;
    const original = fieldText(entry, 'originalId');
    if (original !== '') taken.add(original);
    const dataId = fieldText(entryData(entry), 'id');
    if (dataId !== '') taken.add(dataId);
  }
  return taken;
}

function idOf(n: number): string {
  return INVENTORY_ID_PREFIX + String(ID_MIN + n);
}

function draw(random: () => number, count: number): number {
  const r = random();
  const n = Math.floor((Number.isFinite(r) ? r : 0) * count);
  return Math.min(Math.max(n, 0), count - 1);
}

/**
 * A random free "CV-" id, or null when all 9,000 are taken. A drawn id that is taken is
 * replaced by a uniform pick among the free ones, so the search always ends.
 */
export function allocateInventoryId(taken: ReadonlySet<string>, random: () => number = Math.random): string | null {
  const first = idOf(draw(random, ID_COUNT));
  if (!taken.has(first)) return first;
  const free: string[] = [];
  for (let n = 0; n < ID_COUNT; n += 1) {
    const id = idOf(n);
    if (!taken.has(id)) free.push(id);
  }
  return free.length === 0 ? null : free[draw(random, free.length)];
}

/** `count` distinct free ids, or null (and nothing handed out) when not enough are free. */
/** How many ids a new item could still get. */
export function countFreeInventoryIds(taken: ReadonlySet<string>): number {
  let free = 0;
  for (let n = 0; n < ID_COUNT; n += 1) if (!taken.has(idOf(n))) free += 1;
  return free;
}

export function allocateInventoryIds(
  count: number,
  taken: ReadonlySet<string>,
  random: () => number = Math.random,
): string[] | null {
  // The free list is built once and shrinks by swap-removal, so a large import costs
  // in proportion to the id space plus its rows, and an oversized one fails at once.
  const free: string[] = [];
  const position = new Map<string, number>();
  for (let n = 0; n < ID_COUNT; n += 1) {
    const id = idOf(n);
    if (!taken.has(id)) {
      position.set(id, free.length);
      free.push(id);
    }
  }
  if (count > free.length) return null;
  const ids: string[] = [];
  for (let i = 0; i < count; i += 1) {
    const first = idOf(draw(random, ID_COUNT));
    const at = position.get(first) ?? draw(random, free.length);
    const id = free[at];
    const last = free.pop() as string;
    if (at < free.length) {
      free[at] = last;
      position.set(last, at);
    }
    position.delete(id);
    ids.push(id);
  }
  return ids;
}

// ---------------------------------------------------------------------------
// Record factory

/** A whole count of at least 1: fractions are cut, anything unreadable or below 1 gives 1. */
export function normalizeQuantity(value: unknown): number {
  const n = Math.trunc(asNumber(value, MIN_QUANTITY));
  return n >= MIN_QUANTITY ? n : MIN_QUANTITY;
}

/** A new record with the given id: every unit on hand, none out, both timestamps `now`. */
export function buildInventoryItem(values: InventoryItemValues, id: string, now: Date = new Date()): InventoryItem {
  const stamp = now.toISOString();
  const quantity = normalizeQuantity(values.quantity);
  const serial = asText(values.serialNumber).trim();
  const location = asText(values.location).trim();
  const subCategory = asText(values.subCategory);
  const item: InventoryItem = {
    id,
    category: asText(values.category),
    brand: asText(values.brand),
    model: asText(values.model),
    serialNumber: serial === '' ? NO_SERIAL : serial,
    quantity,
    available: quantity,
    reserved: 0,
    status: asText(values.status) || DEFAULT_STATUS,
    condition: asText(values.condition) || DEFAULT_CONDITION,
    location: location === '' ? DEFAULT_LOCATION : location,
    notes: asText(values.notes),
    createdAt: stamp,
    updatedAt: stamp,
  };
  if (subCategory !== '') item.subCategory = subCategory;
  return item;
}

/** A new record with a fresh id, or null when no id is free. */
export function createInventoryItem(
  values: InventoryItemValues,
  taken: ReadonlySet<string>,
  now: Date = new Date(),
  random: () => number = Math.random,
): InventoryItem | null {
  const id = allocateInventoryId(taken, random);
  return id === null ? null : buildInventoryItem(values, id, now);
}

/**
 * New records for several rows at once (an import), each with its own fresh id; null, with
 * nothing created, when there are not enough free ids for all of them.
 */
export function createInventoryItems(
  rows: readonly InventoryItemValues[],
  taken: ReadonlySet<string>,
  now: Date = new Date(),
  random: () => number = Math.random,
): InventoryItem[] | null {
  const ids = allocateInventoryIds(rows.length, taken, random);
  return ids === null ? null : rows.map((row, i) => buildInventoryItem(row, ids[i], now));
}
