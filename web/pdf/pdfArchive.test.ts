import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  blobBytes,
  clearTrash,
  deleteFromTrashPermanent,
  deletePDF,
  downloadSavedPDF,
  getPDFsByType,
  getTrash,
  movePDFToTrash,
  restoreFromTrash,
  savePDFToStorage,
  saveToTrash,
  unstoredDocument,
} from './pdfArchive';
import { getSavedPDFs } from './pdfList';
import { QuotaStorage } from './pdfTestFixtures';

const pdfBlob = (size: number) => {
  const bytes = new Uint8Array(size);
  bytes.set([37, 80, 68, 70, 45]); // "%PDF-"
  for (let i = 5; i < size; i++) bytes[i] = (i * 31) & 255;
  return new Blob([bytes], { type: 'application/pdf' });
};

let storage: QuotaStorage;
const quiet = () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
};

beforeEach(() => {
  storage = new QuotaStorage();
  vi.stubGlobal('localStorage', storage);
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('document archive', () => {
  it('stores the data entry and the record; ids stay unique within one millisecond', async () => {
    vi.spyOn(Date, 'now').mockReturnValue(1_765_000_000_000);
    const a = await savePDFToStorage(pdfBlob(30_000), 'orden_ORD-1_2026-12-16.pdf', 'ORD-1', 'Boda', 'order');
    const b = await savePDFToStorage(pdfBlob(10), 'calculadora_X_2026-12-16.pdf', 'calc-1', 'X', 'calculator');
    expect(a).toMatchObject({
      orderId: 'ORD-1',
      orderNumber: 'orden_ORD-1_2026-12-16',
      eventName: 'Boda',
      fileName: 'orden_ORD-1_2026-12-16.pdf',
      size: 30_000,
      type: 'order',
    });
    expect(a.id).toMatch(/^PDF-\d+$/);
    expect(b.id).not.toBe(a.id);
    expect(Object.keys(a)).toEqual([
      'id',
      'orderId',
      'orderNumber',
      'eventName',
      'fileName',
      'createdAt',
      'size',
      'type',
    ]);
    const data = storage.getItem(`pdf_${a.id}`)!;
    expect(data.startsWith('data:application/pdf;base64,JVBERi')).toBe(true);
    expect(data.length).toBe('data:application/pdf;base64,'.length + 40_000);
    expect(getSavedPDFs().map((p) => p.id)).toEqual([a.id, b.id]);
    expect(getPDFsByType('calculator')).toEqual([b]);
  });

  it('leaves no orphan and reports the failure when the quota is hit while saving', async () => {
    quiet();
    await savePDFToStorage(pdfBlob(100), 'a.pdf', 'o', 'e');
    const before = storage.used();
    // Room for the data entry, not for the grown list as well.
    storage.quotaBytes =
      before + 2 * ('pdf_PDF-0000000000000'.length + 'data:application/pdf;base64,'.length + 4000) + 20;
    await expect(savePDFToStorage(pdfBlob(3000), 'b.pdf', 'o', 'e')).rejects.toThrow();
    expect(getSavedPDFs()).toHaveLength(1);
    expect(storage.used()).toBe(before);
    // No room even for the data.
    storage.quotaBytes = before + 100;
    await expect(savePDFToStorage(pdfBlob(3000), 'c.pdf', 'o', 'e')).rejects.toThrow();
    expect(storage.used()).toBe(before);
  });

  it('refuses to save over a list that does not parse, and lists nothing for it', async () => {
    quiet();
    storage.setItem('corvantis_pdfs', '{broken');
    await expect(savePDFToStorage(pdfBlob(10), 'a.pdf', 'o', 'e')).rejects.toThrow();
    expect(storage.getItem('corvantis_pdfs')).toBe('{broken');
    expect(storage.length).toBe(1);
    expect(getSavedPDFs()).toEqual([]);
  });

  it('moves to the bin and restores: same id, name, reference and time; event "PDF Restaurado", type order', async () => {
    const saved = await savePDFToStorage(
      pdfBlob(3000),
      'cotizacion_Q-1_2026-12-16.pdf',
      'quote-1',
      'Cotización Q-1',
      'report',
    );
    const data = storage.getItem(`pdf_${saved.id}`)!;
    saveToTrash(saved);
    deletePDF(saved.id);
    expect(getSavedPDFs()).toEqual([]);
    expect(storage.getItem(`pdf_${saved.id}`)).toBeNull();
    const [entry] = getTrash();
    expect(entry.id).toMatch(/^pdf_trash_\d+$/);
    expect(entry.pdfRecord).toEqual({
      id: saved.id,
      orderId: 'quote-1',
      fileName: 'cotizacion_Q-1_2026-12-16.pdf',
      pdfData: data,
      createdAt: saved.createdAt,
    });

    const restored = restoreFromTrash(entry.id)!;
    expect(restored).toEqual({
      ...saved,
      eventName: 'PDF Restaurado',
      size: data.length,
      type: 'order',
    });
    expect(getSavedPDFs()).toEqual([restored]);
    expect(storage.getItem(`pdf_${saved.id}`)).toBe(data);
    expect(getTrash()).toEqual([]);
    expect(restoreFromTrash(entry.id)).toBeNull();
  });

  it('moves a document to the bin even when the store is nearly full', async () => {
    const saved = await savePDFToStorage(pdfBlob(6000), 'a.pdf', 'o', 'e');
    storage.quotaBytes = storage.used() + 400; // less than a second copy of the data
    saveToTrash(saved);
    deletePDF(saved.id);
    expect(getSavedPDFs()).toEqual([]);
    expect(getTrash()).toHaveLength(1);
  });

  it('keeps the document listed with its data when the bin cannot be written', async () => {
    quiet();
    const saved = await savePDFToStorage(pdfBlob(6000), 'a.pdf', 'o', 'e');
    storage.quotaBytes = storage.used() + 2; // the data entry's own room, not the entry's extra fields
    const data = storage.getItem(`pdf_${saved.id}`);
    expect(() => saveToTrash(saved)).toThrow();
    expect(storage.getItem(`pdf_${saved.id}`)).toBe(data);
    expect(getSavedPDFs()).toEqual([saved]);
    expect(getTrash()).toEqual([]);
  });

  it('makes no bin entry for a document without data', async () => {
    quiet();
    const saved = await savePDFToStorage(pdfBlob(10), 'a.pdf', 'o', 'e');
    storage.removeItem(`pdf_${saved.id}`);
    saveToTrash(saved);
    expect(getTrash()).toEqual([]);
  });

  it('warns and changes nothing when deleting an id that is not listed', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const saved = await savePDFToStorage(pdfBlob(10), 'a.pdf', 'o', 'e');
    deletePDF('PDF-1');
    expect(warn).toHaveBeenCalledWith('⚠️ PDF no encontrado', 'PDF-1');
    expect(getSavedPDFs()).toEqual([saved]);
  });

  it('purges bin entries and the bin; a bin that does not parse reads as empty', async () => {
    const a = await savePDFToStorage(pdfBlob(10), 'a.pdf', 'o', 'e');
    const b = await savePDFToStorage(pdfBlob(10), 'b.pdf', 'o', 'e');
    saveToTrash(a);
    saveToTrash(b);
    const [first, second] = getTrash();
    deleteFromTrashPermanent(first.id);
    expect(getTrash()).toEqual([second]);
    clearTrash();
    expect(getTrash()).toEqual([]);
    storage.setItem('corvantis_pdfs_trash_v1', 'nope');
    expect(getTrash()).toEqual([]);
  });
});

describe('downloading a stored document', () => {
  type Invoke = (command: string, args?: unknown, options?: unknown) => Promise<unknown>;
  const withHost = (invoke: Invoke) => {
    const fn = vi.fn(invoke);
    window.hostBridge = { invoke: fn as never, transformCallback: () => 0, unregisterCallback: () => {} };
    return fn;
  };
  afterEach(() => {
    delete window.hostBridge;
  });

  it('writes the decoded bytes to the path picked in the save dialog', async () => {
    const saved = await savePDFToStorage(pdfBlob(50), 'orden_ORD-1_2026-12-16.pdf', 'o', 'e');
    const invoke = withHost(async (command) => (command === 'plugin:dialog|save' ? '/home/u/nota.pdf' : null));
    expect(await downloadSavedPDF(saved.id)).toBe('saved');
    expect(invoke.mock.calls[0]).toEqual([
      'plugin:dialog|save',
      { options: { defaultPath: 'orden_ORD-1_2026-12-16.pdf', filters: [{ name: 'PDF', extensions: ['pdf'] }] } },
    ]);
    const [command, body, options] = invoke.mock.calls[1];
    expect(command).toBe('plugin:fs|write_file');
    expect(body).toEqual(await blobBytes(pdfBlob(50)));
    expect(options).toMatchObject({ headers: { path: encodeURIComponent('/home/u/nota.pdf') } });
  });

  it.each([
    ['cancelled', async () => null, 'cancelled'],
    [
      'failed',
      async (command: string) => {
        if (command === 'plugin:dialog|save') return '/x.pdf';
        throw new Error('forbidden path');
      },
      'failed',
    ],
  ])('reports a %s download and never rejects', async (_name, answer, outcome) => {
    quiet();
    const saved = await savePDFToStorage(pdfBlob(50), 'a.pdf', 'o', 'e');
    const invoke = withHost(answer as Invoke);
    expect(await downloadSavedPDF(saved.id)).toBe(outcome);
    if (outcome === 'cancelled') expect(invoke).toHaveBeenCalledTimes(1);
  });

  it('does nothing visible for a document without data', async () => {
    quiet();
    const saved = await savePDFToStorage(pdfBlob(50), 'a.pdf', 'o', 'e');
    storage.removeItem(`pdf_${saved.id}`);
    const invoke = withHost(async () => '/x.pdf');
    expect(await downloadSavedPDF(saved.id)).toBe('unavailable');
    expect(invoke).not.toHaveBeenCalled();
  });

  it('downloads through an anchor in a plain browser, releasing the URL 5000 ms later', async () => {
    const saved = await savePDFToStorage(pdfBlob(50), 'a b.pdf', 'o', 'e');
    vi.useFakeTimers();
    const created = vi.fn((_blob: Blob) => 'blob:x');
    const revoked = vi.fn();
    vi.stubGlobal('URL', Object.assign(URL, { createObjectURL: created, revokeObjectURL: revoked }));
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      expect(this.download).toBe('a b.pdf');
    });
    await expect(downloadSavedPDF(saved.id)).resolves.toBe('saved');
    expect(click).toHaveBeenCalledTimes(1);
    expect(created.mock.calls[0][0].type).toBe('application/pdf');
    vi.advanceTimersByTime(4999);
    expect(revoked).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(revoked).toHaveBeenCalledWith('blob:x');
    vi.useRealTimers();
  });
});

