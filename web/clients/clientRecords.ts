// Client records and the rules of the clients screen, kept apart from React.
// Records may come from a collections import with missing or numeric fields, so every
// reader goes through fieldText and never fails.

import { fieldText, firstCodePoint, asNumber } from '../common/text';
import { hasOwn } from '../common/ownKey';

export type ClientStatus = 'active' | 'inactive';

export interface Client {
  /** "CL-" and six digits; never changed. */
  id: string;
  name: string;
  email: string;
  phone: string;
  address: string;
  company: string;
  notes: string;
  status: ClientStatus;
  /** ISO 8601 UTC with milliseconds. */
  createdAt: string;
  updatedAt: string;
}

/** The seven fields of the client form. */
export type ClientFormValues = Pick<Client, 'name' | 'email' | 'phone' | 'address' | 'company' | 'notes' | 'status'>;

export type ClientFormErrors = Partial<Record<'name' | 'email' | 'phone', string>>;

// Fixed Spanish in every language.
export const CLIENT_MESSAGES = {
  nameRequired: 'El nombre es requerido',
  emailRequired: 'El email es requerido',
  emailInvalid: 'Email inválido',
  phoneRequired: 'El teléfono es requerido',
} as const;

const EMAIL_PATTERN = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** All failing fields at once, one message each; an empty result means valid. */
export function validateClient(values: Pick<ClientFormValues, 'name' | 'email' | 'phone'>): ClientFormErrors {
  const errors: ClientFormErrors = {};
  if (values.name.trim() === '') errors.name = CLIENT_MESSAGES.nameRequired;
  if (values.email.trim() === '') errors.email = CLIENT_MESSAGES.emailRequired;
  else if (!EMAIL_PATTERN.test(values.email)) errors.email = CLIENT_MESSAGES.emailInvalid;
  if (values.phone.trim() === '') errors.phone = CLIENT_MESSAGES.phoneRequired;
  return errors;
}

export function hasErrors(errors: ClientFormErrors): boolean {
  return Object.keys(errors).length > 0;
}

export const EMPTY_CLIENT_FORM: ClientFormValues = {
  name: '',
  email: '',
  phone: '',
  address: '',
  company: '',
  notes: '',
  status: 'active',
};

/** Form values of a stored client; missing fields become empty texts. */
export function clientToFormValues(client: unknown): ClientFormValues {
  return {
    name: fieldText(client, 'name'),
    email: fieldText(client, 'email'),
    phone: fieldText(client, 'phone'),
    address: fieldText(client, 'address'),
    company: fieldText(client, 'company'),
    notes: fieldText(client, 'notes'),
    status: fieldText(client, 'status') === 'inactive' ? 'inactive' : 'active',
  };
}

/** A new client from the form; the name is kept as typed, blanks included. */
export function createClient(values: ClientFormValues, id: string, now: Date = new Date()): Client {
  const stamp = now.toISOString();
  return {
    name: values.name,
    email: values.email,
    phone: values.phone,
    address: values.address,
    company: values.company,
    notes: values.notes,
    id,
    status: values.status || 'active',
    createdAt: stamp,
    updatedAt: stamp,
  };
}

/** The stored client with the form's fields laid over it; `id` and `createdAt` stay. */
export function applyClientEdit<T extends object>(client: T, values: ClientFormValues, now: Date = new Date()): T {
  const stored = client as T & { id?: unknown; createdAt?: unknown };
  return {
    ...client,
    ...values,
    status: values.status || 'active',
    id: stored.id,
    createdAt: stored.createdAt,
    updatedAt: now.toISOString(),
  };
}

/**
 * Where the picked client is: the record itself while it is still in the list, else the
 * first with its id. A collections import can bring two clients with one id (or a numeric
 * 5 beside a text "5"); only the picked one may be touched, so the other is never lost.
 */
export function pickedClientIndex<T>(clients: readonly T[], picked: T): number {
  const same = clients.indexOf(picked);
  if (same !== -1) return same;
  const id = fieldText(picked, 'id');
  return id === '' ? -1 : clients.findIndex((client) => fieldText(client, 'id') === id);
}

