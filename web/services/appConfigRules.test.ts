import { parseStoredAppConfig } from './appConfigRules';
import { plainRecord } from './storedRecord';

const DEFAULTS = { companyName: 'Corvantis', currency: 'USD', downloadPath: '' };

describe('parseStoredAppConfig', () => {
  it.each([
    ['nothing stored', null, DEFAULTS],
    ['text that is not JSON', '{"companyName":', DEFAULTS],
    ['JSON null', 'null', DEFAULTS],
    ['a list', '[{"companyName":"Co"}]', DEFAULTS],
    ['a JSON text', '"Co"', DEFAULTS],
    ['an object without fields', '{}', {}],
    [
      'fields of the wrong form',
      '{"companyName":42,"currency":{"code":"EUR"},"downloadPath":null,"companyLogo":"https://example.com/x.png"}',
      {},
    ],
    [
      'a valid record with an extra member',
      '{"companyName":"Co","currency":"GTQ","companyLogo":"data:image/png;base64,AA","theme":"x"}',
      { companyName: 'Co', currency: 'GTQ', companyLogo: 'data:image/png;base64,AA', theme: 'x' },
    ],
  ])('%s', (_label, raw, expected) => {
    expect(parseStoredAppConfig(raw)).toEqual(expected);
  });

  it('never takes a stored __proto__ member', () => {
    const config = parseStoredAppConfig('{"__proto__":{"companyName":"Injected"},"currency":"EUR"}');
    expect(config.companyName).toBeUndefined();
    expect(Object.getPrototypeOf(config)).toBe(Object.prototype);
  });
});

describe('plainRecord', () => {
  it.each([
    ['an array', [1, 2]],
    ['a date', new Date(0)],
    ['a string', 'abc'],
    ['null', null],
  ])('refuses %s', (_label, value) => {
    expect(plainRecord(value)).toBeNull();
  });
});
