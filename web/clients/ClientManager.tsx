import { useEffect, useMemo, useState, type Dispatch, type SetStateAction } from 'react';
import { Building2, Mail, Pencil, Phone, Plus, Search, Trash2, User, UserPlus } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { fieldText } from '../common/text';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from '../services/SimpleToast';
import { useTrash, type TrashEntry } from '../services/TrashContext';
import { ClientModal } from './ClientModal';
import {
  allocateClientId,
  clientInitial,
  createClient,
  filterClients,
  rentalCountFor,
  rentalCountIds,
  type Client,
  withClientEdit,
  withoutClient,
  type ClientFormValues,
  type RentalCount,
} from './clientRecords';

export interface ClientManagerProps {
  clients: Client[];
  setClients: Dispatch<SetStateAction<Client[]>>;
  rentalCount?: RentalCount;
}

const FIRST_CARDS = 30;
const CARDS_PER_TURN = 60;

export function ClientManager({ clients, setClients, rentalCount = {} }: ClientManagerProps) {
  const { t } = useLanguage();
  const { showToast } = useSimpleToast();
  const { items: trashItems, addToTrash } = useTrash();
  const [query, setQuery] = useState('');
  const [modalOpen, setModalOpen] = useState(false);
  const [editing, setEditing] = useState<Client | null>(null);
  const [pendingDelete, setPendingDelete] = useState<Client | null>(null);

  const listed = useMemo(() => filterClients(clients, query), [clients, query]);
  // A long list shows a screenful of cards at once and draws the rest a chunk per turn.
  const [drawn, setDrawn] = useState(FIRST_CARDS);
  useEffect(() => setDrawn(FIRST_CARDS), [query]);
  useEffect(() => {
    if (drawn >= listed.length) return;
    const timer = window.setTimeout(() => setDrawn((n) => n + CARDS_PER_TURN), 0);
    return () => window.clearTimeout(timer);
  }, [drawn, listed.length]);

  const openNew = () => {
    setEditing(null);
    setModalOpen(true);
  };

  const openEdit = (client: Client) => {
    setEditing(client);
    setModalOpen(true);
  };

  const closeModal = () => {
    setModalOpen(false);
    setEditing(null);
  };

  const save = (values: ClientFormValues) => {
    try {
      const now = new Date();
      if (editing) {
        const picked = editing;
        setClients((list) => withClientEdit(list, picked, values, now));
      } else {
        const id = allocateClientId(
          { clients, trashEntries: trashItems, orderClientIds: rentalCountIds(rentalCount) },
          Date.now(),
        );
        const client = createClient(values, id, now);
        setClients((list) => [client, ...list]);
      }
      closeModal();
    } catch (error) {
      showToast(`❌ ${t('common.error')}: ${error instanceof Error ? error.message : String(error)}`, 'error');
      throw error;
    }
  };

  const confirmDelete = () => {
    const client = pendingDelete;
    if (!client) return;
    const id = fieldText(client, 'id');
    const name = fieldText(client, 'name');
    const entry: TrashEntry<Client> = {
      id: `trash_${Date.now()}_${id}`,
      type: 'client',
      data: client,
      deletedAt: new Date().toISOString(),
      originalId: id,
      metadata: { clientName: name },
    };
    setPendingDelete(null);
    if (!addToTrash(entry)) {
      // The bin could not keep it: the client stays rather than being lost.
      showToast(`❌ No se pudo mover el cliente a la papelera: ${name}`, 'error');
      return;
    }
    setClients((list) => withoutClient(list, client));
    showToast(`✅ Cliente eliminado: ${name}`, 'success');
  };

  return (
    <div className="space-y-6 p-8">
      <div className="flex flex-wrap items-center justify-between gap-4">
        <div className="flex items-center gap-3">
          <div className="rounded-xl bg-indigo-500/20 p-3 text-indigo-400">
            <User className="h-6 w-6" aria-hidden="true" />
          </div>
          <div>
            <h1 className="text-2xl font-bold text-white">{t('clients.title')}</h1>
            <p className="text-sm text-slate-400" data-testid="clients-count">
              {listed.length} de {clients.length} clientes registrados
            </p>
          </div>
        </div>
        <button
          id="tour-add-client"
          type="button"
          onClick={openNew}
          className="flex items-center gap-2 rounded-lg bg-indigo-600 px-4 py-2 text-sm font-medium text-white hover:bg-indigo-500"
        >
          <Plus className="h-4 w-4" aria-hidden="true" />
          {t('clients.addClient')}
        </button>
      </div>

      <div className="relative">
        <Search className="absolute left-3 top-1/2 h-4 w-4 -translate-y-1/2 text-slate-500" aria-hidden="true" />
        <input
          type="search"
          value={query}
          onChange={(e) => setQuery(e.target.value)}
          placeholder={t('clients.search')}
          aria-label={t('clients.search')}
          className="w-full rounded-lg border border-slate-700 bg-slate-800 py-2 pl-10 pr-3 text-sm text-white placeholder-slate-500 focus:outline-none focus:ring-2 focus:ring-indigo-500"
        />
      </div>

      {clients.length === 0 ? (
        <div className="rounded-xl border border-slate-700 bg-slate-800/50 p-12 text-center">
          <div className="mb-4 text-5xl">👤</div>
          <h3 className="text-lg font-semibold text-white">{t('clients.empty')}</h3>
          <p className="mb-6 text-sm text-slate-400">{t('clients.emptyDesc')}</p>
          <button
            type="button"
            onClick={openNew}
            className="inline-flex items-center gap-2 rounded-lg bg-indigo-600 px-4 py-2 text-sm font-medium text-white hover:bg-indigo-500"
          >
            <UserPlus className="h-4 w-4" aria-hidden="true" />
            {t('clients.addClient')}
          </button>
        </div>
      ) : listed.length === 0 ? (
        <div className="rounded-xl border border-slate-700 bg-slate-800/50 p-12 text-center">
          <div className="mb-4 text-5xl">🔍</div>
          <h3 className="text-lg font-semibold text-white">{t('clients.noResults')}</h3>
          <p className="text-sm text-slate-400">{t('clients.noResultsDesc')}</p>
        </div>
      ) : (
        <div className="grid grid-cols-1 gap-4 md:grid-cols-2 xl:grid-cols-3">
          {listed.slice(0, drawn).map((client, index) => {
            const id = fieldText(client, 'id');
            const name = fieldText(client, 'name');
            const company = fieldText(client, 'company');
            const address = fieldText(client, 'address');
            const active = fieldText(client, 'status') === 'active';
            return (
              <article
                key={`${id}-${index}`}
                data-testid="client-card"
                data-client-id={id}
                className="flex flex-col rounded-xl border border-slate-700 bg-slate-800/50 p-5 transition hover:border-indigo-500/50 [contain-intrinsic-size:auto_16rem] [content-visibility:auto]"
              >
                <div className="flex items-start gap-3">
                  <div className="flex h-12 w-12 shrink-0 items-center justify-center rounded-full bg-indigo-600 text-lg font-bold text-white">
                    {clientInitial(client)}
                  </div>
                  <div className="min-w-0 flex-1">
                    <h3 className="truncate font-semibold text-white">{name}</h3>
                    {company && (
                      <p className="flex items-center gap-1 truncate text-sm text-slate-400">
                        <Building2 className="h-3.5 w-3.5 shrink-0" aria-hidden="true" />
                        {company}
                      </p>
                    )}
                  </div>
                  <span
                    className={`shrink-0 rounded-full px-2 py-0.5 text-xs font-medium ${
                      active ? 'bg-emerald-500/20 text-emerald-400' : 'bg-slate-500/20 text-slate-400'
                    }`}
                  >
                    {active ? t('clients.active') : t('clients.inactive')}
                  </span>
                </div>
                <div className="mt-4 space-y-1.5 text-sm text-slate-300">
                  <p className="flex items-center gap-2 truncate">
                    <Mail className="h-4 w-4 shrink-0 text-slate-500" aria-hidden="true" />
                    {fieldText(client, 'email')}
                  </p>
                  <p className="flex items-center gap-2">
                    <Phone className="h-4 w-4 shrink-0 text-slate-500" aria-hidden="true" />
                    {fieldText(client, 'phone')}
                  </p>
                  {address && <p className="truncate">📍 {address}</p>}
                </div>
                <div className="mt-4 flex items-center justify-between border-t border-slate-700 pt-3">
                  <span className="text-sm text-slate-400">
                    {t('clients.rentals')}:{' '}
                    <strong className="text-white" data-testid="client-rentals">
                      {rentalCountFor(rentalCount, id)}
                    </strong>
                  </span>
                  <div className="flex gap-1">
                    <button
                      type="button"
                      onClick={() => openEdit(client)}
                      title={t('common.edit')}
                      aria-label={`${t('common.edit')} ${name}`}
                      className="rounded-lg p-2 text-slate-400 hover:bg-slate-700 hover:text-indigo-400"
                    >
                      <Pencil className="h-4 w-4" aria-hidden="true" />
                    </button>
                    <button
                      type="button"
                      onClick={() => setPendingDelete(client)}
                      title={t('common.delete')}
                      aria-label={`${t('common.delete')} ${name}`}
                      className="rounded-lg p-2 text-slate-400 hover:bg-slate-700 hover:text-red-400"
                    >
                      <Trash2 className="h-4 w-4" aria-hidden="true" />
                    </button>
                  </div>
                </div>
              </article>
            );
          })}
        </div>
      )}

      <ClientModal isOpen={modalOpen} onClose={closeModal} onSave={save} initialClient={editing} />

      {pendingDelete && (
        <DialogOverlay
          onClose={() => setPendingDelete(null)}
          closeLabel={t('clients.cancel')}
          panelClassName="max-w-md"
          testId="client-delete-confirm"
          title={
            <div className="flex items-center gap-3">
              <span className="text-2xl" aria-hidden="true">
                🗑️
              </span>
              <h2 className="text-lg font-semibold text-white">{t('clients.deleteConfirmTitle')}</h2>
            </div>
          }
        >
          <p className="text-sm text-slate-300">
            {t('clients.deleteConfirmDesc')} <strong className="text-white">{fieldText(pendingDelete, 'name')}</strong>{' '}
            ({fieldText(pendingDelete, 'email')}).
          </p>
          <p className="mt-3 rounded-lg bg-emerald-500/10 p-3 text-sm text-emerald-400">
            ✅ {t('clients.deleteConfirmHint')}
          </p>
          <div className="mt-6 flex justify-end gap-3">
            <button
              type="button"
              onClick={() => setPendingDelete(null)}
              className="rounded-lg bg-slate-800 px-4 py-2 text-sm font-medium text-slate-300 hover:bg-slate-700"
            >
              {t('clients.cancel')}
            </button>
            <button
              type="button"
              onClick={confirmDelete}
              className="rounded-lg bg-red-600 px-4 py-2 text-sm font-medium text-white hover:bg-red-500"
            >
              {t('clients.confirm')}
            </button>
          </div>
        </DialogOverlay>
      )}
    </div>
  );
}

export default ClientManager;
