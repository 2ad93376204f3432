import { useEffect, useRef, useState } from 'react';
import { fieldText } from './text';

// Long lists are drawn a slice at a time as the user scrolls towards their end, so a large
// collection neither slows the first showing nor each keystroke of a search.

export const RENDER_CHUNK = 25;

/**
 * React keys for listed records: the id, with a counter on later records that share it
 * (imports can bring such records), and the position for records without one.
 */
export function listKeys(items: readonly unknown[]): string[] {
  const seen = new Map<string, number>();
  return items.map((item, index) => {
    const id = fieldText(item, 'id');
    if (id === '') return `#${index}`;
    const count = seen.get(id) ?? 0;
    seen.set(id, count + 1);
    return count === 0 ? id : `${id}#${count}`;
  });
}

/** How many of the listed records to draw: grows by a chunk when the end comes near. */
export function useProgressiveCount(total: number, resetKey: unknown, chunk = RENDER_CHUNK) {
  const [count, setCount] = useState(chunk);
  const [lastReset, setLastReset] = useState(resetKey);
  if (lastReset !== resetKey) {
    setLastReset(resetKey);
    setCount(chunk);
  }
  const sentinel = useRef<HTMLDivElement | null>(null);
  const shown = Math.min(total, count);
  const more = shown < total;

  useEffect(() => {
    const node = sentinel.current;
    if (!more || !node) return;
    if (typeof IntersectionObserver === 'undefined') {
      setCount(Number.MAX_SAFE_INTEGER);
      return;
    }
    // A fresh observer reports at once, so the list keeps growing while the end is in view.
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) setCount((current) => current + chunk);
      },
      { rootMargin: '800px 0px' },
    );
    observer.observe(node);
    return () => observer.disconnect();
  }, [more, count, chunk]);

  return { shown, more, sentinel };
}
