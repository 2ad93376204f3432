import { translate } from '../i18n/translate';
import { calculationDateText, calculatorSheetRequest } from './sheetRequests';

describe('calculator sheet request', () => {
  const when = new Date(2026, 11, 17, 9, 5);

  it.each([
    ['es', /17 de diciembre de 2026.*09:05/],
    ['en', /December 17, 2026.*09:05/],
    ['pt', /17 de dezembro de 2026.*09:05/],
    ['fr', /17 de diciembre de 2026/],
  ])('writes the calculation date in %s', (language, pattern) => {
    expect(calculationDateText(when, language)).toMatch(pattern);
  });

  it('puts date and type first, then the rows, in the interface language', () => {
    const t = (key: string) => translate('en', key);
    const request = calculatorSheetRequest('Time / Distance', [['Speed', '343 m/s']], t, 'en', when);
    expect(Object.keys(request.data)).toEqual([t('calculator.calcDate'), t('calculator.calcType'), 'Speed']);
    expect(request.data[t('calculator.calcType')]).toBe('Time / Distance');
    expect(request.translations['common.yes']).toBe(t('common.yes'));
    expect(request).toMatchObject({ type: 'calculator', fileName: 'Time / Distance', language: 'en' });
  });
});
