import { useRef, useState } from 'react';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import { usePDFGenerator } from '../pdf/usePDFGenerator';
import { unstoredDocument, type ArchiveFullError } from '../pdf/pdfArchive';
import { archiveFullNotice } from '../pdf/archiveFullNotice';
import { buildQrPayload, type CodeType, type LabelFlags, type LabelSizeKey } from './labelRules';

export interface LabelSheetNotice {
  type: 'success' | 'error';
  title: string;
  message: string;
  fileName?: string;
  id?: string;
  /** A sheet that was made but did not fit in the archive, offered for download all the same. */
  unstored?: ArchiveFullError;
}

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** Requests a label sheet; a second press while one is being made does nothing. */
export function useLabelSheet() {
  const { t, language } = useLanguage();
  const { config } = useAppConfig();
  const { generatePDF } = usePDFGenerator();
  const [notice, setNotice] = useState<LabelSheetNotice | null>(null);
  const [generating, setGenerating] = useState(false);
  const busy = useRef(false);
  const companyName = config.companyName || 'Corvantis';

  const save = async (picked: readonly unknown[], codeType: CodeType, size: LabelSizeKey, flags: LabelFlags) => {
    if (busy.current || picked.length === 0) return;
    busy.current = true;
    setGenerating(true);
    const failed = (message: string) => setNotice({ type: 'error', title: `❌ ${t('qr.error')}`, message });
    try {
      await generatePDF({
        type: 'qr',
        fileName: `${t('qr.title')}_${picked.length}_${t('qr.equipment')}`,
        companyName,
        companyLogo: config.companyLogo ?? undefined,
        language,
        translations: { 'common.yes': t('common.yes'), 'common.no': t('common.no') },
        data: {},
        qrPayload: buildQrPayload(picked, codeType, size, flags),
        onSuccess: (saved) =>
          setNotice({
            type: 'success',
            title: `✅ ${t('qr.generatedTitle')}`,
            message: t('qr.generatedDesc'),
            fileName: saved.fileName,
            id: saved.id,
          }),
        onError: (error) => {
          const unstored = unstoredDocument(error);
          if (unstored) {
            setNotice({
              ...archiveFullNotice(t, unstored),
              unstored,
            });
          } else failed(`${t('qr.pdfError')}: ${messageOf(error)}`);
        },
      });
    } catch (error) {
      failed(messageOf(error));
    } finally {
      busy.current = false;
      setGenerating(false);
    }
  };

  return { save, generating, notice, closeNotice: () => setNotice(null), companyName };
}
