// Orders per client for the clients screen. Orders of every status count. An order names
// its client by id; older orders only by name, which counts for the first client of that
// name in the list. The orders are tallied once per change of the orders; matching the
// tally with the clients costs only as much as the client list.

import { fieldText } from '../common/text';

export interface OrderTally {
  /** Orders per client id. */
  byId: ReadonlyMap<string, number>;
  /** Orders without a client id, per client name. */
  byName: ReadonlyMap<string, number>;
}

export function tallyOrders(orders: readonly unknown[]): OrderTally {
  const byId = new Map<string, number>();
  const byName = new Map<string, number>();
  for (const order of orders) {
    const clientId = fieldText(order, 'clientId');
    if (clientId !== '') {
      byId.set(clientId, (byId.get(clientId) ?? 0) + 1);
      continue;
    }
    const name = fieldText(order, 'clientName') || fieldText(order, 'client');
    if (name !== '') byName.set(name, (byName.get(name) ?? 0) + 1);
  }
  return { byId, byName };
}

export function rentalCountFromTally(tally: OrderTally, clients: readonly unknown[]): Map<string, number> {
  const counts = new Map(tally.byId);
  const named = new Set<string>();
  for (const client of clients) {
    const name = fieldText(client, 'name');
    if (name === '' || named.has(name)) continue;
    named.add(name);
    const byName = tally.byName.get(name);
    if (byName === undefined) continue;
    const id = fieldText(client, 'id');
    counts.set(id, (counts.get(id) ?? 0) + byName);
  }
  return counts;
}

export function computeRentalCount(orders: readonly unknown[], clients: readonly unknown[]): Map<string, number> {
  return rentalCountFromTally(tallyOrders(orders), clients);
}
