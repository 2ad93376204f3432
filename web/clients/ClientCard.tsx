import { memo, type ReactNode } from 'react';
import { Building2, Mail, Pencil, Phone, Trash2 } from 'lucide-react';
import { fieldText } from '../common/text';
import type { Translate } from '../i18n/types';
import { clientInitial, type Client } from './clientRecords';

interface ClientCardProps {
  client: Client;
  rentals: number;
  t: Translate;
  onEdit: (client: Client) => void;
  onDelete: (client: Client) => void;
}

/** A line of the card: cut with an ellipsis, the whole text in its tooltip. */
function CardLine({ text, className = '', children }: { text: string; className?: string; children?: ReactNode }) {
  return (
    <p className={`flex min-w-0 items-center gap-2 ${className}`}>
      {children}
      <span className="min-w-0 truncate" title={text}>
        {text}
      </span>
    </p>
  );
}

export const ClientCard = memo(function ClientCard({ client, rentals, t, onEdit, onDelete }: ClientCardProps) {
  const id = fieldText(client, 'id');
  const name = fieldText(client, 'name');
  const company = fieldText(client, 'company');
  const address = fieldText(client, 'address');
  const active = fieldText(client, 'status') === 'active';
  return (
    <article
      data-testid="client-card"
      data-client-id={id}
      className="flex min-w-0 flex-col rounded-xl border border-slate-700 bg-slate-800/50 p-5 transition hover:border-indigo-500/50 [contain-intrinsic-size:auto_16rem] [content-visibility:auto]"
    >
      <div className="flex items-start gap-3">
        <div className="flex h-12 w-12 shrink-0 items-center justify-center rounded-full bg-indigo-600 text-lg font-bold text-white">
          {clientInitial(client)}
        </div>
        <div className="min-w-0 flex-1">
          <h3 className="truncate font-semibold text-white" title={name}>
            {name}
          </h3>
          {company && (
            <CardLine text={company} className="gap-1 text-sm text-slate-400">
              <Building2 className="h-3.5 w-3.5 shrink-0" aria-hidden="true" />
            </CardLine>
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
      <div className="my-4 space-y-1.5 text-sm text-slate-300">
        <CardLine text={fieldText(client, 'email')}>
          <Mail className="h-4 w-4 shrink-0 text-slate-500" aria-hidden="true" />
        </CardLine>
        <CardLine text={fieldText(client, 'phone')}>
          <Phone className="h-4 w-4 shrink-0 text-slate-500" aria-hidden="true" />
        </CardLine>
        {address && (
          <CardLine text={address}>
            <span aria-hidden="true">📍</span>
          </CardLine>
        )}
      </div>
      {/* Pushed to the bottom, so the footers of a row of cards line up. */}
      <div className="mt-auto flex items-center justify-between border-t border-slate-700 pt-3">
        <span className="text-sm text-slate-400">
          {t('clients.rentals')}:{' '}
          <strong className="text-white" data-testid="client-rentals">
            {rentals}
          </strong>
        </span>
        <div className="flex gap-1">
          <button
            type="button"
            onClick={() => onEdit(client)}
            title={t('common.edit')}
            aria-label={`${t('common.edit')} ${name}`}
            className="rounded-lg p-2 text-slate-400 hover:bg-slate-700 hover:text-indigo-400"
          >
            <Pencil className="h-4 w-4" aria-hidden="true" />
          </button>
          <button
            type="button"
            onClick={() => onDelete(client)}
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
});
