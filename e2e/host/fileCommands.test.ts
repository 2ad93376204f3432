import { execFile } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { describe, expect, it } from 'vitest';
import { inPage, launchHost } from '../support/host';
import { hostSession } from '../support/hostSession';

const run = promisify(execFile);

// In the page: 20 reads of a FIFO at once (more than the host has workers), the bytes of a
// small file, and a greeting after them.
const readThroughTheBridge = inPage(
  async (paths: { fifo: string; file: string }) => {
    const bridge = (window as unknown as { hostBridge: { invoke: (c: string, a?: unknown) => Promise<unknown> } })
      .hostBridge;
    const settle = (p: Promise<unknown>) =>
      p.then(
        (value) => ({ ok: true, value }),
        (value) => ({ ok: false, value }),
      );
    const started = performance.now();
    const fifo = await Promise.all(
      Array.from({ length: 20 }, (_, i) =>
        settle(bridge.invoke(i % 2 ? 'plugin:fs|read_text_file' : 'plugin:fs|read_file', { path: paths.fifo })),
      ),
    );
    const fifoMs = performance.now() - started;
    const bytes = await bridge.invoke('plugin:fs|read_file', { path: paths.file });
    return {
      fifoRefusals: [...new Set(fifo.map((r) => JSON.stringify(r)))],
      fifoPrompt: fifoMs < 5000,
      bytes: { uint8: bytes instanceof Uint8Array, values: Array.from(bytes as Uint8Array) },
      greet: await settle(bridge.invoke('greet', { name: 'Ana' })),
    };
  },
  { arg: { fifo: '', file: '' } },
);

describe('file commands on special files', () => {
  const session = hostSession();

  it('refuses a FIFO at once, still answers, gives bytes as a Uint8Array and exits with 0 on close', async () => {
    const { display, home } = session;
    const data = join(home.path, '.local/share/com.corvantis.app');
    await mkdir(data, { recursive: true });
    const fifo = join(data, 'pipe');
    const file = join(data, 'bytes.bin');
    await run('mkfifo', [fifo]);
    await writeFile(file, Buffer.from([0, 1, 2, 254, 255]));
    const script = readThroughTheBridge.replace(JSON.stringify({ fifo: '', file: '' }), JSON.stringify({ fifo, file }));
    const host = await launchHost({ display, home: home.path, scripts: [script] });
    try {
      expect(await host.nextMessage(30_000)).toEqual({
        ok: true,
        value: {
          fifoRefusals: [JSON.stringify({ ok: false, value: `failed to open ${fifo}: not a regular file` })],
          fifoPrompt: true,
          bytes: { uint8: true, values: [0, 1, 2, 254, 255] },
          greet: { ok: true, value: 'Hello, Ana! Greetings from the Corvantis host.' },
        },
      });
      expect(await host.close(10_000)).toBe(0);
    } finally {
      host.kill();
    }
  });
});
