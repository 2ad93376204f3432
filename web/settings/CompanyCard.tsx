import { useRef, useState } from 'react';
import { Building2, ImageIcon, Upload } from 'lucide-react';
import { useLanguage } from '../i18n/LanguageContext';
import { useAppConfig } from '../services/AppConfigContext';
import { logoFileProblem } from './logoRules';
import { decodesAsImage } from './imageDecode';
import { inputClass, primaryButton, secondaryButton, SettingsCard } from './SettingsCard';
import type { BannerKind } from './useBanner';

type Show = (text: string, kind: BannerKind) => void;

export function CompanyCard({ show }: { show: Show }) {
  const { t } = useLanguage();
  const { config, updateCompanyName, updateCompanyLogo } = useAppConfig();
  const [name, setName] = useState(config.companyName ?? '');
  const [preview, setPreview] = useState<string | null>(config.companyLogo ?? null);
  const fileInput = useRef<HTMLInputElement>(null);
  const notSaved = () => show(`❌ ${t('settings.errors.notSaved')}`, 'error');

  const chooseLogo = (file: File | undefined) => {
    if (!file) return;
    const problem = logoFileProblem(file);
    if (problem) {
      show(`⚠️ ${t(`settings.errors.${problem}`)}`, 'warning');
      return;
    }
    const reader = new FileReader();
    reader.onload = async () => {
      const dataUrl = typeof reader.result === 'string' ? reader.result : '';
      // Refused like a file of another type; the stored logo stays.
      if (!(await decodesAsImage(dataUrl))) return show(`⚠️ ${t('settings.errors.invalidImage')}`, 'warning');
      if (!updateCompanyLogo(dataUrl)) return notSaved();
      setPreview(dataUrl);
      show(`✅ ${t('settings.logoUpdated')}`, 'success');
    };
    reader.readAsDataURL(file);
  };

  const removeLogo = () => {
    if (!updateCompanyLogo(null)) return notSaved();
    setPreview(null);
    if (fileInput.current) fileInput.current.value = '';
    show(`✅ ${t('settings.logoRemoved')}`, 'success');
  };

  const saveName = () => {
    const trimmed = name.trim();
    if (!trimmed) return show(`❌ ${t('settings.companyNameRequired')}`, 'error');
    if (!updateCompanyName(trimmed)) return notSaved();
    show(`✅ ${t('settings.companyNameUpdated')}`, 'success');
  };

  return (
    <SettingsCard icon={<Building2 className="h-5 w-5 text-indigo-400" />} title={t('settings.company.title')}>
      <div className="grid gap-6 md:grid-cols-2">
        <div>
          <p className="mb-2 text-sm font-medium text-slate-300">{t('settings.company.logo')}</p>
          <div className="flex items-center gap-4">
            <div className="flex h-20 w-20 shrink-0 items-center justify-center overflow-hidden rounded-lg border border-slate-600 bg-slate-900">
              {preview ? (
                <img src={preview} alt="" className="h-full w-full object-contain" data-testid="logo-preview" />
              ) : (
                <ImageIcon className="h-8 w-8 text-slate-500" />
              )}
            </div>
            <div className="min-w-0 space-y-2">
              <div className="flex flex-wrap gap-2">
                <button type="button" className={secondaryButton} onClick={() => fileInput.current?.click()}>
                  <Upload className="h-4 w-4" />
                  {t('settings.company.uploadLogo')}
                </button>
                {preview && (
                  <button
                    type="button"
                    className={`${secondaryButton} text-red-300 hover:text-red-200`}
                    onClick={removeLogo}
                  >
                    {t('settings.company.removeLogo')}
                  </button>
                )}
              </div>
              <p className="text-xs text-slate-500">PNG, JPG, SVG • {t('settings.company.maxSize')}</p>
            </div>
            <input
              ref={fileInput}
              type="file"
              accept="image/*"
              className="hidden"
              data-testid="logo-input"
              onChange={(event) => chooseLogo(event.target.files?.[0])}
            />
          </div>
        </div>
        <div>
          <label htmlFor="settings-company-name" className="mb-2 block text-sm font-medium text-slate-300">
            {t('settings.company.name')}
          </label>
          <div className="flex gap-2">
            <input
              id="settings-company-name"
              className={inputClass}
              value={name}
              placeholder={t('settings.company.namePlaceholder')}
              onChange={(event) => setName(event.target.value)}
            />
            <button type="button" className={primaryButton} onClick={saveName}>
              {t('settings.company.save')}
            </button>
          </div>
        </div>
      </div>
    </SettingsCard>
  );
}
