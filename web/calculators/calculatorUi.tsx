import type { ReactNode } from 'react';
import { Check, Copy } from 'lucide-react';

// Small pieces the calculator panels share.

export const inputClass =
  'w-full min-w-0 rounded-lg border border-slate-700 bg-slate-950 px-3 py-2 text-white placeholder-slate-600 focus:border-indigo-500 focus:outline-none';

export const cardClass = 'rounded-xl border border-slate-800 bg-slate-900 p-5';

export function CopyButton({
  label,
  copied,
  onClick,
  className = '',
  testId,
}: {
  label: string;
  copied: boolean;
  onClick: () => void;
  className?: string;
  testId?: string;
}) {
  return (
    <button
      type="button"
      onClick={onClick}
      data-testid={testId}
      data-copied={copied ? 'true' : 'false'}
      className={`inline-flex items-center justify-center gap-2 rounded-lg border border-slate-700 bg-slate-800 px-3 py-2 text-sm text-slate-200 hover:bg-slate-700 ${className}`}
    >
      {copied ? (
        <Check className="h-4 w-4 text-emerald-400" aria-hidden="true" />
      ) : (
        <Copy className="h-4 w-4" aria-hidden="true" />
      )}
      <span className="truncate">{label}</span>
    </button>
  );
}

export function ResultTile({
  label,
  value,
  highlight = false,
  testId,
}: {
  label: string;
  value: string;
  highlight?: boolean;
  testId?: string;
}) {
  return (
    <div
      data-testid={testId}
      data-highlight={highlight ? 'true' : 'false'}
      className={`min-w-0 rounded-lg border p-3 text-center ${
        highlight ? 'border-indigo-500 bg-indigo-500/10' : 'border-slate-800 bg-slate-950'
      }`}
    >
      <p className="truncate text-xs text-slate-400">{label}</p>
      <p className="mt-1 truncate text-lg font-bold text-white" data-role="value">
        {value}
      </p>
    </div>
  );
}

export function FieldWithUnit({
  id,
  label,
  unit,
  value,
  placeholder,
  onChange,
  help,
}: {
  id: string;
  label: ReactNode;
  unit: string;
  value: string;
  placeholder?: string;
  onChange: (text: string) => void;
  help?: ReactNode;
}) {
  return (
    <div>
      <label htmlFor={id} className="mb-1 flex items-center gap-1 text-sm text-slate-300">
        {label}
        {help}
      </label>
      <div className="flex items-center gap-2">
        <input
          id={id}
          type="text"
          inputMode="decimal"
          value={value}
          placeholder={placeholder}
          onChange={(event) => onChange(event.target.value)}
          className={inputClass}
        />
        <span className="w-10 shrink-0 text-sm text-slate-400">{unit}</span>
      </div>
    </div>
  );
}

/** A panel's field: its label above the control, an optional hint below. */
export function LabelledField({
  id,
  label,
  hint,
  children,
}: {
  id: string;
  label: ReactNode;
  hint?: ReactNode;
  children: ReactNode;
}) {
  return (
    <div>
      <label htmlFor={id} className="mb-1 block text-sm text-slate-300">
        {label}
      </label>
      {children}
      {hint !== undefined && <p className="mt-1 text-xs text-slate-500">{hint}</p>}
    </div>
  );
}

/** A number input of a panel; `onChange` gets the text as typed. */
export function NumberInput({
  id,
  value,
  onChange,
  min,
  max,
  step,
}: {
  id: string;
  value: string;
  onChange: (text: string) => void;
  min?: number;
  max?: number;
  step?: string;
}) {
  return (
    <input
      id={id}
      type="number"
      min={min}
      max={max}
      step={step}
      value={value}
      onChange={(event) => onChange(event.target.value)}
      className={inputClass}
    />
  );
}

/** The panel's calculate button, full width under its fields. */
export function CalculateButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button
      type="button"
      onClick={onClick}
      className="mt-4 w-full rounded-lg bg-indigo-600 px-4 py-2 font-medium text-white hover:bg-indigo-500"
    >
      {label}
    </button>
  );
}

/** The results heading and the row of three tiles under it. */
export function ResultRow({ title, children }: { title: string; children: ReactNode }) {
  return (
    <>
      <h3 className="mt-5 mb-2 text-sm font-semibold text-slate-300">📊 {title}</h3>
      <div className="grid grid-cols-3 gap-2">{children}</div>
    </>
  );
}
