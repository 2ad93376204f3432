import keyList from './keys.txt?raw';
import { es } from './es';
import { en } from './en';
import { pt } from './pt';
import { translate } from '../translate';

type Tree = { readonly [name: string]: string | Tree };
const LANGUAGES = ['es', 'en', 'pt'] as const;

/** Every text of a table by dotted key; a leaf that is not a non-empty string is reported as such. */
function flatten(tree: Tree, prefix = '', out = new Map<string, unknown>()): Map<string, unknown> {
  for (const [name, value] of Object.entries(tree)) {
    const key = prefix ? `${prefix}.${name}` : name;
    if (value !== null && typeof value === 'object') flatten(value, key, out);
    else out.set(key, value);
  }
  return out;
}

const flat = {
  es: flatten(es),
  en: flatten(en),
  pt: flatten(pt),
};
const committedKeys = keyList.split('\n').filter(Boolean);

describe('key set', () => {
  it('holds the committed key list in every language, no more and no less', () => {
    // The system's own keys are all there; new screens may add their own after them.
    expect(committedKeys.length).toBeGreaterThanOrEqual(1165);
    expect(new Set(committedKeys).size).toBe(committedKeys.length);
    for (const language of LANGUAGES) {
      expect([...flat[language].keys()].sort()).toEqual([...committedKeys].sort());
    }
  });

  it.each(LANGUAGES)('every %s value is a non-empty text without blank edges', (language) => {
    const bad = [...flat[language]].filter(([, v]) => typeof v !== 'string' || v === '' || v.trim() !== v);
    expect(bad).toEqual([]);
  });

  it.each(LANGUAGES)('every key reads its own %s text through the lookup', (language) => {
    const wrong = committedKeys.filter((key) => translate(language, key) !== flat[language].get(key));
    expect(wrong).toEqual([]);
  });
});

