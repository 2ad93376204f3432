import { DEFAULT_PDF_CONFIG, mergePdfConfig } from '../../services/pdfConfigRules';
import {
  buildPdfConfigExport,
  fieldValue,
  parsePdfConfigImport,
  parseStoredPresets,
  pdfConfigFileName,
  PDF_TEMPLATES,
  safeColor,
} from './pdfEditorData';
import { canRedo, canUndo, HISTORY_LIMIT, moveHistory, recordStep, startHistory } from './pdfHistory';

const NOW = new Date('2026-12-18T02:30:00.000Z');
const config = (footerText: string) => ({ ...DEFAULT_PDF_CONFIG, footerText });

describe('history', () => {
  it('keeps 30 records: after 35 changes undo goes back 29 steps and no further', () => {
    let h = startHistory(config('start'));
    for (let i = 1; i <= 35; i += 1) h = recordStep(h, config(`v${i}`));
    expect(h.records).toHaveLength(HISTORY_LIMIT);
    let undos = 0;
    while (canUndo(h)) {
      h = moveHistory(h, -1);
      undos += 1;
    }
    expect(undos).toBe(29);
    expect(h.records[h.index].footerText).toBe('v6');
  });

  it('a change after an undo drops the redo steps; an unchanged record is not a step', () => {
    let h = recordStep(recordStep(startHistory(config('a')), config('b')), config('c'));
    h = moveHistory(h, -1);
    expect(canRedo(h)).toBe(true);
    h = recordStep(h, config('d'));
    expect(h.records.map((r) => r.footerText)).toEqual(['a', 'b', 'd']);
    expect(canRedo(h)).toBe(false);
    expect(recordStep(h, config('d'))).toBe(h);
  });
});

describe('templates and fields', () => {
  it('the minimal template turns footer and watermark off and keeps the other members', () => {
    const before = { ...DEFAULT_PDF_CONFIG, textColor: '#123456', headerBgColor: '#ABCDEF', companyName: 'Sonido Sur' };
    const minimal = PDF_TEMPLATES.find((t) => t.id === 'minimal')!;
    const after = mergePdfConfig(before, minimal.config);
    expect(after).toMatchObject({ showFooter: false, watermark: false, watermarkOpacity: 0, primaryColor: '#000000' });
    expect(after).toMatchObject({ textColor: '#123456', headerBgColor: '#ABCDEF', companyName: 'Sonido Sur' });
    expect(Object.keys(minimal.config)).toHaveLength(8);
  });

  it.each([
    ['primaryColor', 'ff0000', '#ff0000'],
    ['textColor', '#00ff00', '#00ff00'],
    ['footerText', 'abc', 'abc'],
  ])('%s takes %s as %s', (member, value, expected) => {
    expect(fieldValue(member, value)).toBe(expected);
  });

  it.each([
    ['#A1b2C3', '#A1b2C3'],
    ['red', '#000'],
    ['#12345', '#000'],
    ['#123456;background:url(x)', '#000'],
    [42, '#000'],
  ])('the preview uses %s as %s', (value, expected) => {
    expect(safeColor(value, '#000')).toBe(expected);
  });
});

describe('appearance file', () => {
  it('exports version, time, settings and presets under a UTC-dated name', () => {
    const file = buildPdfConfigExport(config('x'), [], NOW);
    expect(Object.keys(file)).toEqual(['version', 'exportedAt', 'config', 'presets']);
    expect(file.version).toBe('1.0');
    expect(pdfConfigFileName(NOW)).toBe('corvantis_pdf_config_2026-12-18.json');
  });

  it('imports presets with new ids, skipping entries that are not objects or have no config object', () => {
    const text = JSON.stringify({
      presets: [
        { name: 'Azul', config: { primaryColor: '#0000FF' } },
        { config: { primaryColor: '#111111' } },
        'basura',
        null,
        { name: 'Sin config' },
        { name: 'Config de texto', config: 'rojo' },
      ],
    });
    let n = 0;
    const random = () => [0.123456789, 0.987654321, 0.5][n++ % 3];
    const first = parsePdfConfigImport(text, NOW, random);
    expect(first.config).toBeNull();
    expect(first.presets.map((p) => p.name)).toEqual(['Azul', 'Preset importado']);
    expect(first.presets[0].id).toMatch(/^preset_\d+_[0-9a-z]{6}$/);
    const second = parsePdfConfigImport(text, NOW, random);
    expect(second.presets[0].id).not.toBe(first.presets[0].id);
  });

  it.each([['null'], ['"texto"'], ['12'], ['{no json']])('refuses %s', (text) => {
    expect(() => parsePdfConfigImport(text, NOW)).toThrow();
  });

  it('reads stored presets leniently', () => {
    expect(parseStoredPresets(null)).toEqual([]);
    expect(parseStoredPresets('{oops')).toEqual([]);
    expect(parseStoredPresets('{"a":1}')).toEqual([]);
    expect(parseStoredPresets('[{"id":"p","name":"A","config":{}},{"id":"q"}]')).toHaveLength(1);
  });
});
