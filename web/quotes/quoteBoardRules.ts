// The quote board's rules: moves with their stamps, expiry, search, columns and the CSV.

import { asNumber, fieldText } from '../common/text';
import { parseDateValue, toLocalDateKey, utcDateStamp } from '../common/dates';
import { fieldValue, isQuoteStatus, QUOTE_STATUSES, type QuoteStatus } from './quoteRecords';

export type QuoteMove = 'forward' | 'back' | 'reject';

const FORWARD: Partial<Record<QuoteStatus, QuoteStatus>> = {
  draft: 'sent',
  sent: 'received',
  received: 'accepted',
  accepted: 'paid',
};

// A rejected quote goes back to draft: it is reopened as a new attempt.
const BACK: Partial<Record<QuoteStatus, QuoteStatus>> = {
  sent: 'draft',
  received: 'sent',
  accepted: 'received',
  paid: 'accepted',
  rejected: 'draft',
};

const FIRST_STAMP: Partial<Record<QuoteStatus, 'sentAt' | 'acceptedAt' | 'paidAt'>> = {
  sent: 'sentAt',
  accepted: 'acceptedAt',
  paid: 'paidAt',
};

/** The status a move leads to, or null when the card offers no such move. */
export function moveTarget(status: string, move: QuoteMove): QuoteStatus | null {
  if (!isQuoteStatus(status)) return null;
  if (move === 'reject') return status === 'rejected' || status === 'paid' ? null : 'rejected';
  return (move === 'forward' ? FORWARD : BACK)[status] ?? null;
}

/** The buttons a card shows. */
export function availableMoves(status: string): Record<QuoteMove, boolean> {
  return {
    reject: moveTarget(status, 'reject') !== null,
    back: moveTarget(status, 'back') !== null,
    forward: moveTarget(status, 'forward') !== null,
  };
}

/**
 * Moves one quote (the card's own record, else the first with its id) and stamps it:
 * `updatedAt` always, `sentAt`/`acceptedAt`/`paidAt` only on the first arrival.
 */
export function moveQuote<Q>(list: readonly Q[], quote: Q, move: QuoteMove, now: Date = new Date()): Q[] {
  let index = list.indexOf(quote);
  if (index === -1) {
    const id = fieldText(quote, 'id');
    index = list.findIndex((q) => fieldText(q, 'id') === id);
  }
  if (index === -1) return [...list];
  const current = list[index] as Record<string, unknown>;
  const target = moveTarget(fieldText(current, 'status'), move);
  if (target === null) return [...list];
  const stamp = now.toISOString();
  const moved: Record<string, unknown> = { ...current, status: target, updatedAt: stamp };
  const firstStamp = FIRST_STAMP[target];
  if (firstStamp && fieldText(current, firstStamp) === '') moved[firstStamp] = stamp;
  const next = [...list];
  next[index] = moved as Q;
  return next;
}

/**
 * Expired: a validity day before today's local calendar day, unless paid or rejected.
 * The stored day is read as its own local day, never as UTC midnight.
 */
export function isQuoteExpired(quote: unknown, today: Date = new Date()): boolean {
  const status = fieldText(quote, 'status');
  if (status === 'paid' || status === 'rejected') return false;
  const valid = parseDateValue(fieldText(quote, 'validUntil'));
  if (!valid) return false;
  return toLocalDateKey(valid) < toLocalDateKey(today);
}

/** Quotes whose client name or number holds the search text, ignoring case; all for an empty one. */
export function searchQuotes<Q>(quotes: readonly Q[], search: string): Q[] {
  if (search === '') return [...quotes];
  const needle = search.toLowerCase();
  return quotes.filter(
    (q) =>
      fieldText(q, 'clientName').toLowerCase().includes(needle) ||
      fieldText(q, 'quoteNumber').toLowerCase().includes(needle),
  );
}

function createdTime(quote: unknown): number {
  return parseDateValue(fieldText(quote, 'createdAt'))?.getTime() ?? Number.NEGATIVE_INFINITY;
}

/** The cards of each column, newest first; a status outside the six has no column. */
export function columnsOf<Q>(quotes: readonly Q[]): Record<QuoteStatus, Q[]> {
  const columns = Object.fromEntries(QUOTE_STATUSES.map((s) => [s, [] as Q[]])) as Record<QuoteStatus, Q[]>;
  for (const quote of quotes) {
    const status = fieldText(quote, 'status');
    if (isQuoteStatus(status)) columns[status].push(quote);
  }
  for (const status of QUOTE_STATUSES) {
    columns[status] = columns[status]
      .map((quote, order) => ({ quote, order, time: createdTime(quote) }))
      .sort((a, b) => (a.time === b.time ? a.order - b.order : b.time > a.time ? 1 : -1))
      .map((entry) => entry.quote);
  }
  return columns;
}

export function columnTotal(quotes: readonly unknown[]): number {
  return quotes.reduce<number>((sum, q) => sum + asNumber(fieldValue(q, 'total')), 0);
}

const quoted = (text: string) => `"${text.replace(/"/g, '""')}"`;

const localShortDate = (date: Date) => date.toLocaleDateString();

/**
 * The quotes CSV, byte-order mark included. Dates are local calendar days in the
 * runtime's short form; a missing total is written as 0.
 */
export function quotesCsv(
  quotes: readonly unknown[],
  t: (key: string) => string,
  formatDay: (date: Date) => string = localShortDate,
): string {
  const header = [
    t('quote.quoteNumber'),
    t('quote.clientName'),
    t('quote.email'),
    t('quote.phone'),
    t('quote.total'),
    t('quotes.statusLabel'),
    t('quotes.date'),
    t('quote.validUntil'),
  ].join(',');
  const day = (value: string) => {
    const date = parseDateValue(value);
    return date ? formatDay(date) : '';
  };
  const rows = quotes.map((q) => {
    const status = fieldText(q, 'status');
    return [
      quoted(fieldText(q, 'quoteNumber')),
      quoted(fieldText(q, 'clientName')),
      quoted(fieldText(q, 'clientEmail')),
      quoted(fieldText(q, 'clientPhone')),
      asNumber(fieldValue(q, 'total')).toFixed(2),
      quoted(isQuoteStatus(status) ? t(`quotes.status.${status}`) : status),
      quoted(day(fieldText(q, 'createdAt'))),
      quoted(day(fieldText(q, 'validUntil'))),
    ].join(',');
  });
  return '\uFEFF' + [header, ...rows].join('\n');
}

export function quotesCsvFileName(now: Date = new Date()): string {
  return `cotizaciones_${utcDateStamp(now)}.csv`;
}
