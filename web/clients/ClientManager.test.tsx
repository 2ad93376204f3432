import { useState } from 'react';
import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { LanguageProvider } from '../i18n/LanguageContext';
import { translate } from '../i18n/translate';
import { SimpleToastProvider } from '../services/SimpleToast';
import { TrashProvider } from '../services/TrashContext';
import { LS_KEYS } from '../data/storageKeys';
import { ClientManager } from './ClientManager';
import { ClientModal } from './ClientModal';
import type { Client, RentalCount } from './clientRecords';

const es = (key: string) => translate('es', key);

const stored = (over: Partial<Client> = {}): Client => ({
  id: 'CL-000100',
  name: 'Ana López',
  email: 'ana@uno.com',
  phone: '5555-0001',
  address: 'Zona 10',
  company: 'Sonido Norte',
  notes: '',
  status: 'active',
  createdAt: '2024-01-01T00:00:00.000Z',
  updatedAt: '2024-01-01T00:00:00.000Z',
  ...over,
});

function setup(initial: Client[] = [], rentalCount?: RentalCount) {
  const latest: { clients: Client[] } = { clients: initial };
  function Harness() {
    const [clients, setClients] = useState<Client[]>(initial);
    latest.clients = clients;
    return <ClientManager clients={clients} setClients={setClients} rentalCount={rentalCount} />;
  }
  const user = userEvent.setup();
  const view = render(
    <LanguageProvider>
      <SimpleToastProvider>
        <TrashProvider>
          <Harness />
        </TrashProvider>
      </SimpleToastProvider>
    </LanguageProvider>,
  );
  const field = (id: string) => view.container.ownerDocument.getElementById(id) as HTMLInputElement;
  return { user, latest, field };
}

