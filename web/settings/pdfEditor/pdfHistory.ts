// The editor's undo history: whole settings records, at most 30, with the current index.

import type { PdfConfig } from '../../services/pdfConfigRules';

export const HISTORY_LIMIT = 30;
export const HISTORY_SETTLE_MS = 300;

export interface PdfHistory {
  records: PdfConfig[];
  index: number;
}

export const startHistory = (config: PdfConfig): PdfHistory => ({ records: [config], index: 0 });

/** Records `config` after the current step: later steps go, the oldest goes past the limit. */
export function recordStep(history: PdfHistory, config: PdfConfig): PdfHistory {
  if (JSON.stringify(history.records[history.index]) === JSON.stringify(config)) return history;
  const records = [...history.records.slice(0, history.index + 1), config];
  if (records.length > HISTORY_LIMIT) records.shift();
  return { records, index: records.length - 1 };
}

export const canUndo = (history: PdfHistory) => history.index > 0;
export const canRedo = (history: PdfHistory) => history.index < history.records.length - 1;

export function moveHistory(history: PdfHistory, step: -1 | 1): PdfHistory {
  const index = history.index + step;
  return index < 0 || index >= history.records.length ? history : { ...history, index };
}
