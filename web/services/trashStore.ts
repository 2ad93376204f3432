// The record bin's stored form and its list operations, apart from React so they can be
// checked on their own. Lists are never edited in place.

export type TrashEntryType = 'inventory' | 'client' | 'order';

/** One deleted record, kept whole until it is restored or purged. */
export interface TrashEntry<T = unknown> {
  /** "trash_" + millisecond clock + "_" + `originalId`. */
  id: string;
  /** Entries from a restored settings backup may carry other types; they are kept. */
  type: TrashEntryType | (string & {});
  /** The record as it stood when it was deleted. */
  data: T;
  /** ISO 8601 UTC with milliseconds. */
  deletedAt: string;
  originalId: string;
  metadata: Record<string, unknown>;
}

export interface LoadedTrash {
  items: TrashEntry[];
  /** Why the stored value was unusable; null when it was fine or absent. */
  error: Error | null;
}

function isEntry(value: unknown): value is TrashEntry {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

/** The bin held in the stored text. A value that is not an object with an `items` list gives an empty bin and an error. */
export function parseStoredTrash(raw: string | null): LoadedTrash {
  if (raw === null) return { items: [], error: null };
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch (error) {
    return { items: [], error: error instanceof Error ? error : new Error(String(error)) };
  }
  const items = parsed !== null && typeof parsed === 'object' ? (parsed as { items?: unknown }).items : undefined;
  if (!Array.isArray(items)) {
    return { items: [], error: new Error('La papelera guardada no contiene una lista de elementos') };
  }
  // Anything that is not a record cannot be listed or restored.
  return { items: items.filter(isEntry), error: null };
}

export function serializeTrash(items: readonly TrashEntry[]): string {
  return JSON.stringify({ items });
}

export function hasEntry(items: readonly TrashEntry[], id: string): boolean {
  return items.some((entry) => entry.id === id);
}

/** The entry in front; unchanged (same list) when its id is already in the bin. */
export function withEntry(items: readonly TrashEntry[], entry: TrashEntry): readonly TrashEntry[] {
  return hasEntry(items, entry.id) ? items : [entry, ...items];
}

/** The list without the entry of that id; the same list when there is none. */
export function withoutEntry(items: readonly TrashEntry[], id: string): readonly TrashEntry[] {
  return hasEntry(items, id) ? items.filter((entry) => entry.id !== id) : items;
}
