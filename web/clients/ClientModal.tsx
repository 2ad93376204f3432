import { useState, type FormEvent } from 'react';
import { Loader2, User } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { useLanguage } from '../i18n/LanguageContext';
import {
  EMPTY_CLIENT_FORM,
  clientToFormValues,
  hasErrors,
  validateClient,
  type Client,
  type ClientFormErrors,
  type ClientFormValues,
} from './clientRecords';

export interface ClientModalProps {
  isOpen: boolean;
  onClose: () => void;
  /** May return a promise; a throw or rejection leaves the form open and usable. */
  onSave: (values: ClientFormValues) => void | Promise<void>;
  initialClient?: Client | null;
}

const inputBase =
  'w-full rounded-lg border bg-slate-800 px-3 py-2 text-sm text-white placeholder-slate-500 focus:outline-none focus:ring-2 focus:ring-indigo-500 disabled:opacity-50';

function inputClass(error?: string): string {
  return `${inputBase} ${error ? 'border-red-500' : 'border-slate-700'}`;
}

export function ClientModal({ isOpen, onClose, onSave, initialClient }: ClientModalProps) {
  const { t } = useLanguage();
  const [values, setValues] = useState<ClientFormValues>(EMPTY_CLIENT_FORM);
  const [errors, setErrors] = useState<ClientFormErrors>({});
  const [busy, setBusy] = useState(false);
  const editing = Boolean(initialClient);

  // Every opening starts from the stored client (or an empty form), without old messages.
  // Reset while rendering, so the first frame already shows the right values.
  const [shownFor, setShownFor] = useState<{ isOpen: boolean; client: Client | null | undefined }>({
    isOpen: false,
    client: undefined,
  });
  if (shownFor.isOpen !== isOpen || shownFor.client !== initialClient) {
    setShownFor({ isOpen, client: initialClient });
    if (isOpen) {
      setValues(initialClient ? clientToFormValues(initialClient) : EMPTY_CLIENT_FORM);
      setErrors({});
      setBusy(false);
    }
  }

  if (!isOpen) return null;

  const set = (key: keyof ClientFormValues) => (value: string) => setValues((v) => ({ ...v, [key]: value }));

  const close = () => {
    if (!busy) onClose();
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    const found = validateClient(values);
    setErrors(found);
    if (hasErrors(found)) return;
    setBusy(true);
    try {
      await onSave(values);
    } catch (error) {
      console.error('❌ Error al guardar cliente:', error);
      setBusy(false);
    }
  };

  const title = (
    <div className="flex items-center gap-3">
      <div className="rounded-lg bg-indigo-500/20 p-2 text-indigo-400">
        <User className="h-5 w-5" aria-hidden="true" />
      </div>
      <div>
        <h2 className="text-lg font-semibold text-white">{editing ? t('clients.editClient') : t('clients.newClient')}</h2>
        <p className="text-sm font-normal text-slate-400">
          {editing ? t('clients.editSubtitle') : t('clients.newSubtitle')}
        </p>
      </div>
    </div>
  );

  const errorText = (message?: string) =>
    message ? <p className="mt-1 text-xs text-red-400">{message}</p> : null;

  return (
    <DialogOverlay onClose={close} title={title} closeLabel={t('clients.cancel')} testId="client-modal">
      <form onSubmit={submit} className="space-y-4">
        <div>
          <label htmlFor="client-name" className="mb-1 block text-sm font-medium text-slate-300">
            {t('clients.name')} *
          </label>
          <input
            id="client-name"
            type="text"
            value={values.name}
            onChange={(e) => set('name')(e.target.value)}
            placeholder="Juan Pérez"
            disabled={busy}
            aria-invalid={Boolean(errors.name)}
            className={inputClass(errors.name)}
          />
          {errorText(errors.name)}
        </div>

        <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
          <div>
            <label htmlFor="client-email" className="mb-1 block text-sm font-medium text-slate-300">
              {t('clients.email')} *
            </label>
            <input
              id="client-email"
              type="email"
              value={values.email}
              onChange={(e) => set('email')(e.target.value)}
              placeholder="juan@ejemplo.com"
              disabled={busy}
              aria-invalid={Boolean(errors.email)}
              className={inputClass(errors.email)}
            />
            {errorText(errors.email)}
          </div>
          <div>
            <label htmlFor="client-phone" className="mb-1 block text-sm font-medium text-slate-300">
              {t('clients.phone')} *
            </label>
            <input
              id="client-phone"
              type="tel"
              value={values.phone}
              onChange={(e) => set('phone')(e.target.value)}
              placeholder="+502 5555-1234"
              disabled={busy}
              aria-invalid={Boolean(errors.phone)}
              className={inputClass(errors.phone)}
            />
            {errorText(errors.phone)}
          </div>
        </div>

        <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
          <div>
            <label htmlFor="client-company" className="mb-1 block text-sm font-medium text-slate-300">
              {t('clients.company')}
            </label>
            <input
              id="client-company"
              type="text"
              value={values.company}
              onChange={(e) => set('company')(e.target.value)}
              placeholder="Eventos del Valle S.A."
              disabled={busy}
              className={inputClass()}
            />
          </div>
          <div>
            <label htmlFor="client-address" className="mb-1 block text-sm font-medium text-slate-300">
              {t('clients.address')}
            </label>
            <input
              id="client-address"
              type="text"
              value={values.address}
              onChange={(e) => set('address')(e.target.value)}
              placeholder="Zona 10, Ciudad de Guatemala"
              disabled={busy}
              className={inputClass()}
            />
          </div>
        </div>

        <div>
          <label htmlFor="client-notes" className="mb-1 block text-sm font-medium text-slate-300">
            {t('clients.notes')}
          </label>
          <textarea
            id="client-notes"
            rows={2}
            value={values.notes}
            onChange={(e) => set('notes')(e.target.value)}
            placeholder={t('clients.notes')}
            disabled={busy}
            className={inputClass()}
          />
        </div>

        {editing && (
          <div>
            <label htmlFor="client-status" className="mb-1 block text-sm font-medium text-slate-300">
              {t('clients.status')}
            </label>
            <select
              id="client-status"
              value={values.status}
              onChange={(e) => set('status')(e.target.value)}
              disabled={busy}
              className={inputClass()}
            >
              <option value="active">{t('clients.active')}</option>
              <option value="inactive">{t('clients.inactive')}</option>
            </select>
          </div>
        )}

        <div className="flex justify-end gap-3 border-t border-slate-700 pt-4">
          <button
            type="button"
            onClick={close}
            disabled={busy}
            className="rounded-lg bg-slate-800 px-4 py-2 text-sm font-medium text-slate-300 hover:bg-slate-700 disabled:opacity-50"
          >
            {t('clients.cancel')}
          </button>
          <button
            type="submit"
            disabled={busy}
            className="flex items-center gap-2 rounded-lg bg-indigo-600 px-4 py-2 text-sm font-medium text-white hover:bg-indigo-500 disabled:opacity-50"
          >
            {busy ? (
              <>
                <Loader2 className="h-4 w-4 animate-spin" aria-hidden="true" />
                Guardando...
              </>
            ) : editing ? (
              t('clients.save')
            ) : (
              t('clients.register')
            )}
          </button>
        </div>
      </form>
    </DialogOverlay>
  );
}

export default ClientModal;
