import { useEffect, useState } from 'react';
import { InfoTooltip } from '../services/InfoTooltip';
import { useLanguage } from '../i18n/LanguageContext';
import { CopyButton, LabelledField, NumberInput, cardClass, inputClass } from './calculatorUi';
import {
  CHANNELS_PER_FIXTURE,
  COLOR_PRESETS,
  MAX_FIXTURES,
  channelsFromValue,
  colorCopyText,
  dmxAddressText,
  dmxAddresses,
  dmxText,
  fixtureCountFromText,
  hexCode,
  levelFromText,
  rgbwReport,
  sameLevels,
  startChannelFromText,
  swatchBackground,
  totalChannels,
  universeFromText,
  universesNeeded,
  type DmxSettings,
  type Rgbw,
} from './dmx';
import type { CalculatorPanelProps } from './panelContract';

type LevelFields = Record<keyof Rgbw, string>;
const CHANNELS = ['r', 'g', 'b', 'w'] as const;

export function RgbwDmxCalculator({ onCopy, copied, onDataChange }: CalculatorPanelProps) {
  const { t } = useLanguage();
  const [fields, setFields] = useState<LevelFields>({ r: '255', g: '128', b: '0', w: '0' });
  const [universeField, setUniverseField] = useState('1');
  const [channelField, setChannelField] = useState('1');
  const [perFixture, setPerFixture] = useState(4);
  const [countField, setCountField] = useState('1');

  const levels: Rgbw = {
    r: levelFromText(fields.r),
    g: levelFromText(fields.g),
    b: levelFromText(fields.b),
    w: levelFromText(fields.w),
  };
  const { r, g, b, w } = levels;
  const settings: DmxSettings = {
    universe: universeFromText(universeField),
    startChannel: startChannelFromText(channelField),
    channelsPerFixture: perFixture,
    fixtureCount: fixtureCountFromText(countField),
  };
  const { universe, startChannel, fixtureCount } = settings;
  const addresses = dmxAddresses(settings);
  const needed = universesNeeded(addresses);

  // Reported from plain values, so the page hears of a change only when one of them changes.
  useEffect(() => {
    onDataChange(
      rgbwReport({ r, g, b, w }, { universe, startChannel, channelsPerFixture: perFixture, fixtureCount }, needed, {
        red: t('calculator.red'),
        green: t('calculator.green'),
        blue: t('calculator.blue'),
        white: t('calculator.white'),
        universe: t('calculator.dmxUniverse'),
        startChannel: t('calculator.dmxStartChannel'),
        channelsPerFixture: t('calculator.dmxChannelsPerFixture'),
        fixtureCount: t('calculator.dmxFixtureCount'),
        totalChannels: t('calculator.dmxTotalChannels'),
        universesNeeded: t('calculator.dmxUniversesNeeded'),
      }),
    );
  }, [r, g, b, w, universe, startChannel, perFixture, fixtureCount, needed, t, onDataChange]);

  const hex = hexCode(levels);
  return (
    <div className="grid gap-6 @5xl:grid-cols-2">
      <div className={cardClass} data-testid="rgbw-panel">
        <h2 className="mb-4 text-lg font-semibold text-white">{t('calculator.rgbwTitle')}</h2>
        <h3 className="mb-2 text-sm font-semibold text-slate-300">🎨 {t('calculator.presetColors')}</h3>
        <div className="grid grid-cols-4 gap-2 sm:grid-cols-5 md:grid-cols-10">
          {COLOR_PRESETS.map((preset) => {
            const selected = sameLevels(levels, preset);
            const name = t(`calculator.${preset.key}`);
            return (
              <button
                key={preset.key}
                type="button"
                title={`${preset.mark} ${name}`}
                aria-label={name}
                aria-pressed={selected}
                data-testid="color-swatch"
                onClick={() =>
                  setFields({
                    r: String(preset.r),
                    g: String(preset.g),
                    b: String(preset.b),
                    w: String(preset.w),
                  })
                }
                style={{ background: swatchBackground(preset) }}
                className={`aspect-square rounded-lg border border-slate-700 transition-transform ${
                  selected ? 'scale-110 ring-2 ring-white' : 'hover:scale-105'
                }`}
              />
            );
          })}
        </div>

        <div className="mt-5 grid grid-cols-4 gap-2">
          {CHANNELS.map((channel) => (
            <div key={channel}>
              <label
                htmlFor={`level-${channel}`}
                className="mb-1 block text-center text-sm font-semibold text-slate-300"
              >
                {channel.toUpperCase()}
              </label>
              <input
                id={`level-${channel}`}
                type="text"
                inputMode="decimal"
                placeholder="0-255"
                value={fields[channel]}
                onChange={(event) => setFields((previous) => ({ ...previous, [channel]: event.target.value }))}
                className={`${inputClass} text-center`}
              />
            </div>
          ))}
        </div>

        <div className="mt-5 flex items-center gap-4">
          <div
            className="h-20 w-20 shrink-0 rounded-xl border border-slate-700"
            style={{ backgroundColor: hex }}
            data-testid="color-sample"
          />
          <div className="min-w-0 font-mono text-sm text-slate-200">
            <p>
              HEX: <span data-testid="hex-value">{hex}</span>
            </p>
            <p>
              DMX: <span data-testid="dmx-value">{dmxText(levels)}</span>
            </p>
          </div>
        </div>

        <div className="mt-5 rounded-lg border border-slate-800 bg-slate-950 p-3 text-sm">
          <p className="mb-2 font-semibold text-slate-300">📋 {t('calculator.generatedCodes')}</p>
          <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 font-mono text-slate-200">
            <dt className="text-slate-500">HEX</dt>
            <dd>{hex}</dd>
            <dt className="text-slate-500">DMX</dt>
            <dd>{dmxText(levels)}</dd>
            <dt className="text-slate-500">RGB</dt>
            <dd data-testid="rgb-value">{`${r}, ${g}, ${b}`}</dd>
          </dl>
        </div>
        <CopyButton
          label={t('calculator.copyCodes')}
          copied={copied}
          onClick={() => onCopy(colorCopyText(levels))}
          className="mt-4 w-full"
          testId="copy-codes"
        />
      </div>

      <div className={cardClass} data-testid="dmx-panel">
        <h2 className="mb-4 flex items-center gap-2 text-lg font-semibold text-white">
          {t('calculator.dmxAddressTitle')}
          <InfoTooltip textKey="glossary.dmx" />
        </h2>
        <div className="grid grid-cols-2 gap-3">
          <LabelledField id="dmx-universe" label={t('calculator.dmxUniverse')} hint={t('calculator.dmxUniverseHint')}>
            <NumberInput id="dmx-universe" min={1} max={64} value={universeField} onChange={setUniverseField} />
          </LabelledField>
          <LabelledField
            id="dmx-start"
            label={t('calculator.dmxStartChannel')}
            hint={t('calculator.dmxStartChannelHint')}
          >
            <NumberInput id="dmx-start" min={1} max={512} value={channelField} onChange={setChannelField} />
          </LabelledField>
          <LabelledField id="dmx-channels" label={t('calculator.dmxChannelsPerFixture')}>
            <select
              id="dmx-channels"
              value={perFixture}
              onChange={(event) => setPerFixture(channelsFromValue(event.target.value))}
              className={inputClass}
            >
              {CHANNELS_PER_FIXTURE.map((n) => (
                <option key={n} value={n}>
                  {t(`calculator.dmxChannelsOption${n}`)}
                </option>
              ))}
            </select>
          </LabelledField>
          <LabelledField id="dmx-count" label={t('calculator.dmxFixtureCount')}>
            <NumberInput
              id="dmx-count"
              min={1}
              max={MAX_FIXTURES}
              value={countField}
              // A count above the limit is shown as the limit it is treated as.
              onChange={(text) => setCountField(Number(text) > MAX_FIXTURES ? String(MAX_FIXTURES) : text)}
            />
          </LabelledField>
        </div>

        <div className="mt-4 grid grid-cols-2 gap-2 rounded-lg border border-slate-800 bg-slate-950 p-3 text-sm">
          <p className="text-slate-300">
            {t('calculator.dmxTotalChannels')}:{' '}
            <span className="font-bold text-white" data-testid="dmx-total">
              {totalChannels(settings)}
            </span>
          </p>
          <p className="text-slate-300">
            {t('calculator.dmxUniversesNeeded')}:{' '}
            <span
              className={`font-bold ${needed > 1 ? 'text-amber-400' : 'text-emerald-400'}`}
              data-testid="dmx-needed"
            >
              {needed}
            </span>
          </p>
        </div>
        {needed > 1 && (
          <p
            className="mt-3 rounded-lg border border-amber-500/40 bg-amber-500/10 p-2 text-sm text-amber-300"
            role="note"
          >
            ⚠️ {t('calculator.dmxMultiUniverseWarning')}
          </p>
        )}
        <CopyButton
          label={t('calculator.copyDmxAddresses')}
          copied={copied}
          onClick={() => onCopy(dmxAddressText(addresses))}
          className="mt-4 w-full"
          testId="copy-dmx"
        />
        <h3 className="mt-4 mb-2 text-sm font-semibold text-slate-300">📋 {t('calculator.dmxAddressList')}</h3>
        <ul className="max-h-64 space-y-1 overflow-y-auto pr-1" data-testid="dmx-list">
          {addresses.map((a) => (
            <li
              key={a.fixture}
              className="flex items-center gap-2 rounded-lg bg-slate-950 px-2 py-1.5 text-sm text-slate-200"
            >
              <span className="flex h-6 w-6 shrink-0 items-center justify-center rounded-full bg-indigo-600 text-xs font-bold">
                {a.fixture}
              </span>
              <span className="min-w-0 flex-1 truncate">{`${t('calculator.dmxFixture')} ${a.fixture}`}</span>
              <span className="rounded bg-slate-800 px-2 py-0.5 font-mono text-xs">U{a.universe}</span>
              <span className="rounded bg-slate-800 px-2 py-0.5 font-mono text-xs">{`CH ${a.first}-${a.last}`}</span>
            </li>
          ))}
        </ul>
      </div>
    </div>
  );
}
