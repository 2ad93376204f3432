import { Check } from 'lucide-react';
import type { Translate } from '../i18n/types';
import { ACCENT_CLASSES, CATEGORY_CARDS } from './equipmentFormCards';

interface EquipmentCategoryStepProps {
  category: string;
  t: Translate;
  textOr: (key: string, fallback: string) => string;
  onChoose: (category: (typeof CATEGORY_CARDS)[number]['value']) => void;
}

/** Step 1: the category cards. */
export function EquipmentCategoryStep({ category, t, textOr, onChoose }: EquipmentCategoryStepProps) {
  const categoryCard = CATEGORY_CARDS.find((c) => c.value === category);
  const categoryTitle = textOr(`categories.${category}`, category);
  return (
    <section id="tour-eq-category">
      <h3 className="mb-3 flex flex-wrap items-baseline gap-2 text-base font-semibold text-white">
        {t('equipmentModal.step1')}
        <span className="text-sm font-normal text-slate-300">
          {t('equipmentModal.selected')}:{' '}
          <span className={categoryCard ? ACCENT_CLASSES[categoryCard.accent].text : 'text-slate-200'}>
            {categoryTitle}
          </span>
        </span>
      </h3>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-3 lg:grid-cols-6">
        {CATEGORY_CARDS.map((card) => {
          const Icon = card.icon;
          const selected = category === card.value;
          return (
            <button
              key={card.value}
              type="button"
              aria-pressed={selected}
              onClick={() => onChoose(card.value)}
              className={`relative flex flex-col items-center gap-2 rounded-xl border-2 bg-gradient-to-br p-4 text-white transition ${card.gradient} ${
                selected
                  ? `${ACCENT_CLASSES[card.accent].border} ring-2 ring-white/60`
                  : 'border-transparent opacity-70 hover:opacity-100'
              }`}
            >
              <Icon className="h-7 w-7" />
              <span className="text-sm font-semibold">{textOr(`categories.${card.value}`, card.value)}</span>
              {selected && <Check className="absolute right-2 top-2 h-4 w-4" />}
            </button>
          );
        })}
      </div>
    </section>
  );
}
