import type { ReactNode } from 'react';

export interface ColorFieldProps {
  label: string;
  icon?: ReactNode;
  value: string;
  onChange: (color: string) => void;
  presetColors: readonly string[];
}

export function ColorField({ label, icon, value, onChange, presetColors }: ColorFieldProps) {
  const current = String(value).toLowerCase();
  const picker = /^#[0-9a-fA-F]{6}$/.test(value) ? value : '#000000';
  return (
    <div>
      <p className="mb-2 flex items-center gap-2 text-sm font-medium text-slate-300">
        {icon}
        {label}
      </p>
      <div className="flex flex-wrap items-center gap-2">
        {presetColors.map((color) => {
          const chosen = color.toLowerCase() === current;
          return (
            <button
              key={color}
              type="button"
              aria-label={`Seleccionar color ${color}`}
              aria-pressed={chosen}
              title={`Seleccionar color ${color}`}
              onClick={() => onChange(color)}
              className={`h-7 w-7 rounded-md border border-slate-600 transition-transform ${
                chosen ? 'scale-110 ring-2 ring-white ring-offset-2 ring-offset-slate-900' : ''
              }`}
              style={{ backgroundColor: color }}
            />
          );
        })}
        <label
          className="relative h-7 w-7 cursor-pointer overflow-hidden rounded-md border-2 border-dashed border-slate-500"
          style={{ backgroundColor: picker }}
        >
          <input
            type="color"
            aria-label="Selector de color personalizado"
            value={picker}
            onChange={(event) => onChange(event.target.value)}
            className="absolute inset-0 h-full w-full cursor-pointer opacity-0"
          />
        </label>
      </div>
    </div>
  );
}
