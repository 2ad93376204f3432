import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { LS_KEYS } from '../data/storageKeys';
import { safeGetItem } from '../common/safeStorage';
import { setDownloadFolder } from '../common/download';
import { asText } from '../common/text';
import {
  companyLogoRefusal,
  companyNameRefusal,
  isDamagedAppConfig,
  parseStoredAppConfig,
  removeOrphanKeys,
  saveAppConfig,
  type AppConfig,
} from './appConfigRules';
import { formatCurrency as formatInCurrency, getCurrencyInfo } from './currencies';
import { keepDamagedValue, plainRecord } from './storedRecord';

export type { AppConfig } from './appConfigRules';

export interface AppConfigContextValue {
  config: AppConfig;
  /** Shallow merge. true when the result was stored. */
  updateConfig: (partial: Partial<AppConfig>) => boolean;
  /** true when the name was accepted and stored; a refused name changes nothing. */
  updateCompanyName: (name: string) => boolean;
  /** null removes the logo. true when accepted and stored; a refused logo changes nothing. */
  updateCompanyLogo: (logo: string | null) => boolean;
  updateCurrency: (code: string) => boolean;
  updateDownloadPath: (path: string) => boolean;
  formatCurrency: (amount: number) => string;
  getCurrencySymbol: () => string;
}

const AppConfigContext = createContext<AppConfigContextValue | null>(null);

interface InitialConfig {
  config: AppConfig;
  /** The stored text at start (null when absent). */
  raw: string | null;
  /** false when an unreadable stored text could not be kept aside: it is not overwritten at start. */
  writable: boolean;
}

function readConfig(): InitialConfig {
  const raw = safeGetItem(LS_KEYS.appConfig);
  const writable = !isDamagedAppConfig(raw) || keepDamagedValue(LS_KEYS.appConfig, raw!);
  return { config: parseStoredAppConfig(raw), raw, writable };
}

export function AppConfigProvider({ children }: { children: ReactNode }) {
  const [initial] = useState(readConfig);
  const [config, setConfig] = useState<AppConfig>(initial.config);
  // Setters report whether their value reached storage, so they write at once and
  // chain on the latest value rather than on the last render.
  const latest = useRef(config);

  // The start's own write is made only when storage does not hold that text already, and a
  // full storage refusing it is not announced: the user changed nothing.
  useEffect(() => {
    if (initial.writable && initial.raw !== JSON.stringify(latest.current)) saveAppConfig(latest.current, false);
    removeOrphanKeys();
  }, [initial]);

  // The desktop host saves downloads in this folder (its Downloads folder while none is set).
  // A change is named at once, not after the next render, so a download asked for right
  // after it already lands there.
  const namedFolder = useRef<string | null>(null);
  const nameFolder = useCallback((next: AppConfig) => {
    const folder = asText(next.downloadPath);
    if (folder === namedFolder.current) return;
    namedFolder.current = folder;
    setDownloadFolder(folder);
  }, []);
  useEffect(() => nameFolder(latest.current), [nameFolder]);

  // A value that cannot be stored still stays in memory for this session.
  const commit = useCallback(
    (next: AppConfig): boolean => {
      latest.current = next;
      nameFolder(next);
      setConfig(next);
      return saveAppConfig(next);
    },
    [nameFolder],
  );

  // A change merges into the latest value; a refused one is logged and changes nothing.
  const merge = useCallback(
    (change: Partial<AppConfig>, refusal: string | null = null): boolean => {
      if (refusal) {
        console.error(refusal);
        return false;
      }
      return commit({ ...latest.current, ...change });
    },
    [commit],
  );

  const updateConfig = useCallback(
    (partial: Partial<AppConfig>) => {
      const fields = plainRecord(partial);
      return fields ? merge(fields) : false;
    },
    [merge],
  );

  const updateCompanyName = useCallback(
    (name: string) => merge({ companyName: name }, companyNameRefusal(name)),
    [merge],
  );

  const updateCompanyLogo = useCallback(
    (logo: string | null) => {
      if (logo === null) {
        const next = { ...latest.current };
        delete next.companyLogo;
        return commit(next);
      }
      return merge({ companyLogo: logo }, companyLogoRefusal(logo));
    },
    [commit, merge],
  );

  const updateCurrency = useCallback((code: string) => merge({ currency: code }), [merge]);

  const updateDownloadPath = useCallback((path: string) => merge({ downloadPath: path }), [merge]);

  const currency = config.currency;
  const formatCurrency = useCallback((amount: number) => formatInCurrency(amount, currency), [currency]);
  const getCurrencySymbol = useCallback(() => getCurrencyInfo(currency).symbol, [currency]);

  const value = useMemo<AppConfigContextValue>(
    () => ({
      config,
      updateConfig,
      updateCompanyName,
      updateCompanyLogo,
      updateCurrency,
      updateDownloadPath,
      formatCurrency,
      getCurrencySymbol,
    }),
    [
      config,
      updateConfig,
      updateCompanyName,
      updateCompanyLogo,
      updateCurrency,
      updateDownloadPath,
      formatCurrency,
      getCurrencySymbol,
    ],
  );

  return <AppConfigContext.Provider value={value}>{children}</AppConfigContext.Provider>;
}

export function useAppConfig(): AppConfigContextValue {
  const value = useContext(AppConfigContext);
  if (!value) throw new Error('useAppConfig must be used within AppConfigProvider');
  return value;
}
