import { afterEach, describe, expect, it, vi } from 'vitest';
import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { LanguageProvider } from '../i18n/LanguageContext';
import { SimpleToastProvider } from '../services/SimpleToast';
import { LS_KEYS } from '../data/storageKeys';
import type { InventoryItem } from '../inventory/inventoryRecords';
import type { DispatchOrder } from '../orders/orderRecords';
import type { Client } from '../clients/clientRecords';
import { DashboardView } from './Dashboard';
import { ReportsAnalytics } from './ReportsPage';

const downloads = vi.hoisted(() => [] as { text: string; name: string; type: string }[]);
const landing = vi.hoisted(() => ({ outcome: { ok: true } as { ok: true } | { ok: false; reason: string } }));
vi.mock('../common/download', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../common/download')>()),
  downloadText: async (text: string, name: string, type: string) => {
    downloads.push({ text, name, type });
    return landing.outcome;
  },
}));

const items = (available: number[]) =>
  available.map((a, i) => ({
    id: `CV-${1000 + i}`,
    category: 'Luces',
    quantity: 5,
    available: a,
  })) as unknown as InventoryItem[];
const asOrders = (list: object[]) => list as unknown as DispatchOrder[];
const asClients = (n: number) =>
  Array.from({ length: n }, (_, i) => ({ id: `CL-${i}`, name: `C${i}` })) as unknown as Client[];

function renderIn(node: React.ReactNode) {
  return render(
    <LanguageProvider>
      <SimpleToastProvider>{node}</SimpleToastProvider>
    </LanguageProvider>,
  );
}

afterEach(() => {
  localStorage.clear();
  downloads.length = 0;
  landing.outcome = { ok: true };
});

describe('dashboard view', () => {
  it('shows counters, the red alert, the stored documents and leads to the views', async () => {
    localStorage.setItem(
      LS_KEYS.pdfs,
      JSON.stringify([{ id: 'PDF-1', eventName: '', createdAt: new Date(Date.now() - 30 * 60_000).toISOString() }]),
    );
    const onNavigateTo = vi.fn();
    renderIn(
      <DashboardView
        inventory={items([0, 1, 5])}
        orders={asOrders([])}
        clients={asClients(0)}
        onNavigateTo={onNavigateTo}
      />,
    );
    expect(screen.getByTestId('stock-alert-text')).toHaveTextContent('⚠️ 1 equipos sin stock disponible');
    expect(screen.getByTestId('availability-badge')).toHaveTextContent('67% disponible');
    expect(screen.getByTestId('counter-pdfs-value')).toHaveTextContent('1');
    expect(screen.getByTestId('counter-clients')).toHaveTextContent('Sin clientes');
    const row = screen.getByTestId('activity-row');
    expect(row).toHaveTextContent('Orden');
    expect(row).toHaveTextContent('Hace 30 min');
    const user = userEvent.setup();
    await user.click(row);
    await user.click(screen.getByText('Ver análisis completo'));
    await user.click(within(screen.getByTestId('stock-alert')).getByRole('button'));
    expect(onNavigateTo.mock.calls).toEqual([['pdfs'], ['analytics'], ['inventory']]);
  });

  it('counts no documents when the stored list cannot be read', () => {
    localStorage.setItem(LS_KEYS.pdfs, '{no es json');
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    renderIn(
      <DashboardView inventory={items([])} orders={asOrders([])} clients={asClients(0)} onNavigateTo={vi.fn()} />,
    );
    expect(screen.getByTestId('counter-pdfs-value')).toHaveTextContent('0');
    expect(error.mock.calls[0][0]).toBe('Error al obtener PDFs:');
    error.mockRestore();
  });
});

describe('reports page', () => {
  it('shows empty rankings and zero totals without orders, and draws its charts', async () => {
    renderIn(
      <ReportsAnalytics inventory={items([5])} orders={asOrders([])} clients={asClients(1)} onNavigateTo={vi.fn()} />,
    );
    expect(await screen.findByTestId('pie-chart')).toBeInTheDocument();
    expect(screen.getAllByText('No hay datos suficientes')).toHaveLength(2);
    expect(screen.getByTestId('status-totals')).toHaveTextContent('Total: 0 órdenes');
    expect(screen.getByTestId('status-totals')).toHaveTextContent('activas: 0');
    expect(screen.queryAllByTestId('bar-group')).toHaveLength(0);
    expect(within(screen.getByTestId('pie-chart')).getByTestId('chart-legend')).toHaveTextContent('Iluminación');
  });

  it('exports the key figures as reporte_completo_<UTC date>.csv and shows growth below zero in red', async () => {
    const orders = asOrders([
      ...Array.from({ length: 4 }, () => ({ dispatchDate: '2026-01-20', status: 'Activa' })),
      ...Array.from({ length: 2 }, () => ({ dispatchDate: '2026-03-05', status: 'draft' })),
    ]);
    renderIn(<ReportsAnalytics inventory={items([5])} orders={orders} clients={asClients(0)} onNavigateTo={vi.fn()} />);
    expect(screen.getByTestId('figure-growth-figure')).toHaveTextContent('-50%');
    expect(screen.getByTestId('figure-growth-figure')).toHaveClass('text-red-400');
    const user = userEvent.setup();
    await user.click(screen.getByTestId('export-csv'));
    await vi.waitFor(() => expect(downloads).toHaveLength(1));
    expect(downloads[0].name).toBe(`reporte_completo_${new Date().toISOString().slice(0, 10)}.csv`);
    expect(downloads[0].type).toBe('text/csv');
    expect(downloads[0].text.split('\n')[11]).toBe('Crecimiento Mensual,-50.0%');
    expect(screen.getByTestId('export-csv')).toHaveTextContent('Exportar CSV');
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('says so when the CSV file could not be saved, and the button is free again', async () => {
    landing.outcome = { ok: false, reason: 'cannot create /home/u/Downloads: Not a directory' };
    vi.spyOn(console, 'error').mockImplementation(() => {});
    renderIn(
      <ReportsAnalytics inventory={items([5])} orders={asOrders([])} clients={asClients(0)} onNavigateTo={vi.fn()} />,
    );
    await userEvent.setup().click(screen.getByTestId('export-csv'));
    const name = `reporte_completo_${new Date().toISOString().slice(0, 10)}.csv`;
    expect(await screen.findByText(`❌ No se pudo guardar el archivo CSV del reporte: ${name}`)).toBeInTheDocument();
    expect(screen.getByTestId('export-csv')).toHaveTextContent('Exportar CSV');
  });
});
