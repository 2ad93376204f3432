import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  NO_HOST_BRIDGE,
  confirm,
  hasHostBridge,
  mapMessageButtons,
  message,
  open,
  save,
  writeFile,
  type HostBridge,
} from './native';

function installBridge(answer: unknown = null) {
  const invoke = vi.fn(async (..._args: unknown[]) => answer);
  window.hostBridge = { invoke, transformCallback: vi.fn(), unregisterCallback: vi.fn() } as unknown as HostBridge;
  return invoke;
}

afterEach(() => {
  delete window.hostBridge;
  vi.restoreAllMocks();
});

describe('message', () => {
  it.each([
    ['no options', undefined, { message: 'Hola' }],
    ['a text is the title', 'Aviso', { message: 'Hola', title: 'Aviso' }],
    ['kind and title', { title: 'Error', kind: 'error' as const }, { message: 'Hola', title: 'Error', kind: 'error' }],
    ['named button set unchanged', { buttons: 'YesNo' }, { message: 'Hola', buttons: 'YesNo' }],
    [
      'ok and cancel',
      { buttons: { ok: 'Sí', cancel: 'No' } },
      { message: 'Hola', buttons: { OkCancelCustom: ['Sí', 'No'] } },
    ],
    [
      'yes, no and cancel in that order',
      { buttons: { cancel: 'C', no: 'N', yes: 'Y' } },
      { message: 'Hola', buttons: { YesNoCancelCustom: ['Y', 'N', 'C'] } },
    ],
    ['ok alone', { buttons: { ok: 'Entendido' } }, { message: 'Hola', buttons: { OkCustom: 'Entendido' } }],
    ['okLabel alone is the OK button', { okLabel: 'Listo' }, { message: 'Hola', buttons: { OkCustom: 'Listo' } }],
  ])('sends %s', async (_name, options, args) => {
    const invoke = installBridge('Ok');
    await expect(message('Hola', options)).resolves.toBe('Ok');
    expect(invoke).toHaveBeenCalledWith('plugin:dialog|message', args);
  });

  it('leaves an unknown button object to the host default', () => {
    expect(mapMessageButtons({} as never)).toBeUndefined();
  });
});

describe('confirm', () => {
  it.each([
    ['default OK label', undefined, 'Ok', true],
    ['default Cancel label', undefined, 'Cancel', false],
    ['closed by the window button', undefined, null, false],
    ['label differs in case', undefined, 'OK', false],
    ['custom OK label', { okLabel: 'Borrar', cancelLabel: 'Volver' }, 'Borrar', true],
    ['default OK label with custom labels', { okLabel: 'Borrar', cancelLabel: 'Volver' }, 'Ok', false],
  ])('%s', async (_name, options, answer, expected) => {
    installBridge(answer);
    await expect(confirm('¿Seguro?', options)).resolves.toBe(expected);
  });

  it.each([
    ['named set', { title: 'Datos', kind: 'warning' as const }, 'OkCancel'],
    ['custom labels', { okLabel: 'Sí', cancelLabel: 'No' }, { OkCancelCustom: ['Sí', 'No'] }],
    ['custom OK label only', { okLabel: 'Sí' }, { OkCancelCustom: ['Sí', 'Cancel'] }],
  ])('asks with OK and Cancel buttons: %s', async (_name, options, buttons) => {
    const invoke = installBridge('Ok');
    await confirm('¿Seguro?', options);
    expect(invoke).toHaveBeenCalledWith(
      'plugin:dialog|message',
      expect.objectContaining({ message: '¿Seguro?', buttons }),
    );
  });

  it('passes a refusal of the host on to the caller', async () => {
    window.hostBridge = {
      invoke: vi.fn(async () => Promise.reject('Command plugin:dialog|message not allowed by ACL')),
      transformCallback: vi.fn(),
      unregisterCallback: vi.fn(),
    } as unknown as HostBridge;
    await expect(confirm('x')).rejects.toBe('Command plugin:dialog|message not allowed by ACL');
  });
});

describe('dialogs and the file write', () => {
  it('sends the open and save options frozen and returns the picked path or null', async () => {
    const invoke = installBridge('/home/ana/Exports');
    await expect(open({ directory: true, multiple: false, title: 'Carpeta' })).resolves.toBe('/home/ana/Exports');
    const [command, args] = invoke.mock.calls[0] as unknown as [string, { options: object }];
    expect(command).toBe('plugin:dialog|open');
    expect(args.options).toEqual({ directory: true, multiple: false, title: 'Carpeta' });
    expect(Object.isFrozen(args.options)).toBe(true);

    invoke.mockResolvedValueOnce(null);
    const filters = [{ name: 'PDF', extensions: ['pdf'] }];
    await expect(save({ defaultPath: 'documento.pdf', filters })).resolves.toBeNull();
    expect(invoke).toHaveBeenLastCalledWith('plugin:dialog|save', {
      options: { defaultPath: 'documento.pdf', filters },
    });
  });

  it('sends the bytes as the body with the path URI-encoded in a header', async () => {
    const invoke = installBridge(null);
    const bytes = new Uint8Array([0x25, 0x50, 0x44, 0x46, 0x00, 0xff]);
    await writeFile('/home/ana/Mis documentos/nota #1.pdf', bytes.buffer);
    expect(invoke).toHaveBeenCalledWith('plugin:fs|write_file', bytes, {
      headers: { path: '%2Fhome%2Fana%2FMis%20documentos%2Fnota%20%231.pdf', options: '{}' },
    });
  });

  it('takes a file URL and refuses any other URL before sending', async () => {
    const invoke = installBridge(null);
    await writeFile(new URL('file:///tmp/a.pdf'), new Uint8Array([1]));
    expect(invoke.mock.calls[0][2]).toEqual({
      headers: { path: encodeURIComponent('file:///tmp/a.pdf'), options: '{}' },
    });
    await expect(writeFile(new URL('https://example.com/a.pdf'), new Uint8Array([1]))).rejects.toThrow(
      'Must be a file URL.',
    );
    expect(invoke).toHaveBeenCalledTimes(1);
  });
});

describe('without the host bridge', () => {
  it('is detected, and only a bridge with invoke counts', () => {
    expect(hasHostBridge()).toBe(false);
    window.hostBridge = {} as HostBridge;
    expect(hasHostBridge()).toBe(false);
    installBridge();
    expect(hasHostBridge()).toBe(true);
  });

  it('uses the browser message boxes', async () => {
    const alert = vi.spyOn(window, 'alert').mockImplementation(() => undefined);
    const ask = vi.spyOn(window, 'confirm').mockReturnValueOnce(true).mockReturnValueOnce(false);
    await expect(message('Hecho')).resolves.toBe('Ok');
    expect(alert).toHaveBeenCalledWith('Hecho');
    await expect(confirm('¿Seguro?')).resolves.toBe(true);
    await expect(confirm('¿Seguro?')).resolves.toBe(false);
    expect(ask).toHaveBeenCalledWith('¿Seguro?');
  });

  it.each([
    ['open', () => open({ directory: true })],
    ['save', () => save({ defaultPath: 'a.pdf' })],
    ['writeFile', () => writeFile('/tmp/a.pdf', new Uint8Array([1]))],
  ])('%s rejects so the caller takes its browser path', async (_name, call) => {
    await expect(call()).rejects.toThrow(NO_HOST_BRIDGE);
  });
});
