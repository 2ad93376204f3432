// A record coming back from the record bin goes to the front of its collection, unless
// the collection cannot keep it: without a usable id it would be dropped at the next
// store rewrite, and with an id already present the rewrite keeps only one of the two.
// A refused record stays in the bin.

import { hasUsableKey } from '../data/db';
import { fieldText } from '../common/text';

/** The collection with `record` in front, or null when it must stay in the bin. */
export function withRestoredRecord<T>(list: readonly T[], record: T): T[] | null {
  if (!hasUsableKey(record)) return null;
  const id = fieldText(record, 'id');
  if (list.some((existing) => fieldText(existing, 'id') === id)) return null;
  return [record, ...list];
}

/**
 * Puts `record` back into a collection: into `latest` at once, so a second restore in the
 * same user action sees it, and into the drawn list. false when it must stay in the bin.
 */
export function restoreInto<T>(
  latest: { current: T[] },
  setList: (update: (list: T[]) => T[]) => void,
  record: T,
): boolean {
  const next = withRestoredRecord(latest.current, record);
  if (!next) return false;
  latest.current = next;
  setList((list) => withRestoredRecord(list, record) ?? list);
  return true;
}
