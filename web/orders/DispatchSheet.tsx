import { Printer } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { fieldText } from '../common/text';
import { getCategoryLabel, getSubCategoryLabel } from '../inventory/inventoryRecords';
import type { DispatchOrder } from './orderRecords';
import { SHEET_NONE, SHEET_NO_RESPONSIBLE, SHEET_RETURN_OPEN, sheetDateTimeText } from './orderForm';

// The paper the warehouse and the client sign at hand-over. Its fixed texts are Spanish in
// every language; only the texts given by key follow the interface language.

export interface DispatchSheetProps {
  order: DispatchOrder;
  /** The responsible as typed; empty when none was named. */
  responsible: string;
  /** Drawn once when the sheet was made, so reprints carry the same number. */
  sheetNumber: string;
  issueDate: Date;
  onClose: () => void;
}

export function DispatchSheet({ order, responsible, sheetNumber, issueDate, onClose }: DispatchSheetProps) {
  const { t } = useLanguage();
  const receiver = order.receivedBy ?? { name: '', idNumber: '', phone: '' };
  const responsibleText = responsible === '' ? SHEET_NO_RESPONSIBLE : responsible;
  const location = order.location === '' ? SHEET_NONE : order.location;
  const expectedReturn = order.expectedReturnDate === '' ? SHEET_RETURN_OPEN : order.expectedReturnDate;
  const idNumber = fieldText(receiver, 'idNumber') || SHEET_NONE;
  const receiverName = fieldText(receiver, 'name');
  const lines = Array.isArray(order.items) ? order.items : [];

  // Typed texts may hold words wider than a column: they break inside it (on screen and on paper).
  return (
    <div
      className="print-document rounded-lg bg-white p-8 font-sans wrap-anywhere text-slate-900"
      data-testid="dispatch-sheet"
    >
      <div className="flex items-start justify-between gap-6 border-b-4 border-slate-900 pb-4">
        <div>
          <div className="text-4xl font-black uppercase tracking-widest text-indigo-900">Corvantis</div>
          <div className="mt-1 text-xs text-slate-500">Sistemas Audio, Iluminación &amp; Eventos</div>
        </div>
        <div className="text-right">
          <div className="text-sm font-bold uppercase tracking-wide text-slate-700">{t('orderModal.orderNumber')}</div>
          <div className="font-mono text-xl font-bold text-indigo-700" data-testid="sheet-number">
            {sheetNumber}
          </div>
          <div className="text-xs text-slate-500">Fecha Emisión: {issueDate.toLocaleDateString()}</div>
        </div>
      </div>

      <div className="mt-6 grid grid-cols-2 gap-6 rounded-lg bg-slate-100 p-4 text-sm" data-testid="sheet-info">
        <div className="space-y-1">
          <p>
            <strong>Cliente / Evento:</strong> {order.clientName} — {order.eventName}
          </p>
          <p>
            <strong>Ubicación:</strong> {location}
          </p>
          <p>
            <strong>Despachado Por:</strong> {responsibleText}
          </p>
        </div>
        <div className="space-y-1">
          <p>
            <strong>Fecha/Hora Salida:</strong> {sheetDateTimeText(order.dispatchDateTime)}
          </p>
          <p>
            <strong>Fecha Retorno Est.:</strong> {expectedReturn}
          </p>
          <p>
            <strong>Receptor:</strong> {receiverName} (DPI: {idNumber})
          </p>
        </div>
      </div>

      <h3 className="mt-6 mb-2 text-xs font-bold uppercase tracking-wide text-slate-700">
        {t('orderModal.equipmentList')}
      </h3>
      <table className="w-full border-collapse border border-slate-300 text-sm">
        <thead>
          <tr className="bg-slate-100 text-left text-xs font-bold uppercase">
            <th className="border border-slate-300 px-2 py-1 text-center">N°</th>
            <th className="border border-slate-300 px-2 py-1">{t('orderModal.category')}</th>
            <th className="border border-slate-300 px-2 py-1">{t('orderModal.subcategory')}</th>
            <th className="border border-slate-300 px-2 py-1">{t('orderModal.equipment')}</th>
            <th className="border border-slate-300 px-2 py-1">{t('orderModal.serial')}</th>
            <th className="border border-slate-300 px-2 py-1 text-center">{t('orderModal.qty')}</th>
          </tr>
        </thead>
        <tbody>
          {lines.map((line, index) => (
            <tr key={`${fieldText(line, 'itemId')}-${index}`} data-testid="sheet-line">
              <td className="border border-slate-300 px-2 py-1 text-center font-bold">{index + 1}</td>
              <td className="border border-slate-300 px-2 py-1 font-semibold">{getCategoryLabel(line.category, t)}</td>
              <td className="border border-slate-300 px-2 py-1">{getSubCategoryLabel(line.subCategory, t)}</td>
              <td className="border border-slate-300 px-2 py-1">
                {fieldText(line, 'brand')} {fieldText(line, 'model')}
              </td>
              <td className="border border-slate-300 px-2 py-1 font-mono">{fieldText(line, 'serialNumber')}</td>
              <td className="border border-slate-300 px-2 py-1 text-center font-bold">
                {fieldText(line, 'quantityOut')}
              </td>
            </tr>
          ))}
        </tbody>
      </table>

      {order.notes !== '' && (
        <div className="mt-4 rounded-lg border border-amber-300 bg-amber-50 p-3 text-sm" data-testid="sheet-notes">
          <strong>{t('orderModal.observations')}:</strong> {order.notes}
        </div>
      )}

      <div className="mt-8 grid grid-cols-2 gap-12 border-t border-slate-300 pt-20 text-center text-sm">
        <div>
          <div data-testid="sheet-signature-responsible">{responsibleText}</div>
          <div className="mt-1 border-t border-slate-900 pt-1 text-[10px] font-bold uppercase tracking-wide text-slate-500">
            {t('orderModal.deliveredBy')}
          </div>
        </div>
        <div>
          <div>{receiverName}</div>
          <div className="mt-1 border-t border-slate-900 pt-1 text-[10px] font-bold uppercase tracking-wide text-slate-500">
            {t('orderModal.receivedBy')}
          </div>
        </div>
      </div>

      <div className="no-print mt-8 flex justify-end gap-3 border-t border-slate-200 pt-4">
        <button
          type="button"
          onClick={onClose}
          className="rounded-lg border border-slate-300 px-4 py-2 text-sm font-medium text-slate-700 hover:bg-slate-100"
        >
          {t('orderModal.close')}
        </button>
        <button
          type="button"
          onClick={() => window.print()}
          className="flex items-center gap-2 rounded-lg bg-indigo-600 px-4 py-2 text-sm font-semibold text-white hover:bg-indigo-500"
        >
          <Printer className="h-4 w-4" aria-hidden="true" />
          {t('orderModal.print')}
        </button>
      </div>
    </div>
  );
}

export default DispatchSheet;
