// Cable data fields of cabling and power items live inside the notes, one line
// each ("Medida: 15m", "Calibre: 12 AWG", ...), so they travel with the record through
// exports and older versions. The form reads them out when it opens and writes them back
// on save; each line is then in the notes exactly once.

export interface CableDetails {
  /** No input of its own: only carried over from an edited item's notes. */
  drumType: string;
  length: string;
  gauge: string;
  cableType: string;
}

export const EMPTY_CABLE_DETAILS: CableDetails = { drumType: '', length: '', gauge: '', cableType: '' };

type Field = keyof CableDetails;

// Written in this order. A label counts only at the very start of a line.
const LINES: readonly { field: Field; label: string; suffix: string }[] = [
  { field: 'drumType', label: 'Tipo de tambor:', suffix: '' },
  { field: 'length', label: 'Medida:', suffix: 'm' },
  { field: 'gauge', label: 'Calibre:', suffix: '' },
  { field: 'cableType', label: 'Tipo de cable:', suffix: '' },
];

/** The field and value of a cable data line, or null for any other line. */
function parseLine(line: string): { field: Field; value: string } | null {
  const text = line.endsWith('\r') ? line.slice(0, -1) : line;
  for (const { field, label, suffix } of LINES) {
    if (!text.startsWith(label)) continue;
    let value = text.slice(label.length).trim();
    if (suffix !== '' && value.endsWith(suffix)) value = value.slice(0, -suffix.length).trimEnd();
    // A label with nothing after it is ordinary text, kept in the notes.
    return value === '' ? null : { field, value };
  }
  return null;
}

/**
 * Splits stored notes into the cable data fields (first line of each kind wins) and
 * the remaining notes text, without any cable data line.
 */
export function readCableDetails(notes: string): { cableDetails: CableDetails; notes: string } {
  const cableDetails: CableDetails = { ...EMPTY_CABLE_DETAILS };
  const seen = new Set<Field>();
  const kept: string[] = [];
  for (const line of notes.split('\n')) {
    const parsed = parseLine(line);
    if (!parsed) {
      kept.push(line);
      continue;
    }
    if (!seen.has(parsed.field)) {
      seen.add(parsed.field);
      cableDetails[parsed.field] = parsed.value;
    }
  }
  return { cableDetails, notes: kept.join('\n').trim() };
}

/** The notes as saved: the text trimmed, then one line per filled-in field, trimmed again. */
export function writeCableDetails(notes: string, cableDetails: CableDetails): string {
  const lines = [notes.trim()];
  for (const { field, label, suffix } of LINES) {
    const value = cableDetails[field].trim();
    if (value !== '') lines.push(`${label} ${value}${suffix}`);
  }
  return lines
    .filter((line) => line !== '')
    .join('\n')
    .trim();
}
