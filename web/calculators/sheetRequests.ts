// The sheet requests of the calculators, built without any document library so they
// can be checked as plain data.

import { getLocale } from '../i18n/dateFormat';
import type { Translate } from '../i18n/types';
import type { ReportRow } from './acoustics';

export const SHEET_TRANSLATION_KEYS = [
  'calculator.parameter',
  'calculator.value',
  'calculator.subtitleDoc',
  'calculator.pdfNote',
  'common.yes',
  'common.no',
] as const;

export interface SheetRequest {
  type: 'calculator';
  /** Parameter name to value, in display order. */
  data: Record<string, string>;
  fileName: string;
  language: string;
  translations: Record<string, string>;
  labels: { parameter: string; value: string; subtitle: string };
}

export function rowsToData(rows: readonly ReportRow[]): Record<string, string> {
  const data: Record<string, string> = {};
  for (const [label, value] of rows) data[label] = value;
  return data;
}

function sheetFrame(t: Translate, language: string) {
  const translations: Record<string, string> = {};
  for (const key of SHEET_TRANSLATION_KEYS) translations[key] = t(key);
  return {
    type: 'calculator' as const,
    language,
    translations,
    labels: {
      parameter: t('calculator.parameter'),
      value: t('calculator.value'),
      subtitle: t('calculator.subtitleDoc'),
    },
  };
}

/** Local date and time as the sheet prints it: day, full month name, year, hh:mm. */
export function calculationDateText(date: Date, language: string): string {
  return new Intl.DateTimeFormat(getLocale(language), {
    day: 'numeric',
    month: 'long',
    year: 'numeric',
    hour: '2-digit',
    minute: '2-digit',
  }).format(date);
}

/** The calculator page's sheet: date, calculation type, then the active tab's report rows. */
export function calculatorSheetRequest(
  tabLabel: string,
  rows: readonly ReportRow[],
  t: Translate,
  language: string,
  now: Date,
): SheetRequest {
  return {
    ...sheetFrame(t, language),
    data: rowsToData([
      [t('calculator.calcDate'), calculationDateText(now, language)],
      [t('calculator.calcType'), tabLabel],
      ...rows,
    ]),
    fileName: tabLabel,
  };
}

/** The LED wall's technical sheet: its rows only, named after the screen's title. */
export function ledSheetRequest(rows: readonly ReportRow[], t: Translate, language: string): SheetRequest {
  return { ...sheetFrame(t, language), data: rowsToData(rows), fileName: t('calculator.ledTitle') };
}
