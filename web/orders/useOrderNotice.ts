import { useCallback, useState } from 'react';
import type { OrderNoticeState } from './orderNotice';

/** The one notice card of the orders screen; `key` changes when a new card replaces the old one. */
export function useOrderNotice() {
  const [notice, setNoticeState] = useState<(OrderNoticeState & { key: number }) | null>(null);
  // A new notice replaces the card on show; a running download only changes its texts.
  const setNotice = useCallback(
    (next: OrderNoticeState | null) =>
      setNoticeState((current) => (next ? { ...next, key: (current?.key ?? 0) + 1 } : null)),
    [],
  );
  const updateNotice = useCallback(
    (next: OrderNoticeState) => setNoticeState((current) => ({ ...next, key: current?.key ?? 0 })),
    [],
  );
  const closeNotice = useCallback(() => setNoticeState(null), []);
  return { notice, setNotice, updateNotice, closeNotice };
}
