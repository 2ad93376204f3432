// Look-ups keyed by stored text: only the table's own keys count, so a stored
// "constructor" or "__proto__" never reaches an inherited property.

export function hasOwn(table: object, key: string): boolean {
  return Object.prototype.hasOwnProperty.call(table, key);
}

export function ownValue<T>(table: Readonly<Record<string, T>>, key: string): T | undefined {
  return hasOwn(table, key) ? table[key] : undefined;
}
