import { useCallback, useEffect, useRef, useState } from 'react';
import { CLOCK_TICK_MS, MESSAGE_MS } from './orderForm';

/** The current time, stepped every second while `running`; a stopped clock costs nothing. */
export function useClock(running: boolean): Date {
  const [clock, setClock] = useState(() => new Date());
  useEffect(() => {
    if (!running) return;
    setClock(new Date());
    const timer = window.setInterval(() => setClock(new Date()), CLOCK_TICK_MS);
    return () => window.clearInterval(timer);
  }, [running]);
  return clock;
}

/** One message at a time: a new one takes over and gets the full 4 s. */
export function useFormMessage() {
  const [message, setMessage] = useState<string | null>(null);
  const timer = useRef<number | null>(null);
  const stop = useCallback(() => {
    if (timer.current !== null) window.clearTimeout(timer.current);
    timer.current = null;
  }, []);
  const clearMessage = useCallback(() => {
    stop();
    setMessage(null);
  }, [stop]);
  const showMessage = useCallback(
    (text: string) => {
      stop();
      setMessage(text);
      timer.current = window.setTimeout(() => {
        timer.current = null;
        setMessage(null);
      }, MESSAGE_MS);
    },
    [stop],
  );
  useEffect(() => stop, [stop]);
  return { message, showMessage, clearMessage };
}
