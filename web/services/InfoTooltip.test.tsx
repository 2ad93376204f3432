import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { LanguageProvider } from '../i18n/LanguageContext';
import { translate } from '../i18n/translate';
import { LS_KEYS } from '../data/storageKeys';
import { InfoTooltip } from './InfoTooltip';
import { chooseTooltipSide, type TooltipSide } from './tooltipSide';
import { GLOSSARY_KEYS } from './glossary';

function renderTooltip(ui: React.ReactElement, language = 'es') {
  localStorage.setItem(LS_KEYS.language, language);
  return render(<LanguageProvider>{ui}</LanguageProvider>);
}

afterEach(() => localStorage.clear());

describe('chooseTooltipSide', () => {
  it.each<[TooltipSide, number, number, TooltipSide]>([
    ['top', 50, 600, 'bottom'], // little room above, more below
    ['top', 79, 80, 'bottom'],
    ['top', 80, 600, 'top'], // 80 px is enough
    ['top', 50, 40, 'top'], // below is even tighter
    ['top', 50, 50, 'top'], // equal room: keep the preferred side
    ['bottom', 600, 30, 'top'],
    ['bottom', 20, 30, 'bottom'], // above is tighter
    ['bottom', 600, 80, 'bottom'],
  ])('preferred %s with %i px above and %i px below opens %s', (preferred, above, below, expected) => {
    expect(chooseTooltipSide(preferred, above, below)).toBe(expected);
  });
});

describe('InfoTooltip', () => {
  it('shows nothing for a key that no table holds', () => {
    const { container } = renderTooltip(<InfoTooltip textKey="glossary.noSuchTerm" />);
    expect(container).toBeEmptyDOMElement();
  });

  it.each(['es', 'en', 'pt'])('gives every glossary term its text in %s', (language) => {
    renderTooltip(
      <>
        {GLOSSARY_KEYS.map((key) => (
          <InfoTooltip key={key} textKey={key} />
        ))}
      </>,
      language,
    );
    const labels = screen.getAllByRole('button').map((button) => button.getAttribute('aria-label'));
    expect(labels).toEqual(GLOSSARY_KEYS.map((key) => translate(language, key)));
    for (const label of labels) expect(label).not.toMatch(/^glossary\./);
  });

  it('opens on focus, describes the button, and closes on Escape anywhere', async () => {
    const user = userEvent.setup();
    renderTooltip(<InfoTooltip textKey="glossary.dmx" />);
    await user.tab();
    const bubble = screen.getByRole('tooltip');
    expect(bubble).toHaveAttribute('id', 'info-tooltip-glossary.dmx');
    expect(bubble).toHaveTextContent(translate('es', 'glossary.dmx'));
    expect(screen.getByRole('button')).toHaveAttribute('aria-describedby', 'info-tooltip-glossary.dmx');
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('tooltip')).not.toBeInTheDocument();
    expect(screen.getByRole('button')).not.toHaveAttribute('aria-describedby');
  });

  it('opens with the pointer and closes on leave or a press outside', () => {
    renderTooltip(
      <>
        <InfoTooltip textKey="glossary.spl" />
        <p>outside</p>
      </>,
    );
    const button = screen.getByRole('button');
    fireEvent.mouseEnter(button);
    expect(screen.getByRole('tooltip')).toBeInTheDocument();
    fireEvent.mouseLeave(button);
    expect(screen.queryByRole('tooltip')).not.toBeInTheDocument();
    fireEvent.mouseEnter(button);
    fireEvent.mouseDown(screen.getByText('outside'));
    expect(screen.queryByRole('tooltip')).not.toBeInTheDocument();
  });

  it.each<[TooltipSide, { top: number; bottom: number }, TooltipSide]>([
    ['top', { top: 50, bottom: 66 }, 'bottom'],
    ['top', { top: 300, bottom: 316 }, 'top'],
    ['bottom', { top: 674, bottom: 690 }, 'top'],
    ['bottom', { top: 10, bottom: 690 }, 'bottom'],
  ])('preferring %s at %o in a 720 px window opens %s', (placement, box, expected) => {
    Object.defineProperty(window, 'innerHeight', { configurable: true, value: 720 });
    const spy = vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue({
      ...box,
      left: 0,
      right: 14,
      width: 14,
      height: box.bottom - box.top,
      x: 0,
      y: box.top,
      toJSON: () => ({}),
    });
    renderTooltip(<InfoTooltip textKey="glossary.pitch" placement={placement} />);
    act(() => {
      fireEvent.focus(screen.getByRole('button'));
    });
    expect(screen.getByRole('tooltip')).toHaveAttribute('data-side', expected);
    spy.mockRestore();
  });

  it('is not styled as a dialog close button, so Escape never presses it', () => {
    renderTooltip(<InfoTooltip textKey="glossary.stagebox" />);
    expect(screen.getByRole('button').className).not.toContain('text-slate-400');
  });
});
