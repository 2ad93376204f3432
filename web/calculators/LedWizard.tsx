import { useLanguage } from '../i18n/LanguageContext';
import { useTheme } from '../services/ThemeContext';
import { LabelledField, NumberInput } from './calculatorUi';
import { WIZARD_LAST_STEP, type WizardDistance, type WizardUse } from './ledPlanning';
import type { ScreenModel } from './ledWall';

export interface LedWizardProps {
  step: number;
  use: WizardUse;
  distance: WizardDistance;
  recommended: ScreenModel | null;
  widthText: string;
  heightText: string;
  onUse: (use: WizardUse) => void;
  onDistance: (distance: WizardDistance) => void;
  onSize: (width: string, height: string) => void;
  onRecommend: () => void;
  onAccept: () => void;
  onPrevious: () => void;
  onCancel: () => void;
}

const USES: ReadonlyArray<readonly [WizardUse, string, string]> = [
  ['rental', '🎪', 'Rental'],
  ['sale', '🛒', 'Sale'],
  ['fixed', '📺', 'Fixed'],
];
const DISTANCES: ReadonlyArray<readonly [WizardDistance, string, string]> = [
  ['close', '👀', 'Close'],
  ['medium', '🚶', 'Medium'],
  ['far', '🏟️', 'Far'],
];

function Choice({
  mark,
  title,
  description,
  active,
  onClick,
}: {
  mark: string;
  title: string;
  description: string;
  active: boolean;
  onClick: () => void;
}) {
  return (
    <button
      type="button"
      onClick={onClick}
      aria-pressed={active}
      className={`min-w-0 rounded-xl border p-4 text-left transition-colors ${
        active ? 'border-indigo-500 bg-indigo-500/15' : 'border-slate-800 bg-slate-950 hover:bg-slate-800'
      }`}
    >
      <span className="text-3xl" aria-hidden="true">
        {mark}
      </span>
      <span className="mt-2 block truncate font-semibold text-white">{title}</span>
      <span className="block text-sm text-slate-400">{description}</span>
    </button>
  );
}

/** A step that asks for one of three choices: id, mark and the name of its texts. */
function ChoiceStep<T extends string>({
  title,
  choices,
  picked,
  onPick,
}: {
  title: string;
  choices: ReadonlyArray<readonly [T, string, string]>;
  picked: T;
  onPick: (id: T) => void;
}) {
  const { t } = useLanguage();
  return (
    <>
      <h2 className="mb-4 text-lg font-semibold text-white">{title}</h2>
      <div className="grid gap-3 md:grid-cols-3">
        {choices.map(([id, mark, name]) => (
          <Choice
            key={id}
            mark={mark}
            title={t(`calculator.wizard${name}`)}
            description={t(`calculator.wizard${name}Desc`)}
            active={picked === id}
            onClick={() => onPick(id)}
          />
        ))}
      </div>
    </>
  );
}

export function LedWizard(props: LedWizardProps) {
  const { t } = useLanguage();
  const { themeClasses: tc } = useTheme();
  const { step } = props;
  const m = props.recommended;

  return (
    <div className={`rounded-xl border ${tc.border} ${tc.bgCard} p-5`} data-testid="led-wizard" data-step={step}>
      <ol className="mb-6 flex items-center" aria-label="progress">
        {[1, 2, 3, 4, 5].map((k) => (
          <li key={k} className={`flex items-center ${k < 5 ? 'flex-1' : ''}`}>
            <span
              data-filled={step >= k - 1 ? 'true' : 'false'}
              className={`flex h-8 w-8 shrink-0 items-center justify-center rounded-full text-sm font-bold ${
                step >= k - 1 ? 'bg-indigo-600 text-white' : 'bg-slate-800 text-slate-500'
              }`}
            >
              {k}
            </span>
            {k < 5 && <span className={`mx-2 h-1 flex-1 rounded ${step > k - 1 ? 'bg-indigo-600' : 'bg-slate-800'}`} />}
          </li>
        ))}
      </ol>

      {step === 0 && (
        <ChoiceStep title={t('calculator.wizardStep0')} choices={USES} picked={props.use} onPick={props.onUse} />
      )}

      {step === 1 && (
        <ChoiceStep
          title={t('calculator.wizardStep1')}
          choices={DISTANCES}
          picked={props.distance}
          onPick={props.onDistance}
        />
      )}

      {step === 2 && (
        <>
          <h2 className="mb-4 text-lg font-semibold text-white">{t('calculator.wizardStep2')}</h2>
          <div className="grid max-w-md grid-cols-2 gap-3">
            <LabelledField id="wizard-width" label={t('calculator.desiredWidth')}>
              <NumberInput
                id="wizard-width"
                min={0}
                step="any"
                value={props.widthText}
                onChange={(text) => props.onSize(text, props.heightText)}
              />
            </LabelledField>
            <LabelledField id="wizard-height" label={t('calculator.desiredHeight')}>
              <NumberInput
                id="wizard-height"
                min={0}
                step="any"
                value={props.heightText}
                onChange={(text) => props.onSize(props.widthText, text)}
              />
            </LabelledField>
          </div>
          <button
            type="button"
            onClick={props.onRecommend}
            className="mt-4 rounded-lg bg-indigo-600 px-4 py-2 font-medium text-white hover:bg-indigo-500"
          >
            {t('calculator.wizardRecommend')}
          </button>
        </>
      )}

      {step === WIZARD_LAST_STEP && m && (
        <div className="rounded-xl border border-indigo-500/40 bg-indigo-500/10 p-4">
          <p className="text-sm text-indigo-300">{t('calculator.wizardRecommended')}</p>
          <p className="mt-1 text-xl font-bold text-white" data-testid="wizard-model">
            {m.name}
          </p>
          <p className="text-sm text-slate-300">{`Pitch ${m.pitch}mm · ${m.brightness} nits · ${m.weight} kg/m²`}</p>
          <button
            type="button"
            onClick={props.onAccept}
            className="mt-4 rounded-lg bg-emerald-600 px-4 py-2 font-medium text-white hover:bg-emerald-500"
          >
            {t('calculator.wizardUse')}
          </button>
        </div>
      )}

      <div className="mt-6 flex justify-between gap-2">
        <button
          type="button"
          onClick={props.onPrevious}
          disabled={step === 0}
          className="rounded-lg border border-slate-700 px-4 py-2 text-slate-300 hover:bg-slate-800 disabled:cursor-not-allowed disabled:opacity-40"
        >
          {t('common.previous')}
        </button>
        <button
          type="button"
          onClick={props.onCancel}
          className="rounded-lg border border-slate-700 px-4 py-2 text-slate-300 hover:bg-slate-800"
        >
          {t('common.cancel')}
        </button>
      </div>
    </div>
  );
}
