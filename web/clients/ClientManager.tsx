import { useCallback, useEffect, useMemo, useState, type Dispatch, type SetStateAction } from 'react';
import { Plus, Search, User, UserPlus } from 'lucide-react';
import { fieldText } from '../common/text';
import { useLanguage } from '../i18n/LanguageContext';
import { useSimpleToast } from '../services/SimpleToast';
import { useTrash, type TrashEntry } from '../services/TrashContext';
import { ClientModal } from './ClientModal';
import { ClientCard } from './ClientCard';
import { ClientDeleteDialog } from './ClientDeleteDialog';
import {
  allocateClientId,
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

  const openEdit = useCallback((client: Client) => {
    setEditing(client);
    setModalOpen(true);
  }, []);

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
      showToast(`❌ ${t('clients.notMovedToTrash')}: ${name}`, 'error');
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
            return (
              <ClientCard
                key={`${id}-${index}`}
                client={client}
                rentals={rentalCountFor(rentalCount, id)}
                t={t}
                onEdit={openEdit}
                onDelete={setPendingDelete}
              />
            );
          })}
        </div>
      )}

      <ClientModal isOpen={modalOpen} onClose={closeModal} onSave={save} initialClient={editing} />

      {pendingDelete && (
        <ClientDeleteDialog
          client={pendingDelete}
          onConfirm={confirmDelete}
          onClose={() => setPendingDelete(null)}
          t={t}
        />
      )}
    </div>
  );
}

export default ClientManager;
