import { useState } from 'react';
import {
  WIZARD_LAST_STEP,
  previousWizardStep,
  recommendModel,
  type WizardDistance,
  type WizardUse,
} from './ledPlanning';

/** The guided choice of a model: which step shows and what was answered so far. */
export function useLedWizard(onModel: (modelId: string) => void) {
  const [open, setOpen] = useState(false);
  const [step, setStep] = useState(0);
  const [use, setUse] = useState<WizardUse>('rental');
  const [distance, setDistance] = useState<WizardDistance>('medium');
  const [recommended, setRecommended] = useState<ReturnType<typeof recommendModel> | null>(null);

  const close = () => {
    setOpen(false);
    setStep(0);
  };

  const toggle = () => {
    if (open) close();
    else {
      setStep(0);
      setOpen(true);
    }
  };

  const chooseUse = (value: WizardUse) => {
    setUse(value);
    setStep(1);
  };

  const chooseDistance = (value: WizardDistance) => {
    setDistance(value);
    setStep(2);
  };

  const recommend = () => {
    const m = recommendModel(use, distance);
    setRecommended(m);
    onModel(m.id);
    setStep(WIZARD_LAST_STEP);
  };

  const previous = () => setStep(previousWizardStep);

  return { open, step, use, distance, recommended, close, toggle, chooseUse, chooseDistance, recommend, previous };
}
