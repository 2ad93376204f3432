import { lookupText, splitKey, type TableSet } from './translate';

const tables: TableSet = {
  es: {
    common: { yes: 'Sí', onlyEs: 'solo es', blank: '' },
    group: { inner: 'texto' },
    descriptions: { 'Pearl, Tama, etc.': 'Pearl, Tama, etc.' },
    counts: { items: 'Hay {n} de {count}', tour: 'Paso {{current}} de {{total}}', proto: 'Valor {constructor}' },
  },
  en: {
    common: { yes: 'Yes', onlyEn: 'only en', blank: 'not blank' },
    // A text where Spanish has a group: the group must not fall through to it.
    group: 'text',
  },
  pt: {
    common: { yes: 'Sim', onlyPt: 'só pt' },
  },
};

describe('lookupText', () => {
  it.each([
    ['current language es', 'es', 'common.yes', 'Sí'],
    ['current language en', 'en', 'common.yes', 'Yes'],
    ['current language pt', 'pt', 'common.yes', 'Sim'],
    ['es falls back to en', 'es', 'common.onlyEn', 'only en'],
    ['en falls back to pt', 'en', 'common.onlyPt', 'só pt'],
    ['pt falls back to es', 'pt', 'common.onlyEs', 'solo es'],
    ['no second fallback (es, only in pt)', 'es', 'common.onlyPt', 'common.onlyPt'],
    ['no second fallback (en, only in es)', 'en', 'common.onlyEs', 'common.onlyEs'],
    ['missing everywhere', 'es', 'nowhere.at.all', 'nowhere.at.all'],
    ['empty key', 'es', '', ''],
    ['empty text in the current table is kept', 'es', 'common.blank', ''],
    ['group key gives the key, no fallback', 'es', 'group', 'group'],
    ['key past a text', 'es', 'common.yes.more', 'common.yes.more'],
    ['entry name ending in "."', 'es', 'descriptions.Pearl, Tama, etc.', 'Pearl, Tama, etc.'],
    ['unknown code reads Spanish', 'fr', 'common.yes', 'Sí'],
    ['unknown code has one fallback only', 'fr', 'common.onlyEn', 'common.onlyEn'],
    ['prototype name as a key', 'es', 'constructor', 'constructor'],
    ['prototype name inside a group', 'es', 'common.__proto__', 'common.__proto__'],
    ['inherited method name', 'es', 'common.toString', 'common.toString'],
    ['prototype name as a language', '__proto__', 'common.yes', 'Sí'],
    ['placeholders stay unfilled without values', 'es', 'counts.items', 'Hay {n} de {count}'],
  ])('%s', (_case, language, key, expected) => {
    expect(lookupText(tables, language, key)).toBe(expected);
  });

  it.each([
    ['fills every named value', 'counts.items', { n: 3, count: '5' }, 'Hay 3 de 5'],
    ['leaves names without a value', 'counts.items', { n: 3 }, 'Hay 3 de {count}'],
    ['ignores inherited names', 'counts.proto', {}, 'Valor {constructor}'],
    [
      'leaves double braces to their own filler',
      'counts.tour',
      { current: 1, total: 4 },
      'Paso {{current}} de {{total}}',
    ],
    ['a missing key stays the key', 'counts.none', { n: 1 }, 'counts.none'],
  ])('params: %s', (_case, key, params, expected) => {
    expect(lookupText(tables, 'es', key, params)).toBe(expected);
  });

  it('fills a value holding "$&" literally', () => {
    expect(lookupText(tables, 'es', 'counts.items', { n: '$&', count: 2 })).toBe('Hay $& de 2');
  });
});

describe('splitKey', () => {
  it.each([
    ['dashboard.subtitle', ['dashboard', 'subtitle']],
    ['settings.pdf.watermarkPositions.center', ['settings', 'pdf', 'watermarkPositions', 'center']],
    ['equipmentModal.descriptions.Fender, Gibson, etc.', ['equipmentModal', 'descriptions', 'Fender, Gibson, etc.']],
    ['qr.labelSizes.4x6Desc', ['qr', 'labelSizes', '4x6Desc']],
  ])('%s', (key, names) => {
    expect(splitKey(key)).toEqual(names);
  });
});