const storedBin = () => JSON.parse(localStorage.getItem(LS_KEYS.trash) ?? '{"items":[]}').items;

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem(LS_KEYS.language, 'es');
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe('ClientManager', () => {
  it('creates a client with a free id, the name as typed and the count line', async () => {
    vi.spyOn(Date, 'now').mockReturnValue(1734312000100);
    // CL-000100 is taken by a binned client and CL-000101 by an order's client id.
    localStorage.setItem(
      LS_KEYS.trash,
      JSON.stringify({
        items: [
          {
            id: 'trash_1_CL-000100',
            type: 'client',
            data: { id: 'CL-000100' },
            deletedAt: '',
            originalId: 'CL-000100',
            metadata: {},
          },
        ],
      }),
    );
    const { user, latest, field } = setup([], { 'CL-000101': 2 });
    expect(screen.getByText('0 de 0 clientes registrados')).toBeInTheDocument();

    await user.click(document.getElementById('tour-add-client')!);
    await user.type(field('client-name'), '  Bea Ruiz ');
    await user.type(field('client-email'), 'bea@dos.com');
    await user.type(field('client-phone'), '7777');
    expect(document.getElementById('client-status')).toBeNull();
    await user.click(screen.getByRole('button', { name: es('clients.register') }));

    expect(latest.clients).toHaveLength(1);
    expect(latest.clients[0]).toMatchObject({ id: 'CL-000102', name: '  Bea Ruiz ', status: 'active', company: '' });
    expect(latest.clients[0].createdAt).toBe(latest.clients[0].updatedAt);
    expect(screen.queryByTestId('client-modal')).toBeNull();
    expect(screen.getByText('1 de 1 clientes registrados')).toBeInTheDocument();
    expect(screen.getByTestId('client-card')).toHaveAttribute('data-client-id', 'CL-000102');
  });

  it('shows every validation message at once and saves nothing', async () => {
    const { user, latest, field } = setup();
    await user.click(document.getElementById('tour-add-client')!);
    await user.type(field('client-email'), 'x@y');
    await user.click(screen.getByRole('button', { name: es('clients.register') }));

    for (const message of ['El nombre es requerido', 'Email inválido', 'El teléfono es requerido']) {
      expect(screen.getByText(message)).toBeInTheDocument();
    }
    expect(field('client-name')).toHaveClass('border-red-500');
    // Messages stay while typing, until the next submit.
    await user.type(field('client-name'), 'Ana');
    expect(screen.getByText('El nombre es requerido')).toBeInTheDocument();
    expect(latest.clients).toEqual([]);
  });

  it('an edit keeps id and createdAt and shows the new status', async () => {
    const { user, latest, field } = setup([stored()]);
    await user.click(screen.getByRole('button', { name: `${es('common.edit')} Ana López` }));
    expect(field('client-name')).toHaveValue('Ana López');
    await user.clear(field('client-name'));
    await user.type(field('client-name'), 'Ana María');
    await user.selectOptions(field('client-status'), 'inactive');
    await user.click(screen.getByRole('button', { name: es('clients.save') }));

    const [edited] = latest.clients;
    expect(edited).toMatchObject({
      id: 'CL-000100',
      createdAt: '2024-01-01T00:00:00.000Z',
      name: 'Ana María',
      status: 'inactive',
    });
    expect(edited.updatedAt).not.toBe('2024-01-01T00:00:00.000Z');
    expect(within(screen.getByTestId('client-card')).getByText(es('clients.inactive'))).toBeInTheDocument();
  });

  it('an edit of one of two clients with one id changes only the picked one', async () => {
    const kept = stored();
    const { user, latest, field } = setup([kept, stored({ name: 'Bruno' })]);
    await user.click(screen.getByRole('button', { name: `${es('common.edit')} Bruno` }));
    await user.clear(field('client-name'));
    await user.type(field('client-name'), 'Bruno Díaz');
    await user.click(screen.getByRole('button', { name: es('clients.save') }));

    expect(latest.clients.map((c) => c.name)).toEqual(['Ana López', 'Bruno Díaz']);
    expect(latest.clients[0]).toBe(kept);
  });

  it('deletes into the record bin with its toast', async () => {
    const { user, latest } = setup([stored(), stored({ id: 'CL-000200', name: 'Bruno' })]);
    await user.click(screen.getByRole('button', { name: `${es('common.delete')} Ana López` }));
    const dialog = screen.getByTestId('client-delete-confirm');
    await user.click(within(dialog).getByRole('button', { name: es('clients.confirm') }));

    expect(latest.clients.map((c) => c.id)).toEqual(['CL-000200']);
    const [entry] = storedBin();
    expect(entry).toMatchObject({
      type: 'client',
      originalId: 'CL-000100',
      metadata: { clientName: 'Ana López' },
      data: stored(),
    });
    expect(entry.id).toMatch(/^trash_\d+_CL-000100$/);
    expect(screen.getByText('✅ Cliente eliminado: Ana López')).toBeInTheDocument();
    expect(screen.queryByTestId('client-delete-confirm')).toBeNull();
  });

  it.each([
    ['one id twice', 'CL-000100', 'CL-000100'],
    ['a numeric id beside the same id as text', 5, '5'],
  ])('deleting one of two clients with %s removes and bins only the picked one', async (_case, keptId, pickedId) => {
    const kept = stored({ id: keptId as string, name: 'Ana López' });
    const picked = stored({ id: pickedId, name: 'Bruno' });
    const { user, latest } = setup([kept, picked]);
    await user.click(screen.getByRole('button', { name: `${es('common.delete')} Bruno` }));
    await user.click(
      within(screen.getByTestId('client-delete-confirm')).getByRole('button', { name: es('clients.confirm') }),
    );

    expect(latest.clients).toEqual([kept]);
    expect(storedBin()).toEqual([expect.objectContaining({ data: picked })]);
  });

  it('keeps the client when the record bin cannot store it', async () => {
    const { user, latest } = setup([stored()]);
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key: string, value: string) {
      if (key === LS_KEYS.trash) throw new DOMException('full', 'QuotaExceededError');
      setItem.call(this, key, value);
    });
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await user.click(screen.getByRole('button', { name: `${es('common.delete')} Ana López` }));
    await user.click(
      within(screen.getByTestId('client-delete-confirm')).getByRole('button', { name: es('clients.confirm') }),
    );

    expect(latest.clients).toEqual([stored()]);
    expect(screen.getByTestId('client-card')).toBeInTheDocument();
    expect(screen.getByRole('status')).toHaveTextContent(
      '❌ No se pudo mover el cliente a la papelera (almacenamiento lleno); el cliente se conserva: Ana López',
    );
    expect(screen.getByRole('status')).toHaveAttribute('data-toast-type', 'error');
  });

  it('searches, shows the panels and reads imported records safely', async () => {
    const imported = { id: 'CL-000300', phone: 5551234, status: 'paused' } as unknown as Client;
    const { user } = setup([stored(), imported], { 'CL-000100': 4 });
    const cards = () => screen.getAllByTestId('client-card').map((c) => c.getAttribute('data-client-id'));
    expect(cards()).toEqual(['CL-000100', 'CL-000300']);
    expect(screen.getAllByTestId('client-rentals').map((n) => n.textContent)).toEqual(['4', '0']);
    expect(within(screen.getAllByTestId('client-card')[1]).getByText(es('clients.inactive'))).toBeInTheDocument();

    const search = screen.getByRole('searchbox');
    await user.type(search, '555123');
    expect(cards()).toEqual(['CL-000300']);
    expect(screen.getByText('1 de 2 clientes registrados')).toBeInTheDocument();
    await user.clear(search);
    await user.type(search, 'nadie');
    expect(screen.queryByTestId('client-card')).toBeNull();
    expect(screen.getByText('🔍')).toBeInTheDocument();
  });

  it('shows the empty panel without clients', () => {
    setup([]);
    expect(screen.getByText('👤')).toBeInTheDocument();
  });
});

describe('ClientModal busy flag', () => {
  function renderModal(onSave: () => void | Promise<void>, onClose = vi.fn()) {
    const user = userEvent.setup();
    render(
      <LanguageProvider>
        <ClientModal isOpen onClose={onClose} onSave={onSave} initialClient={stored()} />
      </LanguageProvider>,
    );
    const submit = () => screen.getByRole('button', { name: /Guardando|Guardar|clients\.save/ });
    return { user, submit, onClose };
  }

  it('locks the form while saving and ignores close and cancel', async () => {
    const { user, submit, onClose } = renderModal(() => new Promise<void>(() => {}));
    await user.click(submit());
    expect(submit()).toBeDisabled();
    expect(submit()).toHaveTextContent('Guardando...');
    expect(document.getElementById('client-name')).toBeDisabled();
    // Both the overlay's close button and Cancel.
    for (const button of screen.getAllByRole('button', { name: es('clients.cancel') })) await user.click(button);
    expect(onClose).not.toHaveBeenCalled();
  });

  it.each([
    [
      'throws',
      () => {
        throw new Error('boom');
      },
    ],
    ['rejects', () => Promise.reject(new Error('boom'))],
  ])('is cleared when saving %s', async (_name, onSave) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { user, submit } = renderModal(onSave);
    await user.click(submit());
    expect(submit()).toBeEnabled();
    expect(document.getElementById('client-name')).toBeEnabled();
  });
});
