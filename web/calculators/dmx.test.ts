import {
  COLOR_PRESETS,
  colorCopyText,
  dmxAddresses,
  dmxAddressText,
  dmxText,
  fixtureCountFromText,
  hexCode,
  levelFromText,
  rgbwReport,
  startChannelFromText,
  swatchBackground,
  totalChannels,
  universeFromText,
  universesNeeded,
  type DmxSettings,
} from './dmx';

const settings = (over: Partial<DmxSettings> = {}): DmxSettings => ({
  universe: 1,
  startChannel: 1,
  channelsPerFixture: 4,
  fixtureCount: 1,
  ...over,
});

describe('colour codes', () => {
  it('writes the initial levels as #ff8000 and 255,128,0,0', () => {
    const levels = { r: 255, g: 128, b: 0, w: 0 };
    expect([hexCode(levels), dmxText(levels), colorCopyText(levels)]).toEqual([
      '#ff8000',
      '255,128,0,0',
      'HEX: #ff8000, DMX: 255,128,0,0',
    ]);
  });

  it.each([
    ['300', 255],
    ['-4', 0],
    ['abc', 0],
    ['', 0],
    ['12.5', 13],
    ['12.4', 12],
    ['7', 7],
  ])('level field %j gives %d', (text, level) => {
    expect(levelFromText(text)).toBe(level);
  });

  it('has the 20 presets with their codes; white-only is a gradient towards white', () => {
    expect(COLOR_PRESETS).toHaveLength(20);
    expect(COLOR_PRESETS.map(hexCode)).toEqual([
      '#ff0000',
      '#00ff00',
      '#0000ff',
      '#000000',
      '#ffff00',
      '#00ffff',
      '#ff00ff',
      '#ffa500',
      '#ff69b4',
      '#e6e6fa',
      '#ffbf00',
      '#87ceeb',
      '#ff5000',
      '#228b22',
      '#00008b',
      '#800080',
      '#8a2be2',
      '#ffd700',
      '#ff7f50',
      '#40e0d0',
    ]);
    const white = COLOR_PRESETS.find((p) => p.key === 'colorWhite')!;
    expect(dmxText(white)).toBe('0,0,0,255');
    expect(swatchBackground(white)).toBe('linear-gradient(135deg, #000000 0%, #ffffff 255%)');
    expect(COLOR_PRESETS.filter((p) => swatchBackground(p).startsWith('linear'))).toEqual([white]);
  });
});

describe('DMX fields', () => {
  it.each([
    [universeFromText, '0', 1],
    [universeFromText, '', 1],
    [universeFromText, '70', 70],
    [startChannelFromText, '600', 512],
    [startChannelFromText, '0', 1],
    [startChannelFromText, 'x', 1],
    [fixtureCountFromText, '0', 1],
    [fixtureCountFromText, '600', 512],
    [fixtureCountFromText, '12.9', 12],
  ])('%o reads %j as %d', (read, text, expected) => {
    expect(read(text)).toBe(expected);
  });
});

describe('address list', () => {
  const line = (a: { universe: number; first: number; last: number }) => `U${a.universe} ${a.first}-${a.last}`;

  it('start channel 500 leaves channel 512 unused and the list spans two universes', () => {
    const s = settings({ startChannel: 500, fixtureCount: 10 });
    const list = dmxAddresses(s);
    expect(list.map(line)).toEqual([
      'U1 500-503',
      'U1 504-507',
      'U1 508-511',
      'U2 1-4',
      'U2 5-8',
      'U2 9-12',
      'U2 13-16',
      'U2 17-20',
      'U2 21-24',
      'U2 25-28',
    ]);
    expect(totalChannels(s)).toBe(40);
    expect(universesNeeded(list)).toBe(2);
  });

  it('moves a first fixture that does not fit to the next universe', () => {
    const list = dmxAddresses(settings({ startChannel: 510 }));
    expect(list.map(line)).toEqual(['U2 1-4']);
    expect(universesNeeded(list)).toBe(1);
  });

  it('24 channels × 64 fixtures: 21 per universe and the last one in universe 4', () => {
    const s = settings({ channelsPerFixture: 24, fixtureCount: 64 });
    const list = dmxAddresses(s);
    for (const u of [1, 2, 3]) {
      const inUniverse = list.filter((a) => a.universe === u);
      expect(inUniverse).toHaveLength(21);
      expect(inUniverse.at(-1)).toMatchObject({ first: 481, last: 504 });
    }
    expect(list.at(-1)).toEqual({ fixture: 64, universe: 4, first: 1, last: 24 });
    expect(totalChannels(s)).toBe(1536);
    expect(universesNeeded(list)).toBe(4);
  });

  // Worked examples: start channel, channels per fixture, fixtures, total channels,
  // first and last fixture, universes the list spans.
  it.each([
    [1, 4, 1, 4, 'U1 1-4', 'U1 1-4', 1],
    [500, 4, 10, 40, 'U1 500-503', 'U2 25-28', 2],
    [510, 4, 1, 4, 'U2 1-4', 'U2 1-4', 1],
    [1, 24, 64, 1536, 'U1 1-24', 'U4 1-24', 4],
    [1, 4, 128, 512, 'U1 1-4', 'U1 509-512', 1],
    [1, 4, 129, 516, 'U1 1-4', 'U2 1-4', 2],
    [512, 1, 2, 2, 'U1 512-512', 'U2 1-1', 2],
    [1, 32, 512, 16384, 'U1 1-32', 'U32 481-512', 32],
  ])(
    'start %d, %d channels × %d fixtures: %d channels from %s to %s over %d universes',
    (start, ch, count, total, first, last, needed) => {
      const s = settings({ startChannel: start, channelsPerFixture: ch, fixtureCount: count });
      const list = dmxAddresses(s);
      expect([totalChannels(s), line(list[0]), line(list.at(-1)!), universesNeeded(list)]).toEqual([
        total,
        first,
        last,
        needed,
      ]);
    },
  );

  it('starts at the chosen universe and copies one line per fixture', () => {
    expect(dmxAddressText(dmxAddresses(settings()))).toBe('Fixture 1: U1 - CH 1-4');
    expect(dmxAddressText(dmxAddresses(settings({ universe: 3, fixtureCount: 2, channelsPerFixture: 3 })))).toBe(
      'Fixture 1: U3 - CH 1-3\nFixture 2: U3 - CH 4-6',
    );
  });

  it('reports the twelve rows in order', () => {
    const s = settings();
    const rows = rgbwReport({ r: 255, g: 128, b: 0, w: 0 }, s, 1, {
      red: 'R',
      green: 'G',
      blue: 'B',
      white: 'W',
      universe: 'U',
      startChannel: 'C',
      channelsPerFixture: 'P',
      fixtureCount: 'N',
      totalChannels: 'T',
      universesNeeded: 'X',
    });
    expect(rows).toEqual([
      ['R', '255'],
      ['G', '128'],
      ['B', '0'],
      ['W', '0'],
      ['HEX', '#ff8000'],
      ['DMX', '255,128,0,0'],
      ['U', '1'],
      ['C', '1'],
      ['P', '4'],
      ['N', '1'],
      ['T', '4'],
      ['X', '1'],
    ]);
  });
});
