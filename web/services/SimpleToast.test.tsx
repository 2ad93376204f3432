import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { SimpleToastProvider, useSimpleToast, type ToastType } from './SimpleToast';

let show: (message: string, type?: ToastType) => void = () => {};
function Capture() {
  show = useSimpleToast().showToast;
  return null;
}

const toastTexts = () => screen.queryAllByRole('status').map((toast) => toast.textContent);

beforeEach(() => {
  vi.useFakeTimers();
  render(
    <SimpleToastProvider>
      <Capture />
    </SimpleToastProvider>,
  );
});

afterEach(() => {
  vi.useRealTimers();
});

describe('SimpleToastProvider', () => {
  it('stacks toasts newest at the bottom and removes each 4000 ms after it was shown', () => {
    act(() => show('✅ uno'));
    act(() => vi.advanceTimersByTime(1000));
    act(() => show('✅ dos'));
    act(() => vi.advanceTimersByTime(1000));
    act(() => show('✅ tres'));
    expect(toastTexts()).toEqual(['✅ uno', '✅ dos', '✅ tres']);

    act(() => vi.advanceTimersByTime(1999));
    expect(toastTexts()).toEqual(['✅ uno', '✅ dos', '✅ tres']);
    act(() => vi.advanceTimersByTime(1));
    expect(toastTexts()).toEqual(['✅ dos', '✅ tres']);
    act(() => vi.advanceTimersByTime(1000));
    expect(toastTexts()).toEqual(['✅ tres']);
    act(() => vi.advanceTimersByTime(1000));
    expect(toastTexts()).toEqual([]);
  });

  it.each([
    [
      'success',
      'bg-slate-950 from-emerald-500/20 to-emerald-500/20 border-emerald-500/30 text-emerald-400',
      'lucide-circle-check-big',
    ],
    ['error', 'bg-slate-950 from-red-500/20 to-red-500/20 border-red-500/30 text-red-400', 'lucide-circle-x'],
    [
      'warning',
      'bg-slate-950 from-amber-500/20 to-amber-500/20 border-amber-500/30 text-amber-400',
      'lucide-circle-alert',
    ],
    ['info', 'bg-slate-950 from-blue-500/20 to-blue-500/20 border-blue-500/30 text-blue-400', 'lucide-circle-alert'],
    [
      'anything',
      'bg-slate-950 from-blue-500/20 to-blue-500/20 border-blue-500/30 text-blue-400',
      'lucide-circle-alert',
    ],
    [
      undefined,
      'bg-slate-950 from-emerald-500/20 to-emerald-500/20 border-emerald-500/30 text-emerald-400',
      'lucide-circle-check-big',
    ],
  ])('type %s gets its classes and icon', (type, classes, icon) => {
    act(() => show('mensaje', type as ToastType | undefined));
    const toast = screen.getByRole('status');
    expect(toast).toHaveClass(...classes.split(' '));
    expect(toast.querySelector('svg')).toHaveClass(icon);
  });

  it('closes only the toast whose button was pressed, even when shown in the same millisecond', () => {
    act(() => {
      show('⚠️ a', 'warning');
      show('❌ b', 'error');
      show('✅ c');
    });
    const [, second] = screen.getAllByRole('status');
    fireEvent.click(within(second).getByRole('button'));
    expect(toastTexts()).toEqual(['⚠️ a', '✅ c']);
    // The pending timer of the closed toast finds nothing and leaves the others alone.
    act(() => vi.advanceTimersByTime(3999));
    expect(toastTexts()).toEqual(['⚠️ a', '✅ c']);
  });
});
