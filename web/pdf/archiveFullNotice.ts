import type { Translate } from '../i18n/types';
import type { ArchiveFullError } from './pdfArchive';

/** The card for a document the full archive could not keep: it says how to make room and names the file. */
export function archiveFullNotice(t: Translate, unstored: ArchiveFullError) {
  return {
    type: 'error' as const,
    title: `⚠️ ${t('pdfNotification.archiveFullTitle')}`,
    message: t('pdfNotification.archiveFullDesc'),
    fileName: unstored.fileName,
  };
}
