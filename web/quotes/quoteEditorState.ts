// The quote editor's working state and the edits the screen applies to it.

import { fieldText } from '../common/text';
import {
  computeTotals,
  freshRowId,
  lineTotal,
  MAX_TAX_ROWS,
  readQuoteLines,
  readQuoteTaxes,
  type QuoteDraft,
  type QuoteLine,
  type QuoteTax,
} from './quoteRecords';
import { acceptsDecimal, acceptsQuantity, decimalValue, fieldTextOf, settledRate, settledValue } from './quoteInput';

/** A line with the price as typed, so "12." can be followed by "5". */
export interface EditorLine extends QuoteLine {
  priceText: string;
}

export interface EditorTax extends Omit<QuoteTax, 'monto'> {
  rateText: string;
}

export interface EditorState {
  clientName: string;
  clientEmail: string;
  clientPhone: string;
  clientAddress: string;
  lines: EditorLine[];
  taxes: EditorTax[];
  notes: string;
  validUntil: string;
}

export type ClientField = 'clientName' | 'clientEmail' | 'clientPhone' | 'clientAddress' | 'notes' | 'validUntil';

export function emptyEditorState(): EditorState {
  return {
    clientName: '',
    clientEmail: '',
    clientPhone: '',
    clientAddress: '',
    lines: [{ id: '1', description: '', quantity: 0, unitPrice: 0, total: 0, priceText: '' }],
    taxes: [{ id: '1', nombre: 'IVA', tasa: 16, rateText: '16' }],
    notes: '',
    validUntil: '',
  };
}

/** A stored quote as the editor shows it; tax rows get ids no other row holds. */
export function editorStateOf(quote: unknown, now: number = Date.now()): EditorState {
  const taxIds: string[] = [];
  const taxes = readQuoteTaxes(quote).map((tax) => {
    const id = freshRowId(taxIds, now);
    taxIds.push(id);
    return { id, nombre: tax.nombre, tasa: tax.tasa, rateText: fieldTextOf(tax.tasa) };
  });
  return {
    clientName: fieldText(quote, 'clientName'),
    clientEmail: fieldText(quote, 'clientEmail'),
    clientPhone: fieldText(quote, 'clientPhone'),
    clientAddress: fieldText(quote, 'clientAddress'),
    lines: readQuoteLines(quote).map((line) => ({ ...line, priceText: fieldTextOf(line.unitPrice) })),
    taxes,
    notes: fieldText(quote, 'notes'),
    validUntil: fieldText(quote, 'validUntil'),
  };
}

export function draftOf(state: EditorState): QuoteDraft {
  return {
    clientName: state.clientName,
    clientEmail: state.clientEmail,
    clientPhone: state.clientPhone,
    clientAddress: state.clientAddress,
    items: state.lines.map(({ id, description, quantity, unitPrice, total }) => ({
      id,
      description,
      quantity,
      unitPrice,
      total,
    })),
    taxes: state.taxes.map(({ id, nombre, tasa }) => ({ id, nombre, tasa })),
    validUntil: state.validUntil,
    notes: state.notes,
  };
}

export function totalsOf(state: EditorState) {
  return computeTotals(state.lines, state.taxes);
}

function replaceAt<T>(list: readonly T[], index: number, change: (item: T) => T): T[] {
  return list.map((item, i) => (i === index ? change(item) : item));
}

export function addLine(state: EditorState, now: number = Date.now()): EditorState {
  const id = freshRowId(
    state.lines.map((l) => l.id),
    now,
  );
  return {
    ...state,
    lines: [...state.lines, { id, description: '', quantity: 0, unitPrice: 0, total: 0, priceText: '' }],
  };
}

/** Rows are removed by position, so two rows sharing an id never go together; the last line stays. */
export function removeLine(state: EditorState, index: number): EditorState {
  if (state.lines.length <= 1) return state;
  return { ...state, lines: state.lines.filter((_, i) => i !== index) };
}

export function setLineDescription(state: EditorState, index: number, description: string): EditorState {
  return { ...state, lines: replaceAt(state.lines, index, (line) => ({ ...line, description })) };
}

/** A keystroke that leaves anything but digits is refused (the state stays the same object). */
export function typeQuantity(state: EditorState, index: number, text: string): EditorState {
  if (!acceptsQuantity(text)) return state;
  const quantity = text === '' ? 0 : Number(text);
  return {
    ...state,
    lines: replaceAt(state.lines, index, (line) => ({ ...line, quantity, total: lineTotal(quantity, line.unitPrice) })),
  };
}

export function typePrice(state: EditorState, index: number, text: string): EditorState {
  if (!acceptsDecimal(text)) return state;
  const unitPrice = decimalValue(text);
  return {
    ...state,
    lines: replaceAt(state.lines, index, (line) => ({
      ...line,
      priceText: text,
      unitPrice,
      total: lineTotal(line.quantity, unitPrice),
    })),
  };
}

/** Leaving a line's number fields settles them: unusable or negative values become 0. */
export function settleLine(state: EditorState, index: number): EditorState {
  return {
    ...state,
    lines: replaceAt(state.lines, index, (line) => {
      const quantity = settledValue(line.quantity);
      const unitPrice = settledValue(line.unitPrice);
      return { ...line, quantity, unitPrice, priceText: fieldTextOf(unitPrice), total: lineTotal(quantity, unitPrice) };
    }),
  };
}

export function addTax(state: EditorState, now: number = Date.now()): EditorState {
  if (state.taxes.length >= MAX_TAX_ROWS) return state;
  const id = freshRowId(
    state.taxes.map((t) => t.id),
    now,
  );
  return { ...state, taxes: [...state.taxes, { id, nombre: '', tasa: 0, rateText: '' }] };
}

export function removeTax(state: EditorState, index: number): EditorState {
  return { ...state, taxes: state.taxes.filter((_, i) => i !== index) };
}

export function setTaxName(state: EditorState, index: number, nombre: string): EditorState {
  return { ...state, taxes: replaceAt(state.taxes, index, (tax) => ({ ...tax, nombre })) };
}

export function typeRate(state: EditorState, index: number, text: string): EditorState {
  if (!acceptsDecimal(text)) return state;
  return {
    ...state,
    taxes: replaceAt(state.taxes, index, (tax) => ({ ...tax, rateText: text, tasa: decimalValue(text) })),
  };
}

/** Leaving a rate: unusable or negative becomes 0, above 100 becomes 100. */
export function settleRate(state: EditorState, index: number): EditorState {
  return {
    ...state,
    taxes: replaceAt(state.taxes, index, (tax) => {
      const tasa = settledRate(tax.tasa);
      return { ...tax, tasa, rateText: fieldTextOf(tasa) };
    }),
  };
}

export function setField(state: EditorState, field: ClientField, value: string): EditorState {
  return { ...state, [field]: value };
}
