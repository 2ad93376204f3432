import { orderDispatchText } from './orderDateFields';

describe('orderDispatchText', () => {
  it.each([
    [
      'the date-time when the order has one',
      { dispatchDate: '2026-03-05', dispatchDateTime: '2026-03-05T08:15' },
      '2026-03-05T08:15',
    ],
    ['the day of an order without a time', { dispatchDate: '2026-03-05' }, '2026-03-05'],
    ['the day when the date-time is blank', { dispatchDate: '2026-03-05', dispatchDateTime: '  ' }, '2026-03-05'],
    ['the day when the date-time is no date', { dispatchDate: '2026-03-05', dispatchDateTime: 'pronto' }, '2026-03-05'],
    ['the day when the date-time is no text', { dispatchDate: '2026-03-05', dispatchDateTime: { h: 8 } }, '2026-03-05'],
    ['an unreadable date-time as it is when there is no day', { dispatchDateTime: 'pronto' }, 'pronto'],
    ['nothing for neither', { dispatchDate: ' ', dispatchDateTime: null }, ''],
    ['nothing for no record', null, ''],
    ['nothing for a text', '2026-03-05', ''],
  ])('%s', (_case, order, expected) => {
    expect(orderDispatchText(order)).toBe(expected);
  });
});
