import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { LS_KEYS } from '../../web/data/storageKeys';
import { findText, readPdf } from '../../web/pdf/pdfReadBack';
import { RESULTS_DIR, inPage, launchHost, screenshot } from '../support/host';
import { hostSession } from '../support/hostSession';

// An order dispatched at 08:15 and an older one that stored its day only.
const ORDERS = [
  {
    id: 'ORD-300001',
    orderNumber: 'ORD-300001',
    eventName: 'Gala de primavera',
    clientName: 'Hotel Central',
    client: 'Hotel Central',
    location: 'Antigua',
    status: 'Activa',
    dispatchDate: '2026-03-05',
    returnDate: '2026-03-07',
    dispatchDateTime: '2026-03-05T08:15',
    expectedReturnDate: '2026-03-07',
    createdAt: '2026-03-01T12:00:00.000Z',
    itemsCount: 1,
    items: [
      {
        itemId: 'IT-1',
        brand: 'Shure',
        model: 'SM58',
        serialNumber: 'SN-1',
        category: 'Audio',
        subCategory: 'Micrófonos',
        quantityOut: 2,
      },
    ],
  },
  {
    id: 'ORD-300002',
    orderNumber: 'ORD-300002',
    eventName: 'Feria antigua',
    clientName: 'Sol',
    status: 'Activa',
    dispatchDate: '2026-03-06',
    returnDate: '2026-03-06',
    createdAt: '2026-03-01T12:00:00.000Z',
    itemsCount: 0,
    items: [],
  },
];

// Runs inside the host's page: reads the dispatch dates the cards and the table show at
// the window's size (and whether they fit their room), then asks for the delivery note
// from the card and hands back the stored document.
const readDates = inPage(async () => {
  const host = (window as unknown as { __testHost: { report: (v: unknown) => void } }).__testHost;
  const wait = (ms: number) => new Promise((r) => setTimeout(r, ms));
  const until = async <T>(probe: () => T | null | undefined | false, what: string): Promise<T> => {
    for (let i = 0; i < 150; i++) {
      const found = probe();
      if (found) return found;
      await wait(100);
    }
    throw new Error(`not found: ${what}`);
  };
  const button = (root: ParentNode, name: string) =>
    Array.from(root.querySelectorAll<HTMLButtonElement>('button')).find(
      (b) => b.getAttribute('aria-label') === name || b.title === name,
    );
  // Shown whole: neither cut at the side nor clamped below.
  const shown = (el: Element | null | undefined) => {
    if (!(el instanceof HTMLElement)) return null;
    return { text: el.textContent ?? '', fits: el.scrollWidth <= el.clientWidth && el.scrollHeight <= el.clientHeight };
  };
  const cardDate = (id: string) => shown(document.querySelector(`[data-order-id="${id}"] span.text-slate-400`));
  const rowDate = (index: number) =>
    shown(document.querySelectorAll('[data-testid="order-row"]')[index]?.querySelector('td:nth-child(4) span'));

  (await until(() => document.querySelector<HTMLElement>('#tour-orders'), 'orders')).click();
  await until(() => document.querySelectorAll('[data-testid="order-card"]').length === 2, 'cards');
  const sizes: Record<string, unknown> = {};
  for (const size of ['1280x720', '1024x600']) {
    const width = Number(size.split('x')[0]);
    await until(() => Math.abs(window.innerWidth - width) < 8, `window ${size}`);
    button(document, 'Vista de tarjetas')!.click();
    const card = await until(() => document.querySelector('[data-order-id="ORD-300001"]'), 'card');
    button(card, 'Expandir')!.click();
    await wait(400);
    host.report({ stage: `cards-${size}` });
    await wait(1200);
    const expanded = Array.from(card.querySelectorAll('p')).map((p) => p.textContent);
    const cards = { timed: cardDate('ORD-300001'), day: cardDate('ORD-300002'), expanded };
    button(card, 'Expandir')!.click();
    button(document, 'Vista de tabla')!.click();
    await until(() => document.querySelectorAll('[data-testid="order-row"]').length === 2, 'rows');
    await wait(400);
    host.report({ stage: `table-${size}` });
    await wait(1200);
    sizes[size] = { cards, table: { timed: rowDate(0), day: rowDate(1) } };
    if (size === '1280x720') host.report({ stage: 'resize' });
  }

  button(document, 'Vista de tarjetas')!.click();
  const card = await until(() => document.querySelector('[data-order-id="ORD-300001"]'), 'card');
  button(card, 'Generar PDF')!.click();
  await until(() => document.querySelector('[data-testid="pdf-notification"]'), 'notification');
  const list = await until(() => JSON.parse(localStorage.getItem('corvantis_pdfs') ?? '[]') as { id: string }[], 'pdf');
  const note = await until(() => list[0] && localStorage.getItem(`pdf_${list[0].id}`), 'pdf data');
  return { sizes, note };
});

