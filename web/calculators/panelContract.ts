import type { ReportRow } from './acoustics';

/** What the calculator page gives each tab's panel. */
export interface CalculatorPanelProps {
  onCopy: (text: string) => void;
  copied: boolean;
  /** The panel's report rows, sent when it is shown and whenever a shown value changes. */
  onDataChange: (rows: ReportRow[]) => void;
}
