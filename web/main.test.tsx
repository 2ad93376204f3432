import { screen } from '@testing-library/react';

// The page entry, as the browser runs it: console first, then the interface in #root.
describe('page entry', () => {
  it('silences log, info and debug for good, keeps warnings and errors, and mounts the interface', async () => {
    const original = {
      log: console.log,
      info: console.info,
      debug: console.debug,
      warn: console.warn,
      error: console.error,
    };
    const printed = { log: vi.fn(), info: vi.fn(), debug: vi.fn(), warn: vi.fn(), error: vi.fn() };
    Object.assign(console, printed);
    document.body.innerHTML = '<div id="root"></div>';
    try {
      await import('./main');
      console.log('log');
      console.info('info');
      console.debug('debug');
      console.warn('warn');
      console.error('error');
      expect(printed.log).not.toHaveBeenCalled();
      expect(printed.info).not.toHaveBeenCalled();
      expect(printed.debug).not.toHaveBeenCalled();
      expect(printed.warn).toHaveBeenCalledWith('warn');
      expect(printed.error).toHaveBeenCalledWith('error');
      expect(await screen.findByTestId('welcome-screen')).toBeInTheDocument();
    } finally {
      Object.assign(console, original);
    }
  });
});
