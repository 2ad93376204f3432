import { buildOrdersCsv, CSV_BOM, ordersCsvFileName } from './ordersCsv';
import { makeOrderDateFormatter } from './orderDates';

const formatDate = (value: string) => `«${value}»`;

describe('orders CSV', () => {
  it('writes the fixed header and eight fields per order, exactly', () => {
    const csv = buildOrdersCsv(
      [
        {
          id: 'ORD-000001',
          orderNumber: 'ORD-000001',
          eventName: 'Concierto "A"',
          clientName: 'Sol',
          location: 'Teatro',
          dispatchDate: '2025-03-10',
          status: 'Activa',
          itemsCount: 2,
          totalWeightKg: 12.5,
        },
        {
          id: 'ORD-000002',
          eventName: 'Feria',
          client: 'Luna',
          dispatchDateTime: '2025-03-12T09:00',
          status: 'archived',
        },
        { id: 'ORD-000003', eventName: 'Sin fecha', status: 'draft', itemsCount: '4' },
      ],
      formatDate,
    );
    expect(csv).toBe(
      [
        'ID,Evento,Cliente,Ubicación,Fecha Salida,Estado,Equipos,Peso (kg)',
        'ORD-000001,"Concierto ""A""","Sol","Teatro","«2025-03-10»",Activa,2,12.5',
        'ORD-000002,"Feria","Luna","","«2025-03-12T09:00»",archived,0,0',
        'ORD-000003,"Sin fecha","","","N/A",draft,4,0',
      ].join('\n'),
    );
  });

  it.each([
    ['es', '"05/03/2026, 08:15 a. m."', '"05/03/2026"'],
    ['en', '"03/05/2026, 08:15 AM"', '"03/05/2026"'],
    ['pt', '"05/03/2026, 08:15"', '"05/03/2026"'],
  ])('writes the stored dispatch time (%s), and an order with a day only as that day', (language, timed, day) => {
    // The local zone ("" = the system's), as the screen formats; the texts carry no zone.
    const csv = buildOrdersCsv(
      [
        { id: 'ORD-1', dispatchDate: '2026-03-05', dispatchDateTime: '2026-03-05T08:15', status: 'Activa' },
        { id: 'ORD-2', dispatchDate: '2026-03-05', status: 'Activa' },
        { id: 'ORD-3', dispatchDate: '2026-03-05', dispatchDateTime: { at: 8 }, status: 'Activa' },
      ],
      makeOrderDateFormatter(language, ''),
    );
    // ICU separates time and day period with a narrow no-break space.
    expect(
      csv
        .replace(/[\u00a0\u202f]/g, ' ')
        .split('\n')
        .slice(1),
    ).toEqual([
      `ORD-1,"","","",${timed},Activa,0,0`,
      `ORD-2,"","","",${day},Activa,0,0`,
      `ORD-3,"","","",${day},Activa,0,0`,
    ]);
  });

  it.each([
    ['a comma', 'ORD,1', 'Activa, sí', '"ORD,1"', '"Activa, sí"'],
    ['a quote', 'ORD"1', 'x"y', '"ORD""1"', '"x""y"'],
    ['a line break', 'ORD\n1', 'a\r\nb', '"ORD\n1"', '"a\r\nb"'],
  ])('quotes the number and status only when they hold %s', (_name, id, status, idField, statusField) => {
    const line = buildOrdersCsv([{ id, eventName: 'E', status }], formatDate)
      .split('\n')
      .slice(1)
      .join('\n');
    expect(line).toBe(`${idField},"E","","","N/A",${statusField},0,0`);
  });

  it('keeps a formatted date with a comma as one field and never fails on objects', () => {
    const csv = buildOrdersCsv(
      [{ id: 7, eventName: { a: 1 }, clientName: ['x'], dispatchDate: '2025-01-01', status: null, itemsCount: {} }],
      () => '1 ene, 2025',
    );
    expect(csv.split('\n')[1]).toBe('7,"","","","1 ene, 2025",,0,0');
  });

  it('names the file by the UTC date and starts the file with a byte-order mark', () => {
    expect(ordersCsvFileName(new Date('2025-03-10T23:30:00-06:00'))).toBe('ordenes_2025-03-11.csv');
    expect(Array.from(new TextEncoder().encode(CSV_BOM))).toEqual([0xef, 0xbb, 0xbf]);
  });
});
