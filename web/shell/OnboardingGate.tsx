import { useEffect, useState, type ReactNode } from 'react';

// If no frame comes (a window not yet shown), the gate still opens after this long.
const FRAME_FALLBACK_MS = 250;

/** A full-window loading view for one frame, then its children, for good. */
export function OnboardingGate({ children }: { children: ReactNode }) {
  const [loading, setLoading] = useState(true);

  useEffect(() => {
    if (!loading) return;
    const done = () => setLoading(false);
    const frame = typeof window.requestAnimationFrame === 'function' ? window.requestAnimationFrame(done) : null;
    const timer = window.setTimeout(done, FRAME_FALLBACK_MS);
    return () => {
      if (frame !== null) window.cancelAnimationFrame(frame);
      window.clearTimeout(timer);
    };
  }, [loading]);

  if (!loading) return <>{children}</>;
  return (
    <div className="flex h-screen w-screen flex-col items-center justify-center gap-4 bg-slate-950" role="status">
      <div className="h-12 w-12 animate-spin rounded-full border-4 border-indigo-500/20 border-t-indigo-500" />
      <p className="text-slate-400">Cargando Corvantis...</p>
    </div>
  );
}

export default OnboardingGate;
