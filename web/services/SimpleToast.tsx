import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type ReactNode,
} from 'react';
import { CircleAlert, CircleCheckBig, CircleX, X, type LucideIcon } from 'lucide-react';
import { ownValue } from '../common/ownKey';
import { TOAST_CLEAR_SELECTOR, TOAST_EDGE_PX, toastBottomOffset } from './toastPlacement';

export type ToastType = 'success' | 'error' | 'warning' | 'info';

export interface Toast {
  id: string;
  message: string;
  /** Any type other than the first three is shown as information. */
  type: string;
}

export interface SimpleToastContextValue {
  showToast: (message: string, type?: ToastType) => void;
}

export const TOAST_DURATION_MS = 4000;

interface ToastStyle {
  box: string;
  Icon: LucideIcon;
  icon: string;
}

// The window draws no backdrop blur, so a translucent toast would let the text under it show
// through its message. Each toast is opaque: the page's background with its colour laid over
// at 20 %, the look it had over the page, whatever lies under it now.
const INFO_STYLE: ToastStyle = {
  box: 'bg-slate-950 bg-gradient-to-r from-blue-500/20 to-blue-500/20 border-blue-500/30 text-blue-400',
  Icon: CircleAlert,
  icon: 'text-blue-400',
};

const TOAST_STYLES: Readonly<Record<string, ToastStyle>> = {
  success: {
    box: 'bg-slate-950 bg-gradient-to-r from-emerald-500/20 to-emerald-500/20 border-emerald-500/30 text-emerald-400',
    Icon: CircleCheckBig,
    icon: 'text-emerald-400',
  },
  error: {
    box: 'bg-slate-950 bg-gradient-to-r from-red-500/20 to-red-500/20 border-red-500/30 text-red-400',
    Icon: CircleX,
    icon: 'text-red-400',
  },
  warning: {
    box: 'bg-slate-950 bg-gradient-to-r from-amber-500/20 to-amber-500/20 border-amber-500/30 text-amber-400',
    Icon: CircleAlert,
    icon: 'text-amber-400',
  },
  info: INFO_STYLE,
};

// The clock alone repeats within a millisecond; the counter keeps every id apart, so
// closing or expiring one toast never takes another with it.
let toastSequence = 0;
function nextToastId(): string {
  toastSequence += 1;
  return `${Date.now()}_${toastSequence}`;
}

const SimpleToastContext = createContext<SimpleToastContextValue | null>(null);

function ToastItem({ toast, onClose }: { toast: Toast; onClose: (id: string) => void }) {
  const style = ownValue(TOAST_STYLES, toast.type) ?? INFO_STYLE;
  const { Icon } = style;
  return (
    <div
      role="status"
      data-toast-type={toast.type}
      className={`pointer-events-auto flex items-center gap-3 w-full max-w-md px-4 py-3 rounded-xl border shadow-2xl shadow-black/50 transition-[translate,opacity] duration-300 ease-out starting:translate-x-full starting:opacity-0 ${style.box}`}
    >
      <Icon className={`w-5 h-5 shrink-0 ${style.icon}`} aria-hidden="true" />
      <p className="min-w-0 flex-1 text-sm font-medium wrap-anywhere whitespace-pre-line">{toast.message}</p>
      <button
        type="button"
        onClick={() => onClose(toast.id)}
        className="shrink-0 p-1 rounded-md opacity-70 hover:opacity-100 hover:bg-white/10 transition"
      >
        <X className="w-4 h-4" aria-hidden="true" />
      </button>
    </div>
  );
}

export function SimpleToastProvider({ children }: { children: ReactNode }) {
  const [toasts, setToasts] = useState<Toast[]>([]);
  const timers = useRef(new Set<ReturnType<typeof setTimeout>>());

  useEffect(() => {
    const pending = timers.current;
    return () => {
      pending.forEach(clearTimeout);
      pending.clear();
    };
  }, []);

  const removeToast = useCallback((id: string) => {
    setToasts((current) =>
      current.some((toast) => toast.id === id) ? current.filter((toast) => toast.id !== id) : current,
    );
  }, []);

  const showToast = useCallback(
    (message: string, type: ToastType = 'success') => {
      const id = nextToastId();
      setToasts((current) => [...current, { id, message, type }]);
      const timer = setTimeout(() => {
        timers.current.delete(timer);
        removeToast(id);
      }, TOAST_DURATION_MS);
      timers.current.add(timer);
    },
    [removeToast],
  );

  const value = useMemo(() => ({ showToast }), [showToast]);

  // While toasts show, the column follows the dialogs opening and closing under it.
  const column = useRef<HTMLDivElement>(null);
  const [bottom, setBottom] = useState(TOAST_EDGE_PX);
  const shown = toasts.length > 0;
  useLayoutEffect(() => {
    if (!shown) return;
    let frame = 0;
    const place = () => {
      const box = column.current?.getBoundingClientRect();
      if (box) {
        const obstacles = Array.from(document.querySelectorAll(TOAST_CLEAR_SELECTOR), (e) => e.getBoundingClientRect());
        const next = toastBottomOffset(obstacles, box, window.innerHeight);
        setBottom((current) => (current === next ? current : next));
      }
      frame = requestAnimationFrame(place);
    };
    place();
    return () => cancelAnimationFrame(frame);
  }, [shown]);

  return (
    <SimpleToastContext.Provider value={value}>
      {children}
      {toasts.length > 0 && (
        <div
          ref={column}
          style={{ bottom }}
          data-testid="toast-column"
          className="fixed right-6 z-[9999] flex max-w-[calc(100vw-3rem)] flex-col items-end gap-3 pointer-events-none"
        >
          {toasts.map((toast) => (
            <ToastItem key={toast.id} toast={toast} onClose={removeToast} />
          ))}
        </div>
      )}
    </SimpleToastContext.Provider>
  );
}

export function useSimpleToast(): SimpleToastContextValue {
  const value = useContext(SimpleToastContext);
  if (!value) throw new Error('useSimpleToast must be used within SimpleToastProvider');
  return value;
}
