import { Component, type ErrorInfo, type ReactNode } from 'react';
import { AlertTriangle } from 'lucide-react';
import type { Translate } from '../i18n/types';

interface ViewErrorBoundaryProps {
  children: ReactNode;
  t: Translate;
  onBackToDashboard: () => void;
}

interface ViewErrorBoundaryState {
  error: unknown;
}

function errorText(error: unknown): string {
  if (error instanceof Error) return error.message || error.name;
  // Anything may be thrown, even a value that cannot become text; the panel must still draw.
  try {
    return String(error);
  } catch {
    return Object.prototype.toString.call(error);
  }
}

/**
 * Keeps a view that throws inside its own panel: the sidebar and the other views stay usable.
 * The shell gives each view its own boundary (keyed by view id), so leaving the view clears it.
 * It only draws; nothing is stored on the way.
 */
export class ViewErrorBoundary extends Component<ViewErrorBoundaryProps, ViewErrorBoundaryState> {
  state: ViewErrorBoundaryState = { error: null };

  static getDerivedStateFromError(error: unknown): ViewErrorBoundaryState {
    return { error: error ?? new Error('') };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error('Error en la vista:', error, info.componentStack);
  }

  render() {
    if (this.state.error === null) return this.props.children;
    const { t, onBackToDashboard } = this.props;
    return (
      <div className="flex min-h-[25rem] items-center justify-center p-8" role="alert" data-testid="view-error">
        <div className="w-full max-w-xl rounded-2xl border border-red-500/30 bg-slate-900 p-6 shadow-xl">
          <div className="mb-3 flex items-center gap-3 text-red-400">
            <AlertTriangle className="h-6 w-6 shrink-0" />
            <h2 className="text-lg font-semibold">{t('app.viewErrorTitle')}</h2>
          </div>
          <pre className="mb-5 max-h-48 overflow-auto rounded-lg bg-slate-950 p-3 text-sm break-words whitespace-pre-wrap text-slate-300">
            {errorText(this.state.error)}
          </pre>
          <button
            type="button"
            onClick={() => {
              onBackToDashboard();
              this.setState({ error: null });
            }}
            className="rounded-lg bg-indigo-600 px-4 py-2 text-sm font-medium text-white hover:bg-indigo-500"
          >
            {t('app.viewErrorBack')}
          </button>
        </div>
      </div>
    );
  }
}
