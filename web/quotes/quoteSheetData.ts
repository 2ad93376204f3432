// The text map the quote sheet is drawn from, its headings, and the copied summary.

import type { Quote } from './quoteRecords';

export type QuotePdfData = Record<string, string>;

type Money = (amount: number) => string;

const orNA = (text: string) => (text === '' ? 'N/A' : text);

/** Key order is the sheet's reading order; two tax rows of one name and rate share a key. */
export function buildQuotePdfData(quote: Quote, formatMoney: Money, today: Date = new Date()): QuotePdfData {
  const data: QuotePdfData = {
    'Cotización N°': quote.quoteNumber,
    Cliente: quote.clientName,
    Email: orNA(quote.clientEmail),
    Teléfono: orNA(quote.clientPhone),
    Dirección: orNA(quote.clientAddress),
    'Fecha de Emisión': today.toLocaleDateString(),
    'Válido Hasta': quote.validUntil === '' ? 'No especificado' : quote.validUntil,
    Items: quote.items
      .map(
        (line, index) =>
          `${index + 1}. ${line.description} - ${line.quantity} x ${formatMoney(line.unitPrice)} = ${formatMoney(line.total)}`,
      )
      .join('\n'),
    Subtotal: formatMoney(quote.subtotal),
  };
  for (const tax of quote.taxes) data[`${tax.nombre} (${tax.tasa}%)`] = formatMoney(tax.monto);
  data['Total Impuestos'] = formatMoney(quote.totalTax);
  data.Total = formatMoney(quote.total);
  data.Notas = orNA(quote.notes);
  return data;
}

/** Headings of the quote sheet in the current language. */
export function quoteSheetLabels(t: (key: string) => string) {
  return {
    professionalQuote: t('quote.professionalQuote'),
    quote: t('quote.quoteLabel'),
    clientInfo: t('quote.clientInfo'),
    client: t('quote.clientLabel'),
    email: t('quote.emailLabel'),
    phone: t('quote.phoneLabel'),
    validUntil: t('quote.validUntilLabel'),
    address: t('quote.addressLabel'),
    itemsDetail: t('quote.itemsDetail'),
    subtotal: t('quote.subtotalLabel'),
    total: t('quote.totalLabel'),
    notes: t('quote.notesLabel'),
    noItems: t('quote.noItems'),
    itemTableHeaders: ['#', t('quote.description'), t('quote.quantity'), t('quote.unitPrice'), t('quote.total')],
  };
}

export type QuoteSheetLabels = ReturnType<typeof quoteSheetLabels>;

export function quoteSummaryText(clientName: string, formattedTotal: string, lineCount: number): string {
  return ['COTIZACIÓN', `Cliente: ${clientName}`, `Total: ${formattedTotal}`, `Items: ${lineCount}`].join('\n');
}
