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
