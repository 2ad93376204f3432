import { toLocalDateKey } from '../common/dates';
import { translate } from '../i18n/translate';
import {
  availableMoves,
  columnsOf,
  isQuoteExpired,
  moveQuote,
  quotesCsv,
  quotesCsvFileName,
  searchQuotes,
} from './quoteBoardRules';

const t = (key: string) => translate('es', key);

function inZone(zone: string, run: () => void) {
  const before = process.env.TZ;
  process.env.TZ = zone;
  try {
    // The zone really is in effect (its offset in January differs from UTC's).
    expect(new Date(2026, 0, 15).getTimezoneOffset()).not.toBe(0);
    run();
  } finally {
    process.env.TZ = before;
  }
}

describe('moving quotes on the board', () => {
  afterEach(() => vi.useRealTimers());

  it.each([
    // from, move, to, first stamp set
    ['draft', 'forward', 'sent', 'sentAt'],
    ['sent', 'forward', 'received', null],
    ['received', 'forward', 'accepted', 'acceptedAt'],
    ['accepted', 'forward', 'paid', 'paidAt'],
    ['sent', 'back', 'draft', null],
    ['paid', 'back', 'accepted', 'acceptedAt'],
    ['received', 'reject', 'rejected', null],
    ['rejected', 'back', 'draft', null],
  ])('%s %s goes to %s', (from, move, to, stamp) => {
    vi.useFakeTimers({ now: new Date('2026-05-04T10:00:00.000Z') });
    const other = { id: 'QT-2', status: from };
    const quote = { id: 'QT-1', status: from, updatedAt: 'old' };
    const [moved, untouched] = moveQuote([quote, other], quote, move as 'forward' | 'back' | 'reject');
    expect(untouched).toBe(other);
    const expected: Record<string, string> = { id: 'QT-1', status: to, updatedAt: '2026-05-04T10:00:00.000Z' };
    if (stamp) expected[stamp] = '2026-05-04T10:00:00.000Z';
    expect(moved).toEqual(expected);
  });

  it('keeps the first stamp when a quote comes back to a status', () => {
    vi.useFakeTimers({ now: new Date('2026-05-04T10:00:00.000Z') });
    let list = [{ id: 'QT-1', status: 'draft' }] as Record<string, unknown>[];
    list = moveQuote(list, list[0], 'forward');
    vi.setSystemTime(new Date('2026-05-05T10:00:00.000Z'));
    list = moveQuote(list, list[0], 'back');
    vi.setSystemTime(new Date('2026-05-06T10:00:00.000Z'));
    list = moveQuote(list, list[0], 'forward');
    expect(list[0]).toMatchObject({
      status: 'sent',
      sentAt: '2026-05-04T10:00:00.000Z',
      updatedAt: '2026-05-06T10:00:00.000Z',
    });
  });

  it('moves only the card that was pressed when two quotes share an id', () => {
    const a = { id: 'QT-1', status: 'draft', clientName: 'A' };
    const b = { id: 'QT-1', status: 'draft', clientName: 'B' };
    const [first, second] = moveQuote([a, b], b, 'forward', new Date(0));
    expect(first).toBe(a);
    expect(second).toMatchObject({ clientName: 'B', status: 'sent' });
  });

  it.each([
    ['draft', { reject: true, back: false, forward: true }],
    ['accepted', { reject: true, back: true, forward: true }],
    ['paid', { reject: false, back: true, forward: false }],
    ['rejected', { reject: false, back: true, forward: false }],
    ['archivada', { reject: false, back: false, forward: false }],
  ])('a %s card offers %o', (status, moves) => {
    expect(availableMoves(status)).toEqual(moves);
  });
});

