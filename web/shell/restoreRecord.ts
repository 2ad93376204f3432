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
