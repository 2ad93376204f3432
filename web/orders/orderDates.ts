// Dates on the order screens: the UI language and the system's time zone. A stored
// date without a time reads as local midnight of its own day (the shared date reader).

import { formatDateTime } from '../i18n/dateFormat';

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
  return (value) => formatDateTime(value, language, timeZone);
}
