// A store hands its records back in key order, but the screens keep collections newest
// first. On load the order is rebuilt from each record's creation time stamp.

import { parseDateValue } from '../common/dates';

function creationTime(record: unknown): number | null {
  if (record === null || typeof record !== 'object') return null;
  if (!Object.prototype.hasOwnProperty.call(record, 'createdAt')) return null;
  const date = parseDateValue((record as { createdAt: unknown }).createdAt);
  return date ? date.getTime() : null;
}

/**
 * Newest `createdAt` first; equal times keep their given order, and records without a
 * readable creation time follow all others in their given order.
 */
export function orderNewestFirst<T>(records: readonly T[]): T[] {
  const keyed = records.map((record, index) => ({ record, index, time: creationTime(record) }));
  keyed.sort((a, b) => {
    if (a.time === null || b.time === null) {
      if (a.time !== b.time) return a.time === null ? 1 : -1;
      return a.index - b.index;
    }
    return b.time - a.time || a.index - b.index;
  });
  return keyed.map((entry) => entry.record);
}
