import { render, screen, within } from '@testing-library/react';
import { LanguageProvider } from '../i18n/LanguageContext';
import { translate } from '../i18n/translate';
import type { LedHistoryEntry } from './ledPlanning';
import { LedHistoryDialog } from './LedHistoryDialog';

const es = (key: string) => translate('es', key);

function show(history: unknown[]) {
  render(
    <LanguageProvider>
      <LedHistoryDialog
        history={history as LedHistoryEntry[]}
        onLoad={() => {}}
        onClear={() => {}}
        onClose={() => {}}
      />
    </LanguageProvider>,
  );
  return screen.getAllByTestId('led-history-row');
}

describe('LED history rows of odd stored entries', () => {
  it.each([
    ['null', null],
    ['a text', 'guardado'],
    ['a number', 42],
    ['a list', [1, 2]],
    ['fields of other types', { id: 1, modelName: 5, widthM: 'ancho', fromWizard: 'yes', date: {} }],
  ])('draws a row for %s without a wizard mark', (_name, entry) => {
    const [odd, good] = show([entry, { id: 'led-1', modelName: 'P-2.9', widthM: 5, heightM: 3, fromWizard: true }]);
    expect(odd).toHaveTextContent('📐 0.0×0.0m');
    expect(within(odd).queryByText(`✨ ${es('calculator.wizardStart')}`)).toBeNull();
    expect(good).toHaveTextContent('P-2.9');
    expect(good).toHaveTextContent('📐 5.0×3.0m');
    expect(within(good).getByText(`✨ ${es('calculator.wizardStart')}`)).toBeInTheDocument();
  });
});
