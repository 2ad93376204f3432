// What the delivery note of an order is made from: the order with its lines' category
// names shown in the document's language, and that language.

import { orderLines } from '../common/orderLines';
import { safeGetItem } from '../common/safeStorage';
import { LS_KEYS } from '../data/storageKeys';
import { getCategoryLabel, getSubCategoryLabel } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import type { DispatchOrder, OrderLine } from './orderRecords';

/** The UI language, else the stored one, else Spanish. */
export function deliveryNoteLanguage(language: unknown): string {
  if (typeof language === 'string' && language !== '') return language;
  return safeGetItem(LS_KEYS.language) || 'es';
}

/** A copy of the order whose lines carry category and subcategory labels; stored names without a label stay. */
export function prepareDeliveryNoteOrder(order: DispatchOrder, t: Translate): DispatchOrder {
  return {
    ...order,
    items: orderLines(order).map((line) => {
      const copy = { ...(line as OrderLine) };
      copy.category = getCategoryLabel(copy.category, t);
      copy.subCategory = getSubCategoryLabel(copy.subCategory, t);
      return copy;
    }),
  };
}

export function hasLines(order: unknown): boolean {
  return orderLines(order).length > 0;
}