/** The list without the picked client. */
export function withoutClient<T>(clients: readonly T[], picked: T): T[] {
  const index = pickedClientIndex(clients, picked);
  return index === -1 ? [...clients] : [...clients.slice(0, index), ...clients.slice(index + 1)];
}

/** The list with the picked client edited; unchanged when it is gone. */
export function withClientEdit<T extends object>(
  clients: readonly T[],
  picked: T,
  values: ClientFormValues,
  now: Date = new Date(),
): T[] {
  const index = pickedClientIndex(clients, picked);
  const next = [...clients];
  if (index !== -1) next[index] = applyClientEdit(clients[index], values, now);
  return next;
}

// ---------------------------------------------------------------- ids

export const CLIENT_ID_PREFIX = 'CL-';
const ID_SPACE = 1_000_000;

export function formatClientId(value: number): string {
  return CLIENT_ID_PREFIX + String(value).padStart(6, '0');
}

export interface ClientIdSources {
  clients: readonly unknown[];
  /** Record-bin entries; only client entries count. */
  trashEntries?: readonly unknown[];
  /** Client ids named by orders. */
  orderClientIds?: Iterable<string>;
}

/**
 * "CL-" and the clock's last six digits, stepped up (999999 wraps to 000000) past every
 * id held by a client, by a client in the record bin, or named by an order. Throws
 * when all numbers are in use.
 */
export function allocateClientId(sources: ClientIdSources, nowMs: number = Date.now()): string {
  const taken = new Set<string>();
  for (const client of sources.clients) taken.add(fieldText(client, 'id'));
  for (const entry of sources.trashEntries ?? []) {
    if (fieldText(entry, 'type') !== 'client') continue;
    taken.add(fieldText(entry, 'originalId'));
    const data = entry !== null && typeof entry === 'object' ? (entry as { data?: unknown }).data : undefined;
    taken.add(fieldText(data, 'id'));
  }
  for (const id of sources.orderClientIds ?? []) taken.add(id);

  let candidate = ((Math.floor(nowMs) % ID_SPACE) + ID_SPACE) % ID_SPACE;
  for (let tried = 0; tried < ID_SPACE; tried++) {
    const id = formatClientId(candidate);
    if (!taken.has(id)) return id;
    candidate = (candidate + 1) % ID_SPACE;
  }
  throw new Error('No quedan identificadores de cliente libres.');
}

// ---------------------------------------------------------------- search and display

/** Clients matching the search text, in list order. */
export function filterClients<T>(clients: readonly T[], query: string): T[] {
  const q = query.trim().toLowerCase();
  if (q === '') return [...clients];
  return clients.filter(
    (c) =>
      fieldText(c, 'name').toLowerCase().includes(q) ||
      fieldText(c, 'email').toLowerCase().includes(q) ||
      fieldText(c, 'phone').includes(q) ||
      fieldText(c, 'company').toLowerCase().includes(q) ||
      fieldText(c, 'id').toLowerCase().includes(q),
  );
}

/** The avatar letter: the first character of the name by code point, upper case. */
export function clientInitial(client: unknown): string {
  return firstCodePoint(fieldText(client, 'name')).toUpperCase();
}

/** Order counts per client id, as the main screen gives them (plain record or Map). */
export type RentalCount = Readonly<Record<string, number>> | ReadonlyMap<string, number>;

export function rentalCountFor(rentalCount: RentalCount | undefined, clientId: string): number {
  if (!rentalCount) return 0;
  if (rentalCount instanceof Map) return asNumber(rentalCount.get(clientId), 0);
  const table = rentalCount as Readonly<Record<string, number>>;
  return hasOwn(table, clientId) ? asNumber(table[clientId], 0) : 0;
}

/** Client ids that orders name, read from the order counts. */
export function rentalCountIds(rentalCount: RentalCount | undefined): string[] {
  if (!rentalCount) return [];
  if (rentalCount instanceof Map) return [...rentalCount.keys()];
  return Object.keys(rentalCount);
}
