// The cards of the equipment form: the six categories and, per category, the subcategory
// cards whose id is what a record stores. Class names are written out in full so the
// stylesheet generator finds them.

import {
  Activity,
  Anchor,
  Box,
  Cable,
  Cpu,
  Drum,
  Grid3x3,
  Guitar,
  Laptop,
  Layers,
  Mic,
  MicVocal,
  MoveUp,
  Music,
  Network,
  Piano,
  Radio,
  Ruler,
  SlidersVertical,
  Sparkles,
  Speaker,
  Tv,
  Volume2,
  Zap,
  type LucideIcon,
} from 'lucide-react';
import type { ItemCategory } from './inventoryRecords';

export type AccentColor = 'indigo' | 'amber' | 'cyan' | 'emerald' | 'rose' | 'violet';

export interface AccentClasses {
  text: string;
  border: string;
  soft: string;
}

export const ACCENT_CLASSES: Readonly<Record<AccentColor, AccentClasses>> = {
  indigo: { text: 'text-indigo-400', border: 'border-indigo-500', soft: 'bg-indigo-500/10' },
  amber: { text: 'text-amber-400', border: 'border-amber-500', soft: 'bg-amber-500/10' },
  cyan: { text: 'text-cyan-400', border: 'border-cyan-500', soft: 'bg-cyan-500/10' },
  emerald: { text: 'text-emerald-400', border: 'border-emerald-500', soft: 'bg-emerald-500/10' },
  rose: { text: 'text-rose-400', border: 'border-rose-500', soft: 'bg-rose-500/10' },
  violet: { text: 'text-violet-400', border: 'border-violet-500', soft: 'bg-violet-500/10' },
};

export interface CategoryCard {
  value: ItemCategory;
  icon: LucideIcon;
  gradient: string;
  accent: AccentColor;
}

export const CATEGORY_CARDS: readonly CategoryCard[] = [
  { value: 'Audio', icon: SlidersVertical, gradient: 'from-indigo-600 via-indigo-700 to-purple-800', accent: 'indigo' },
  { value: 'Luces', icon: Sparkles, gradient: 'from-amber-500 via-orange-600 to-yellow-500', accent: 'amber' },
  { value: 'Video', icon: Tv, gradient: 'from-cyan-500 via-blue-600 to-indigo-600', accent: 'cyan' },
  { value: 'Energía', icon: Cable, gradient: 'from-emerald-600 via-teal-600 to-cyan-600', accent: 'emerald' },
  { value: 'Trussing', icon: Layers, gradient: 'from-rose-600 via-red-600 to-orange-600', accent: 'rose' },
  { value: 'Backline', icon: Music, gradient: 'from-violet-600 via-purple-600 to-pink-600', accent: 'violet' },
];

export interface SubCategoryCard {
  /** Stored as `subCategory`. */
  id: string;
  labelKey: string;
  /** Spanish text; also the entry name of its translation under `equipmentModal.descriptions`. */
  description: string;
  icon: LucideIcon;
  gradient: string;
}

const card = (
  id: string,
  labelKey: string,
  description: string,
  icon: LucideIcon,
  gradient: string,
): SubCategoryCard => ({
  id,
  labelKey,
  description,
  icon,
  gradient,
});

