import { useCallback, useEffect, useRef, useState } from 'react';

export type BannerKind = 'success' | 'error' | 'warning' | 'info';
export interface Banner {
  text: string;
  kind: BannerKind;
}

export const BANNER_MS = 4000;

/**
 * One inline banner. Each message schedules a clearing 4000 ms later, and a clearing removes
 * whatever the banner shows then, so a quick second message goes when the first one's time is up.
 */
export function useBanner() {
  const [banner, setBanner] = useState<Banner | null>(null);
  const timers = useRef<number[]>([]);
  useEffect(() => () => timers.current.forEach((id) => window.clearTimeout(id)), []);
  const show = useCallback((text: string, kind: BannerKind) => {
    setBanner({ text, kind });
    timers.current.push(window.setTimeout(() => setBanner(null), BANNER_MS));
  }, []);
  return { banner, show };
}

export const BANNER_CLASSES: Record<BannerKind, string> = {
  success: 'border-emerald-500/40 bg-emerald-500/10 text-emerald-300',
  error: 'border-red-500/40 bg-red-500/10 text-red-300',
  warning: 'border-amber-500/40 bg-amber-500/10 text-amber-300',
  info: 'border-blue-500/40 bg-blue-500/10 text-blue-300',
};
