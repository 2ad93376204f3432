import { useCallback, useEffect, useRef, useState } from 'react';
import { CircleAlert, CircleCheckBig, Download, Eye, Loader2, X } from 'lucide-react';
import { DialogOverlay } from '../common/DialogOverlay';
import { useLanguage } from '../i18n/LanguageContext';
import { dataUrlToBytes, downloadPdfBytes, getPdfData } from './pdfArchive';
import { comesFromFrame, readViewerRequest } from './viewerMessages';

export const PREVIEW_BANNER_MS = 4000;

export interface PDFPreviewModalProps {
  isOpen: boolean;
  onClose: () => void;
  pdfId: string;
  pdfName: string;
}

type Banner = { type: 'success' | 'error' | 'info'; message: string } | null;

const BANNER_CLASSES = {
  success: 'border-emerald-500/40 bg-emerald-950 text-emerald-300',
  error: 'border-red-500/40 bg-red-950 text-red-300',
  info: 'border-blue-500/40 bg-blue-950 text-blue-300',
} as const;

/** A stored document shown in the engine's own PDF viewer, from its stored data only. */
export function PDFPreviewModal({ isOpen, onClose, pdfId, pdfName }: PDFPreviewModalProps) {
  const { t } = useLanguage();
  const [url, setUrl] = useState<string | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [downloading, setDownloading] = useState(false);
  const [banner, setBanner] = useState<Banner>(null);
  const [attempt, setAttempt] = useState(0);
  const bannerTimers = useRef<number[]>([]);
  const frame = useRef<HTMLIFrameElement>(null);

  useEffect(() => {
    if (!isOpen) return undefined;
    let objectUrl: string | null = null;
    setLoading(true);
    setError(null);
    setUrl(null);
    try {
      const data = getPdfData(pdfId);
      if (data === null) throw new Error(`PDF no disponible: ${pdfId}`);
      const bytes = dataUrlToBytes(data);
      objectUrl = URL.createObjectURL(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'application/pdf' }));
      setUrl(objectUrl);
    } catch (loadError) {
      console.error('❌ Error al cargar PDF:', loadError);
      setError(t('pdfPreview.loadError'));
    }
    setLoading(false);
    return () => {
      if (objectUrl) URL.revokeObjectURL(objectUrl);
    };
    // Translations do not reload the document.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [isOpen, pdfId, attempt]);

  useEffect(() => () => bannerTimers.current.forEach((timer) => window.clearTimeout(timer)), []);

  // Each banner clears the banner 4 s after it appeared, whichever banner is showing then.
  const show = useCallback((next: Banner) => {
    setBanner(next);
    bannerTimers.current.push(window.setTimeout(() => setBanner(null), PREVIEW_BANNER_MS));
  }, []);

  // The stored document, or the bytes the viewer's own save handed over.
  const download = async (viewerFile: Blob | null = null) => {
    if (!url || downloading) return;
    const data = viewerFile ? null : getPdfData(pdfId);
    if (!viewerFile && data === null) {
      show({ type: 'error', message: t('pdfPreview.downloadError') });
      return;
    }
    setDownloading(true);
    try {
      const bytes = viewerFile ? new Uint8Array(await viewerFile.arrayBuffer()) : dataUrlToBytes(data ?? '');
      const outcome = await downloadPdfBytes(bytes, pdfName || 'documento.pdf');
      if (outcome === 'cancelled') show({ type: 'info', message: t('pdfPreview.downloadCancelled') });
      else show({ type: 'success', message: t('pdfPreview.downloadSuccess') });
    } catch (downloadError) {
      console.error('❌ Error al descargar:', downloadError);
      show({ type: 'error', message: t('pdfPreview.downloadError') });
    } finally {
      setDownloading(false);
    }
  };
  const latestDownload = useRef(download);
  useEffect(() => {
    latestDownload.current = download;
  });

  // The viewer inside the frame keeps the focus and its own keys: it hands Escape and its
  // save button to the page, which treats them as its own Escape and download.
  useEffect(() => {
    if (!isOpen) return undefined;
    const onMessage = (event: MessageEvent) => {
      if (!comesFromFrame(event.source, frame.current?.contentWindow)) return;
      const request = readViewerRequest(event.data);
      if (request?.kind === 'escape') {
        window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
      } else if (request?.kind === 'save') {
        void latestDownload.current(request.file);
      }
    };
    window.addEventListener('message', onMessage);
    return () => window.removeEventListener('message', onMessage);
  }, [isOpen]);

  if (!isOpen) return null;

  return (
    <DialogOverlay
      onClose={onClose}
      closeLabel={t('common.close')}
      panelClassName="max-w-5xl"
      className="z-[70]"
      testId="pdf-preview"
      title={
        <div className="flex min-w-0 items-center gap-3">
          <Eye className="h-5 w-5 shrink-0 text-indigo-400" aria-hidden="true" />
          <div className="min-w-0 flex-1">
            <h2 className="text-lg font-semibold text-white">{t('pdfPreview.preview')}</h2>
            <p className="truncate text-xs font-normal text-slate-400" title={pdfName}>
              {pdfName}
            </p>
          </div>
          <button
            type="button"
            onClick={() => void download()}
            disabled={!url || downloading}
            className="flex shrink-0 items-center gap-2 rounded-lg bg-indigo-600 px-3 py-1.5 text-sm font-medium text-white hover:bg-indigo-500 disabled:opacity-50"
          >
            {downloading ? (
              <Loader2 className="h-4 w-4 animate-spin" aria-hidden="true" />
            ) : (
              <Download className="h-4 w-4" aria-hidden="true" />
            )}
            {downloading ? t('pdfPreview.downloading') : t('pdfPreview.download')}
          </button>
        </div>
      }
    >
      <div className="relative h-[calc(90vh-9rem)] min-h-[16rem]">
        {loading ? (
          <div className="flex h-full flex-col items-center justify-center gap-3 text-slate-400">
            <Loader2 className="h-8 w-8 animate-spin" aria-hidden="true" />
            <p>{t('pdfPreview.loading')}</p>
          </div>
        ) : error ? (
          <div className="flex h-full flex-col items-center justify-center gap-3 text-center">
            <span className="text-4xl" aria-hidden="true">
              ❌
            </span>
            <p className="text-red-400">{error}</p>
            <button
              type="button"
              onClick={() => setAttempt((n) => n + 1)}
              className="rounded-lg bg-slate-700 px-4 py-2 text-sm text-white hover:bg-slate-600"
            >
              {t('pdfPreview.retry')}
            </button>
          </div>
        ) : url ? (
          <iframe
            ref={frame}
            src={url}
            title="Vista previa PDF"
            className="h-full w-full rounded-lg border border-slate-700 bg-white"
          />
        ) : (
          <div className="flex h-full items-center justify-center text-slate-400">{t('pdfPreview.couldNotLoad')}</div>
        )}
        {banner && (
          <div
            role={banner.type === 'error' ? 'alert' : 'status'}
            data-testid="pdf-preview-banner"
            className={`absolute bottom-3 right-3 flex max-w-sm items-center gap-2 rounded-lg border px-3 py-2 text-sm shadow-lg ${BANNER_CLASSES[banner.type]}`}
          >
            {banner.type === 'success' ? (
              <CircleCheckBig className="h-4 w-4 shrink-0" aria-hidden="true" />
            ) : (
              <CircleAlert className="h-4 w-4 shrink-0" aria-hidden="true" />
            )}
            <span className="min-w-0 flex-1">{banner.message}</span>
            <button
              type="button"
              onClick={() => setBanner(null)}
              aria-label={t('common.close')}
              className="shrink-0 opacity-70 hover:opacity-100"
            >
              <X className="h-3.5 w-3.5" aria-hidden="true" />
            </button>
          </div>
        )}
      </div>
    </DialogOverlay>
  );
}

export default PDFPreviewModal;