describe('expiry', () => {
  it.each(['America/Guatemala', 'Asia/Tokyo'])('follows the local calendar in %s', (zone) => {
    inZone(zone, () => {
      const quote = { status: 'sent', validUntil: '2026-03-31' };
      expect(isQuoteExpired(quote, new Date(2026, 2, 31, 0, 5))).toBe(false);
      expect(isQuoteExpired(quote, new Date(2026, 2, 31, 23, 55))).toBe(false);
      expect(isQuoteExpired(quote, new Date(2026, 3, 1, 0, 5))).toBe(true);
      const later = new Date(2026, 5, 1);
      expect(isQuoteExpired({ ...quote, status: 'paid' }, later)).toBe(false);
      expect(isQuoteExpired({ ...quote, status: 'rejected' }, later)).toBe(false);
      expect(isQuoteExpired({ status: 'draft', validUntil: '' }, later)).toBe(false);
      expect(isQuoteExpired({ status: 'draft', validUntil: 'pronto' }, later)).toBe(false);
    });
  });
});

describe('search and columns', () => {
  const quotes = [
    { id: '1', quoteNumber: 'COT-120001', clientName: 'Ana', status: 'draft', createdAt: '2026-01-01T00:00:00Z' },
    {
      id: '2',
      quoteNumber: 'COT-990001',
      clientName: 'Bodas COT-12',
      status: 'draft',
      createdAt: '2026-02-01T00:00:00Z',
    },
    { id: '3', quoteNumber: 'COT-123456', clientName: 'Carlos', status: 'paid', createdAt: '2026-03-01T00:00:00Z' },
    { id: '4', quoteNumber: 'COT-000004', clientName: 'Dora', status: 'archivada' },
  ];

  it('finds by number or name ignoring case', () => {
    expect(searchQuotes(quotes, 'cot-12').map((q) => q.id)).toEqual(['1', '2', '3']);
    expect(searchQuotes(quotes, 'DORA').map((q) => q.id)).toEqual(['4']);
    expect(searchQuotes(quotes, '')).toHaveLength(4);
    // Blanks are not trimmed: only names or numbers holding a blank match.
    expect(searchQuotes(quotes, ' ').map((q) => q.id)).toEqual(['2']);
  });

  it('puts the newest first and leaves unknown statuses out', () => {
    const columns = columnsOf(quotes);
    expect(columns.draft.map((q) => q.id)).toEqual(['2', '1']);
    expect(columns.paid.map((q) => q.id)).toEqual(['3']);
    expect(Object.values(columns).flat()).toHaveLength(3);
  });
});

describe('quotes CSV', () => {
  it('writes the exact text, byte-order mark first', () => {
    inZone('America/Guatemala', () => {
      const csv = quotesCsv(
        [
          {
            quoteNumber: 'COT-000001',
            clientName: 'Eventos "La Fiesta"',
            clientEmail: 'a@b.gt',
            clientPhone: '5555',
            total: 463.42,
            status: 'sent',
            createdAt: '2026-01-31T23:30:00.000Z',
            validUntil: '2026-01-31',
          },
          { quoteNumber: 'COT-"2"', clientName: 'Sin total', status: 'archivada', validUntil: '' },
        ],
        t,
        toLocalDateKey,
      );
      expect(csv).toBe(
        '\uFEFFN° Cotización,Nombre del Cliente *,Email,Teléfono,Total,Estado,Fecha,Válido Hasta\n' +
          '"COT-000001","Eventos ""La Fiesta""","a@b.gt","5555",463.42,"Enviada","2026-01-31","2026-01-31"\n' +
          '"COT-""2""","Sin total","","",0.00,"archivada","",""',
      );
      expect(Array.from(new TextEncoder().encode(csv).slice(0, 3))).toEqual([0xef, 0xbb, 0xbf]);
    });
  });

  it.each(['Pacific/Honolulu', 'Pacific/Kiritimati'])('exports the last day of a month as that day in %s', (zone) => {
    inZone(zone, () => {
      const csv = quotesCsv([{ quoteNumber: 'C', status: 'draft', validUntil: '2026-02-28' }], t, toLocalDateKey);
      expect(csv.endsWith(',"2026-02-28"')).toBe(true);
    });
  });

  it('names the file after the UTC date', () => {
    expect(quotesCsvFileName(new Date('2026-12-31T23:30:00.000Z'))).toBe('cotizaciones_2026-12-31.csv');
  });
});
