// Technical terms that carry a help tooltip. Their explanations live in the translation
// tables under "glossary."; screens name a term through these keys, never by a typed string.

export const GLOSSARY_TERMS = ['pitch', 'dmx', 'awg', 'spl', 'kw', 'nits', 'wavelength', 'stagebox'] as const;

export type GlossaryTerm = (typeof GLOSSARY_TERMS)[number];

export type GlossaryKey = `glossary.${GlossaryTerm}`;

export function glossaryKey(term: GlossaryTerm): GlossaryKey {
  return `glossary.${term}`;
}

export const GLOSSARY_KEYS: readonly GlossaryKey[] = GLOSSARY_TERMS.map(glossaryKey);
