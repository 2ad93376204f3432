/** Records shared by the end-to-end suites of orders: one console, one client. */

export const STAMP = '2025-01-01T00:00:00.000Z';

/** Four Yamaha CL5 consoles, all available. */
export const CONSOLE_CL5 = {
  id: 'CV-1001',
  category: 'Audio',
  subCategory: 'Consolas',
  brand: 'Yamaha',
  model: 'CL5',
  serialNumber: 'YCL5-01',
  condition: 'Excelente',
  location: 'Bodega Principal',
  notes: '',
  status: 'Disponible',
  quantity: 4,
  available: 4,
  reserved: 0,
  createdAt: STAMP,
  updatedAt: STAMP,
};

export const CLIENT_SOL = {
  id: 'CL-000001',
  name: 'Producciones Sol',
  email: 'sol@eventos.gt',
  phone: '5555-0101',
  address: '',
  company: 'Sol S.A.',
  notes: '',
  status: 'active',
  createdAt: STAMP,
  updatedAt: STAMP,
};

/** An active order of twelve Chauvet moving heads: its delivery note is a few pages long. */
export const ORDER_TWELVE_HEADS = {
  id: 'ORD-200001',
  orderNumber: 'ORD-200001',
  eventName: 'Congreso anual',
  clientName: 'Municipalidad',
  client: 'Municipalidad',
  status: 'Activa',
  dispatchDate: '2025-03-10',
  dispatchDateTime: '2025-03-10T08:00',
  createdAt: '2025-03-01T12:00:00.000Z',
  itemsCount: 12,
  items: Array.from({ length: 12 }, (_, i) => ({
    itemId: `IT-${i}`,
    brand: 'Chauvet',
    model: `Rogue R${i + 1}`,
    serialNumber: `CH-${i}`,
    category: 'Iluminación',
    subCategory: 'Cabezas móviles',
    quantityOut: 1,
  })),
};
