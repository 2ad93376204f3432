import type { ReactNode } from 'react';

export function SettingsCard({ icon, title, children }: { icon: ReactNode; title: string; children: ReactNode }) {
  return (
    <section className="rounded-xl border border-slate-700 bg-slate-800/50 p-6">
      <h2 className="mb-4 flex items-center gap-2 text-lg font-semibold text-white">
        {icon}
        <span className="truncate">{title}</span>
      </h2>
      {children}
    </section>
  );
}

export const buttonClass =
  'inline-flex items-center gap-2 rounded-lg px-4 py-2 text-sm font-medium transition-colors disabled:opacity-50';
export const secondaryButton = `${buttonClass} border border-slate-600 bg-slate-800 text-slate-200 hover:bg-slate-700`;
export const primaryButton = `${buttonClass} bg-indigo-600 text-white hover:bg-indigo-500`;
export const inputClass =
  'w-full rounded-lg border border-slate-600 bg-slate-900 px-3 py-2 text-sm text-white focus:border-indigo-500 focus:outline-none';
