// Quotes as stored in the `quotes` store, their numbering and their totals.

import { asNumber, asText, fieldText } from '../common/text';

export const QUOTE_STATUSES = ['draft', 'sent', 'received', 'accepted', 'paid', 'rejected'] as const;
export type QuoteStatus = (typeof QUOTE_STATUSES)[number];

export interface QuoteLine {
  id: string;
  description: string;
  quantity: number;
  unitPrice: number;
  total: number;
}

export interface QuoteTax {
  id: string;
  nombre: string;
  tasa: number;
  monto: number;
}

export interface Quote {
  id: string;
  quoteNumber: string;
  clientName: string;
  clientEmail: string;
  clientPhone: string;
  clientAddress: string;
  items: QuoteLine[];
  subtotal: number;
  taxes: QuoteTax[];
  totalTax: number;
  total: number;
  status: string;
  validUntil: string;
  notes: string;
  createdAt: string;
  updatedAt: string;
  pdfId?: string;
  pdfFileName?: string;
  sentAt?: string;
  acceptedAt?: string;
  paidAt?: string;
}

export const MAX_TAX_ROWS = 10;
export const QUOTE_NUMBER_PREFIX = 'COT-';
const NUMBER_SPACE = 1_000_000;

export function isQuoteStatus(value: unknown): value is QuoteStatus {
  return typeof value === 'string' && (QUOTE_STATUSES as readonly string[]).includes(value);
}

export function formatQuoteNumber(n: number): string {
  return QUOTE_NUMBER_PREFIX + String(n).padStart(6, '0');
}

/**
 * The first free number from the clock's last six digits, wrapping from 999999 to
 * 000000. With all million numbers taken there is none to give.
 */
export function allocateQuoteNumber(quotes: readonly unknown[], now: number = Date.now()): string {
  const taken = new Set(quotes.map((q) => fieldText(q, 'quoteNumber')));
  let n = ((Math.trunc(now) % NUMBER_SPACE) + NUMBER_SPACE) % NUMBER_SPACE;
  for (let tries = 0; tries < NUMBER_SPACE; tries += 1) {
    const candidate = formatQuoteNumber(n);
    if (!taken.has(candidate)) return candidate;
    n = (n + 1) % NUMBER_SPACE;
  }
  throw new Error('No quedan números de cotización libres');
}

/** A clock id no row of `taken` holds, stepped up from the clock while taken. */
export function freshRowId(taken: Iterable<string>, now: number = Date.now()): string {
  const ids = new Set(taken);
  let n = Math.trunc(now);
  while (ids.has(String(n))) n += 1;
  return String(n);
}

export interface QuoteTotals {
  subtotal: number;
  taxes: QuoteTax[];
  totalTax: number;
  total: number;
}

/** Worked out on every change and never rounded; amounts are shown through the currency format. */
export function computeTotals(
  lines: readonly Pick<QuoteLine, 'total'>[],
  taxes: readonly Omit<QuoteTax, 'monto'>[],
): QuoteTotals {
  const subtotal = lines.reduce((sum, line) => sum + line.total, 0);
  const withAmounts = taxes.map((tax) => ({
    id: tax.id,
    nombre: tax.nombre,
    tasa: tax.tasa,
    monto: (subtotal * tax.tasa) / 100,
  }));
  const totalTax = withAmounts.reduce((sum, tax) => sum + tax.monto, 0);
  return { subtotal, taxes: withAmounts, totalTax, total: subtotal + totalTax };
}

export function lineTotal(quantity: number, unitPrice: number): number {
  return quantity * unitPrice;
}

function listField(record: unknown, key: string): unknown[] {
  if (record === null || typeof record !== 'object') return [];
  if (!Object.prototype.hasOwnProperty.call(record, key)) return [];
  const value = (record as Record<string, unknown>)[key];
  return Array.isArray(value) ? value : [];
}

