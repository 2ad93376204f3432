// Accessories that usually travel with the equipment already on an order. The table names
// subcategories in the older words; the equipment form stores its card names instead, so
// both sides are compared through the inventory's alias table.

import { fieldText } from '../common/text';
import { availableUnits } from '../inventory/inventoryFilters';
import { subCategoryMatches, type InventoryItem } from '../inventory/inventoryRecords';
import { glossaryKey, type GlossaryKey } from '../services/glossary';

export interface AccessorySuggestionRule {
  category: string;
  subCategory: string;
  labelKey: string;
  reasonKey: string;
  icon: string;
  /** Help bubble next to the label. */
  glossaryKey?: GlossaryKey;
}

export interface AccessoryRule {
  triggerCategory: string;
  /** When absent, any item of the category fires the rule. */
  triggerSubCategory?: string;
  suggestions: readonly AccessorySuggestionRule[];
}

export interface AccessorySuggestion extends AccessorySuggestionRule {
  /** Inventory items that could serve it, in inventory order, each with units on hand. */
  availableItems: InventoryItem[];
}

const S = 'orderModal.suggestions.';

export const ACCESSORY_RULES: readonly AccessoryRule[] = [
  {
    triggerCategory: 'Audio',
    triggerSubCategory: 'Consolas',
    suggestions: [
      {
        category: 'Energía',
        subCategory: 'Audio',
        labelKey: `${S}cablesXLR`,
        reasonKey: `${S}cablesXLRReason`,
        icon: '🔌',
      },
      {
        category: 'Audio',
        subCategory: 'Stagebox & Snakes Digitales',
        labelKey: `${S}stagebox`,
        reasonKey: `${S}stageboxReason`,
        icon: '📦',
        glossaryKey: glossaryKey('stagebox'),
      },
    ],
  },
  {
    triggerCategory: 'Audio',
    triggerSubCategory: 'Altavoces / PA',
    suggestions: [
      {
        category: 'Audio',
        subCategory: 'Pedestales',
        labelKey: `${S}pedestalesBocina`,
        reasonKey: `${S}pedestalesBocinaReason`,
        icon: '🦵',
      },
      {
        category: 'Energía',
        subCategory: 'Audio',
        labelKey: `${S}cablesSpeakon`,
        reasonKey: `${S}cablesSpeakonReason`,
        icon: '🔌',
      },
    ],
  },
  {
    triggerCategory: 'Luces',
    triggerSubCategory: 'Luces',
    suggestions: [
      {
        category: 'Luces',
        subCategory: 'Consolas de Luces',
        labelKey: `${S}consolaLuces`,
        reasonKey: `${S}consolaLucesReason`,
        icon: '🎚️',
        glossaryKey: glossaryKey('dmx'),
      },
      {
        category: 'Energía',
        subCategory: 'DMX / Control',
        labelKey: `${S}cablesDMX`,
        reasonKey: `${S}cablesDMXReason`,
        icon: '🔌',
        glossaryKey: glossaryKey('dmx'),
      },
    ],
  },
  {
    triggerCategory: 'Video',
    triggerSubCategory: 'Pantallas & LED',
    suggestions: [
      {
        category: 'Video',
        subCategory: 'Procesadores & Control',
        labelKey: `${S}procesadorLED`,
        reasonKey: `${S}procesadorLEDReason`,
        icon: '🖥️',
      },
      {
        category: 'Trussing',
        subCategory: 'Truss & Tramos',
        labelKey: `${S}estructuraLED`,
        reasonKey: `${S}estructuraLEDReason`,
        icon: '🏗️',
      },
    ],
  },
  {
    triggerCategory: 'Audio',
    triggerSubCategory: 'Microfonía & RF',
    suggestions: [
      {
        category: 'Audio',
        subCategory: 'Pedestales',
        labelKey: `${S}clipsPedestal`,
        reasonKey: `${S}clipsPedestalReason`,
        icon: '📎',
      },
    ],
  },
];

/** Whether an item is of `category` (exactly) and of the subcategory a table word stands for. */
function isOfKind(item: unknown, category: string, subCategory: string | undefined): boolean {
  const itemCategory = fieldText(item, 'category');
  if (itemCategory !== category) return false;
  return subCategory === undefined || subCategoryMatches(itemCategory, fieldText(item, 'subCategory'), subCategory);
}

/**
 * Suggestions for an order's lines: every fired rule's accessories in table order, each kind
 * offered once, none for a kind already on the order, none without an item that has units.
 */
export function getAccessorySuggestions(
  lines: readonly unknown[],
  inventory: readonly InventoryItem[],
): AccessorySuggestion[] {
  const byId = new Map<string, InventoryItem>();
  for (const item of inventory) {
    const id = fieldText(item, 'id');
    if (id !== '' && !byId.has(id)) byId.set(id, item);
  }
  const onOrder: InventoryItem[] = [];
  for (const line of lines) {
    const item = byId.get(fieldText(line, 'itemId'));
    if (item) onOrder.push(item);
  }
  if (onOrder.length === 0) return [];

  const met = new Set<string>();
  const result: AccessorySuggestion[] = [];
  for (const rule of ACCESSORY_RULES) {
    if (!onOrder.some((item) => isOfKind(item, rule.triggerCategory, rule.triggerSubCategory))) continue;
    for (const suggestion of rule.suggestions) {
      const key = JSON.stringify([suggestion.category, suggestion.subCategory]);
      if (met.has(key)) continue;
      met.add(key);
      if (onOrder.some((item) => isOfKind(item, suggestion.category, suggestion.subCategory))) continue;
      const availableItems = inventory.filter(
        (item) => isOfKind(item, suggestion.category, suggestion.subCategory) && availableUnits(item) > 0,
      );
      if (availableItems.length > 0) result.push({ ...suggestion, availableItems });
    }
  }
  return result;
}
