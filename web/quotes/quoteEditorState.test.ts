import {
  addLine,
  addTax,
  editorStateOf,
  emptyEditorState,
  removeLine,
  removeTax,
  settleLine,
  settleRate,
  typePrice,
  typeQuantity,
  typeRate,
  type EditorState,
} from './quoteEditorState';

const start = () => emptyEditorState();

describe('input rules of the quote editor', () => {
  it.each([
    // field, typed, accepted, resulting number
    ['quantity', '12', true, 12],
    ['quantity', '', true, 0],
    ['quantity', 'abc', false, 0],
    ['quantity', '1.5', false, 0],
    ['quantity', '-3', false, 0],
    ['price', '12.', true, 12],
    ['price', '12.5', true, 12.5],
    ['price', '.', true, 0],
    ['price', '.5', true, 0.5],
    ['price', '12.5.', false, 0],
    ['price', '-5', false, 0],
    ['price', '1e3', false, 0],
    ['rate', '7.5', true, 7.5],
    ['rate', '-5', false, 16],
    ['rate', '1,5', false, 16],
  ] as const)('%s typed %j: accepted %s, value %d', (fieldName, typed, accepted, value) => {
    const before = start();
    const after =
      fieldName === 'quantity'
        ? typeQuantity(before, 0, typed)
        : fieldName === 'price'
          ? typePrice(before, 0, typed)
          : typeRate(before, 0, typed);
    expect(after !== before).toBe(accepted);
    const number =
      fieldName === 'quantity'
        ? after.lines[0].quantity
        : fieldName === 'price'
          ? after.lines[0].unitPrice
          : after.taxes[0].tasa;
    expect(number).toBe(value);
  });

  it('keeps the price as typed and the line total in step', () => {
    let s = typeQuantity(start(), 0, '3');
    s = typePrice(s, 0, '12.');
    expect(s.lines[0]).toMatchObject({ priceText: '12.', unitPrice: 12, total: 36 });
    s = typePrice(s, 0, '12.5');
    expect(s.lines[0]).toMatchObject({ priceText: '12.5', total: 37.5 });
    // A second point is refused and the last accepted text stays.
    expect(typePrice(s, 0, '12.5.').lines[0].priceText).toBe('12.5');
    // Leaving the field writes the number back; 0 shows as an empty field.
    expect(settleLine(typePrice(s, 0, '.'), 0).lines[0]).toMatchObject({ priceText: '', unitPrice: 0, total: 0 });
  });

  it.each([
    ['150', 100, '100'],
    ['100', 100, '100'],
    ['0', 0, ''],
    ['.', 0, ''],
    ['99.5', 99.5, '99.5'],
  ])('a rate of %s becomes %d on leaving the field', (typed, tasa, shown) => {
    const s = settleRate(typeRate(start(), 0, typed), 0);
    expect(s.taxes[0]).toMatchObject({ tasa, rateText: shown });
  });
});

describe('rows of the quote editor', () => {
  it('never removes the only line, and removes by position when ids repeat', () => {
    const one = start();
    expect(removeLine(one, 0)).toBe(one);
    const twins: EditorState = {
      ...one,
      lines: [
        { ...one.lines[0], description: 'a' },
        { ...one.lines[0], description: 'b' },
      ],
    };
    expect(removeLine(twins, 1).lines.map((l) => l.description)).toEqual(['a']);
  });

  it('gives new lines ids no line holds, even within one millisecond', () => {
    let s = addLine(start(), 1);
    s = addLine(s, 1);
    s = addLine(s, 1);
    expect(s.lines.map((l) => l.id)).toEqual(['1', '2', '3', '4']);
  });

  it('allows ten tax rows at most, and removing every one', () => {
    let s = start();
    for (let i = 0; i < 12; i += 1) s = addTax(s, 5);
    expect(s.taxes).toHaveLength(10);
    expect(new Set(s.taxes.map((t) => t.id)).size).toBe(10);
    for (let i = 0; i < 10; i += 1) s = removeTax(s, 0);
    expect(s.taxes).toEqual([]);
    expect(addTax(s, 5).taxes).toHaveLength(1);
  });

  it('loads a stored quote, odd fields included, with fresh distinct tax ids', () => {
    const s = editorStateOf(
      {
        clientName: 'Ana',
        clientEmail: 7,
        items: [{ id: 'a', description: 'Cable', quantity: '4', unitPrice: 25, total: 100 }, null],
        taxes: [
          { id: 'x', nombre: 'IVA', tasa: 12, monto: 1 },
          { id: 'x', nombre: 'IVA', tasa: 12 },
        ],
      },
      1000,
    );
    expect(s).toMatchObject({ clientName: 'Ana', clientEmail: '7', clientPhone: '', notes: '', validUntil: '' });
    expect(s.lines[0]).toMatchObject({ id: 'a', quantity: 4, unitPrice: 25, total: 100, priceText: '25' });
    expect(s.lines[1]).toMatchObject({ description: '', quantity: 0, total: 0 });
    expect(s.taxes.map((t) => t.id)).toEqual(['1000', '1001']);
    expect(editorStateOf({ clientName: 'B' }).lines).toEqual([]);
  });
});
