import { fireEvent, render, screen } from '@testing-library/react';
import { translate } from '../i18n/translate';
import { LS_KEYS } from '../data/storageKeys';
import { clearStore, getAllRecords, replaceStoreRecords } from '../data/db';
import { AppProviders } from './App';
import { ViewErrorBoundary } from './ViewErrorBoundary';

// The calculators view throws while it is drawn; the dashboard and the record bin draw plainly.
vi.mock('../calculators/CalculatorPage', () => ({
  default: () => {
    throw new Error('El cálculo se rompió');
  },
}));
vi.mock('../reports/Dashboard', () => ({ default: () => <div data-testid="view-dashboard" /> }));
vi.mock('../settings/TrashScreen', () => ({ default: () => <div data-testid="view-trash" /> }));

const ITEM = { id: 'CV-0001', brand: 'Shure', model: 'SM58', quantity: 4, available: 4, reserved: 0 };

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('a view that throws', () => {
  it('shows its error in a translated panel; the sidebar, the other views and the data stay as they were', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await clearStore('inventory');
    await replaceStoreRecords('inventory', [ITEM]);
    localStorage.setItem(LS_KEYS.welcomeCompleted, 'true');
    render(<AppProviders />);
    await screen.findByTestId('view-dashboard');
    const storageBefore = JSON.stringify({ ...localStorage });

    fireEvent.click(document.getElementById('tour-quick-calculator')!);
    const panel = await screen.findByTestId('view-error');
    expect(panel).toHaveTextContent('No se pudo mostrar esta vista');
    expect(panel).toHaveTextContent('El cálculo se rompió');
    expect(document.getElementById('tour-dashboard')).toBeInTheDocument();

    // The sidebar still leads to other views, and back to the failing one.
    fireEvent.click(document.getElementById('tour-trash')!);
    expect(await screen.findByTestId('view-trash')).toBeInTheDocument();
    expect(screen.queryByTestId('view-error')).toBeNull();
    fireEvent.click(document.getElementById('tour-quick-calculator')!);
    await screen.findByTestId('view-error');

    // In English the frame follows the language; its button returns to the dashboard.
    fireEvent.click(screen.getByTestId('sidebar-language'));
    fireEvent.click(await screen.findByRole('button', { name: 'Back to Dashboard' }));
    expect(await screen.findByTestId('view-dashboard')).toBeInTheDocument();
    expect(screen.queryByTestId('view-error')).toBeNull();

    await new Promise((resolve) => setTimeout(resolve, 700)); // past the store's write delay
    expect(await getAllRecords('inventory')).toEqual([ITEM]);
    const { [LS_KEYS.language]: _language, ...after } = { ...localStorage };
    const { [LS_KEYS.language]: _before, ...before } = JSON.parse(storageBefore) as Record<string, string>;
    expect(after).toEqual(before);
  });
});

const t = (key: string) => translate('es', key);

function Throws({ value }: { value: unknown }): never {
  throw value;
}

describe('the view error panel with any thrown value', () => {
  it.each([
    ['an Error', new Error('falló'), 'falló'],
    ['a text', 'texto lanzado', 'texto lanzado'],
    ['an object without prototype', Object.create(null) as object, '[object Object]'],
    [
      'an object whose text conversion throws',
      {
        toString() {
          throw new Error('sin texto');
        },
      },
      '[object Object]',
    ],
  ])('draws the panel for %s', (_name, value, shown) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    render(
      <ViewErrorBoundary t={t} onBackToDashboard={() => {}}>
        <Throws value={value} />
      </ViewErrorBoundary>,
    );
    const panel = screen.getByTestId('view-error');
    expect(panel).toHaveTextContent(t('app.viewErrorTitle'));
    expect(panel).toHaveTextContent(shown);
  });
});
