// The delivery note of an order, requested from a card, a table row or the preview.
// Every request goes through `generateOrderDocument`, the one place that hands an
// order to the document generator.

import { useCallback } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import { fieldText } from '../common/text';
import { usePDFGenerator } from '../pdf/usePDFGenerator';
import { downloadSavedPDF, downloadUnstoredPDF, unstoredDocument } from '../pdf/pdfArchive';
import { archiveFullNotice } from '../pdf/archiveFullNotice';
import type { OrderForPdf } from '../pdf/pdfTypes';
import { orderNumberOf, type DispatchOrder } from './orderRecords';
import type { OrderDateFormatter } from './orderDates';
import type { OrderNoticeState } from './orderNotice';
import { deliveryNoteLanguage, hasLines, prepareDeliveryNoteOrder } from './orderDeliveryNote';

interface DeliveryNoteOptions {
  setNotice: (notice: OrderNoticeState | null) => void;
  /** Changes the card on show instead of replacing it (its download is still running). */
  updateNotice: (notice: OrderNoticeState) => void;
  formatDate: OrderDateFormatter;
  timeZone: string;
}

const messageOf = (error: unknown) => (error instanceof Error ? error.message : typeof error === 'string' ? error : '');

export function useDeliveryNote({ setNotice, updateNotice, formatDate, timeZone }: DeliveryNoteOptions) {
  const { language, t } = useLanguage();
  const { config } = useAppConfig();
  const { generatePDF } = usePDFGenerator();

  const generateOrderDocument = useCallback(
    (order: DispatchOrder) => {
      if (!hasLines(order)) {
        setNotice({ type: 'error', title: `⚠️ ${t('orders.noEquipmentTitle')}`, message: t('orders.noEquipmentDesc') });
        return;
      }
      // The card stays up while the file is written, then closes or says why it could not.
      const downloading = (download: () => Promise<unknown>) => () => {
        const outcome = download();
        updateNotice({ type: 'info', title: `📥 ${t('orders.downloading')}`, message: t('orders.downloadingDesc') });
        return outcome;
      };
      try {
        const prepared = prepareDeliveryNoteOrder(order, t);
        void generatePDF({
          type: 'order',
          data: prepared as unknown as Record<string, unknown>,
          order: prepared as unknown as OrderForPdf,
          fileName: orderNumberOf(order),
          companyName: fieldText(config, 'companyName'),
          companyLogo: fieldText(config, 'companyLogo'),
          timezone: timeZone,
          formatDate,
          language: deliveryNoteLanguage(language),
          onSuccess: (saved) =>
            setNotice({
              type: 'success',
              title: `✅ ${t('orders.generatedTitle')}`,
              message: t('orders.generatedDesc'),
              fileName: saved.fileName,
              onDownload: downloading(() => downloadSavedPDF(saved.id)),
            }),
          onError: (error) => {
            // Made but not stored (the archive is full): the note is still the user's to take.
            const unstored = unstoredDocument(error);
            if (unstored) {
              setNotice({
                ...archiveFullNotice(t, unstored),
                onDownload: downloading(() => downloadUnstoredPDF(unstored)),
              });
              return;
            }
            setNotice({
              type: 'error',
              title: `❌ ${t('orders.error')}`,
              message: `${t('orders.pdfError')}: ${messageOf(error)}`,
            });
          },
        });
      } catch (error) {
        console.error('❌ Error al generar PDF:', error);
        setNotice({ type: 'error', title: '❌ Error', message: messageOf(error) || t('orders.pdfError') });
      }
    },
    [config, formatDate, generatePDF, language, setNotice, t, timeZone, updateNotice],
  );

  return generateOrderDocument;
}
