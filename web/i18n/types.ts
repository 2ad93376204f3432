/** The three languages of the interface; Spanish is the default. */
export type LanguageCode = 'es' | 'en' | 'pt';

export const DEFAULT_LANGUAGE: LanguageCode = 'es';

/** Values that may fill `{name}` placeholders of a text. */
export type TranslationParams = Record<string, string | number>;

/** The lookup a screen hands to helpers that draw texts. */
export type Translate = (key: string, params?: TranslationParams) => string;
