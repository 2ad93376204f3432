import { FileText, Weight } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { asNumber, fieldText } from '../common/text';
import { orderLines } from '../common/orderLines';
import { orderDispatchText } from '../common/orderDateFields';
import { useLanguage } from '../i18n/LanguageContext';
import { orderClientName, orderItemsCount, orderNumberOf, type DispatchOrder } from './orderRecords';
import { orderWatts, orderWeightKg } from './orderFilters';
import { OrderStatusPill } from './OrderStatusBadge';
import { InfoBox } from './OrderCard';

export interface OrderPreviewModalProps {
  isOpen: boolean;
  order: DispatchOrder | null;
  onClose: () => void;
  onGeneratePDF?: () => void;
  formatDate?: (value: unknown) => string;
  /** Stacking level; the calendar opens the preview above itself. */
  className?: string;
}

const showAsIs = (value: unknown) => fieldText({ value }, 'value') || 'N/A';

export function OrderPreviewModal({
  isOpen,
  order,
  onClose,
  onGeneratePDF,
  formatDate = showAsIs,
  className = 'z-[60]',
}: OrderPreviewModalProps) {
  const { t } = useLanguage();
  if (!isOpen || !order) return null;
  const lines = orderLines(order);
  const weight = orderWeightKg(order);
  const watts = orderWatts(order);
  const receiver = order.receivedBy as unknown;
  const receiverName = fieldText(receiver, 'name');
  const notes = fieldText(order, 'notes');
  const dispatch = orderDispatchText(order);
  const returnDate = fieldText(order, 'expectedReturnDate') || fieldText(order, 'returnDate');
  return (
    <DialogOverlay
      onClose={onClose}
      closeLabel={t('orderPreview.close')}
      panelClassName="max-w-3xl"
      className={className}
      testId="order-preview"
      title={
        <span className="flex items-center gap-2">
          <FileText className="h-5 w-5 text-indigo-400" aria-hidden="true" />
          <span className="min-w-0">
            {t('orderPreview.title')}
            <span className="block truncate font-mono text-xs font-normal text-slate-400">{orderNumberOf(order)}</span>
          </span>
        </span>
      }
    >
      <div className="max-h-[min(70vh,calc(90vh-13rem))] space-y-5 overflow-y-auto pr-1">
        <div className="flex flex-wrap items-start justify-between gap-4">
          <div className="min-w-0">
            <h2 className="break-words text-2xl font-bold text-white">{fieldText(order, 'eventName')}</h2>
            <div className="mt-2 flex flex-wrap items-center gap-3 text-sm text-slate-400">
              <OrderStatusPill status={order.status} t={t} />
              <span>
                {t('orderPreview.created')}: {formatDate(order.createdAt)}
              </span>
            </div>
          </div>
          {weight !== 0 && (
            <div className="flex items-center gap-2 rounded-lg bg-slate-800 px-3 py-2 text-white">
              <Weight className="h-4 w-4" aria-hidden="true" />
              {weight} kg
            </div>
          )}
        </div>
        <div className="grid grid-cols-1 gap-3 sm:grid-cols-2">
          <InfoBox label={t('orderPreview.client')} value={orderClientName(order) || t('orderPreview.notSpecified')} />
          <InfoBox
            label={t('orderPreview.location')}
            value={fieldText(order, 'location') || t('orderPreview.notSpecified')}
          />
          <InfoBox label={t('orderPreview.dispatchDate')} value={formatDate(dispatch)} />
          <InfoBox
            label={t('orderPreview.returnDate')}
            value={returnDate === '' ? t('orderPreview.toDefine') : formatDate(returnDate)}
          />
          <InfoBox
            label={t('orderPreview.tech')}
            value={
              fieldText(order, 'assignedTech') || fieldText(order, 'dispatchedBy') || t('orderPreview.notAssigned')
            }
          />
          {watts !== 0 && (
            <div className="rounded-lg bg-slate-900/60 p-3">
              <p className="text-xs text-slate-400">{t('orderPreview.estimatedPower')}</p>
              <p className="text-amber-400">{watts} W</p>
            </div>
          )}
          {receiverName !== '' && (
            <div className="min-w-0 rounded-lg bg-slate-900/60 p-3" data-testid="preview-receiver">
              <p className="text-xs text-slate-400">{t('orderPreview.receiver')}</p>
              <p className="truncate text-white">{receiverName}</p>
              {fieldText(receiver, 'idNumber') !== '' && (
                <p className="text-sm text-slate-300">DPI: {fieldText(receiver, 'idNumber')}</p>
              )}
              {fieldText(receiver, 'phone') !== '' && (
                <p className="text-sm text-slate-300">Tel: {fieldText(receiver, 'phone')}</p>
              )}
            </div>
          )}
        </div>
        {notes !== '' && (
          <div className="rounded-lg bg-slate-900/60 p-3">
            <p className="text-xs text-slate-400">{t('orderPreview.notes')}</p>
            <p className="whitespace-pre-wrap break-words text-slate-200">{notes}</p>
          </div>
        )}
        <div>
          <div className="mb-2 flex items-center justify-between gap-3 text-sm">
            <h3 className="font-semibold text-white">
              {t('orderPreview.equipment')} ({lines.length})
            </h3>
            <span className="text-slate-400">
              {t('orderPreview.total')}: {orderItemsCount(order)} {t('orderPreview.units')}
            </span>
          </div>
          {lines.length === 0 ? (
            <p className="rounded-lg border border-dashed border-slate-700 p-4 text-center text-sm text-slate-400">
              {t('orderPreview.noItems')}
            </p>
          ) : (
            <ul className="space-y-2">
              {lines.map((line, index) => {
                const quantity = asNumber(fieldText(line, 'quantityOut'), 1) || 1;
                const serial = fieldText(line, 'serialNumber');
                const sub = fieldText(line, 'subCategory');
                return (
                  <li
                    key={index}
                    className="flex items-center justify-between gap-3 rounded-lg bg-slate-800 px-3 py-2 text-sm"
                    data-testid="preview-line"
                  >
                    <div className="min-w-0">
                      <p className="truncate text-white">
                        {fieldText(line, 'brand') || t('orderPreview.noBrand')}{' '}
                        {fieldText(line, 'model') || t('orderPreview.noModel')}
                      </p>
                      <p className="truncate text-xs text-slate-400">
                        {fieldText(line, 'category') || t('orderPreview.general')}
                        {sub !== '' && ` • ${sub}`} • {t('orderPreview.quantity')}: {quantity}
                        {serial !== '' && serial !== 'N/A' && ` • S/N: ${serial}`}
                      </p>
                    </div>
                    {quantity > 1 && (
                      <span className="shrink-0 rounded bg-indigo-500/20 px-2 py-0.5 text-xs text-indigo-300">
                        x{quantity}
                      </span>
                    )}
                  </li>
                );
              })}
            </ul>
          )}
        </div>
      </div>
      <div className="mt-6 flex justify-end gap-3 border-t border-slate-700 pt-4">
        <button
          type="button"
          onClick={onClose}
          className="rounded-lg bg-slate-700 px-4 py-2 text-sm text-white hover:bg-slate-600"
        >
          {t('orderPreview.close')}
        </button>
        {onGeneratePDF && (
          <button
            type="button"
            onClick={() => {
              onGeneratePDF();
              onClose();
            }}
            className="rounded-lg bg-indigo-600 px-4 py-2 text-sm font-medium text-white hover:bg-indigo-500"
          >
            {t('orderPreview.generatePDF')}
          </button>
        )}
      </div>
    </DialogOverlay>
  );
}

export default OrderPreviewModal;
