// Dates on the order screens, in the orders CSV and on the delivery note: the UI language
// and the system's time zone. A stored date-time shows date and time; a stored date
// without a time shows its own calendar day only.

import { formatStoredDate } from '../i18n/dateFormat';

/** IANA name of the system's time zone; "" where the platform cannot tell. */
export function systemTimeZone(): string {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone ?? '';
  } catch {
    return '';
  }
}

export type OrderDateFormatter = (value: unknown) => string;

export function makeOrderDateFormatter(language: string, timeZone: string): OrderDateFormatter {
  return (value) => formatStoredDate(value, language, timeZone);
}
