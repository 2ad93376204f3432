import { useDeferredValue, useEffect, useMemo, useRef, useState } from 'react';
import { checkInventoryCsv, parseInventoryCsv, type CsvCheck } from './inventoryCsv';
import { COUNT_AT_ONCE_CHARS } from './importText';

/**
 * Counts the rows of the import text: short text at once, long text (and every file) slice by
 * slice with progress, so the window keeps answering.
 */
export function useCsvSliceCheck(csvText: string) {
  // Share of the text read so far while a slice-by-slice check runs; null otherwise.
  const [progress, setProgress] = useState<number | null>(null);
  // The last finished check and the text it was made of.
  const [checked, setChecked] = useState<{ text: string; result: CsvCheck } | null>(null);
  const checkedRef = useRef(checked);
  // Each check gets a number; a newer one (or the dialog closing) makes older ones stop.
  const checkRun = useRef(0);
  // The text the running check reads, so the count does not start a second one of it.
  const checkingText = useRef<string | null>(null);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      checkRun.current += 1;
    };
  }, []);

  /** Checks the text slice by slice with progress shown; null when a newer check or the close stopped it. */
  const checkInSlices = async (text: string): Promise<CsvCheck | null> => {
    const run = ++checkRun.current;
    checkingText.current = text;
    const current = () => mounted.current && run === checkRun.current;
    setProgress(0);
    const result = await checkInventoryCsv(text, {
      onProgress: (share) => {
        if (current()) setProgress(share);
      },
      cancelled: () => !current(),
    });
    if (!result || !current()) return null;
    checkingText.current = null;
    setProgress(null);
    const value = { text, result };
    checkedRef.current = value;
    setChecked(value);
    return result;
  };

  /** Stops the running check, if any, and hides its progress. */
  const stopCheck = () => {
    checkRun.current += 1;
    setProgress(null);
  };

  /** The finished check of exactly this text, if there is one. */
  const checkedResult = (text: string): CsvCheck | null =>
    checkedRef.current?.text === text ? checkedRef.current.result : null;

  // The count follows the text without holding up typing in a long paste.
  const deferredText = useDeferredValue(csvText);
  const countAtOnce = useMemo(
    () =>
      deferredText.length > COUNT_AT_ONCE_CHARS
        ? null
        : deferredText.trim() === ''
          ? 0
          : parseInventoryCsv(deferredText).length,
    [deferredText],
  );
  useEffect(() => {
    if (deferredText.length <= COUNT_AT_ONCE_CHARS) return;
    if (checkedRef.current?.text === deferredText || checkingText.current === deferredText) return;
    void checkInSlices(deferredText);
  }, [deferredText]);
  const rowCount = checked?.text === csvText ? checked.result.rows.length : countAtOnce;

  return { progress, setProgress, rowCount, checkInSlices, stopCheck, checkedResult };
}
