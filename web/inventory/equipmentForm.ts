// State rules of the equipment form, kept apart from the component so they can be checked
// without a page: the state an opening starts from, how choices change it, and the values a
// save hands over.

import { asNumber, fieldText } from '../common/text';
import { hasOwn } from '../common/ownKey';
import { catalogKeyForCard, getCatalogBrands, type CatalogBrand } from './equipmentCatalog';
import { EMPTY_CABLE_DETAILS, readCableDetails, writeCableDetails, type CableDetails } from './cableDetails';
import {
  DEFAULT_CONDITION,
  DEFAULT_LOCATION,
  DEFAULT_STATUS,
  LEGACY_LIGHTING_CATEGORY,
  NO_SERIAL,
  STANDS_SUBCATEGORY,
  STAND_KINDS,
  isItemCategory,
  normalizeQuantity,
  type InventoryItemValues,
  type ItemCategory,
} from './inventoryRecords';

export type SectionFlag = 'audio' | 'iluminacion' | 'backline' | 'energia' | 'trussing' | 'video';

export interface EquipmentFormState {
  /** One of the six, or the stored text of an edited item of another category. */
  category: string;
  /** Selected card per category; kept while the user moves between categories. */
  cards: Record<ItemCategory, string>;
  /** Used while the Audio card is "Pedestales". */
  standKind: string;
  /** Subcategory of an edited item whose category is none of the six, saved unchanged. */
  keptSubCategory: string;
  openSections: Record<SectionFlag, boolean>;
  brand: string;
  customBrandMode: boolean;
  customBrand: string;
  model: string;
  customModelMode: boolean;
  customModel: string;
  cableDetails: CableDetails;
  serialNumber: string;
  quantity: number;
  status: string;
  condition: string;
  location: string;
  notes: string;
}

export const DEFAULT_CARDS: Readonly<Record<ItemCategory, string>> = {
  Audio: 'Consolas',
  Luces: 'Luces',
  Video: 'Pantallas & Módulos LED',
  Energía: 'Energía & Potencia',
  Trussing: 'Truss & Estructuras',
  Backline: 'Guitarras Eléctricas',
};

/** Card choices that clear the brand and model; the others keep them. */
const CLEARS_BRAND_ON_CARD: ReadonlySet<string> = new Set(['Audio', 'Luces', 'Backline']);

const NO_BRAND_CHOICE = {
  brand: '',
  customBrandMode: false,
  customBrand: '',
  model: '',
  customModelMode: false,
  customModel: '',
} as const;

export function newFormState(): EquipmentFormState {
  return {
    category: 'Audio',
    cards: { ...DEFAULT_CARDS },
    standKind: STAND_KINDS[0],
    keptSubCategory: '',
    openSections: { audio: true, iluminacion: true, backline: true, energia: true, trussing: true, video: true },
    ...NO_BRAND_CHOICE,
    cableDetails: { ...EMPTY_CABLE_DETAILS },
    serialNumber: '',
    quantity: 1,
    status: DEFAULT_STATUS,
    condition: DEFAULT_CONDITION,
    location: DEFAULT_LOCATION,
    notes: '',
  };
}

/** The brand list key for a stored or selected subcategory of a category. */
function lookupBrands(category: string, subCategory: string): readonly CatalogBrand[] {
  return subCategory === ''
    ? getCatalogBrands(category)
    : getCatalogBrands(category, catalogKeyForCard(category, subCategory));
}

function fieldValue(record: unknown, key: string): unknown {
  return record !== null && typeof record === 'object' && hasOwn(record, key)
    ? (record as Record<string, unknown>)[key]
    : undefined;
}

