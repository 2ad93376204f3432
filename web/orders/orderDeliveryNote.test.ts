import { translate } from '../i18n/translate';
import { LS_KEYS } from '../data/storageKeys';
import { deliveryNoteLanguage, hasLines, prepareDeliveryNoteOrder } from './orderDeliveryNote';
import type { DispatchOrder } from './orderRecords';

afterEach(() => localStorage.clear());

describe('delivery note request', () => {
  it('shows line categories in the document language and keeps unknown names and the stored order', () => {
    const order = {
      id: 'ORD-1',
      items: [
        { itemId: 'A', category: 'Energía', subCategory: 'Consolas', quantityOut: 1 },
        { itemId: 'B', category: 'Inventada', subCategory: 'Propia', quantityOut: 2 },
      ],
    } as unknown as DispatchOrder;
    const prepared = prepareDeliveryNoteOrder(order, (key) => translate('en', key));
    expect(prepared.items.map((l) => [l.category, l.subCategory])).toEqual([
      ['Energy', 'Consoles'],
      ['Inventada', 'Propia'],
    ]);
    expect(order.items[0].category).toBe('Energía');
  });

  it('takes the UI language, else the stored one, else Spanish', () => {
    expect(deliveryNoteLanguage('pt')).toBe('pt');
    expect(deliveryNoteLanguage('')).toBe('es');
    localStorage.setItem(LS_KEYS.language, 'en');
    expect(deliveryNoteLanguage(undefined)).toBe('en');
  });

  it('an order without a list of lines has none', () => {
    expect(hasLines({ items: [] })).toBe(false);
    expect(hasLines({ items: 'x' })).toBe(false);
    expect(hasLines({ items: [{}] })).toBe(true);
  });
});
