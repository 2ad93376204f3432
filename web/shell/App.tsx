import { useCallback, useState } from 'react';
import { LanguageProvider, useLanguage } from '../i18n/LanguageContext';
import type { LanguageCode } from '../i18n/types';
import { languageReady, loadLanguage } from '../i18n/tableLoader';
import { AppConfigProvider } from '../services/AppConfigContext';
import { ThemeProvider } from '../services/ThemeContext';
import { TrashProvider } from '../services/TrashContext';
import { PDFConfigProvider } from '../services/PDFConfigContext';
import { SimpleToastProvider } from '../services/SimpleToast';
import { StorageErrorNotice } from '../services/StorageErrorNotice';
import { DownloadFallbackNotice } from '../services/DownloadFallbackNotice';
import { LS_KEYS } from '../data/storageKeys';
import { safeGetItem, safeSetItem } from '../common/safeStorage';
import { WelcomeScreen } from './WelcomeScreen';
import { OnboardingGate } from './OnboardingGate';
import { AppShell } from './AppShell';
import { TourProvider } from '../services/tour/TourContext';

/** Done only for exactly "true"; a missing key or a failed read shows the welcome again. */
function readWelcomeDone(): boolean {
  return safeGetItem(LS_KEYS.welcomeCompleted) === 'true';
}

export function RootGate() {
  const { setLanguage } = useLanguage();
  const [welcomeDone, setWelcomeDone] = useState(readWelcomeDone);

  // A write that fails does not hold the user on the welcome screen: the main path opens,
  // and the welcome may show again at the next start.
  const completeWelcome = useCallback(
    (code: LanguageCode) => {
      setLanguage(code);
      safeSetItem(LS_KEYS.language, code);
      safeSetItem(LS_KEYS.welcomeCompleted, 'true');
      safeSetItem(LS_KEYS.onboardingCompleted, 'true');
      // The main screen opens in the chosen language, once its texts are in place.
      const open = () => setWelcomeDone(true);
      if (languageReady(code)) open();
      else void loadLanguage(code).then(open, open);
    },
    [setLanguage],
  );

  if (!welcomeDone) return <WelcomeScreen onComplete={completeWelcome} />;
  return (
    <OnboardingGate>
      <TourProvider>
        <AppShell />
      </TourProvider>
    </OnboardingGate>
  );
}

/** Page-wide services, outermost first; each may use those outside it. */
export function AppProviders() {
  return (
    <LanguageProvider>
      <AppConfigProvider>
        <ThemeProvider>
          <TrashProvider>
            <PDFConfigProvider>
              <SimpleToastProvider>
                <StorageErrorNotice />
                <DownloadFallbackNotice />
                <RootGate />
              </SimpleToastProvider>
            </PDFConfigProvider>
          </TrashProvider>
        </ThemeProvider>
      </AppConfigProvider>
    </LanguageProvider>
  );
}

export default AppProviders;
