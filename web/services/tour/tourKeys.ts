// Names of the guided tour's steps and the shape of its texts, apart from the texts
// themselves, which load with the first tour.

export type TourSide = 'top' | 'right' | 'bottom' | 'left';
export type TourAlign = 'start' | 'center' | 'end';

export const TOUR_STEP_KEYS = [
  'welcome',
  'dashboard',
  'inventory',
  'addInventory',
  'openInventoryModal',
  'inventoryCategory',
  'inventorySubcategory',
  'inventoryBrand',
  'inventorySerial',
  'inventoryLocation',
  'inventoryStatus',
  'inventorySubmit',
  'clients',
  'addClient',
  'orders',
  'createOrder',
  'openOrderModal',
  'orderClient',
  'orderDates',
  'orderItems',
  'orderReceiver',
  'orderSubmit',
  'quickCalculator',
  'ledCalculator',
  'qrGenerator',
  'quotes',
  'quotesKanban',
  'pdfs',
  'trash',
  'settings',
  'replay',
] as const;

export type TourStepKey = (typeof TOUR_STEP_KEYS)[number];

export interface TourStepText {
  title: string;
  description: string;
  side?: TourSide;
  align?: TourAlign;
}

export interface TourTexts {
  nextBtnText: string;
  prevBtnText: string;
  doneBtnText: string;
  progressText: string;
  snoozeBtnText: string;
  snoozeTooltip: string;
  skipBtnText: string;
  skipTooltip: string;
  steps: Record<TourStepKey, TourStepText>;
}
