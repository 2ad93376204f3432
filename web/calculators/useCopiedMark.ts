import { useCallback, useEffect, useRef, useState } from 'react';
import { writeClipboardText } from './clipboard';

export const COPIED_MARK_MS = 2000;

/**
 * A copy action with its check mark: the mark shows for 2000 ms after the last copy that
 * reached the clipboard; a new copy restarts the wait and unmounting cancels it.
 */
export function useCopiedMark() {
  const [copied, setCopied] = useState(false);
  const timer = useRef<number | undefined>(undefined);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      window.clearTimeout(timer.current);
    };
  }, []);

  const copy = useCallback(async (text: string): Promise<boolean> => {
    const written = await writeClipboardText(text);
    if (!written || !mounted.current) return written;
    window.clearTimeout(timer.current);
    setCopied(true);
    timer.current = window.setTimeout(() => setCopied(false), COPIED_MARK_MS);
    return true;
  }, []);

  return { copied, copy };
}
