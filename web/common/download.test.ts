import { afterEach, expect, it, vi } from 'vitest';

type Report = Record<string, unknown>;

afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  vi.resetModules();
  delete (window as unknown as Record<string, unknown>).hostBridge;
  delete (window as unknown as Record<string, unknown>).__corvantisDownloads;
});

/** The page in the desktop host: `finished` is what the host reports once a link is clicked. */
async function inHost(finished: (name: string) => Report) {
  const steps: string[] = [];
  let deliver: (report: unknown) => void = () => {};
  const named: Array<() => void> = [];
  Object.assign(window, {
    __corvantisDownloads: { listen: (fn: (report: unknown) => void) => (deliver = fn) },
    hostBridge: {
      invoke: (command: string, args: { path: string }) => {
        steps.push(`${command} ${args.path}`);
        return new Promise<void>((resolve) => named.push(resolve));
      },
    },
  });
  let count = 0;
  vi.stubGlobal('URL', Object.assign(URL, { createObjectURL: () => `blob:${++count}`, revokeObjectURL: () => {} }));
  vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
    steps.push(`click ${this.download}`);
    const uri = this.getAttribute('href');
    setTimeout(() => {
      deliver({ uri, state: 'started' });
      deliver({ uri, state: 'finished', ...finished(this.download) });
    });
  });
  const download = await import('./download');
  return { download, steps, named };
}

it('names the chosen folder to the host before the next download is handed over', async () => {
  const { download, steps, named } = await inHost((name) => ({ fileName: name, folder: '/media/usb/Exportes' }));
  download.setDownloadFolder('/media/usb/Exportes');
  const outcome = download.downloadText('a;b', 'ordenes.csv', 'text/csv');
  await vi.waitFor(() => expect(named).toHaveLength(1));
  await new Promise((r) => setTimeout(r, 20));
  expect(steps).toEqual(['set_download_folder /media/usb/Exportes']);
  named[0]();
  expect(await outcome).toEqual({ ok: true, fileName: 'ordenes.csv', folder: '/media/usb/Exportes' });
  expect(steps).toEqual(['set_download_folder /media/usb/Exportes', 'click ordenes.csv']);
});

it('announces a download that went to Downloads because the chosen folder could not take it', async () => {
  const { download } = await inHost((name) => ({ fileName: name, folder: '/home/ana/Downloads', fallback: true }));
  const announced: unknown[] = [];
  const listener = (event: Event) => announced.push((event as CustomEvent).detail);
  window.addEventListener(download.DOWNLOAD_FALLBACK_EVENT, listener);
  try {
    const outcome = await download.downloadText('{}', 'backup.json', 'application/json');
    expect(outcome).toEqual({ ok: true, fileName: 'backup.json', folder: '/home/ana/Downloads', fallback: true });
    expect(download.withLandedFile('✅ Datos exportados correctamente', download.assertLanded(outcome))).toBe(
      '✅ Datos exportados correctamente\n📄 backup.json',
    );
    expect(announced).toEqual([{ fileName: 'backup.json', folder: '/home/ana/Downloads' }]);
  } finally {
    window.removeEventListener(download.DOWNLOAD_FALLBACK_EVENT, listener);
  }
});
