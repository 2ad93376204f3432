import { useEffect, useState } from 'react';
import { Minus, Plus } from 'lucide-react';

export interface QuantityStepperProps {
  value: number;
  onChange: (value: number) => void;
  min?: number;
  max?: number;
  id?: string;
}

/** The number a text stands for; null while it is empty, a lone minus or not a number. */
function parseCount(text: string): number | null {
  const trimmed = text.trim();
  if (trimmed === '' || trimmed === '-') return null;
  const n = Number(trimmed);
  return Number.isNaN(n) ? null : n;
}

/**
 * Whole-unit counter. The field keeps the text as typed; a number outside the bounds is
 * pulled back at once, and leaving the field turns what is there into a whole number.
 */
export function QuantityStepper({ value, onChange, min = 1, max = 9999, id }: QuantityStepperProps) {
  const [text, setText] = useState(() => String(value));

  // A value set from outside shows; our own echo of what is typed leaves the text alone.
  useEffect(() => {
    setText((current) => (parseCount(current) === value ? current : String(value)));
  }, [value]);

  const commit = (n: number) => {
    setText(String(n));
    onChange(n);
  };

  const handleText = (next: string) => {
    setText(next);
    const n = parseCount(next);
    if (n === null) return;
    if (n < min) commit(min);
    else if (n > max) commit(max);
    else onChange(n);
  };

  const handleBlur = () => {
    const n = parseCount(text);
    if (n === null) {
      commit(min);
      return;
    }
    commit(Math.min(max, Math.max(min, Math.trunc(n))));
  };

  const step = (delta: number) => commit(Math.min(max, Math.max(min, Math.trunc(value) + delta)));

  const buttonClass =
    'flex h-10 w-10 items-center justify-center rounded-lg border border-slate-600 bg-slate-800 text-slate-200 hover:bg-slate-700 disabled:cursor-not-allowed disabled:opacity-40';

  return (
    <div className="flex items-center gap-2">
      <button type="button" aria-label="-1" className={buttonClass} disabled={value <= min} onClick={() => step(-1)}>
        <Minus className="h-4 w-4" />
      </button>
      <input
        id={id}
        type="text"
        inputMode="numeric"
        value={text}
        onChange={(e) => handleText(e.target.value)}
        onBlur={handleBlur}
        className="h-10 w-24 rounded-lg border border-slate-600 bg-slate-800 px-3 text-center text-white focus:border-indigo-500 focus:outline-none"
      />
      <button type="button" aria-label="+1" className={buttonClass} disabled={value >= max} onClick={() => step(1)}>
        <Plus className="h-4 w-4" />
      </button>
    </div>
  );
}

export default QuantityStepper;
