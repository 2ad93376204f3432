import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LanguageProvider } from '../i18n/LanguageContext';
import { PDFNotification, type PDFNotificationProps } from './PDFNotification';

function show(props: Partial<PDFNotificationProps> = {}) {
  const onClose = vi.fn();
  render(
    <LanguageProvider>
      <PDFNotification
        title="PDF generado"
        message="Orden ORD-1"
        fileName="orden_ORD-1.pdf"
        onClose={onClose}
        {...props}
      />
    </LanguageProvider>,
  );
  return { onClose, card: () => screen.queryByTestId('pdf-notification') };
}

const flush = () => act(async () => {});

describe('generation notification', () => {
  beforeEach(() => {
    localStorage.setItem('corvantis_language', 'es');
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it('closes a success card by itself after its duration, with a 300 ms slide-out', () => {
    const { onClose, card } = show({ type: 'success', duration: 8000 });
    expect(screen.getByText('📄 orden_ORD-1.pdf')).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(7999));
    expect(card()).toHaveClass('opacity-100');
    act(() => vi.advanceTimersByTime(1));
    expect(card()).toHaveClass('opacity-0');
    expect(onClose).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(300));
    expect(card()).toBeNull();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('keeps an error card until it is closed, and closes once', () => {
    const { onClose, card } = show({ type: 'error', autoClose: false });
    expect(screen.queryByRole('button', { name: 'Descargar' })).toBeNull();
    act(() => vi.advanceTimersByTime(60_000));
    expect(card()).not.toBeNull();
    const [mark, button] = screen.getAllByRole('button', { name: 'Cerrar' });
    fireEvent.click(mark);
    fireEvent.click(button);
    act(() => vi.advanceTimersByTime(300));
    expect(card()).toBeNull();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('closes after a download that wrote the file', async () => {
    let finish: (v: string) => void = () => {};
    const onDownload = vi.fn(() => new Promise<string>((r) => (finish = r)));
    const { onClose, card } = show({ onDownload, autoClose: false });
    fireEvent.click(screen.getByRole('button', { name: 'Descargar' }));
    expect(screen.getByRole('button', { name: 'Descargar' })).toBeDisabled();
    expect(screen.queryByText('Descargando...')).toBeNull();
    act(() => vi.advanceTimersByTime(1000));
    expect(card()).toHaveClass('opacity-100');
    await act(async () => finish('saved'));
    act(() => vi.advanceTimersByTime(300));
    expect(card()).toBeNull();
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(onDownload).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['cancelled', async () => 'cancelled', 'Descarga cancelada'],
    ['failed', async () => 'failed', 'Error al descargar el PDF'],
    ['thrown', async () => Promise.reject(new Error('disk full')), 'Error al descargar el PDF'],
  ])('says so after a %s download and stays open', async (_name, onDownload, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { onClose, card } = show({ onDownload, autoClose: false });
    fireEvent.click(screen.getByRole('button', { name: 'Descargar' }));
    await flush();
    expect(screen.getByTestId('pdf-notification-note')).toHaveTextContent(text);
    act(() => vi.advanceTimersByTime(1000));
    expect(card()).not.toBeNull();
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole('button', { name: 'Descargar' })).toBeEnabled();
  });

  it('restarts its timer when the duration changes', () => {
    const onClose = vi.fn();
    const view = render(
      <LanguageProvider>
        <PDFNotification title="T" duration={5000} onClose={onClose} />
      </LanguageProvider>,
    );
    act(() => vi.advanceTimersByTime(4000));
    view.rerender(
      <LanguageProvider>
        <PDFNotification title="T" duration={8000} onClose={onClose} />
      </LanguageProvider>,
    );
    act(() => vi.advanceTimersByTime(7999 + 300));
    expect(onClose).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    act(() => vi.advanceTimersByTime(300));
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