interface Shown {
  text: string;
  fits: boolean;
}

describe('order dates in the host window', () => {
  const session = hostSession({ windowManager: true });

  it('shows the stored dispatch time on cards, table and delivery note at 1280 x 720 and 1024 x 600', async () => {
    const host = await launchHost({
      display: session.display,
      home: session.home.path,
      scripts: [
        inPage(
          (arg: { keys: typeof LS_KEYS; orders: object[] }) => {
            localStorage.setItem('corvantis_welcome_completed', 'true');
            localStorage.setItem('corvantis_onboarding_completed', 'true');
            localStorage.setItem('corvantis_tour_completed', 'true');
            localStorage.setItem('corvantis_language', 'es');
            if (localStorage.getItem(arg.keys.indexedDbMigrated) !== 'true') {
              localStorage.setItem(arg.keys.legacyOrders, JSON.stringify(arg.orders));
            }
          },
          { at: 'start', arg: { keys: LS_KEYS, orders: ORDERS } },
        ),
        readDates,
      ],
    });
    try {
      let value: {
        sizes: Record<string, { cards: Record<string, unknown>; table: Record<string, Shown> }>;
        note: string;
      };
      // The seeding script reports first.
      expect(await host.nextMessage(60_000)).toEqual({ ok: true, value: null });
      for (;;) {
        const message = (await host.nextMessage(120_000)) as {
          stage?: string;
          ok?: boolean;
          error?: string;
          value?: unknown;
        };
        if (message.stage === 'resize') {
          await session.display.x('xdotool', 'windowsize', await host.windowId(), '1024', '600');
        } else if (message.stage) {
          await screenshot(session.display, `order-dates-${message.stage}`);
        } else if (message.ok === false) {
          throw new Error(message.error);
        } else {
          value = message.value as typeof value;
          break;
        }
      }
      // WebKit's es-GT clock is 12-hour or 24-hour by its ICU; either way 08:15, never midnight.
      const timed = /^05\/03\/2026, 08:15(\s?a\.\s?m\.)?$/;
      const plain = (s: string) => s.replace(/[\u00a0\u202f]/g, ' ');
      for (const size of ['1280x720', '1024x600']) {
        const { cards, table } = value.sizes[size];
        expect({ size, text: plain((cards.timed as Shown).text) }).toEqual({
          size,
          text: expect.stringMatching(timed),
        });
        expect((cards.day as Shown).text).toBe('06/03/2026');
        // Expanded: the dispatch box with its time, the return box with its day alone.
        expect((cards.expanded as string[]).map(plain)).toEqual(
          expect.arrayContaining([expect.stringMatching(timed), '07/03/2026']),
        );
        expect({ size, text: plain(table.timed.text), fits: table.timed.fits }).toEqual({
          size,
          text: expect.stringMatching(timed),
          fits: true,
        });
        expect(table.day).toEqual({ text: '06/03/2026', fits: true });
      }

      const note = Buffer.from(value.note.slice(value.note.indexOf(',') + 1), 'base64');
      // Kept beside the screenshots, to be looked at.
      await mkdir(RESULTS_DIR, { recursive: true });
      await writeFile(join(RESULTS_DIR, 'order-dates-delivery-note.pdf'), note);
      const [page] = await readPdf(note);
      const at = (x: number) => page.texts.filter((t) => t.y === 70 && t.x === x).map((t) => plain(t.str));
      expect(findText(page, 'FECHA SALIDA:')).toMatchObject({ x: 20, y: 70 });
      expect(at(52)).toEqual([expect.stringMatching(timed)]);
      expect(at(145)).toEqual(['07/03/2026']);
      expect(await host.close()).toBe(0);
    } finally {
      host.kill();
    }
  }, 180_000);
});
