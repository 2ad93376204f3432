// The delivery note of an order, requested from a card, a table row or the preview.
// Every request goes through `generateOrderDocument`, the one place that hands an
// order to the document generator.

import { useCallback } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import type { DispatchOrder } from './orderRecords';
import type { OrderDateFormatter } from './orderDates';
import type { OrderNoticeState } from './OrderNotice';
import { deliveryNoteLanguage, hasLines, prepareDeliveryNoteOrder } from './orderDeliveryNote';

interface DeliveryNoteOptions {
  setNotice: (notice: OrderNoticeState | null) => void;
  formatDate: OrderDateFormatter;
  timeZone: string;
}

export function useDeliveryNote({ setNotice, formatDate, timeZone }: DeliveryNoteOptions) {
  const { language, t } = useLanguage();

  const generateOrderDocument = useCallback(
    (order: DispatchOrder) => {
      if (!hasLines(order)) {
        setNotice({ type: 'error', title: `⚠️ ${t('orders.noEquipmentTitle')}`, message: t('orders.noEquipmentDesc') });
        return;
      }
      try {
        const prepared = prepareDeliveryNoteOrder(order, t);
        const request = { prepared, language: deliveryNoteLanguage(language), formatDate, timeZone };
        void request;
        // The document generator is not part of this build yet: say so rather than pretend.
        throw new Error('generador de documentos no disponible');
      } catch (error) {
        console.error('❌ Error al generar PDF:', error);
        const message = error instanceof Error && error.message !== '' ? error.message : t('orders.pdfError');
        setNotice({ type: 'error', title: '❌ Error', message });
      }
    },
    [formatDate, language, setNotice, t, timeZone],
  );

  return generateOrderDocument;
}
