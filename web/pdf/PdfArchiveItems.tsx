import { useLayoutEffect, useRef, useState } from 'react';
import { Calculator, Download, Eye, File, FileText, QrCode, Receipt, Trash2, type LucideIcon } from 'lucide-react';
import { fieldText } from '../common/text';
import { formatDateTime, formatShortDate } from '../i18n/dateFormat';
import { middleCut } from './nameCut';
import { pdfTypeBadge, type BadgeIcon } from './pdfListRules';
import type { SavedPDF } from './pdfTypes';

const ICONS: Record<BadgeIcon, LucideIcon> = {
  document: FileText,
  calculator: Calculator,
  receipt: Receipt,
  qr: QrCode,
  file: File,
};

export interface PdfItemActions {
  onPreview: (pdf: SavedPDF) => void;
  onDownload: (pdf: SavedPDF) => void;
  onMoveToTrash: (pdf: SavedPDF) => void;
}

interface ItemsProps extends PdfItemActions {
  pdfs: SavedPDF[];
  language: string;
  t: (key: string) => string;
}

function TypeBadge({ type, t }: { type: unknown; t: (key: string) => string }) {
  const badge = pdfTypeBadge(type);
  const Icon = ICONS[badge.icon];
  return (
    <span
      className={`inline-flex shrink-0 items-center gap-1 rounded-full px-2 py-0.5 text-xs font-medium ${badge.classes}`}
      data-testid="pdf-type-badge"
    >
      <Icon className="h-3 w-3" aria-hidden="true" />
      {badge.literal ? badge.text : t(badge.text)}
    </span>
  );
}

let measureContext: CanvasRenderingContext2D | null | undefined;

/**
 * A file name on up to two lines, cut in the middle when longer: names of one kind share their
 * beginning, and an end cut off would make two documents read the same.
 */
function FileName({ name, className = '' }: { name: string; className?: string }) {
  const ref = useRef<HTMLDivElement>(null);
  const [shown, setShown] = useState(name);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const fit = () => {
      const width = element.clientWidth;
      // No layout (a hidden view): the whole name until there is one.
      if (width === 0) return setShown(name);
      measureContext ??= document.createElement('canvas').getContext('2d');
      if (!measureContext) return setShown(name);
      const style = getComputedStyle(element);
      measureContext.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const ctx = measureContext;
      // A pixel of slack per line against rounding between canvas and layout.
      setShown(middleCut(name, width - 2, 2, (text) => ctx.measureText(text).width));
    };
    fit();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(fit);
    observer.observe(element);
    return () => observer.disconnect();
  }, [name]);
  const cut = shown !== name;
  // A cut name is drawn for the eye only; the whole name stays the element's text.
  return (
    <>
      {cut && <span className="sr-only">{name}</span>}
      <div
        ref={ref}
        className={`line-clamp-2 min-w-0 break-all ${className}`}
        title={name}
        aria-hidden={cut || undefined}
        data-testid="pdf-name"
      >
        {shown}
      </div>
    </>
  );
}

function Actions({
  pdf,
  t,
  onPreview,
  onDownload,
  onMoveToTrash,
}: PdfItemActions & { pdf: SavedPDF; t: (key: string) => string }) {
  const name = fieldText(pdf, 'fileName');
  const button = 'rounded-lg p-2 text-slate-400 hover:bg-slate-700';
  return (
    <div className="flex shrink-0 gap-1">
      <button
        type="button"
        onClick={() => onPreview(pdf)}
        title={t('pdfList.preview')}
        aria-label={`${t('pdfList.preview')} ${name}`}
        className={`${button} hover:text-indigo-400`}
      >
        <Eye className="h-4 w-4" aria-hidden="true" />
      </button>
      <button
        type="button"
        onClick={() => onDownload(pdf)}
        title={t('pdfList.download')}
        aria-label={`${t('pdfList.download')} ${name}`}
        className={`${button} hover:text-emerald-400`}
      >
        <Download className="h-4 w-4" aria-hidden="true" />
      </button>
      <button
        type="button"
        onClick={() => onMoveToTrash(pdf)}
        title={t('pdfList.moveToTrash')}
        aria-label={`${t('pdfList.moveToTrash')} ${name}`}
        className={`${button} hover:text-red-400`}
      >
        <Trash2 className="h-4 w-4" aria-hidden="true" />
      </button>
    </div>
  );
}

export function PdfCards({ pdfs, language, t, ...actions }: ItemsProps) {
  return (
    <div className="grid grid-cols-1 gap-4 md:grid-cols-2 xl:grid-cols-3">
      {pdfs.map((pdf, index) => {
        const name = fieldText(pdf, 'fileName');
        return (
          <article
            key={`${fieldText(pdf, 'id')}-${index}`}
            data-testid="pdf-card"
            className="flex min-w-0 flex-col gap-3 rounded-xl border border-slate-700 bg-slate-800/50 p-4 transition hover:border-indigo-500/50"
          >
            <div className="flex items-start justify-between gap-2">
              <h3 className="min-w-0 flex-1">
                <FileName name={name} className="font-semibold text-white" />
              </h3>
              <TypeBadge type={fieldText(pdf, 'type')} t={t} />
            </div>
            <p className="truncate font-mono text-xs text-slate-400">{fieldText(pdf, 'orderId')}</p>
            <div className="flex items-center justify-between gap-2 border-t border-slate-700 pt-2">
              <span className="truncate text-xs text-slate-400">
                {formatDateTime(fieldText(pdf, 'createdAt'), language)}
              </span>
              <Actions pdf={pdf} t={t} {...actions} />
            </div>
          </article>
        );
      })}
    </div>
  );
}

export function PdfTable({ pdfs, language, t, ...actions }: ItemsProps) {
  return (
    <div className="overflow-x-auto rounded-xl border border-slate-700">
      <table className="w-full table-fixed text-left text-sm" data-testid="pdf-table">
        <thead className="bg-slate-800 text-xs uppercase text-slate-400">
          <tr>
            <th className="px-3 py-3">{t('pdfList.name')}</th>
            <th className="w-32 px-3 py-3">{t('pdfList.type')}</th>
            <th className="w-32 px-3 py-3">ID</th>
            <th className="w-28 px-3 py-3">{t('pdfList.date')}</th>
            <th className="w-32 px-3 py-3">{t('pdfList.actions')}</th>
          </tr>
        </thead>
        <tbody className="divide-y divide-slate-700">
          {pdfs.map((pdf, index) => {
            const name = fieldText(pdf, 'fileName');
            return (
              <tr key={`${fieldText(pdf, 'id')}-${index}`} className="hover:bg-slate-800/50" data-testid="pdf-row">
                <td className="px-3 py-2 text-white">
                  <FileName name={name} />
                </td>
                <td className="px-3 py-2">
                  <TypeBadge type={fieldText(pdf, 'type')} t={t} />
                </td>
                <td className="truncate px-3 py-2 font-mono text-xs text-slate-400">{fieldText(pdf, 'orderId')}</td>
                <td className="truncate px-3 py-2 text-slate-300">
                  {formatShortDate(fieldText(pdf, 'createdAt'), language)}
                </td>
                <td className="px-3 py-2">
                  <Actions pdf={pdf} t={t} {...actions} />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
