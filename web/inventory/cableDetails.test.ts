import { EMPTY_CABLE_DETAILS, readCableDetails, writeCableDetails, type CableDetails } from './cableDetails';

const details = (over: Partial<CableDetails>): CableDetails => ({ ...EMPTY_CABLE_DETAILS, ...over });

describe('readCableDetails', () => {
  it.each([
    ['Incluye funda\nMedida: 15m\nCalibre: 12 AWG', details({ length: '15', gauge: '12 AWG' }), 'Incluye funda'],
    ['Medida: 15 metrosm', details({ length: '15 metros' }), ''],
    ['Medida:25.5m\nTipo de cable: PowerCON TRUE1', details({ length: '25.5', cableType: 'PowerCON TRUE1' }), ''],
    ['Tipo de tambor: Carrete 50m\nNota', details({ drumType: 'Carrete 50m' }), 'Nota'],
    // Only the first line of a kind counts; every line of that kind leaves the notes.
    ['Medida: 10m\nA\nMedida: 20m', details({ length: '10' }), 'A'],
    // A label inside a sentence is ordinary text.
    ['Revisar Medida: 3m antes', EMPTY_CABLE_DETAILS, 'Revisar Medida: 3m antes'],
    [' Calibre: 10 AWG', EMPTY_CABLE_DETAILS, 'Calibre: 10 AWG'],
    ['Nota\r\nCalibre: 2x14 AWG\r\n', details({ gauge: '2x14 AWG' }), 'Nota'],
    ['Medida:\nCalibre:   ', EMPTY_CABLE_DETAILS, 'Medida:\nCalibre:'],
    ['', EMPTY_CABLE_DETAILS, ''],
  ])('reads %j', (notes, expected, rest) => {
    expect(readCableDetails(notes)).toEqual({ cableDetails: expected, notes: rest });
  });
});

describe('writeCableDetails', () => {
  it.each([
    ['  Incluye funda  ', details({ length: ' 15 ', gauge: '12 AWG ' }), 'Incluye funda\nMedida: 15m\nCalibre: 12 AWG'],
    ['', details({ cableType: 'XLR', drumType: 'Carrete' }), 'Tipo de tambor: Carrete\nTipo de cable: XLR'],
    ['Nota', details({ length: '   ' }), 'Nota'],
    ['', EMPTY_CABLE_DETAILS, ''],
  ])('writes %j with %j', (notes, fields, expected) => {
    expect(writeCableDetails(notes, fields)).toBe(expected);
  });

  it.each([
    ['Incluye funda', details({ length: '15 metros', gauge: '12 AWG' })],
    ['', details({ drumType: 'Tambor 100m', length: '50', gauge: '3x10 AWG', cableType: 'Socapex 19-Pin' })],
    ['Línea 1\nLínea 2', details({ length: '15 m', cableType: 'Speakon' })],
  ])('round trips %j through the notes, each line once', (notes, fields) => {
    const saved = writeCableDetails(notes, fields);
    const read = readCableDetails(saved);
    expect(read).toEqual({ cableDetails: fields, notes });
    expect(writeCableDetails(read.notes, read.cableDetails)).toBe(saved);
  });
});
