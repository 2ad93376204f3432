// Orders per client for the clients screen. Orders of every status count. An order names
// its client by id; older orders only by name, which counts for the first client of that
// name in the list.

import { fieldText } from '../common/text';

export function computeRentalCount(orders: readonly unknown[], clients: readonly unknown[]): Map<string, number> {
  const firstIdByName = new Map<string, string>();
  for (const client of clients) {
    const name = fieldText(client, 'name');
    if (name !== '' && !firstIdByName.has(name)) firstIdByName.set(name, fieldText(client, 'id'));
  }

  const counts = new Map<string, number>();
  const add = (id: string) => counts.set(id, (counts.get(id) ?? 0) + 1);
  for (const order of orders) {
    const clientId = fieldText(order, 'clientId');
    if (clientId !== '') {
      add(clientId);
      continue;
    }
    const name = fieldText(order, 'clientName') || fieldText(order, 'client');
    const id = name === '' ? undefined : firstIdByName.get(name);
    if (id !== undefined) add(id);
  }
  return counts;
}
