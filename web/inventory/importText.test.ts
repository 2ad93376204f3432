import { csvProblemKey, megabytes, previewOf } from './importText';

describe('import text helpers', () => {
  it('shows a long text by its first 200 lines, marked as cut', () => {
    const text = Array.from({ length: 500 }, (_, i) => `line ${i}`).join('\n');
    const preview = previewOf(text);
    expect(preview.endsWith('\n…')).toBe(true);
    const lines = preview.split('\n');
    expect(lines.at(-2)).toBe('line 199');
    expect(lines).toHaveLength(201);
  });

  it('cuts one endless line at the shown length', () => {
    expect(previewOf('x'.repeat(300 * 1024))).toHaveLength(256 * 1024 + 2);
  });

  it('gives sizes in megabytes with one decimal', () => {
    expect(megabytes(5 * 1024 * 1024 + 100 * 1024)).toBe('5.1 MB');
  });

  it.each([
    ['binary', 'importExport.notText'],
    ['noColumns', 'importExport.noColumns'],
    [null, null],
  ] as const)('names the problem %s', (problem, key) => {
    expect(csvProblemKey({ rows: [], problem })).toBe(key);
  });
});
