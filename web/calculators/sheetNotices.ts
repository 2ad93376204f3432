// What the calculators tell the user about a sheet they asked for.

import type { Translate } from '../i18n/types';
import { downloadUnstoredPDF, unstoredDocument } from '../pdf/pdfArchive';
import { archiveFullNotice } from '../pdf/archiveFullNotice';
import type { Notice } from './CalculatorNotice';
import type { SheetHandlers } from './sheetService';

export const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** The notices of a sheet: stored, with its download, or failed with the reason. */
export function sheetNotices(
  t: Translate,
  notify: (notice: Notice) => void,
  download: (id: string) => Promise<void>,
): SheetHandlers {
  return {
    onSuccess: (sheet) =>
      notify({
        type: 'success',
        title: `✅ ${t('calculator.pdfGenerated')}`,
        message: t('calculator.pdfGeneratedDesc'),
        fileName: sheet.fileName,
        onDownload: () => void download(sheet.id),
      }),
    onError: (error) => {
      // Made but not stored (the archive is full): the sheet is still offered.
      const unstored = unstoredDocument(error);
      if (unstored) {
        notify({
          ...archiveFullNotice(t, unstored),
          onDownload: () => void downloadUnstoredPDF(unstored),
        });
        return;
      }
      notify({ type: 'error', title: `❌ ${t('qr.error')}`, message: `${t('qr.pdfError')}: ${errorText(error)}` });
    },
  };
}