// Fixed texts of the vocabularies, file-name parts, shared words and glossary.
const FIXED: ReadonlyArray<readonly [string, string, string, string]> = [
  ['inventory.statuses.available', 'Disponible', 'Available', 'Disponível'],
  ['inventory.statuses.inEvent', 'En Evento', 'In Event', 'Em Evento'],
  ['inventory.statuses.rented', 'En Renta', 'Rented', 'Alugado'],
  ['inventory.statuses.maintenance', 'Mantenimiento', 'Maintenance', 'Manutenção'],
  ['orders.statuses.draft', 'Borrador', 'Draft', 'Rascunho'],
  ['orders.statuses.ready', 'Listo', 'Ready', 'Pronto'],
  ['orders.statuses.in_transit', 'En Ruta', 'In Transit', 'Em Trânsito'],
  ['orders.statuses.returned', 'Retornado', 'Returned', 'Retornado'],
  ['orders.statuses.active', 'Activa', 'Active', 'Ativa'],
  ['orders.statuses.archived', 'Archivado', 'Archived', 'Arquivado'],
  ['orders.statuses.deleted', 'Eliminado', 'Deleted', 'Excluído'],
  ['settings.language.es', 'Español', 'Español', 'Español'],
  ['settings.language.en', 'English', 'English', 'English'],
  ['settings.language.pt', 'Português', 'Português', 'Português'],
  [
    'settings.language.changedToEs',
    'Idioma cambiado a Español',
    'Language changed to Spanish',
    'Idioma alterado para Espanhol',
  ],
  [
    'settings.language.changedToEn',
    'Language changed to English',
    'Language changed to English',
    'Idioma alterado para Inglês',
  ],
  [
    'settings.language.changedToPt',
    'Idioma alterado para Português',
    'Language changed to Portuguese',
    'Idioma alterado para Português',
  ],
  ['settings.pdf.watermarkPositions.center', 'Centro', 'Center', 'Centro'],
  ['settings.pdf.watermarkPositions.topLeft', 'Superior Izquierda', 'Top Left', 'Superior Esquerda'],
  ['settings.pdf.watermarkPositions.topRight', 'Superior Derecha', 'Top Right', 'Superior Direita'],
  ['settings.pdf.watermarkPositions.bottomLeft', 'Inferior Izquierda', 'Bottom Left', 'Inferior Esquerda'],
  ['settings.pdf.watermarkPositions.bottomRight', 'Inferior Derecha', 'Bottom Right', 'Inferior Direita'],
  ['settings.pdf.templates.modern', 'Moderno', 'Modern', 'Moderno'],
  ['settings.pdf.templates.classic', 'Clásico', 'Classic', 'Clássico'],
  ['settings.pdf.templates.minimalist', 'Minimalista', 'Minimalist', 'Minimalista'],
  ['settings.pdf.templates.corporate', 'Corporativo', 'Corporate', 'Corporativo'],
  ['equipmentModal.conditions.excellent', 'Excelente / Nuevo', 'Excellent / New', 'Excelente / Novo'],
  ['equipmentModal.conditions.good', 'Bueno / Operativo', 'Good / Operational', 'Bom / Operacional'],
  ['equipmentModal.conditions.regular', 'Regular / Wear', 'Regular / Wear', 'Regular / Desgaste'],
  ['equipmentModal.conditions.repair', 'Requiere Reparación', 'Requires Repair', 'Requer Reparo'],
  ['equipmentModal.statuses.available', 'Disponible', 'Available', 'Disponível'],
  ['equipmentModal.statuses.event', 'En Evento', 'In Event', 'Em Evento'],
  ['equipmentModal.statuses.rented', 'En Renta', 'Rented', 'Alugado'],
  ['equipmentModal.statuses.maintenance', 'Mantenimiento', 'Maintenance', 'Manutenção'],
  ['equipmentModal.statuses.reserved', 'Reservado', 'Reserved', 'Reservado'],
  ['qr.title', 'Generador de Etiquetas QR', 'QR Label Generator', 'Gerador de Etiquetas QR'],
  ['qr.equipment', 'equipos', 'equipment', 'equipamentos'],
  ['qr.labelSizes.4x6Desc', 'Etiqueta grande para envíos', 'Large label for shipping', 'Etiqueta grande para envios'],
  [
    'qr.labelSizes.4x4Desc',
    'Etiqueta estándar para equipos',
    'Standard label for equipment',
    'Etiqueta padrão para equipamentos',
  ],
  [
    'qr.labelSizes.2x2Desc',
    'Etiqueta pequeña para accesorios',
    'Small label for accessories',
    'Etiqueta pequena para acessórios',
  ],
  [
    'qr.labelSizes.A4Desc',
    'Hoja A4 con múltiples etiquetas',
    'A4 sheet with multiple labels',
    'Folha A4 com múltiplas etiquetas',
  ],
  ['calculator.splTab', 'Suma SPL', 'SPL Sum', 'Soma SPL'],
  ['calculator.timeTab', 'Tiempo / Distancia', 'Time / Distance', 'Tempo / Distância'],
  ['calculator.freqTab', 'Frecuencia / Onda', 'Frequency / Wave', 'Frequência / Onda'],
  ['calculator.rgbwTab', 'RGBW / DMX', 'RGBW / DMX', 'RGBW / DMX'],
  ['calculator.ledTitle', 'Calculadora de Pantallas LED', 'LED Screen Calculator', 'Calculadora de Telas LED'],
  ['calculator.human.weightPersonPlural', 'peso de ~{n} personas', 'weight of ~{n} people', 'peso de ~{n} pessoas'],
  [
    'calculator.human.powerMicrowavePlural',
    'equivale a ~{n} microondas',
    'equals ~{n} microwaves',
    'equivale a ~{n} micro-ondas',
  ],
  ['calculator.human.powerHousePlural', 'equivale a ~{n} casas', 'equals ~{n} houses', 'equivale a ~{n} casas'],
  ['calculator.presets.title', 'Plantillas rápidas', 'Quick presets', 'Modelos rápidos'],
  ['calculator.presets.subtitle', 'Un clic para configurar', 'One click to configure', 'Um clique para configurar'],
  ['calculator.presets.party', 'Fiesta en casa', 'House party', 'Festa em casa'],
  ['calculator.presets.partyDesc', 'Íntimo · 3×2m', 'Intimate · 3×2m', 'Íntimo · 3×2m'],
  ['calculator.presets.wedding', 'Boda', 'Wedding', 'Casamento'],
  ['calculator.presets.weddingDesc', 'Elegante · 5×3m', 'Elegant · 5×3m', 'Elegante · 5×3m'],
  ['calculator.presets.conference', 'Conferencia', 'Conference', 'Conferência'],
  ['calculator.presets.conferenceDesc', 'Presentación · 8×4.5m', 'Presentation · 8×4.5m', 'Apresentação · 8×4.5m'],
  ['calculator.presets.concert', 'Concierto masivo', 'Massive concert', 'Show massivo'],
  ['calculator.presets.concertDesc', 'Outdoor · 15×8.5m', 'Outdoor · 15×8.5m', 'Outdoor · 15×8.5m'],
  ['calculator.presets.applied', 'Plantilla aplicada', 'Preset applied', 'Modelo aplicado'],
  ['quotes.status.draft', 'Borrador', 'Draft', 'Rascunho'],
  ['quotes.status.sent', 'Enviada', 'Sent', 'Enviada'],
  ['quotes.status.received', 'Recibida', 'Received', 'Recebida'],
  ['quotes.status.accepted', 'Aceptada', 'Accepted', 'Aceita'],
  ['quotes.status.paid', 'Pagada', 'Paid', 'Paga'],
  ['quotes.status.rejected', 'Rechazada', 'Rejected', 'Rejeitada'],
  [
    'trash.bulkDeleteDesc',
    '¿Eliminar permanentemente los {count} elementos seleccionados?',
    'Permanently delete the {count} selected items?',
    'Excluir permanentemente os {count} itens selecionados?',
  ],
  ['common.yes', 'Sí', 'Yes', 'Sim'],
  ['common.no', 'No', 'No', 'Não'],
  ['common.confirm', 'Confirmar', 'Confirm', 'Confirmar'],
  ['common.cancel', 'Cancelar', 'Cancel', 'Cancelar'],
  ['common.save', 'Guardar', 'Save', 'Salvar'],
  ['common.delete', 'Eliminar', 'Delete', 'Excluir'],
  ['common.close', 'Cerrar', 'Close', 'Fechar'],
  ['common.edit', 'Editar', 'Edit', 'Editar'],
  ['common.error', 'Error', 'Error', 'Erro'],
  ['common.previous', 'Anterior', 'Previous', 'Anterior'],
  ['common.hide', 'Ocultar', 'Hide', 'Ocultar'],
  ['common.show', 'Mostrar', 'Show', 'Mostrar'],
  [
    'glossary.pitch',
    'Distancia entre cada píxel de la pantalla. Mientras más chiquito el número, más nítida se ve de cerca.',
    'Distance between each pixel on the screen. The smaller the number, the sharper it looks up close.',
    'Distância entre cada pixel da tela. Quanto menor o número, mais nítida fica de perto.',
  ],
  [
    'glossary.dmx',
    'El idioma con el que las consolas de luces hablan con las luminarias.',
    'The language lighting consoles use to talk to the fixtures.',
    'A linguagem com que as consoles de luz falam com as luminárias.',
  ],
  [
    'glossary.awg',
    'Grosor del cable eléctrico. Si es muy delgado para mucha corriente, se puede quemar.',
    "Electrical wire thickness. If it's too thin for high current, it can burn.",
    'Espessura do cabo elétrico. Se for muito fino para muita corrente, pode queimar.',
  ],
  [
    'glossary.spl',
    'Nivel de presión sonora. Es qué tan fuerte suena algo, medido en decibelios (dB).',
    'Sound Pressure Level. How loud something sounds, measured in decibels (dB).',
    'Nível de pressão sonora. É o quão alto algo soa, medido em decibéis (dB).',
  ],
  [
    'glossary.kw',
    'Kilovatio. Mide cuánta energía eléctrica consume un equipo. 1 kW ≈ 4 microondas.',
    'Kilowatt. Measures how much electrical power equipment draws. 1 kW ≈ 4 microwaves.',
    'Quilowatt. Mede quanta energia elétrica um equipamento consome. 1 kW ≈ 4 micro-ondas.',
  ],
  [
    'glossary.nits',
    'Unidad de brillo de una pantalla. Más nits = más visible a pleno sol.',
    'Screen brightness unit. More nits = more visible in direct sunlight.',
    'Unidade de brilho de uma tela. Mais nits = mais visível sob sol direto.',
  ],
  [
    'glossary.wavelength',
    'Distancia entre dos crestas de una onda de sonido. Ondas graves son largas, agudas son cortas.',
    'Distance between two sound wave peaks. Low notes are long, high notes are short.',
    'Distância entre duas cristas de uma onda sonora. Graves são longas, agudos são curtas.',
  ],
  [
    'glossary.stagebox',
    'Caja en el escenario que recibe todos los cables (micros, monitores) y los manda a la consola por un solo cable.',
    'Box on stage that collects all cables (mics, monitors) and sends them to the console over one cable.',
    'Caixa no palco que recebe todos os cabos (microfones, monitores) e envia à console por um único cabo.',
  ],
  [
    'equipmentModal.descriptions.Superficies digitales/análogas',
    'Superficies digitales/análogas',
    'Digital/analog surfaces',
    'Superfícies digitais/analógicas',
  ],
  [
    'equipmentModal.descriptions.Line Array, subwoofers, altavoces',
    'Line Array, subwoofers, altavoces',
    'Line Array, subwoofers, speakers',
    'Line Array, subwoofers, alto-falantes',
  ],
  [
    'equipmentModal.descriptions.Micrófonos dinámicos/condensador, receptores e inalámbricos',
    'Micrófonos dinámicos/condensador, receptores e inalámbricos',
    'Dynamic/condenser microphones, receivers & wireless',
    'Microfones dinâmicos/condensador, receptores e sem fio',
  ],
  [
    'equipmentModal.descriptions.Monitores de piso (wedges), sistemas In-Ear, transmisores y bodypacks',
    'Monitores de piso (wedges), sistemas In-Ear, transmisores y bodypacks',
    'Floor monitors (wedges), In-Ear systems, transmitters & bodypacks',
    'Monitores de chão (wedges), sistemas In-Ear, transmissores e bodypacks',
  ],
  [
    'equipmentModal.descriptions.DriveRacks, crossovers, ecualizadores, amplificadores, DI',
    'DriveRacks, crossovers, ecualizadores, amplificadores, DI',
    'DriveRacks, crossovers, equalizers, amplifiers, DI',
    'DriveRacks, crossovers, equalizadores, amplificadores, DI',
  ],
  [
    'equipmentModal.descriptions.Racks de escenario Dante, MADI, AES50',
    'Racks de escenario Dante, MADI, AES50',
    'Dante, MADI, AES50 stage racks',
    'Racks de palco Dante, MADI, AES50',
  ],
  [
    'equipmentModal.descriptions.Pedestales de micrófono, poles y pedestales de bocina',
    'Pedestales de micrófono, poles y pedestales de bocina',
    'Mic stands, poles & speaker stands',
    'Pedestais de microfone, poles e pedestais de caixa',
  ],
  [
    'equipmentModal.descriptions.Cabezas móviles, PAR LED, barras, efectos',
    'Cabezas móviles, PAR LED, barras, efectos',
    'Moving heads, LED PARs, bars, effects',
    'Cabeças móveis, PAR LED, barras, efeitos',
  ],
  [
    'equipmentModal.descriptions.Distribuidores de señal DMX, ArtNet, Splitters',
    'Distribuidores de señal DMX, ArtNet, Splitters',
    'DMX signal distributors, ArtNet, Splitters',
    'Distribuidores de sinal DMX, ArtNet, Splitters',
  ],
  [
    'equipmentModal.descriptions.MA Lighting, ETC, Chamsys, Avolites, Hog',
    'MA Lighting, ETC, Chamsys, Avolites, Hog',
    'MA Lighting, ETC, Chamsys, Avolites, Hog',
    'MA Lighting, ETC, Chamsys, Avolites, Hog',
  ],
  [
    'equipmentModal.descriptions.Módulos LED indoor/outdoor, TVs, proyectores, telones de proyección',
    'Módulos LED indoor/outdoor, TVs, proyectores, telones de proyección',
    'Indoor/outdoor LED modules, TVs, projectors, projection screens',
    'Módulos LED indoor/outdoor, TVs, projetores, telões de projeção',
  ],
  [
    'equipmentModal.descriptions.Senders Novastar, escaladores de video, switchers ATEM, convertidores SDI/HDMI',
    'Senders Novastar, escaladores de video, switchers ATEM, convertidores SDI/HDMI',
    'Novastar senders, video scalers, ATEM switchers, SDI/HDMI converters',
    'Senders Novastar, escaladores de vídeo, switchers ATEM, conversores SDI/HDMI',
  ],
  [
    'equipmentModal.descriptions.MacBook Pro, laptops de reproducción/VJ, media servers Resolume, licencias dongle',
    'MacBook Pro, laptops de reproducción/VJ, media servers Resolume, licencias dongle',
    'MacBook Pro, VJ/playback laptops, Resolume media servers, dongle licenses',
    'MacBook Pro, laptops de reprodução/VJ, media servers Resolume, licenças dongle',
  ],
  [
    'equipmentModal.descriptions.XLR, Speakon, Snakes, Mangueras Análogas, Jack 1/4"',
    'XLR, Speakon, Snakes, Mangueras Análogas, Jack 1/4"',
    'XLR, Speakon, Snakes, Analog hoses, 1/4" Jack',
    'XLR, Speakon, Snakes, Mangueiras Analógicas, Jack 1/4"',
  ],
  [
    'equipmentModal.descriptions.EtherCON Cat6, Dante, Fibra Óptica, BNC',
    'EtherCON Cat6, Dante, Fibra Óptica, BNC',
    'EtherCON Cat6, Dante, Fiber Optic, BNC',
    'EtherCON Cat6, Dante, Fibra Óptica, BNC',
  ],
  [
    'equipmentModal.descriptions.DMX 5-Pin, DMX 3-Pin, Cables de Señal LED, ArtNet',
    'DMX 5-Pin, DMX 3-Pin, Cables de Señal LED, ArtNet',
    'DMX 5-Pin, DMX 3-Pin, LED signal cables, ArtNet',
    'DMX 5-Pin, DMX 3-Pin, Cabos de Sinal LED, ArtNet',
  ],
  [
    'equipmentModal.descriptions.PowerCON, Socapex, Trifásicos, Camlok, Extensiones AC',
    'PowerCON, Socapex, Trifásicos, Camlok, Extensiones AC',
    'PowerCON, Socapex, Three-phase, Camlok, AC extensions',
    'PowerCON, Socapex, Trifásicos, Camlok, Extensões AC',
  ],
  [
    'equipmentModal.descriptions.Tramos cuadrados, triangulares, esquineros, cubos, arcos, spigots',
    'Tramos cuadrados, triangulares, esquineros, cubos, arcos, spigots',
    'Square, triangular sections, corners, cubes, arches, spigots',
    'Trechos quadrados, triangulares, cantos, cubos, arcos, spigots',
  ],
  [
    'equipmentModal.descriptions.Módulos 2x1m / 4x4ft, patas telescópicas, escaleras, skirts, barandillas',
    'Módulos 2x1m / 4x4ft, patas telescópicas, escaleras, skirts, barandillas',
    '2x1m / 4x4ft modules, telescopic legs, stairs, skirts, railings',
    'Módulos 2x1m / 4x4ft, pernas telescópicas, escadas, skirts, guarda-corpos',
  ],
  [
    'equipmentModal.descriptions.Motores de cadena, tecles manuales, torres elevadoras, Genie lifts',
    'Motores de cadena, tecles manuales, torres elevadoras, Genie lifts',
    'Chain motors, manual hoists, lifting towers, Genie lifts',
    'Motores de corrente, talhas manuais, torres elevatórias, Genie lifts',
  ],
  [
    'equipmentModal.descriptions.Clamps, ganchos C, eslingas de acero, grilletes, bases pesadas',
    'Clamps, ganchos C, eslingas de acero, grilletes, bases pesadas',
    'Clamps, C-hooks, steel slings, shackles, heavy bases',
    'Clamps, ganchos C, eslingas de aço, grilletes, bases pesadas',
  ],
  [
    'equipmentModal.descriptions.Fender, Gibson, PRS, Ibanez, Jackson, etc.',
    'Fender, Gibson, PRS, Ibanez, Jackson, etc.',
    'Fender, Gibson, PRS, Ibanez, Jackson, etc.',
    'Fender, Gibson, PRS, Ibanez, Jackson, etc.',
  ],
  [
    'equipmentModal.descriptions.Taylor, Martin, Yamaha, Takamine, etc.',
    'Taylor, Martin, Yamaha, Takamine, etc.',
    'Taylor, Martin, Yamaha, Takamine, etc.',
    'Taylor, Martin, Yamaha, Takamine, etc.',
  ],
  [
    'equipmentModal.descriptions.Fender Precision, Jazz Bass, Music Man, etc.',
    'Fender Precision, Jazz Bass, Music Man, etc.',
    'Fender Precision, Jazz Bass, Music Man, etc.',
    'Fender Precision, Jazz Bass, Music Man, etc.',
  ],
  [
    'equipmentModal.descriptions.Roland, Yamaha, Nord, Korg, Kawai, etc.',
    'Roland, Yamaha, Nord, Korg, Kawai, etc.',
    'Roland, Yamaha, Nord, Korg, Kawai, etc.',
    'Roland, Yamaha, Nord, Korg, Kawai, etc.',
  ],
  [
    'equipmentModal.descriptions.Pearl, Tama, DW, Yamaha, etc.',
    'Pearl, Tama, DW, Yamaha, etc.',
    'Pearl, Tama, DW, Yamaha, etc.',
    'Pearl, Tama, DW, Yamaha, etc.',
  ],
  [
    'equipmentModal.descriptions.Marshall, Fender, Vox, Mesa Boogie, Ampeg, etc.',
    'Marshall, Fender, Vox, Mesa Boogie, Ampeg, etc.',
    'Marshall, Fender, Vox, Mesa Boogie, Ampeg, etc.',
    'Marshall, Fender, Vox, Mesa Boogie, Ampeg, etc.',
  ],
  ['categories.Audio', 'Audio', 'Audio', 'Áudio'],
  ['categories.Lighting', 'Iluminación', 'Lighting', 'Iluminação'],
  ['categories.Luces', 'Luces', 'Lights', 'Luzes'],
  ['categories.Video', 'Video', 'Video', 'Vídeo'],
  ['categories.Pantallas & LED', 'Pantallas & LED', 'Screen & LED', 'Telas & LED'],
  ['categories.Energy', 'Energía', 'Energy', 'Energia'],
  ['categories.Cabling & Energy', 'Cableado & Energía', 'Cabling & Energy', 'Cabeamento & Energia'],
  ['categories.Trussing', 'Trussing', 'Trussing', 'Trussing'],
  ['categories.Truss & Structures', 'Truss & Estructuras', 'Truss & Structures', 'Truss & Estruturas'],
  ['categories.Backline', 'Backline', 'Backline', 'Backline'],
  ['categories.Todas', 'Todas', 'All', 'Todas'],
  ['categories.Energía', 'Cableado & Energía', 'Cabling & Energy', 'Cabeamento & Energia'],
  ['subCategories.Todas', 'Todas', 'All', 'Todas'],
  ['subCategories.Consoles', 'Consolas', 'Consoles', 'Consoles'],
  ['subCategories.Speakers / PA', 'Altavoces / PA', 'Speakers / PA', 'Alto-falantes / PA'],
  ['subCategories.Microphones & RF', 'Microfonía & RF', 'Microphones & RF', 'Microfones & RF'],
  ['subCategories.Monitors & IEM', 'Monitores & IEM', 'Monitors & IEM', 'Monitores & IEM'],
  ['subCategories.DSP & Processing', 'DSP & Procesamiento', 'DSP & Processing', 'DSP & Processamento'],
  [
    'subCategories.Stagebox & Digital Snakes',
    'Stagebox & Snakes Digitales',
    'Stagebox & Digital Snakes',
    'Stagebox & Snakes Digitais',
  ],
  ['subCategories.Stands', 'Pedestales', 'Stands', 'Pedestais'],
  ['subCategories.Lights', 'Luces', 'Lights', 'Luzes'],
  ['subCategories.Splitters', 'Splitters', 'Splitters', 'Splitters'],
  ['subCategories.Lighting Consoles', 'Consolas de Luces', 'Lighting Consoles', 'Consoles de Luz'],
  ['subCategories.Screens & LED', 'Pantallas & LED', 'Screens & LED', 'Telas & LED'],
  ['subCategories.Processors & Control', 'Procesadores & Control', 'Processors & Control', 'Processadores & Controle'],
  ['subCategories.Computers & Playback', 'Computadoras & Playback', 'Computers & Playback', 'Computadores & Playback'],
  ['subCategories.Electric Guitars', 'Guitarras Eléctricas', 'Electric Guitars', 'Guitarras Elétricas'],
  ['subCategories.Acoustic Guitars', 'Guitarras Acústicas', 'Acoustic Guitars', 'Guitarras Acústicas'],
  ['subCategories.Electric Bass', 'Bajo Eléctrico', 'Electric Bass', 'Baixo Elétrico'],
  ['subCategories.Keyboards & Pianos', 'Teclados y Pianos', 'Keyboards & Pianos', 'Teclados e Pianos'],
  ['subCategories.Drums', 'Baterías', 'Drums', 'Baterias'],
  ['subCategories.Amplifiers', 'Amplificadores', 'Amplifiers', 'Amplificadores'],
  ['subCategories.Truss & Sections', 'Truss & Tramos', 'Truss & Sections', 'Truss & Tramos'],
  ['subCategories.Stages & Scenario', 'Tarimas & Escenario', 'Stages & Scenario', 'Palcos & Cenário'],
  ['subCategories.Motors & Lifting', 'Motores & Elevación', 'Motors & Lifting', 'Motores & Elevação'],
  ['subCategories.Rigging & Hardware', 'Rigging & Hardware', 'Rigging & Hardware', 'Rigging & Hardware'],
  ['subCategories.Audio', 'Audio', 'Audio', 'Áudio'],
  ['subCategories.Video', 'Video', 'Video', 'Vídeo'],
  ['subCategories.Energy', 'Energía', 'Energy', 'Energia'],
  ['subCategories.Lighting', 'Iluminación', 'Lighting', 'Iluminação'],
  ['subCategories.General', 'General', 'General', 'Geral'],
  ['subCategories.Truss & Estructuras', 'Truss & Estructuras', 'Truss & Structures', 'Truss & Estruturas'],
  ['subCategories.Pantallas & Módulos LED', 'Pantallas & Módulos LED', 'Screens & LED Modules', 'Telas & Módulos LED'],
  ['subCategories.Energía & Potencia', 'Energía & Potencia', 'Power & Energy', 'Energia & Potência'],
];

