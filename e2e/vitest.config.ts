import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';

// End-to-end suites: Chromium against the built page, and the real host under Xvfb.
export default defineConfig({
  test: {
    root: fileURLToPath(new URL('..', import.meta.url)),
    include: ['e2e/**/*.test.ts'],
    environment: 'node',
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: true,
    maxWorkers: 4,
  },
});
