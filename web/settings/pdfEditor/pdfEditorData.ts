// Templates, swatches, presets and the appearance file of the PDF appearance editor.

import type { PdfConfig, PdfConfigPatch } from '../../services/pdfConfigRules';

export interface PdfTemplate {
  id: string;
  nameKey: string;
  icon: string;
  config: PdfConfigPatch;
}

export const PDF_TEMPLATES: readonly PdfTemplate[] = [
  {
    id: 'modern',
    nameKey: 'settings.pdf.templates.modern',
    icon: '✨',
    config: {
      primaryColor: '#4F46E5',
      secondaryColor: '#10B981',
      fontFamily: 'helvetica',
      footerText: '© Corvantis - Documento moderno y elegante',
      watermark: true,
      watermarkOpacity: 0.06,
      watermarkPosition: 'center',
      showFooter: true,
    },
  },
  {
    id: 'classic',
    nameKey: 'settings.pdf.templates.classic',
    icon: '📜',
    config: {
      primaryColor: '#1E293B',
      secondaryColor: '#64748B',
      fontFamily: 'times',
      footerText: '© Corvantis - Documento corporativo',
      watermark: true,
      watermarkOpacity: 0.05,
      watermarkPosition: 'bottom-right',
      showFooter: true,
    },
  },
  {
    id: 'minimal',
    nameKey: 'settings.pdf.templates.minimalist',
    icon: '⬜',
    config: {
      primaryColor: '#000000',
      secondaryColor: '#666666',
      fontFamily: 'helvetica',
      footerText: 'Corvantis',
      watermark: false,
      watermarkOpacity: 0,
      watermarkPosition: 'center',
      showFooter: false,
    },
  },
  {
    id: 'corporate',
    nameKey: 'settings.pdf.templates.corporate',
    icon: '🏢',
    config: {
      primaryColor: '#0F3B5E',
      secondaryColor: '#D4A84B',
      fontFamily: 'helvetica',
      footerText: 'Confidencial - Documento interno de Corvantis',
      watermark: true,
      watermarkOpacity: 0.08,
      watermarkPosition: 'center',
      showFooter: true,
    },
  },
];

export const PDF_COLOR_SWATCHES = [
  '#4F46E5',
  '#3B82F6',
  '#10B981',
  '#F59E0B',
  '#EF4444',
  '#8B5CF6',
  '#EC4899',
  '#14B8A6',
  '#0F3B5E',
  '#D4A84B',
] as const;

export const PDF_FONTS = [
  { value: 'helvetica', label: 'Helvetica' },
  { value: 'times', label: 'Times New Roman' },
  { value: 'courier', label: 'Courier' },
] as const;

export const WATERMARK_POSITIONS = [
  { value: 'center', labelKey: 'settings.pdf.watermarkPositions.center', align: 'center' },
  { value: 'top-left', labelKey: 'settings.pdf.watermarkPositions.topLeft', align: 'left' },
  { value: 'top-right', labelKey: 'settings.pdf.watermarkPositions.topRight', align: 'right' },
  { value: 'bottom-left', labelKey: 'settings.pdf.watermarkPositions.bottomLeft', align: 'left' },
  { value: 'bottom-right', labelKey: 'settings.pdf.watermarkPositions.bottomRight', align: 'right' },
] as const;

export const COLOR_MEMBERS = ['primaryColor', 'secondaryColor', 'accentColor', 'textColor', 'headerBgColor'] as const;

/** A form value for a member: colours as text with a leading "#". */
export function fieldValue(member: string, value: unknown): unknown {
  if (!(COLOR_MEMBERS as readonly string[]).includes(member)) return value;
  const text = String(value);
  return text.startsWith('#') ? text : `#${text}`;
}

/** The colour when it is #RRGGBB, else the fallback: only checked colours reach the preview's styles. */
export function safeColor(value: unknown, fallback: string): string {
  return typeof value === 'string' && /^#[0-9a-fA-F]{6}$/.test(value) ? value : fallback;
}

export interface PdfPreset {
  id: string;
  name: string;
  config: PdfConfig;
  createdAt: string;
}

const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

/** Stored presets; a missing or unreadable key gives none, and entries without a usable config are left out. */
export function parseStoredPresets(raw: string | null): PdfPreset[] {
  if (raw === null) return [];
  try {
    const parsed: unknown = JSON.parse(raw);
    return Array.isArray(parsed)
      ? parsed.filter((p): p is PdfPreset => isPlainObject(p) && isPlainObject(p.config))
      : [];
  } catch {
    return [];
  }
}

export function savedPreset(name: string, config: PdfConfig, now: Date): PdfPreset {
  return { id: `preset_${now.getTime()}`, name: name.trim(), config: { ...config }, createdAt: now.toISOString() };
}

function importedId(now: Date, random: () => number): string {
  return `preset_${now.getTime()}_${random().toString(36).slice(2, 8).padEnd(6, '0')}`;
}

export interface PdfConfigExport {
  version: string;
  exportedAt: string;
  config: PdfConfig;
  presets: PdfPreset[];
}

export function buildPdfConfigExport(config: PdfConfig, presets: PdfPreset[], now: Date): PdfConfigExport {
  return { version: '1.0', exportedAt: now.toISOString(), config, presets };
}

export function pdfConfigFileName(now: Date): string {
  return `corvantis_pdf_config_${now.toISOString().slice(0, 10)}.json`;
}

export interface ParsedPdfConfigImport {
  /** The settings to merge, when the file has them. */
  config: PdfConfigPatch | null;
  presets: PdfPreset[];
}

/**
 * Reads an appearance file. Anything that is not an object is refused; preset entries that are
 * not objects or carry no `config` object are skipped, since a preset is applied as a whole.
 */
export function parsePdfConfigImport(
  text: string,
  now: Date,
  random: () => number = Math.random,
): ParsedPdfConfigImport {
  const parsed: unknown = JSON.parse(text);
  if (parsed === null || typeof parsed !== 'object') throw new Error('Formato inválido');
  const file = parsed as Record<string, unknown>;
  const config = isPlainObject(file.config) ? (file.config as PdfConfigPatch) : null;
  const presets: PdfPreset[] = [];
  if (Array.isArray(file.presets)) {
    for (const entry of file.presets) {
      if (!isPlainObject(entry) || !isPlainObject(entry.config)) continue;
      const name = typeof entry.name === 'string' && entry.name !== '' ? entry.name : 'Preset importado';
      presets.push({
        id: importedId(now, random),
        name,
        config: entry.config as PdfConfig,
        createdAt: now.toISOString(),
      });
    }
  }
  return { config, presets };
}