describe('document archive with the storage full', () => {
  // Fills the store with documents the way the app does until the next one is refused.
  async function fillWith(size: number): Promise<string> {
    storage.quotaBytes = 400_000;
    for (;;) {
      try {
        await savePDFToStorage(pdfBlob(size), `orden_ORD-${storage.length}.pdf`, 'ORD', 'Evento', 'order');
      } catch {
        return JSON.stringify(Object.fromEntries(Object.keys(storage).map((k) => [k, storage.getItem(k)])));
      }
    }
  }
  const snapshot = () => {
    const keys: string[] = [];
    for (let i = 0; i < storage.length; i++) keys.push(storage.key(i)!);
    return JSON.stringify(keys.sort().map((k) => [k, storage.getItem(k)]));
  };

  it('hands the refused document back, whole, with its name, and stores nothing of it', async () => {
    quiet();
    await fillWith(20_000);
    const before = snapshot();
    const failure = await savePDFToStorage(pdfBlob(20_000), 'nota.pdf', 'ORD', 'Evento').catch((e: unknown) => e);
    const unstored = unstoredDocument(failure);
    expect(unstored).not.toBeNull();
    expect(unstored!.name).toBe('QuotaExceededError');
    expect(unstored!.fileName).toBe('nota.pdf');
    expect(unstored!.bytes).toEqual(await blobBytes(pdfBlob(20_000)));
    expect(snapshot()).toBe(before);
    // Any other failure carries no document.
    storage.setItem('corvantis_pdfs', '{broken');
    expect(
      unstoredDocument(await savePDFToStorage(pdfBlob(10), 'x.pdf', 'o', 'e').catch((e: unknown) => e)),
    ).toBeNull();
  });

  // A bin entry holds fewer fields than the record it replaces; only a first entry also
  // needs the bin's own key.
  it.each([
    ['a bin holding documents', 0, true],
    ['an empty bin', 128, false],
  ])(
    'moves a document into %s with %i bytes left, and the freed room takes the next document',
    async (_, left, bin) => {
      quiet();
      if (bin) {
        await savePDFToStorage(pdfBlob(1000), 'viejo.pdf', 'o', 'e');
        movePDFToTrash(getSavedPDFs()[0]);
      }
      await fillWith(20_000);
      storage.quotaBytes = storage.used() + left;
      const [first, ...rest] = getSavedPDFs();
      const data = storage.getItem(`pdf_${first.id}`);
      movePDFToTrash(first);
      expect(getSavedPDFs()).toEqual(rest);
      expect(storage.getItem(`pdf_${first.id}`)).toBeNull();
      expect(getTrash().at(-1)!.pdfRecord).toMatchObject({ id: first.id, pdfData: data });
      // Purged for good, its room takes a new document of the same kind.
      deleteFromTrashPermanent(getTrash().at(-1)!.id);
      await expect(savePDFToStorage(pdfBlob(20_000), 'nueva.pdf', 'ORD', 'Evento')).resolves.toBeTruthy();
    },
  );

  it('puts everything back when the bin still cannot be written, and a permanent delete frees the room', async () => {
    quiet();
    await fillWith(20_000);
    const [first] = getSavedPDFs();
    const before = snapshot();
    const setItem = storage.setItem.bind(storage);
    vi.spyOn(storage, 'setItem').mockImplementation((key, value) => {
      if (key === 'corvantis_pdfs_trash_v1')
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      setItem(key, value);
    });
    expect(() => movePDFToTrash(first)).toThrow();
    expect(snapshot()).toBe(before);
    vi.mocked(storage.setItem).mockRestore();
    deletePDF(first.id);
    await expect(savePDFToStorage(pdfBlob(20_000), 'nueva.pdf', 'ORD', 'Evento')).resolves.toBeTruthy();
  });
});