/** The state an edit opens with. Records from imports may lack or garble any field. */
export function formStateFromItem(item: unknown): EquipmentFormState {
  const state = newFormState();
  const stored = fieldText(item, 'category');
  const category = stored === LEGACY_LIGHTING_CATEGORY ? 'Luces' : stored;
  const sub = fieldText(item, 'subCategory');
  state.category = category;

  if (category === 'Audio') {
    if ((STAND_KINDS as readonly string[]).includes(sub) || sub === STANDS_SUBCATEGORY) {
      state.cards.Audio = STANDS_SUBCATEGORY;
      state.standKind = sub;
    } else if (sub !== '') {
      state.cards.Audio = sub;
    }
  } else if (isItemCategory(category)) {
    if (sub !== '') state.cards[category] = sub;
  } else {
    state.keptSubCategory = sub;
  }

  let notes = fieldText(item, 'notes');
  if (category === 'Energía' && sub !== '') {
    const read = readCableDetails(notes);
    state.cableDetails = read.cableDetails;
    notes = read.notes;
  }
  state.notes = notes;
  state.serialNumber = fieldText(item, 'serialNumber');
  const quantity = asNumber(fieldValue(item, 'quantity'), 0);
  state.quantity = quantity >= 1 ? Math.trunc(quantity) : 1;
  state.status = fieldText(item, 'status') || DEFAULT_STATUS;
  state.condition = fieldText(item, 'condition') || DEFAULT_CONDITION;
  state.location = fieldText(item, 'location') || DEFAULT_LOCATION;

  const brand = fieldText(item, 'brand');
  const model = fieldText(item, 'model');
  const entry = lookupBrands(category, sub).find((e) => e.brand === brand);
  if (entry && brand !== '') {
    state.brand = brand;
    if (entry.models.includes(model)) state.model = model;
    else Object.assign(state, { customModelMode: true, customModel: model });
  } else {
    Object.assign(state, { customBrandMode: true, customBrand: brand, customModelMode: true, customModel: model });
  }
  return state;
}

/** The subcategory the current choice stores. */
export function selectedSubCategory(state: EquipmentFormState): string {
  const { category } = state;
  if (!isItemCategory(category)) return state.keptSubCategory;
  const card = state.cards[category];
  return category === 'Audio' && card === STANDS_SUBCATEGORY ? state.standKind : card;
}

/** The brand entries the brand select offers for the current choice, in catalogue order. */
export function brandOptions(state: EquipmentFormState): readonly CatalogBrand[] {
  if (!isItemCategory(state.category)) return [];
  const sub = selectedSubCategory(state);
  return getCatalogBrands(state.category, catalogKeyForCard(state.category, sub));
}

export function chooseCategory(state: EquipmentFormState, category: ItemCategory): EquipmentFormState {
  return { ...state, category, ...NO_BRAND_CHOICE };
}

/** A subcategory card (or stand kind) of the selected category. */
export function chooseCard(state: EquipmentFormState, card: string): EquipmentFormState {
  const { category } = state;
  if (!isItemCategory(category)) return state;
  const next = { ...state, cards: { ...state.cards, [category]: card } };
  return CLEARS_BRAND_ON_CARD.has(category) ? { ...next, ...NO_BRAND_CHOICE } : next;
}

export function chooseStandKind(state: EquipmentFormState, kind: string): EquipmentFormState {
  return { ...state, standKind: kind, ...NO_BRAND_CHOICE };
}

export function chooseBrand(state: EquipmentFormState, brand: string): EquipmentFormState {
  return { ...state, brand, model: '', customModel: '', customModelMode: false };
}

/** Entering custom-brand mode carries the current choice over as text; leaving it clears all. */
export function toggleCustomBrand(state: EquipmentFormState): EquipmentFormState {
  if (state.customBrandMode) return { ...state, ...NO_BRAND_CHOICE };
  return {
    ...state,
    customBrandMode: true,
    customBrand: state.brand,
    customModelMode: true,
    customModel: state.model,
    brand: '',
    model: '',
  };
}

export function toggleCustomModel(state: EquipmentFormState): EquipmentFormState {
  if (state.customModelMode) return { ...state, customModelMode: false, customModel: '', model: '' };
  return { ...state, customModelMode: true, customModel: state.model, model: '' };
}

/**
 * The values a save hands over, or null when brand or model is missing. Cable data
 * lines are written back whatever the category, so a category change never drops them.
 */
export function buildSavedValues(state: EquipmentFormState): InventoryItemValues | null {
  const brand = state.customBrandMode ? state.customBrand.trim() : state.brand;
  const model = state.customBrandMode || state.customModelMode ? state.customModel.trim() : state.model;
  if (brand === '' || model === '') return null;
  const quantity = normalizeQuantity(state.quantity);
  const serial = state.serialNumber.trim();
  const location = state.location.trim();
  const subCategory = selectedSubCategory(state);
  const values: InventoryItemValues = {
    category: state.category,
    subCategory,
    brand,
    model,
    serialNumber: serial === '' ? NO_SERIAL : serial,
    quantity,
    available: quantity,
    reserved: 0,
    status: state.status,
    condition: state.condition,
    location: location === '' ? DEFAULT_LOCATION : location,
    notes: writeCableDetails(state.notes, state.cableDetails),
  };
  // An item of another category that had no subcategory keeps having none.
  if (subCategory === '') delete values.subCategory;
  return values;
}