export const SUBCATEGORY_CARDS: Readonly<Record<ItemCategory, readonly SubCategoryCard[]>> = {
  Audio: [
    card(
      'Consolas',
      'subCategories.Consoles',
      'Superficies digitales/análogas',
      SlidersVertical,
      'from-indigo-600 to-purple-600',
    ),
    card(
      'Altavoces / PA',
      'subCategories.Speakers / PA',
      'Line Array, subwoofers, altavoces',
      Volume2,
      'from-violet-600 to-indigo-600',
    ),
    card(
      'Microfonía & RF',
      'subCategories.Microphones & RF',
      'Micrófonos dinámicos/condensador, receptores e inalámbricos',
      Mic,
      'from-fuchsia-600 to-pink-600',
    ),
    card(
      'Monitores & IEM',
      'subCategories.Monitors & IEM',
      'Monitores de piso (wedges), sistemas In-Ear, transmisores y bodypacks',
      Radio,
      'from-purple-600 to-indigo-600',
    ),
    card(
      'DSP & Procesamiento',
      'subCategories.DSP & Processing',
      'DriveRacks, crossovers, ecualizadores, amplificadores, DI',
      Activity,
      'from-blue-600 to-indigo-600',
    ),
    card(
      'Stagebox & Snakes Digitales',
      'subCategories.Stagebox & Digital Snakes',
      'Racks de escenario Dante, MADI, AES50',
      Box,
      'from-indigo-600 to-cyan-600',
    ),
    card(
      'Pedestales',
      'subCategories.Stands',
      'Pedestales de micrófono, poles y pedestales de bocina',
      MicVocal,
      'from-amber-500 to-orange-600',
    ),
  ],
  Luces: [
    card(
      'Luces',
      'subCategories.Lights',
      'Cabezas móviles, PAR LED, barras, efectos',
      Sparkles,
      'from-amber-500 to-orange-600',
    ),
    card(
      'Splitters',
      'subCategories.Splitters',
      'Distribuidores de señal DMX, ArtNet, Splitters',
      Network,
      'from-cyan-600 to-blue-600',
    ),
    card(
      'Consolas de Luces',
      'subCategories.Lighting Consoles',
      'MA Lighting, ETC, Chamsys, Avolites, Hog',
      SlidersVertical,
      'from-purple-600 to-indigo-600',
    ),
  ],
  Video: [
    card(
      'Pantallas & Módulos LED',
      'subCategories.Screens & LED',
      'Módulos LED indoor/outdoor, TVs, proyectores, telones de proyección',
      Tv,
      'from-cyan-600 to-blue-600',
    ),
    card(
      'Procesadores & Switchers',
      'subCategories.Processors & Control',
      'Senders Novastar, escaladores de video, switchers ATEM, convertidores SDI/HDMI',
      Cpu,
      'from-indigo-600 to-violet-600',
    ),
    card(
      'Computadoras & Playback',
      'subCategories.Computers & Playback',
      'MacBook Pro, laptops de reproducción/VJ, media servers Resolume, licencias dongle',
      Laptop,
      'from-sky-500 to-cyan-600',
    ),
  ],
  Energía: [
    card(
      'Cableado de Audio',
      'subCategories.Cableado de Audio',
      'XLR, Speakon, Snakes, Mangueras Análogas, Jack 1/4"',
      Volume2,
      'from-indigo-600 to-purple-600',
    ),
    card(
      'Red & Protocolos',
      'subCategories.Red & Protocolos',
      'EtherCON Cat6, Dante, Fibra Óptica, BNC',
      Network,
      'from-cyan-600 to-blue-600',
    ),
    card(
      'DMX & Iluminación',
      'subCategories.DMX & Iluminación',
      'DMX 5-Pin, DMX 3-Pin, Cables de Señal LED, ArtNet',
      Radio,
      'from-amber-500 to-orange-600',
    ),
    card(
      'Energía & Potencia',
      'subCategories.Energía & Potencia',
      'PowerCON, Socapex, Trifásicos, Camlok, Extensiones AC',
      Zap,
      'from-emerald-600 to-teal-600',
    ),
  ],
  Trussing: [
    card(
      'Truss & Estructuras',
      'subCategories.Truss & Sections',
      'Tramos cuadrados, triangulares, esquineros, cubos, arcos, spigots',
      Layers,
      'from-rose-600 to-red-600',
    ),
    card(
      'Tarimas & Escenario',
      'subCategories.Stages & Scenario',
      'Módulos 2x1m / 4x4ft, patas telescópicas, escaleras, skirts, barandillas',
      Grid3x3,
      'from-amber-500 to-orange-600',
    ),
    card(
      'Motores & Elevación',
      'subCategories.Motors & Lifting',
      'Motores de cadena, tecles manuales, torres elevadoras, Genie lifts',
      MoveUp,
      'from-blue-600 to-indigo-600',
    ),
    card(
      'Rigging & Herrajes',
      'subCategories.Rigging & Hardware',
      'Clamps, ganchos C, eslingas de acero, grilletes, bases pesadas',
      Anchor,
      'from-slate-600 to-zinc-600',
    ),
  ],
  Backline: [
    card(
      'Guitarras Eléctricas',
      'subCategories.Electric Guitars',
      'Fender, Gibson, PRS, Ibanez, Jackson, etc.',
      Guitar,
      'from-violet-600 to-purple-600',
    ),
    card(
      'Guitarras Acústicas',
      'subCategories.Acoustic Guitars',
      'Taylor, Martin, Yamaha, Takamine, etc.',
      Guitar,
      'from-amber-500 to-orange-600',
    ),
    card(
      'Bajo Eléctrico',
      'subCategories.Electric Bass',
      'Fender Precision, Jazz Bass, Music Man, etc.',
      Guitar,
      'from-cyan-600 to-blue-600',
    ),
    card(
      'Teclados y Pianos',
      'subCategories.Keyboards & Pianos',
      'Roland, Yamaha, Nord, Korg, Kawai, etc.',
      Piano,
      'from-indigo-600 to-violet-600',
    ),
    card('Baterías', 'subCategories.Drums', 'Pearl, Tama, DW, Yamaha, etc.', Drum, 'from-rose-600 to-red-600'),
    card(
      'Amplificadores',
      'subCategories.Amplifiers',
      'Marshall, Fender, Vox, Mesa Boogie, Ampeg, etc.',
      Music,
      'from-emerald-600 to-teal-600',
    ),
  ],
};

export const STAND_KIND_CARDS: readonly SubCategoryCard[] = [
  card(
    'Pedestales de Micrófono',
    'subCategories.Pedestales de Micrófono',
    'Base redonda, base triangular, telescópicos, con brazo articulado',
    MicVocal,
    'from-indigo-600 to-purple-600',
  ),
  card(
    'Poles / Extensiones',
    'subCategories.Poles / Extensiones',
    'Tubos de extensión, varillas roscadas, adaptadores, manfrotto',
    Ruler,
    'from-cyan-600 to-blue-600',
  ),
  card(
    'Pedestales de Bocina',
    'subCategories.Pedestales de Bocina',
    'Trípodes para PA, soportes para monitores, elevadores de columnas',
    Speaker,
    'from-amber-500 to-orange-600',
  ),
];

export interface CardSectionInfo {
  /** Key of the section's open flag. */
  flag: 'audio' | 'iluminacion' | 'backline' | 'energia' | 'trussing' | 'video';
  titleKey: string;
  accent: AccentColor;
}

export const CARD_SECTIONS: Readonly<Record<ItemCategory, CardSectionInfo>> = {
  Audio: { flag: 'audio', titleKey: 'equipmentModal.audio.title', accent: 'indigo' },
  Luces: { flag: 'iluminacion', titleKey: 'equipmentModal.lighting.title', accent: 'amber' },
  Backline: { flag: 'backline', titleKey: 'equipmentModal.backline.title', accent: 'violet' },
  Energía: { flag: 'energia', titleKey: 'equipmentModal.energy.title', accent: 'emerald' },
  Trussing: { flag: 'trussing', titleKey: 'equipmentModal.truss.title', accent: 'rose' },
  Video: { flag: 'video', titleKey: 'equipmentModal.video.title', accent: 'cyan' },
};