describe('fixed texts', () => {
  it('has all of them', () => {
    expect(FIXED).toHaveLength(158);
  });

  it.each(FIXED)('%s', (key, esText, enText, ptText) => {
    expect([flat.es.get(key), flat.en.get(key), flat.pt.get(key)]).toEqual([esText, enText, ptText]);
  });

  it('the search word used by the find shortcut', () => {
    expect(LANGUAGES.map((l) => translate(l, 'common.search'))).toEqual(['Buscar', 'Search', 'Buscar']);
  });
});

describe('wording rules across languages', () => {
  const placeholders = (text: string) => [...text.matchAll(/\{+\w+\}+/g)].map((m) => m[0]).sort();
  const ending = (text: string) => (text.endsWith(' *') ? ' *' : text.endsWith('...') ? '...' : '');
  const startsWithEmoji = (text: string) => /^\p{Extended_Pictographic}/u.test(text);

  it('each key has the same placeholders in all three languages', () => {
    const differing = committedKeys.filter((key) => {
      const [a, b, c] = LANGUAGES.map((l) => placeholders(String(flat[l].get(key))));
      return a.join() !== b.join() || a.join() !== c.join();
    });
    expect(differing).toEqual([]);
    expect(committedKeys.filter((key) => placeholders(String(flat.es.get(key))).length > 0).sort()).toEqual([
      'calculator.human.powerHousePlural',
      'calculator.human.powerMicrowavePlural',
      'calculator.human.weightPersonPlural',
      'importExport.noFreeIds',
      'importExport.tooLarge',
      'settings.downloadPath.unavailable',
      'trash.bulkDeleteDesc',
    ]);
  });

  it('required marks and trailing dots agree in all three languages', () => {
    const differing = committedKeys.filter((key) => {
      const [a, b, c] = LANGUAGES.map((l) => ending(String(flat[l].get(key))));
      return a !== b || a !== c;
    });
    expect(differing).toEqual([]);
  });

  it('only three texts open with an emoji, in every language', () => {
    for (const language of LANGUAGES) {
      expect(committedKeys.filter((key) => startsWithEmoji(String(flat[language].get(key))))).toEqual([
        'inventory.importExport',
        'orderModal.responsibleHelp',
        'calculator.electrical',
      ]);
    }
  });

  it.each(['en', 'pt'] as const)('%s texts never use the Spanish opening marks', (language) => {
    expect(committedKeys.filter((key) => /[¿¡]/.test(String(flat[language].get(key))))).toEqual([]);
  });

  it('English texts carry no Spanish or Portuguese letters apart from language names', () => {
    const foreign = committedKeys.filter(
      (key) => !key.startsWith('settings.language.') && /[ñáéíóúãõçâêô]/i.test(String(flat.en.get(key))),
    );
    expect(foreign).toEqual([]);
  });
});

describe('lookups built from stored values', () => {
  it.each([
    ['a group', 'settings.pdf', 'settings.pdf'],
    [
      'an entry name ending in "."',
      'equipmentModal.descriptions.Pearl, Tama, DW, Yamaha, etc.',
      'Pearl, Tama, DW, Yamaha, etc.',
    ],
    ['a stand kind without texts', 'subCategories.Pedestales de Micrófono', 'subCategories.Pedestales de Micrófono'],
  ])('%s gives the same result in every language', (_case, key, expected) => {
    expect(LANGUAGES.map((l) => translate(l, key))).toEqual([expected, expected, expected]);
  });

  it.each(
    [
      'categories.',
      'subCategories.',
      'equipmentModal.statuses.',
      'equipmentModal.conditions.',
      'qr.labelSizes.',
      'calculator.presets.',
    ].flatMap((prefix) => ['constructor', '__proto__', 'toString', 'hasOwnProperty'].map((name) => prefix + name)),
  )('a stored "%s" gives the key back', (key) => {
    for (const language of LANGUAGES) expect(translate(language, key)).toBe(key);
  });
});
