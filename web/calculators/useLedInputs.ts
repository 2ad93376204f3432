import { useMemo, useState } from 'react';
import type { LedFieldTexts } from './LedInputCard';
import {
  DEFAULT_INPUTS,
  computeLedWall,
  safetyFactorFromText,
  sizeFromText,
  sizeText,
  type LedInputs,
} from './ledWall';

/** The inputs picked from lists; width, height and safety factor are kept as the typed text. */
export type OtherInputs = Omit<LedInputs, 'widthM' | 'heightM' | 'safetyFactor'>;

const otherOf = (inputs: LedInputs): OtherInputs => {
  const { modelId, voltage, phases, outputCapacity, maxWidthPx, maxHeightPx, targetBrightness, inputMode } = inputs;
  return { modelId, voltage, phases, outputCapacity, maxWidthPx, maxHeightPx, targetBrightness, inputMode };
};

const textsOf = (inputs: LedInputs, safety: string): LedFieldTexts => ({
  width: sizeText(inputs.widthM),
  height: sizeText(inputs.heightM),
  safety,
});

/** The wall being planned: the fields as typed, the inputs read from them and the result. */
export function useLedInputs() {
  const [other, setOther] = useState<OtherInputs>(() => otherOf(DEFAULT_INPUTS));
  const [texts, setTexts] = useState<LedFieldTexts>(() => textsOf(DEFAULT_INPUTS, String(DEFAULT_INPUTS.safetyFactor)));

  const inputs: LedInputs = useMemo(
    () => ({
      ...other,
      widthM: sizeFromText(texts.width),
      heightM: sizeFromText(texts.height),
      safetyFactor: safetyFactorFromText(texts.safety),
    }),
    [other, texts],
  );
  const result = useMemo(() => computeLedWall(inputs), [inputs]);

  /** Takes every input at once; the safety factor stays as typed. */
  const setAll = (next: LedInputs) => {
    setOther(otherOf(next));
    setTexts((previous) => textsOf(next, previous.safety));
  };

  return { other, setOther, texts, setTexts, inputs, result, setAll };
}
