// Shown in the main area while a view's module loads for the first time.
export function LoadingFallback() {
  return (
    <div className="flex min-h-[25rem] flex-col items-center justify-center gap-3" role="status">
      <div className="h-10 w-10 animate-spin rounded-full border-4 border-indigo-500/20 border-t-indigo-500" />
      <p className="text-sm text-slate-400">Cargando...</p>
    </div>
  );
}

export default LoadingFallback;
