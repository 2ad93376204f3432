import { useId, useState, type FormEvent } from 'react';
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

const labelClass = 'mb-1 block text-sm font-medium text-slate-300';

type TextKey = 'name' | 'email' | 'phone' | 'company' | 'address';

export function ClientModal({ isOpen, onClose, onSave, initialClient }: ClientModalProps) {
  const { t } = useLanguage();
  const [values, setValues] = useState<ClientFormValues>(EMPTY_CLIENT_FORM);
  const [errors, setErrors] = useState<ClientFormErrors>({});
  const [busy, setBusy] = useState(false);
  const formId = useId();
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
      <div className="min-w-0">
        <h2 className="truncate text-lg font-semibold text-white">
          {editing ? t('clients.editClient') : t('clients.newClient')}
        </h2>
        <p className="text-sm font-normal text-slate-400">
          {editing ? t('clients.editSubtitle') : t('clients.newSubtitle')}
        </p>
      </div>
    </div>
  );

  // A labelled text box; the fields the form checks are marked required and show their message.
  const textField = (key: TextKey, label: string, placeholder: string, type: 'text' | 'email' | 'tel' = 'text') => {
    const checked = key === 'name' || key === 'email' || key === 'phone';
    const error = checked ? errors[key] : undefined;
    return (
      <div>
        <label htmlFor={`client-${key}`} className={labelClass}>
          {checked ? `${label} *` : label}
        </label>
        <input
          id={`client-${key}`}
          type={type}
          value={values[key]}
          onChange={(e) => set(key)(e.target.value)}
          placeholder={placeholder}
          disabled={busy}
          aria-invalid={checked ? Boolean(error) : undefined}
          className={inputClass(error)}
        />
        {error ? <p className="mt-1 text-xs text-red-400">{error}</p> : null}
      </div>
    );
  };

  const footer = (
    <div className="flex justify-end gap-3">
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
        form={formId}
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
  );

  return (
    <DialogOverlay onClose={close} title={title} closeLabel={t('clients.cancel')} testId="client-modal" footer={footer}>
      <form id={formId} onSubmit={submit} className="space-y-4">
        {textField('name', t('clients.name'), 'Juan Pérez')}

        <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
          {textField('email', t('clients.email'), 'juan@ejemplo.com', 'email')}
          {textField('phone', t('clients.phone'), '+502 5555-1234', 'tel')}
        </div>

        <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
          {textField('company', t('clients.company'), 'Eventos del Valle S.A.')}
          {textField('address', t('clients.address'), 'Zona 10, Ciudad de Guatemala')}
        </div>

        <div>
          <label htmlFor="client-notes" className={labelClass}>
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
            <label htmlFor="client-status" className={labelClass}>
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
      </form>
    </DialogOverlay>
  );
}

export default ClientModal;
