// The look shared by the parts of the inventory screen.
import type { TabColour } from './inventoryFilters';

export const SELECTED_COLOURS: Readonly<Record<TabColour | 'red' | 'purple', string>> = {
  indigo: 'border-indigo-500 bg-indigo-600 text-white',
  blue: 'border-blue-500 bg-blue-600 text-white',
  amber: 'border-amber-500 bg-amber-600 text-white',
  cyan: 'border-cyan-500 bg-cyan-600 text-white',
  emerald: 'border-emerald-500 bg-emerald-600 text-white',
  rose: 'border-rose-500 bg-rose-600 text-white',
  violet: 'border-violet-500 bg-violet-600 text-white',
  red: 'border-red-500 bg-red-600 text-white',
  purple: 'border-purple-500 bg-purple-600 text-white',
};
export const UNSELECTED = 'border-slate-700 bg-slate-800/60 text-slate-300 hover:bg-slate-700';

export const buttonClass = 'inline-flex items-center gap-2 rounded-lg px-3 py-2 text-sm font-medium transition';
export const selectClass =
  'w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-white focus:border-indigo-500 focus:outline-none';
export const labelClass = 'mb-1 block text-xs font-medium text-slate-400';
