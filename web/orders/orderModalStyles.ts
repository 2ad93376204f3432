// Shared look of the order modal's fields.
export const inputClass =
  'w-full rounded-lg border border-slate-600 bg-slate-800 px-3 py-2 text-sm text-white placeholder-slate-500 focus:border-indigo-500 focus:outline-none';
export const labelClass = 'mb-1 block text-sm font-medium text-slate-300';
export const sectionClass = 'space-y-4 rounded-xl border border-slate-700 bg-slate-800/40 p-4';
