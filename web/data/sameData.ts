// Decides whether a record in memory equals the copy read back from the store, so a
// rewrite can leave unchanged records alone. It errs towards "different": a false
// "different" costs one extra write, a false "equal" would lose an edit.

function isPlainObject(value: object): boolean {
  const proto = Object.getPrototypeOf(value) as unknown;
  return proto === Object.prototype || proto === null;
}

/**
 * true only when both are the same plain data: primitives by Object.is (NaN equals NaN,
 * 0 differs from -0), arrays and plain objects member by member, with a member holding
 * undefined differing from a missing one. Dates, maps, class instances and anything
 * else count as different.
 */
export function sameData(a: unknown, b: unknown): boolean {
  if (typeof a !== 'object' || a === null || typeof b !== 'object' || b === null) return Object.is(a, b);

  if (Array.isArray(a)) {
    if (!Array.isArray(b) || a.length !== b.length) return false;
  } else if (Array.isArray(b) || !isPlainObject(a) || !isPlainObject(b)) {
    return false;
  }

  const aKeys = Object.keys(a);
  if (aKeys.length !== Object.keys(b).length) return false;
  const left = a as Record<string, unknown>;
  const right = b as Record<string, unknown>;
  for (const key of aKeys) {
    if (!Object.prototype.hasOwnProperty.call(right, key)) return false;
    if (!sameData(left[key], right[key])) return false;
  }
  return true;
}

/**
 * A copy of plain data that shares nothing with the original, so later changes made in
 * place to the original show up in `sameData`. Anything `sameData` never calls equal
 * (dates, maps, class instances) is kept as it is.
 */
export function cloneData<T>(value: T): T {
  if (typeof value !== 'object' || value === null) return value;
  if (Array.isArray(value)) return value.map(cloneData) as T;
  if (!isPlainObject(value)) return value;
  const copy: Record<string, unknown> = {};
  for (const key of Object.keys(value)) copy[key] = cloneData((value as Record<string, unknown>)[key]);
  return copy as T;
}
