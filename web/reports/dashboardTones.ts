import type { Tone } from './dashboardStats';

/** Badge colours of the dashboard's tones. */
export const TONE_BADGE: Record<Tone, string> = {
  green: 'bg-emerald-500/15 text-emerald-400',
  amber: 'bg-amber-500/15 text-amber-400',
  red: 'bg-red-500/15 text-red-400',
  grey: 'bg-slate-700/50 text-slate-300',
};
