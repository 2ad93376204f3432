import { Trash2 } from 'lucide-react';
import { getCategoryLabel, getSubCategoryLabel } from '../inventory/inventoryRecords';
import type { Translate } from '../i18n/types';
import type { OrderLine } from './orderRecords';

interface OrderLinesTableProps {
  lines: OrderLine[];
  t: Translate;
  onRemove: (itemId: string) => void;
}

export function OrderLinesTable({ lines, t, onRemove }: OrderLinesTableProps) {
  return (
    <div className="overflow-x-auto rounded-lg border border-slate-700">
      <table className="w-full text-left text-sm" data-testid="order-lines">
        <thead className="bg-slate-800 text-xs uppercase text-slate-400">
          <tr>
            <th className="px-3 py-2">{t('orderModal.category')}</th>
            <th className="px-3 py-2">{t('orderModal.subcategory')}</th>
            <th className="px-3 py-2">{t('orderModal.equipment')}</th>
            <th className="px-3 py-2">{t('orderModal.serial')}</th>
            <th className="px-3 py-2 text-center">{t('orderModal.qty')}</th>
            <th className="px-3 py-2 text-center">{t('orderModal.action')}</th>
          </tr>
        </thead>
        <tbody>
          {lines.length === 0 ? (
            <tr>
              <td colSpan={6} className="px-3 py-4 text-center text-slate-500">
                {t('orderModal.noItems')}
              </td>
            </tr>
          ) : (
            lines.map((line) => (
              <tr key={line.itemId} data-testid="order-line" className="border-t border-slate-700 text-slate-200">
                <td className="px-3 py-2">{getCategoryLabel(line.category, t)}</td>
                <td className="px-3 py-2">{getSubCategoryLabel(line.subCategory, t)}</td>
                <td className="px-3 py-2">
                  {line.brand} {line.model}
                </td>
                <td className="px-3 py-2 font-mono text-xs">{line.serialNumber}</td>
                <td className="px-3 py-2 text-center font-semibold">{line.quantityOut}</td>
                <td className="px-3 py-2 text-center">
                  <button
                    type="button"
                    onClick={() => onRemove(line.itemId)}
                    aria-label={`${t('orderModal.action')}: ${line.brand} ${line.model}`}
                    className="rounded-md p-1 text-red-400 hover:bg-red-500/20"
                  >
                    <Trash2 className="h-4 w-4" aria-hidden="true" />
                  </button>
                </td>
              </tr>
            ))
          )}
        </tbody>
      </table>
    </div>
  );
}
