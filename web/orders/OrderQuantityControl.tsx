import { Minus, Plus } from 'lucide-react';
import { MAX_LINE_QUANTITY, MIN_LINE_QUANTITY, parseQuantityInput, stepQuantity } from './orderForm';

interface OrderQuantityControlProps {
  label: string;
  quantity: number;
  onChange: (quantity: number) => void;
}

export function OrderQuantityControl({ label, quantity, onChange }: OrderQuantityControlProps) {
  return (
    <div className="flex items-center gap-2 text-sm text-slate-300">
      <span>{label}:</span>
      <button
        type="button"
        aria-label="-1"
        onClick={() => onChange(stepQuantity(quantity, -1))}
        disabled={quantity <= MIN_LINE_QUANTITY}
        className="rounded-md border border-slate-600 p-1 hover:bg-slate-700 disabled:opacity-40"
      >
        <Minus className="h-4 w-4" aria-hidden="true" />
      </button>
      <input
        type="text"
        inputMode="numeric"
        aria-label={label}
        data-testid="order-quantity"
        value={String(quantity)}
        onChange={(e) => {
          const next = parseQuantityInput(e.target.value);
          if (next !== null) onChange(next);
        }}
        className="w-14 rounded-md border border-slate-600 bg-slate-800 px-2 py-1 text-center text-white"
      />
      <button
        type="button"
        aria-label="+1"
        onClick={() => onChange(stepQuantity(quantity, 1))}
        disabled={quantity >= MAX_LINE_QUANTITY}
        className="rounded-md border border-slate-600 p-1 hover:bg-slate-700 disabled:opacity-40"
      >
        <Plus className="h-4 w-4" aria-hidden="true" />
      </button>
    </div>
  );
}
