import { EMPTY_CABLE_SPECS, readCableSpecs, writeCableSpecs, type CableSpecs } from './cableSpecs';

const specs = (over: Partial<CableSpecs>): CableSpecs => ({ ...EMPTY_CABLE_SPECS, ...over });

describe('readCableSpecs', () => {
  it.each([
    ['Incluye funda\nMedida: 15m\nCalibre: 12 AWG', specs({ length: '15', gauge: '12 AWG' }), 'Incluye funda'],
    ['Medida: 15 metrosm', specs({ length: '15 metros' }), ''],
    ['Medida:25.5m\nTipo de cable: PowerCON TRUE1', specs({ length: '25.5', cableType: 'PowerCON TRUE1' }), ''],
    ['Tipo de tambor: Carrete 50m\nNota', specs({ drumType: 'Carrete 50m' }), 'Nota'],
    // Only the first line of a kind counts; every line of that kind leaves the notes.
    ['Medida: 10m\nA\nMedida: 20m', specs({ length: '10' }), 'A'],
    // A label inside a sentence is ordinary text.
    ['Revisar Medida: 3m antes', EMPTY_CABLE_SPECS, 'Revisar Medida: 3m antes'],
    [' Calibre: 10 AWG', EMPTY_CABLE_SPECS, 'Calibre: 10 AWG'],
    ['Nota\r\nCalibre: 2x14 AWG\r\n', specs({ gauge: '2x14 AWG' }), 'Nota'],
    ['Medida:\nCalibre:   ', EMPTY_CABLE_SPECS, 'Medida:\nCalibre:'],
    ['', EMPTY_CABLE_SPECS, ''],
  ])('reads %j', (notes, expected, rest) => {
    expect(readCableSpecs(notes)).toEqual({ specs: expected, notes: rest });
  });
});

describe('writeCableSpecs', () => {
  it.each([
    ['  Incluye funda  ', specs({ length: ' 15 ', gauge: '12 AWG ' }), 'Incluye funda\nMedida: 15m\nCalibre: 12 AWG'],
    ['', specs({ cableType: 'XLR', drumType: 'Carrete' }), 'Tipo de tambor: Carrete\nTipo de cable: XLR'],
    ['Nota', specs({ length: '   ' }), 'Nota'],
    ['', EMPTY_CABLE_SPECS, ''],
  ])('writes %j with %j', (notes, fields, expected) => {
    expect(writeCableSpecs(notes, fields)).toBe(expected);
  });

  it.each([
    ['Incluye funda', specs({ length: '15 metros', gauge: '12 AWG' })],
    ['', specs({ drumType: 'Tambor 100m', length: '50', gauge: '3x10 AWG', cableType: 'Socapex 19-Pin' })],
    ['Línea 1\nLínea 2', specs({ length: '15 m', cableType: 'Speakon' })],
  ])('round trips %j through the notes, each line once', (notes, fields) => {
    const saved = writeCableSpecs(notes, fields);
    const read = readCableSpecs(saved);
    expect(read).toEqual({ specs: fields, notes });
    expect(writeCableSpecs(read.notes, read.specs)).toBe(saved);
  });
});
