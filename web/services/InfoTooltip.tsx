import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { CircleHelp } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { chooseTooltipSide, type TooltipSide } from './tooltipSide';

export interface InfoTooltipProps {
  /** Translation key of the explanation, usually a glossary key. */
  textKey: string;
  placement?: TooltipSide;
  /** "xs" for the small icon; anything else gives the regular one. */
  size?: string;
  className?: string;
}

// Colour of the bubble (bg-slate-900 of the house palette) for its arrow.
const BUBBLE_COLOUR = '#111827';

export function InfoTooltip({ textKey, placement = 'top', size = 'sm', className = '' }: InfoTooltipProps) {
  const { t } = useLanguage();
  const [open, setOpen] = useState(false);
  const [side, setSide] = useState<TooltipSide>(placement);
  const wrapperRef = useRef<HTMLSpanElement>(null);
  const text = t(textKey);

  useLayoutEffect(() => {
    if (!open || !wrapperRef.current) return;
    const rect = wrapperRef.current.getBoundingClientRect();
    setSide(chooseTooltipSide(placement, rect.top, window.innerHeight - rect.bottom));
  }, [open, placement]);

  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') setOpen(false);
    };
    const onPointer = (event: MouseEvent) => {
      if (!wrapperRef.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('keydown', onKey);
    document.addEventListener('mousedown', onPointer);
    return () => {
      document.removeEventListener('keydown', onKey);
      document.removeEventListener('mousedown', onPointer);
    };
  }, [open]);

  // No text in any table: no icon at all.
  if (!text || text === textKey) return null;

  const bubbleId = `info-tooltip-${textKey}`;
  const iconSize = size === 'xs' ? 'h-3 w-3' : 'h-3.5 w-3.5';
  const above = side === 'top';

  return (
    <span ref={wrapperRef} className={`relative inline-flex items-center align-middle ${className}`}>
      {/* Grey without text-slate-400: the Escape shortcut presses a dialog's first
          text-slate-400 button, which must stay the dialog's close button. */}
      <button
        type="button"
        aria-label={text}
        aria-describedby={open ? bubbleId : undefined}
        onMouseEnter={() => setOpen(true)}
        onMouseLeave={() => setOpen(false)}
        onFocus={() => setOpen(true)}
        onBlur={() => setOpen(false)}
        className="inline-flex cursor-help items-center justify-center rounded-full text-slate-500 transition-colors hover:text-indigo-400 focus:outline-none focus-visible:ring-2 focus-visible:ring-indigo-500"
      >
        <CircleHelp className={iconSize} aria-hidden="true" />
      </button>
      {open && (
        <span
          role="tooltip"
          id={bubbleId}
          data-side={side}
          className={`pointer-events-none absolute left-1/2 z-[100] w-max max-w-[16.25rem] -translate-x-1/2 rounded-lg border border-slate-700 bg-slate-900 px-3 py-2 text-left text-xs leading-snug font-normal tracking-normal normal-case text-white shadow-lg ${
            above ? 'bottom-full mb-2' : 'top-full mt-2'
          }`}
        >
          {text}
          <span
            aria-hidden="true"
            className={`absolute left-1/2 h-0 w-0 -translate-x-1/2 border-4 border-transparent ${above ? 'top-full' : 'bottom-full'}`}
            style={above ? { borderTopColor: BUBBLE_COLOUR } : { borderBottomColor: BUBBLE_COLOUR }}
          />
        </span>
      )}
    </span>
  );
}

export default InfoTooltip;
