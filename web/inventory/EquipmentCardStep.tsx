import { useState } from 'react';
import { Check } from 'lucide-react';
import type { Translate } from '../i18n/types';
import { CollapsibleSection } from './CollapsibleSection';
import {
  CARD_SECTIONS,
  CATEGORY_CARDS,
  STAND_KIND_CARDS,
  SUBCATEGORY_CARDS,
  type SubCategoryCard,
} from './equipmentFormCards';
import { chooseCard, chooseStandKind, type EquipmentFormState } from './equipmentForm';
import { isItemCategory, STANDS_SUBCATEGORY } from './inventoryRecords';
import { CABLE_DETAIL_FIELDS, TextField } from './EquipmentFormFields';

interface SubCategoryCardButtonProps {
  card: SubCategoryCard;
  selected: boolean;
  textOr: (key: string, fallback: string) => string;
  onPick: () => void;
}

function SubCategoryCardButton({ card, selected, textOr, onPick }: SubCategoryCardButtonProps) {
  const Icon = card.icon;
  return (
    <button
      type="button"
      aria-pressed={selected}
      onClick={onPick}
      className={`relative flex items-start gap-3 rounded-xl border p-3 text-left transition ${
        selected
          ? 'border-white/70 bg-slate-800 ring-2 ring-indigo-400'
          : 'border-slate-700 bg-slate-900 hover:border-slate-500'
      }`}
    >
      <span
        className={`flex h-10 w-10 shrink-0 items-center justify-center rounded-lg bg-gradient-to-br ${card.gradient}`}
      >
        <Icon className="h-5 w-5 text-white" />
      </span>
      <span className="min-w-0">
        <span className="block font-semibold text-white">{textOr(card.labelKey, card.id)}</span>
        <span className="block text-xs text-slate-400">
          {textOr(`equipmentModal.descriptions.${card.description}`, card.description)}
        </span>
      </span>
      {selected && <Check className="absolute right-2 top-2 h-4 w-4 text-emerald-400" />}
    </button>
  );
}

interface EquipmentCardStepProps {
  state: EquipmentFormState;
  t: Translate;
  textOr: (key: string, fallback: string) => string;
  update: (change: (s: EquipmentFormState) => EquipmentFormState) => void;
  set: <K extends keyof EquipmentFormState>(key: K, value: EquipmentFormState[K]) => void;
}

/** Step 2: the subcategory cards of the category, stand kinds and cable details. */
export function EquipmentCardStep({ state, t, textOr, update, set }: EquipmentCardStepProps) {
  const [standsOpen, setStandsOpen] = useState(true);
  const { category } = state;
  const knownCategory = isItemCategory(category) ? category : null;
  const categoryCard = CATEGORY_CARDS.find((c) => c.value === category);
  if (!knownCategory || !categoryCard) {
    // Another category from an import or an older version: shown as stored, kept on save.
    return (
      <p className="rounded-lg border border-slate-700 bg-slate-800/60 px-4 py-3 text-sm text-slate-300">
        {category}
        {state.keptSubCategory !== '' && ` • ${state.keptSubCategory}`}
      </p>
    );
  }
  const info = CARD_SECTIONS[knownCategory];
  const selectedCard = state.cards[knownCategory];
  return (
    <CollapsibleSection
      title={t(info.titleKey)}
      icon={categoryCard.icon}
      color={info.accent}
      isExpanded={state.openSections[info.flag]}
      onToggle={() =>
        update((s) => ({ ...s, openSections: { ...s.openSections, [info.flag]: !s.openSections[info.flag] } }))
      }
    >
      <div className="grid grid-cols-1 gap-3 sm:grid-cols-2 lg:grid-cols-3">
        {SUBCATEGORY_CARDS[knownCategory].map((card) => (
          <SubCategoryCardButton
            key={card.id}
            card={card}
            selected={selectedCard === card.id}
            textOr={textOr}
            onPick={() => update((s) => chooseCard(s, card.id))}
          />
        ))}
      </div>
      {knownCategory === 'Audio' && selectedCard === STANDS_SUBCATEGORY && (
        <div className="mt-4">
          <CollapsibleSection
            title={t('equipmentModal.pedestal.title')}
            icon={STAND_KIND_CARDS[0].icon}
            color="amber"
            isExpanded={standsOpen}
            onToggle={() => setStandsOpen((open) => !open)}
          >
            <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
              {STAND_KIND_CARDS.map((card) => (
                <SubCategoryCardButton
                  key={card.id}
                  card={card}
                  selected={state.standKind === card.id}
                  textOr={textOr}
                  onPick={() => update((s) => chooseStandKind(s, card.id))}
                />
              ))}
            </div>
          </CollapsibleSection>
        </div>
      )}
      {knownCategory === 'Energía' && (
        <div className="mt-4 rounded-lg border border-emerald-700/60 bg-slate-900/60 p-4">
          <h4 className="mb-3 text-sm font-semibold text-emerald-300">{t('equipmentModal.energy.specs')}</h4>
          <div className="grid grid-cols-1 gap-3 md:grid-cols-3">
            {CABLE_DETAIL_FIELDS.map((field) => (
              <TextField
                key={field.key}
                id={field.id}
                label={t(field.labelKey)}
                placeholder={field.placeholder}
                value={state.cableDetails[field.key]}
                onChange={(value) => set('cableDetails', { ...state.cableDetails, [field.key]: value })}
              />
            ))}
          </div>
          <p className="mt-2 text-xs text-slate-400">📝 {t('equipmentModal.energy.help')}</p>
        </div>
      )}
    </CollapsibleSection>
  );
}
