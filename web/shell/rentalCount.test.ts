import { computeRentalCount, rentalCountFromTally, tallyOrders } from './rentalCount';

const clients = [
  { id: 'CL-1', name: 'Ana' },
  { id: 'CL-2', name: 'Luis' },
  { id: 'CL-3', name: 'Ana' }, // same name as CL-1
];

describe('computeRentalCount', () => {
  it('counts orders by client id and, without one, by the first client of that name', () => {
    const orders = [
      { clientId: 'CL-2' },
      { clientId: 'CL-2', clientName: 'Ana' }, // the id wins over the name
      { clientId: 'CL-2', status: 'archived' }, // archived orders count too
      { clientName: 'Luis' },
      { client: 'Ana' }, // older orders carry the name under `client`
      { clientName: 'Ana' },
      { clientName: 'ana' }, // names match exactly, case included
      { clientName: 'Nadie' },
      { clientId: 'unknown' },
      {},
      null,
      'not an order',
    ];
    expect(Object.fromEntries(computeRentalCount(orders, clients))).toEqual({ 'CL-2': 4, 'CL-1': 2, unknown: 1 });
  });

  it('keeps counts under ids such as "__proto__" and "constructor" apart from object internals', () => {
    const counts = computeRentalCount(
      [{ clientId: '__proto__' }, { clientId: 'constructor' }, { clientId: '__proto__' }],
      [],
    );
    expect(counts.get('__proto__')).toBe(2);
    expect(counts.get('constructor')).toBe(1);
  });

  it('one tally of the orders serves every later client list', () => {
    const tally = tallyOrders([{ clientName: 'Ana' }, { clientName: 'Ana' }, { clientId: 'CL-2' }]);
    expect(Object.fromEntries(rentalCountFromTally(tally, clients))).toEqual({ 'CL-1': 2, 'CL-2': 1 });
    // CL-1 deleted: its name's orders now count for the next client of that name.
    expect(Object.fromEntries(rentalCountFromTally(tally, clients.slice(1)))).toEqual({ 'CL-3': 2, 'CL-2': 1 });
  });
});
