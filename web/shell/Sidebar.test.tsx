import { fireEvent, render, screen } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { translate } from '../i18n/translate';
import { LS_KEYS } from '../data/storageKeys';
import { Sidebar } from './Sidebar';
import { NAV_ENTRIES, nextLanguage } from './navigation';

function renderSidebar(activeTab = 'dashboard', setActiveTab = vi.fn()) {
  const result = render(
    <LanguageProvider>
      <Sidebar activeTab={activeTab} setActiveTab={setActiveTab} />
    </LanguageProvider>,
  );
  return { ...result, setActiveTab };
}

const aside = (container: HTMLElement) => container.querySelector('aside')!;

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('nextLanguage', () => {
  it.each([
    ['es', 'en'],
    ['en', 'pt'],
    ['pt', 'es'],
    ['fr', 'es'],
    ['', 'es'],
  ])('after %j comes %s', (current, next) => {
    expect(nextLanguage(current)).toBe(next);
  });
});

describe('Sidebar', () => {
  it('lists the entries in order with their tour anchors, settings last', () => {
    renderSidebar();
    const ids = Array.from(document.querySelectorAll('button[id^="tour-"]')).map((b) => b.id);
    expect(ids).toEqual([...NAV_ENTRIES.map((e) => e.tourId), 'tour-settings']);
    expect(ids.slice(0, 5)).toEqual([
      'tour-dashboard',
      'tour-inventory',
      'tour-clients',
      'tour-analytics',
      'tour-orders',
    ]);
  });

  it.each([
    ['tour-orders', 'reports'],
    ['tour-analytics', 'analytics'],
    ['tour-quotes', 'quotes'],
    ['tour-settings', 'settings'],
  ])('%s opens the view %s', (elementId, view) => {
    const { setActiveTab } = renderSidebar();
    fireEvent.click(document.getElementById(elementId)!);
    expect(setActiveTab).toHaveBeenCalledWith(view);
  });

  it.each([
    ['dashboard', 'tour-dashboard'],
    ['settings', 'tour-settings'],
    ['reports', 'tour-orders'],
    ['no-such-view', null],
  ])('with activeTab %s highlights %s only', (activeTab, elementId) => {
    renderSidebar(activeTab);
    const current = Array.from(document.querySelectorAll('[aria-current="page"]')).map((b) => b.id);
    expect(current).toEqual(elementId ? [elementId] : []);
  });

  it('remembers the collapsed state across starts', () => {
    const first = renderSidebar();
    expect(aside(first.container)).toHaveAttribute('data-collapsed', 'false');
    fireEvent.click(screen.getByTestId('sidebar-collapse'));
    expect(localStorage.getItem(LS_KEYS.sidebarCollapsed)).toBe('true');
    first.unmount();

    const second = renderSidebar();
    expect(aside(second.container)).toHaveAttribute('data-collapsed', 'true');
    // Collapsed: icons only, named for assistive technology; the entries with the app's own hover
    // bubble carry no tooltip attribute, so no second (native) tooltip covers the bubble.
    const inventory = document.getElementById('tour-inventory')!;
    expect(inventory).toHaveAttribute('aria-label', translate('es', 'nav.inventory'));
    expect(inventory).not.toHaveAttribute('title');
    fireEvent.mouseEnter(inventory);
    expect(screen.getByRole('presentation')).toHaveTextContent(translate('es', 'nav.inventory'));
    fireEvent.mouseLeave(inventory);
    expect(screen.getByTestId('sidebar-language')).toHaveAttribute('aria-label', 'Idioma: ES');
    expect(screen.getByTestId('sidebar-language')).not.toHaveAttribute('title');
    expect(screen.getByTestId('sidebar-collapse')).toHaveAttribute('title', 'Expandir');
    fireEvent.click(screen.getByTestId('sidebar-collapse'));
    expect(localStorage.getItem(LS_KEYS.sidebarCollapsed)).toBe('false');
    expect(aside(second.container)).toHaveAttribute('data-collapsed', 'false');
  });

  it.each(['TRUE', 'yes', '1'])('stays expanded for the stored value %j', (stored) => {
    localStorage.setItem(LS_KEYS.sidebarCollapsed, stored);
    const { container } = renderSidebar();
    expect(aside(container)).toHaveAttribute('data-collapsed', 'false');
  });

  it('stays expanded when the stored state cannot be read', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { container } = renderSidebar();
    expect(aside(container)).toHaveAttribute('data-collapsed', 'false');
  });

  it('cycles es, en, pt and back, storing each and relabelling the entries', () => {
    renderSidebar();
    const language = screen.getByTestId('sidebar-language');
    expect(language).toHaveTextContent('Español🇪🇸 ES');
    for (const [code, text] of [
      ['en', 'English🇺🇸 EN'],
      ['pt', 'Português🇧🇷 PT'],
      ['es', 'Español🇪🇸 ES'],
    ]) {
      fireEvent.click(language);
      expect(language).toHaveTextContent(text);
      expect(localStorage.getItem(LS_KEYS.language)).toBe(code);
      expect(document.documentElement.lang).toBe(code);
      expect(document.getElementById('tour-inventory')).toHaveTextContent(translate(code, 'nav.inventory'));
    }
  });
});
