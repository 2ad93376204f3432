// The page's native operations: message boxes, confirmations, the folder and save
// dialogs and the file write, each one host command over `window.hostBridge`. In an
// ordinary browser there is no bridge: message boxes fall back to the browser's own,
// and the dialogs and the write reject so callers take their browser path (anchor
// downloads, a file input) after checking `hasHostBridge()`.

export interface InvokeOptions {
  headers?: Record<string, string>;
}

export interface HostBridge {
  invoke<T = unknown>(command: string, args?: unknown, options?: InvokeOptions): Promise<T>;
  transformCallback(callback: (value: unknown) => void, once?: boolean): number;
  unregisterCallback(id: number): void;
}

declare global {
  interface Window {
    hostBridge?: HostBridge;
  }
}

export type MessageKind = 'info' | 'warning' | 'error';

/** A button set by name ("Ok", "OkCancel", "YesNo", "YesNoCancel") or with own labels. */
export type MessageButtons =
  string | { ok: string; cancel: string } | { yes: string; no: string; cancel: string } | { ok: string };

export interface MessageOptions {
  title?: string;
  kind?: MessageKind;
  okLabel?: string;
  buttons?: MessageButtons;
}

export interface ConfirmOptions {
  title?: string;
  kind?: MessageKind;
  okLabel?: string;
  cancelLabel?: string;
}

export interface DialogFilter {
  name: string;
  extensions: string[];
}

export interface OpenDialogOptions {
  title?: string;
  defaultPath?: string;
  filters?: DialogFilter[];
  directory?: boolean;
  multiple?: boolean;
}

export interface SaveDialogOptions {
  title?: string;
  defaultPath?: string;
  filters?: DialogFilter[];
}

export interface WriteFileOptions {
  append?: boolean;
  create?: boolean;
  createNew?: boolean;
  mode?: number;
}

export const NO_HOST_BRIDGE = 'The desktop host is not available';
const DEFAULT_OK_LABEL = 'Ok';
const DEFAULT_CANCEL_LABEL = 'Cancel';

function bridge(): HostBridge | undefined {
  if (typeof window === 'undefined') return undefined;
  const candidate = window.hostBridge;
  return candidate && typeof candidate.invoke === 'function' ? candidate : undefined;
}

/** True when the page runs inside the desktop host. */
export function hasHostBridge(): boolean {
  return bridge() !== undefined;
}

function requireBridge(): HostBridge {
  const found = bridge();
  if (!found) throw new Error(NO_HOST_BRIDGE);
  return found;
}

/** The host's form of a button set; undefined leaves the host's default ("Ok"). */
export function mapMessageButtons(buttons: MessageButtons | undefined): unknown {
  if (buttons === undefined) return undefined;
  if (typeof buttons === 'string') return buttons;
  if ('ok' in buttons && 'cancel' in buttons) return { OkCancelCustom: [buttons.ok, buttons.cancel] };
  if ('yes' in buttons && 'no' in buttons && 'cancel' in buttons) {
    return { YesNoCancelCustom: [buttons.yes, buttons.no, buttons.cancel] };
  }
  if ('ok' in buttons) return { OkCustom: buttons.ok };
  return undefined;
}

/** True only when the pressed button is the OK button. */
export function isConfirmed(answer: unknown, okLabel: string = DEFAULT_OK_LABEL): boolean {
  return answer === okLabel;
}

function withoutUndefined(args: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(Object.entries(args).filter(([, v]) => v !== undefined));
}

function normaliseOptions<T extends { title?: string }>(options: string | T | undefined): T {
  if (typeof options === 'string') return { title: options } as T;
  return options ?? ({} as T);
}

/** Shows a message box; resolves with the label of the button pressed. */
export async function message(text: string, options?: string | MessageOptions): Promise<string> {
  const opts = normaliseOptions<MessageOptions>(options);
  const host = bridge();
  if (!host) {
    window.alert(text);
    return opts.okLabel ?? DEFAULT_OK_LABEL;
  }
  const buttons =
    opts.buttons !== undefined
      ? mapMessageButtons(opts.buttons)
      : opts.okLabel !== undefined
        ? mapMessageButtons({ ok: opts.okLabel })
        : undefined;
  return host.invoke<string>(
    'plugin:dialog|message',
    withoutUndefined({ message: String(text), title: opts.title, kind: opts.kind, buttons }),
  );
}

/** Asks an OK/Cancel question; true only when the user pressed OK. */
export async function confirm(text: string, options?: string | ConfirmOptions): Promise<boolean> {
  const opts = normaliseOptions<ConfirmOptions>(options);
  const okLabel = opts.okLabel ?? DEFAULT_OK_LABEL;
  const host = bridge();
  if (!host) return window.confirm(text);
  const custom = opts.okLabel !== undefined || opts.cancelLabel !== undefined;
  const buttons = custom
    ? mapMessageButtons({ ok: okLabel, cancel: opts.cancelLabel ?? DEFAULT_CANCEL_LABEL })
    : 'OkCancel';
  const answer = await host.invoke<unknown>(
    'plugin:dialog|message',
    withoutUndefined({ message: String(text), title: opts.title, kind: opts.kind, buttons }),
  );
  return isConfirmed(answer, okLabel);
}

/** Picks a folder or files; null when the user cancels. */
export async function open(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  const host = requireBridge();
  return host.invoke<string | string[] | null>('plugin:dialog|open', {
    options: Object.freeze({ ...options }),
  });
}

/** Asks where to save a file; null when the user cancels. */
export async function save(options: SaveDialogOptions = {}): Promise<string | null> {
  const host = requireBridge();
  return host.invoke<string | null>('plugin:dialog|save', { options: Object.freeze({ ...options }) });
}

/** Creates or replaces the file with exactly `data`; resolves once the file is complete. */
export async function writeFile(
  path: string | URL,
  data: Uint8Array | ArrayBuffer,
  options: WriteFileOptions = {},
): Promise<void> {
  if (path instanceof URL && path.protocol !== 'file:') throw new TypeError('Must be a file URL.');
  const host = requireBridge();
  const body = data instanceof Uint8Array ? data : new Uint8Array(data);
  await host.invoke('plugin:fs|write_file', body, {
    headers: {
      path: encodeURIComponent(path instanceof URL ? path.toString() : path),
      options: JSON.stringify(options),
    },
  });
}
