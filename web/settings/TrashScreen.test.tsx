import { afterEach, describe, expect, it, vi } from 'vitest';
import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { LanguageProvider } from '../i18n/LanguageContext';
import { SimpleToastProvider } from '../services/SimpleToast';
import { TrashProvider } from '../services/TrashContext';
import { LS_KEYS } from '../data/storageKeys';
import { TrashView } from './TrashScreen';

const entry = (type: string, data: Record<string, unknown>, n: number) => ({
  id: `trash_${n}_${String(data.id)}`,
  type,
  data,
  deletedAt: '2026-12-16T10:00:00.000Z',
  originalId: String(data.id),
  metadata: {},
});

const RECORDS = [
  entry('client', { id: 'CL-1', name: 'Sol' }, 4),
  entry('client', { id: 'CL-2', name: 'Luna' }, 3),
  entry('order', { id: 'ORD-1', clientName: 'Mar', status: 'Activa' }, 2),
  entry('inventory', { id: 'CV-1', brand: 'Yamaha' }, 1),
];
const DOCUMENT = {
  id: 'pdf_trash_9',
  pdfRecord: {
    id: 'PDF-9',
    orderId: 'x',
    fileName: 'nota.pdf',
    pdfData: 'data:application/pdf;base64,QQ==',
    createdAt: 'x',
  },
  deletedAt: '2026-12-16T11:00:00.000Z',
};

function setup(taken: string[] = []) {
  localStorage.setItem(LS_KEYS.trash, JSON.stringify({ items: RECORDS }));
  localStorage.setItem(LS_KEYS.pdfsTrash, JSON.stringify([DOCUMENT]));
  const restored: unknown[] = [];
  const accept = (record: { id: string }) => {
    if (taken.includes(record.id)) return false;
    restored.push(record);
    return true;
  };
  const callbacks = {
    onRestoreInventory: vi.fn(accept),
    onRestoreClient: vi.fn(accept),
    onRestoreOrder: vi.fn(accept),
  };
  render(
    <LanguageProvider>
      <SimpleToastProvider>
        <TrashProvider>
          <TrashView {...callbacks} />
        </TrashProvider>
      </SimpleToastProvider>
    </LanguageProvider>,
  );
  const names = () => screen.queryAllByTestId('row-name').map((n) => n.textContent);
  return { user: userEvent.setup(), restored, callbacks, names };
}

const storedIds = () =>
  (JSON.parse(localStorage.getItem(LS_KEYS.trash) ?? '{}').items ?? []).map((e: { id: string }) => e.id);

afterEach(() => localStorage.clear());

describe('record-bin screen', () => {
  it('lists both bins in their order with names, counts and search by name only', async () => {
    const { user, names } = setup();
    expect(names()).toEqual(['Sol', 'Luna', 'Mar', 'Elemento sin nombre', 'nota.pdf']);
    expect(screen.getByTestId('trash-chip-all')).toHaveTextContent('Todos (5)');
    expect(screen.getByTestId('trash-chip-client')).toHaveTextContent('Clientes (2)');
    expect(screen.getByTestId('trash-chip-pdf')).toHaveTextContent('PDFs (1)');
    await user.type(screen.getByRole('searchbox'), 'CL-1');
    expect(screen.getByTestId('trash-no-results')).toBeInTheDocument();
    await user.clear(screen.getByRole('searchbox'));
    await user.type(screen.getByRole('searchbox'), 'LU');
    expect(names()).toEqual(['Luna']);
    expect(screen.getByTestId('trash-count')).toHaveTextContent('1 de 5 elementos en la papelera');
  });

  it('restores selected rows that the filter hides, keeping a refused one', async () => {
    const { user, restored, names } = setup(['CL-2']);
    await user.click(screen.getByTestId('trash-chip-client'));
    await user.click(screen.getByTestId('trash-select-all'));
    await user.click(screen.getByTestId('trash-chip-order'));
    expect(screen.getByTestId('trash-selected-count')).toHaveTextContent('2 seleccionados');
    await user.click(screen.getByTestId('trash-restore-selected'));
    expect(restored).toEqual([RECORDS[0].data]);
    expect(await screen.findByText('⚠️ 1/2 elementos restaurados')).toBeInTheDocument();
    await user.click(screen.getByTestId('trash-chip-all'));
    expect(names()).toEqual(['Luna', 'Mar', 'Elemento sin nombre', 'nota.pdf']);
    expect(storedIds()).toEqual([RECORDS[1].id, RECORDS[2].id, RECORDS[3].id]);
  });

  it('deletes one row after confirmation and lowers the selection count', async () => {
    const { user, names } = setup();
    await user.click(screen.getByTestId('trash-select-all'));
    expect(screen.getByTestId('trash-selected-count')).toHaveTextContent('5 seleccionados');
    await user.click(screen.getAllByTestId('row-delete')[4]);
    const dialog = screen.getByTestId('trash-confirm');
    expect(dialog).toHaveTextContent('Eliminar Permanentemente');
    await user.click(within(dialog).getByTestId('trash-confirm-ok'));
    expect(await screen.findByText('🗑️ PDF eliminado permanentemente')).toBeInTheDocument();
    expect(names()).toHaveLength(4);
    expect(screen.getByTestId('trash-selected-count')).toHaveTextContent('4 seleccionados');
    expect(localStorage.getItem(LS_KEYS.pdfsTrash)).toBe('[]');
  });

  it('empties both bins whatever the filter shows', async () => {
    const { user } = setup();
    await user.click(screen.getByTestId('trash-chip-pdf'));
    await user.click(screen.getByTestId('trash-empty'));
    await user.click(within(screen.getByTestId('trash-confirm')).getByTestId('trash-confirm-ok'));
    expect(await screen.findByText('🗑️ Papelera vaciada completamente')).toBeInTheDocument();
    expect(screen.getByTestId('trash-empty-state')).toBeInTheDocument();
    expect(storedIds()).toEqual([]);
    expect(localStorage.getItem(LS_KEYS.pdfsTrash)).toBeNull();
  });

  it('closes a confirmation by its close button without deleting', async () => {
    const { user, names } = setup();
    await user.click(screen.getAllByTestId('row-delete')[0]);
    const dialog = screen.getByTestId('trash-confirm');
    await user.click(dialog.querySelector('button.text-slate-400')!);
    expect(screen.queryByTestId('trash-confirm')).toBeNull();
    expect(names()).toHaveLength(5);
  });
});