/** A stored line as the editor works with it; odd fields read as empty or 0. */
export function readQuoteLine(value: unknown): QuoteLine {
  const quantity = Math.max(0, asNumber(fieldValue(value, 'quantity')));
  const unitPrice = Math.max(0, asNumber(fieldValue(value, 'unitPrice')));
  return {
    id: fieldText(value, 'id'),
    description: fieldText(value, 'description'),
    quantity,
    unitPrice,
    total: asNumber(fieldValue(value, 'total'), lineTotal(quantity, unitPrice)),
  };
}

/** A record's own field, untouched; undefined for anything else. */
export function fieldValue(record: unknown, key: string): unknown {
  if (record === null || typeof record !== 'object') return undefined;
  return Object.prototype.hasOwnProperty.call(record, key) ? (record as Record<string, unknown>)[key] : undefined;
}

export function readQuoteLines(quote: unknown): QuoteLine[] {
  return listField(quote, 'items').map(readQuoteLine);
}

/** Stored tax rows with their names and rates; ids are given afresh by the editor. */
export function readQuoteTaxes(quote: unknown): Array<Pick<QuoteTax, 'nombre' | 'tasa'>> {
  return listField(quote, 'taxes').map((tax) => ({
    nombre: fieldText(tax, 'nombre'),
    tasa: Math.min(100, Math.max(0, asNumber(fieldValue(tax, 'tasa')))),
  }));
}

/** What the editor holds of a quote, enough to build the stored record. */
export interface QuoteDraft {
  clientName: string;
  clientEmail: string;
  clientPhone: string;
  clientAddress: string;
  items: QuoteLine[];
  taxes: Array<Omit<QuoteTax, 'monto'>>;
  validUntil: string;
  notes: string;
}

/** The identity a saved quote keeps across later saves. */
export interface QuoteIdentity {
  id: string;
  quoteNumber: string;
}

const KEPT_ON_SAVE = ['status', 'createdAt', 'sentAt', 'acceptedAt', 'paidAt'] as const;

/**
 * The record a save writes. A quote already stored under the same id keeps its status,
 * creation time and board stamps; the sheet link waits for the new sheet.
 */
export function buildQuoteRecord(
  draft: QuoteDraft,
  identity: QuoteIdentity,
  previous: unknown,
  now: Date = new Date(),
): Quote {
  const totals = computeTotals(draft.items, draft.taxes);
  const nowIso = now.toISOString();
  const record: Quote = {
    id: identity.id,
    quoteNumber: identity.quoteNumber,
    clientName: draft.clientName,
    clientEmail: draft.clientEmail,
    clientPhone: draft.clientPhone,
    clientAddress: draft.clientAddress,
    items: draft.items.map((line) => ({ ...line })),
    subtotal: totals.subtotal,
    taxes: totals.taxes,
    totalTax: totals.totalTax,
    total: totals.total,
    status: 'draft',
    validUntil: draft.validUntil,
    notes: draft.notes,
    createdAt: nowIso,
    updatedAt: nowIso,
  };
  if (previous !== null && previous !== undefined) {
    for (const key of KEPT_ON_SAVE) {
      const kept = fieldText(previous, key);
      if (kept !== '') record[key] = kept;
    }
  }
  return record;
}

/** Replaces the first quote with the record's id, else puts the record first. */
export function upsertQuote<Q>(list: readonly Q[], record: Quote): Q[] {
  const index = list.findIndex((q) => fieldText(q, 'id') === record.id);
  if (index === -1) return [record as Q, ...list];
  const next = [...list];
  next[index] = record as Q;
  return next;
}

/** Links the stored sheet to the quote with that id. */
export function linkQuoteSheet<Q>(list: readonly Q[], quoteId: string, pdfId: string, pdfFileName: string): Q[] {
  const index = list.findIndex((q) => fieldText(q, 'id') === quoteId);
  if (index === -1) return [...list];
  const next = [...list];
  next[index] = { ...(list[index] as object), pdfId, pdfFileName } as Q;
  return next;
}

export function findQuote(list: readonly unknown[], id: string): unknown {
  return list.find((q) => fieldText(q, 'id') === id);
}

/** A stored status as text, for display and export. */
export function quoteStatus(quote: unknown): string {
  return asText(fieldValue(quote, 'status'));
}
