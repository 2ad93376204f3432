import {
  allocateClientId,
  applyClientEdit,
  clientInitial,
  clientToFormValues,
  createClient,
  filterClients,
  formatClientId,
  rentalCountFor,
  rentalCountIds,
  validateClient,
  type Client,
} from './clientRecords';

const valid = { name: 'Ana López', email: 'ana@ejemplo.com', phone: '5555-1234' };

describe('validateClient', () => {
  it.each([
    ['valid', valid, {}],
    ['name of blanks', { ...valid, name: '   ' }, { name: 'El nombre es requerido' }],
    ['email empty', { ...valid, email: '' }, { email: 'El email es requerido' }],
    ['email of blanks', { ...valid, email: '  ' }, { email: 'El email es requerido' }],
    ['email without full stop after @', { ...valid, email: 'ana@ejemplo' }, { email: 'Email inválido' }],
    ['email without @', { ...valid, email: 'ana.ejemplo.com' }, { email: 'Email inválido' }],
    ['email with two @', { ...valid, email: 'a@b@c.com' }, { email: 'Email inválido' }],
    ['email with a blank inside', { ...valid, email: 'ana lopez@x.com' }, { email: 'Email inválido' }],
    ['email ending in full stop', { ...valid, email: 'ana@x.' }, { email: 'Email inválido' }],
    ['phone empty', { ...valid, phone: '' }, { phone: 'El teléfono es requerido' }],
    [
      'all failures together',
      { name: '', email: 'x@y', phone: ' ' },
      { name: 'El nombre es requerido', email: 'Email inválido', phone: 'El teléfono es requerido' },
    ],
  ])('%s', (_name, values, expected) => {
    expect(validateClient(values)).toEqual(expected);
  });
});

describe('allocateClientId', () => {
  const clock = 1734312012345; // last six digits 012345

  it.each([
    ['free number keeps leading zeros', {}, 'CL-012345'],
    ['a taken number', { clients: [{ id: 'CL-012345' }] }, 'CL-012346'],
    [
      'a binned client number, by originalId or data',
      {
        trashEntries: [
          { type: 'client', originalId: 'CL-012345', data: { id: 'CL-012345' } },
          { type: 'client', originalId: '', data: { id: 'CL-012346' } },
        ],
      },
      'CL-012347',
    ],
    [
      'a binned record of another type does not count',
      { trashEntries: [{ type: 'order', originalId: 'CL-012345' }] },
      'CL-012345',
    ],
    ['a number named by an order', { orderClientIds: ['CL-012345'] }, 'CL-012346'],
    [
      'all three in a run',
      {
        clients: [{ id: 'CL-012345' }],
        trashEntries: [{ type: 'client', originalId: 'CL-012346' }],
        orderClientIds: ['CL-012347'],
      },
      'CL-012348',
    ],
    ['malformed records are skipped', { clients: [null, 42, { id: 12345 }] }, 'CL-012345'],
  ])('%s', (_name, sources, expected) => {
    expect(allocateClientId({ clients: [], ...sources }, clock)).toBe(expected);
  });

  it('wraps after 999999', () => {
    expect(allocateClientId({ clients: [{ id: 'CL-999999' }] }, 1_999_999)).toBe('CL-000000');
  });

  // A million numbers in use take a few seconds on a loaded machine.
  it('raises once every number is in use', { timeout: 60_000 }, () => {
    const ids = Array.from({ length: 1_000_000 }, (_, i) => formatClientId(i));
    expect(() => allocateClientId({ clients: [], orderClientIds: ids }, clock)).toThrow(/cliente/);
  });
});

describe('filterClients', () => {
  const clients = [
    { id: 'CL-000001', name: 'Ana López', email: 'ana@uno.com', phone: '5555-0001', company: 'Sonido Norte' },
    { id: 'CL-000002', name: 'Bruno Díaz', email: 'BRUNO@dos.com', phone: 77712345, company: undefined },
    { id: 'CL-123456', name: undefined, email: null, phone: '3333', company: 'Luces Sur' },
  ];
  const ids = (q: string) => filterClients(clients, q).map((c) => c.id);

  it.each([
    ['empty lists all', '  ', ['CL-000001', 'CL-000002', 'CL-123456']],
    ['name, any case', 'ANA', ['CL-000001']],
    ['email, any case', 'bruno@', ['CL-000002']],
    ['company', 'luces', ['CL-123456']],
    ['id in lower case', 'cl-1234', ['CL-123456']],
    ['phone text', '5555', ['CL-000001']],
    ['numeric phone', '777', ['CL-000002']],
    ['surrounding blanks ignored', '  norte ', ['CL-000001']],
    ['no match', 'zzz', []],
  ])('%s', (_name, q, expected) => {
    expect(ids(q)).toEqual(expected);
  });
});

describe('records', () => {
  const now = new Date('2024-05-01T10:00:00.000Z');
  const later = new Date('2024-06-01T12:00:00.000Z');
  const form = { ...valid, name: '  Ana  ', address: '', company: '', notes: '', status: 'active' as const };

  it('creates with the name as typed and both stamps now', () => {
    expect(createClient(form, 'CL-000001', now)).toEqual({
      ...form,
      id: 'CL-000001',
      createdAt: '2024-05-01T10:00:00.000Z',
      updatedAt: '2024-05-01T10:00:00.000Z',
    });
  });

  it('an edit keeps id and createdAt and replaces updatedAt', () => {
    const stored: Client = createClient(form, 'CL-000001', now);
    const edited = applyClientEdit(stored, { ...form, name: 'Ana B', status: 'inactive' }, later);
    expect(edited).toMatchObject({ id: 'CL-000001', createdAt: stored.createdAt, name: 'Ana B', status: 'inactive' });
    expect(edited.updatedAt).toBe('2024-06-01T12:00:00.000Z');
  });

  it('form values of an imported record never fail', () => {
    expect(clientToFormValues({ name: 'X', phone: 5551234, status: 'paused' })).toEqual({
      name: 'X',
      email: '',
      phone: '5551234',
      address: '',
      company: '',
      notes: '',
      status: 'active',
    });
  });

  it.each([
    [{ name: 'ana' }, 'A'],
    [{ name: '😀 Fiesta' }, '😀'],
    [{ name: 42 }, '4'],
    [{}, ''],
  ])('avatar of %j is %j', (client, letter) => {
    expect(clientInitial(client)).toBe(letter);
  });

  it.each([
    [{ 'CL-1': 3 }, 'CL-1', 3],
    [new Map([['CL-1', 2]]), 'CL-1', 2],
    [{ 'CL-1': 3 }, 'CL-2', 0],
    [{}, 'constructor', 0],
    [undefined, 'CL-1', 0],
  ])('rental count %#', (counts, id, expected) => {
    expect(rentalCountFor(counts, id)).toBe(expected);
  });

  it('reads the ids orders name from the counts', () => {
    expect(rentalCountIds({ 'CL-1': 1, unknown: 2 })).toEqual(['CL-1', 'unknown']);
    expect(rentalCountIds(new Map([['CL-2', 1]]))).toEqual(['CL-2']);
  });
});
