// The guided tour's own texts. They live here rather than in the translation tables
// because each step carries its placement along with its words.

import {
  TOUR_STEP_KEYS,
  type TourAlign,
  type TourSide,
  type TourStepKey,
  type TourStepText,
  type TourTexts,
} from './tourKeys';

export { TOUR_STEP_KEYS };
export type { TourAlign, TourSide, TourStepKey, TourStepText, TourTexts } from './tourKeys';

// Placement is the same in every language.
const PLACEMENT: Record<TourStepKey, { side?: TourSide; align?: TourAlign }> = {
  welcome: {},
  dashboard: { side: 'right', align: 'start' },
  inventory: { side: 'right', align: 'start' },
  addInventory: { side: 'left', align: 'start' },
  openInventoryModal: { side: 'left', align: 'start' },
  inventoryCategory: { side: 'right', align: 'start' },
  inventorySubcategory: { side: 'right', align: 'start' },
  inventoryBrand: { side: 'right', align: 'start' },
  inventorySerial: { side: 'top', align: 'center' },
  inventoryLocation: { side: 'top', align: 'center' },
  inventoryStatus: { side: 'top', align: 'center' },
  inventorySubmit: { side: 'top', align: 'end' },
  clients: { side: 'right', align: 'start' },
  addClient: { side: 'left', align: 'start' },
  orders: { side: 'right', align: 'start' },
  createOrder: { side: 'bottom', align: 'end' },
  openOrderModal: { side: 'bottom', align: 'end' },
  orderClient: { side: 'bottom', align: 'start' },
  orderDates: { side: 'bottom', align: 'start' },
  orderItems: { side: 'top', align: 'start' },
  orderReceiver: { side: 'top', align: 'start' },
  orderSubmit: { side: 'top', align: 'end' },
  quickCalculator: { side: 'right', align: 'start' },
  ledCalculator: { side: 'right', align: 'start' },
  qrGenerator: { side: 'right', align: 'start' },
  quotes: { side: 'right', align: 'start' },
  quotesKanban: { side: 'top', align: 'center' },
  pdfs: { side: 'right', align: 'start' },
  trash: { side: 'right', align: 'start' },
  settings: { side: 'right', align: 'start' },
  replay: { side: 'right', align: 'start' },
};

type Words = Record<TourStepKey, [title: string, description: string]>;

function withPlacement(words: Words): Record<TourStepKey, TourStepText> {
  const steps = {} as Record<TourStepKey, TourStepText>;
  for (const key of TOUR_STEP_KEYS) {
    const [title, description] = words[key];
    steps[key] = { title, description, ...PLACEMENT[key] };
  }
  return steps;
}

const ES: Words = {
  welcome: [
    '👋 ¡Bienvenido a Corvantis!',
    'Tu sistema de inventario para renta de audio. Te mostraré cómo funciona en menos de 2 minutos. Haz clic en "Siguiente" para empezar.',
  ],
  dashboard: [
    '📊 Dashboard',
    'Aquí ves un resumen de tu negocio: equipos totales, órdenes activas, clientes y actividad reciente.',
  ],
  inventory: [
    '📦 Inventario',
    'Registra todos tus equipos: consolas, altavoces, luces, micrófonos, cables, etc. Aquí controlas el stock disponible.',
  ],
  addInventory: [
    '➕ Agregar Equipo',
    'Haz clic aquí para registrar un nuevo equipo. Te mostraré el formulario paso a paso.',
  ],
  openInventoryModal: ['📝 Formulario de Nuevo Equipo', 'Ahora te muestro cómo llenar el formulario paso a paso.'],
  inventoryCategory: [
    '📁 Paso 1: Categoría',
    'Selecciona la categoría principal: Audio, Luces, Video, Energía, Trussing o Backline.',
  ],
  inventorySubcategory: [
    '📂 Paso 2: Subcategoría',
    'Ahora elige la subcategoría específica. Si es Audio, puede ser Consolas, Altavoces, Microfonía, etc.',
  ],
  inventoryBrand: [
    '🏷️ Paso 3: Marca y Modelo',
    'Selecciona la marca del catálogo (Shure, JBL, etc.) o crea una personalizada. Luego elige el modelo exacto.',
  ],
  inventorySerial: [
    '🔢 Paso 4: Serial y Cantidad',
    'Ingresa el número de serie (o "N/A") y la cantidad. Este número será único para identificar el equipo.',
  ],
  inventoryLocation: [
    '📍 Paso 5: Ubicación',
    'Indica dónde se guarda: Rack A, Zona Truss, Bodega 1, etc. Te ayudará a encontrarlo rápido.',
  ],
  inventoryStatus: [
    '✅ Paso 6: Estado y Condición',
    'Marca la condición física (Excelente, Bueno, Regular) y el estado (Disponible, En Renta, Mantenimiento).',
  ],
  inventorySubmit: [
    '💾 Registrar Equipo',
    'Haz clic aquí para guardar el equipo en el inventario. ¡Listo para usar en tus órdenes!',
  ],
  clients: ['👥 Clientes', 'Gestiona tu base de clientes. Aquí registras a quién le rentas tus equipos.'],
  addClient: [
    '➕ Agregar Cliente',
    'Haz clic aquí para registrar un nuevo cliente. Necesitarás: nombre completo, email, teléfono, empresa y dirección.',
  ],
  orders: [
    '📋 Reportes de Salida',
    'Aquí creas las órdenes de salida para tus eventos. Cada orden queda registrada con su PDF y QR.',
  ],
  createOrder: ['➕ Nueva Orden', 'Haz clic aquí para crear una nueva orden. Te mostraré el formulario paso a paso.'],
  openOrderModal: ['📝 Formulario de Nueva Orden', 'Ahora te muestro cómo crear una orden de salida paso a paso.'],
  orderClient: [
    '👤 Cliente y Evento',
    'Selecciona el cliente de la lista (o ve a Clientes si no está registrado). Luego ingresa el nombre del evento.',
  ],
  orderDates: [
    '📅 Fechas de Salida y Retorno',
    'Ingresa la fecha y hora exacta de salida, y la fecha estimada de retorno. Usa "Usar hora actual" para agilizar.',
  ],
  orderItems: [
    '📦 Selección de Equipos',
    'Busca equipos por marca o modelo, haz clic para seleccionarlos y ajusta la cantidad con los botones +/-.',
  ],
  orderReceiver: [
    '👥 Datos del Receptor',
    'Ingresa el nombre completo, DPI y teléfono de quien recibirá los equipos en el evento.',
  ],
  orderSubmit: [
    '💾 Generar Orden',
    'Haz clic aquí para generar la orden. El stock se actualiza automáticamente y podrás imprimir el PDF con QR.',
  ],
  quickCalculator: [
    '🧮 Calculadoras Rápidas',
    'Herramientas profesionales para técnicos: suma de SPL, tiempo/distancia, frecuencia/longitud de onda y códigos RGBW para luces DMX.',
  ],
  ledCalculator: [
    '📺 Calculadora LED',
    'Calcula la cantidad de módulos, potencia, peso y estructura necesarios para tu pantalla LED. Genera fichas técnicas para riggers.',
  ],
  qrGenerator: [
    '🏷️ Generador QR / Código de Barras',
    'Genera etiquetas para tus equipos. Puedes elegir entre código QR, código de barras o ambos. Compatible con impresoras térmicas.',
  ],
  quotes: [
    '💰 Cotizaciones',
    'Crea cotizaciones profesionales para tus clientes con tus servicios, precios y condiciones de pago.',
  ],
  quotesKanban: [
    '📋 Tablero Kanban',
    'Arrastra o usa las flechas para mover tus cotizaciones entre Borrador, Enviada, Aceptada, Pagada o Rechazada. El monto total de cada columna se actualiza automáticamente.',
  ],
  pdfs: [
    '📄 PDFs Guardados',
    'Aquí se guardan todos los PDFs que generes: órdenes de salida, cotizaciones y cálculos técnicos. Puedes descargarlos o imprimirlos.',
  ],
  trash: [
    '🗑️ Papelera',
    'Aquí van los elementos eliminados. Puedes restaurarlos si te arrepientes o eliminarlos permanentemente.',
  ],
  // The app is always dark, so this names the appearance settings without promising a light theme.
  settings: [
    '⚙️ Configuración',
    'Personaliza Corvantis a tu medida: nombre de la empresa, logo, moneda, idioma, apariencia y la configuración de tus PDFs.',
  ],
  replay: [
    '🎓 ¡Tour completado!',
    'Acabas de conocer las funciones principales de Corvantis. Si necesitas repasar este tutorial, ve a Configuración → Tutorial Interactivo y haz clic en "Iniciar Tutorial". ¡Bienvenido a bordo!',
  ],
};

const EN: Words = {
  welcome: [
    '👋 Welcome to Corvantis!',
    'Your inventory system for audio rentals. I will show you how it works in less than 2 minutes. Click "Next" to begin.',
  ],
  dashboard: [
    '📊 Dashboard',
    'Here you see a summary of your business: total equipment, active orders, clients and recent activity.',
  ],
  inventory: [
    '📦 Inventory',
    'Register all your equipment: consoles, speakers, lights, microphones, cables, etc. Here you control the available stock.',
  ],
  addInventory: ['➕ Add Equipment', 'Click here to register new equipment. I will show you the form step by step.'],
  openInventoryModal: ['📝 New Equipment Form', 'Now I will show you how to fill in the form step by step.'],
  inventoryCategory: [
    '📁 Step 1: Category',
    'Select the main category: Audio, Lighting, Video, Power, Trussing or Backline.',
  ],
  inventorySubcategory: [
    '📂 Step 2: Subcategory',
    'Now choose the specific subcategory. For Audio it can be Consoles, Speakers, Microphones, etc.',
  ],
  inventoryBrand: [
    '🏷️ Step 3: Brand and Model',
    'Select the brand from the catalogue (Shure, JBL, etc.) or create a custom one. Then choose the exact model.',
  ],
  inventorySerial: [
    '🔢 Step 4: Serial and Quantity',
    'Enter the serial number (or "N/A") and the quantity. This number will uniquely identify the equipment.',
  ],
  inventoryLocation: [
    '📍 Step 5: Location',
    'Say where it is stored: Rack A, Truss Zone, Warehouse 1, etc. It will help you find it quickly.',
  ],
  inventoryStatus: [
    '✅ Step 6: Status and Condition',
    'Mark the physical condition (Excellent, Good, Fair) and the status (Available, Rented, Maintenance).',
  ],
  inventorySubmit: [
    '💾 Save Equipment',
    'Click here to save the equipment to the inventory. Ready to use in your orders!',
  ],
  clients: ['👥 Clients', 'Manage your client base. Here you register who rents your equipment.'],
  addClient: [
    '➕ Add Client',
    'Click here to register a new client. You will need: full name, email, phone, company and address.',
  ],
  orders: [
    '📋 Dispatch Orders',
    'Here you create the dispatch orders for your events. Each order is recorded with its PDF and QR.',
  ],
  createOrder: ['➕ New Order', 'Click here to create a new order. I will show you the form step by step.'],
  openOrderModal: ['📝 New Order Form', 'Now I will show you how to create a dispatch order step by step.'],
  orderClient: [
    '👤 Client and Event',
    'Select the client from the list (or go to Clients if they are not registered). Then enter the event name.',
  ],
  orderDates: [
    '📅 Dispatch and Return Dates',
    'Enter the exact dispatch date and time, and the expected return date. Use "Use current time" to save time.',
  ],
  orderItems: [
    '📦 Equipment Selection',
    'Search equipment by brand or model, click to select it and adjust the quantity with the +/- buttons.',
  ],
  orderReceiver: [
    '👥 Receiver Data',
    'Enter the full name, ID and phone of the person who will receive the equipment at the event.',
  ],
  orderSubmit: [
    '💾 Generate Order',
    'Click here to generate the order. The stock is updated automatically and you can print the PDF with QR.',
  ],
  quickCalculator: [
    '🧮 Quick Calculators',
    'Professional tools for technicians: SPL sum, time/distance, frequency/wavelength and RGBW codes for DMX lights.',
  ],
  ledCalculator: [
    '📺 LED Calculator',
    'Work out the modules, power, weight and structure your LED screen needs. Generate technical sheets for riggers.',
  ],
  qrGenerator: [
    '🏷️ QR / Barcode Generator',
    'Generate labels for your equipment. Choose a QR code, a barcode or both. Works with thermal printers.',
  ],
  quotes: ['💰 Quotes', 'Create professional quotes for your clients with your services, prices and payment terms.'],
  quotesKanban: [
    '📋 Kanban Board',
    'Drag or use the arrows to move your quotes between Draft, Sent, Accepted, Paid or Rejected. Each column’s total updates automatically.',
  ],
  pdfs: [
    '📄 Saved PDFs',
    'Every PDF you generate is kept here: dispatch orders, quotes and technical calculations. You can download or print them.',
  ],
  trash: [
    '🗑️ Trash',
    'Deleted items go here. You can restore them if you change your mind or delete them permanently.',
  ],
  settings: [
    '⚙️ Settings',
    'Make Corvantis your own: company name, logo, currency, language, appearance and your PDF settings.',
  ],
  replay: [
    '🎓 Tour completed!',
    'You now know the main features of Corvantis. To go over this tutorial again, go to Settings → Interactive Tutorial and click "Start Tutorial". Welcome aboard!',
  ],
};

const PT: Words = {
  welcome: [
    '👋 Bem-vindo ao Corvantis!',
    'Seu sistema de inventário para locação de áudio. Vou mostrar como funciona em menos de 2 minutos. Clique em "Próximo" para começar.',
  ],
  dashboard: [
    '📊 Dashboard',
    'Aqui você vê um resumo do seu negócio: total de equipamentos, ordens ativas, clientes e atividade recente.',
  ],
  inventory: [
    '📦 Inventário',
    'Registre todos os seus equipamentos: mesas, caixas de som, luzes, microfones, cabos, etc. Aqui você controla o estoque disponível.',
  ],
  addInventory: [
    '➕ Adicionar Equipamento',
    'Clique aqui para registrar um novo equipamento. Vou mostrar o formulário passo a passo.',
  ],
  openInventoryModal: [
    '📝 Formulário de Novo Equipamento',
    'Agora vou mostrar como preencher o formulário passo a passo.',
  ],
  inventoryCategory: [
    '📁 Passo 1: Categoria',
    'Selecione a categoria principal: Áudio, Iluminação, Vídeo, Energia, Trussing ou Backline.',
  ],
  inventorySubcategory: [
    '📂 Passo 2: Subcategoria',
    'Agora escolha a subcategoria específica. Em Áudio pode ser Mesas, Caixas de Som, Microfones, etc.',
  ],
  inventoryBrand: [
    '🏷️ Passo 3: Marca e Modelo',
    'Selecione a marca do catálogo (Shure, JBL, etc.) ou crie uma personalizada. Depois escolha o modelo exato.',
  ],
  inventorySerial: [
    '🔢 Passo 4: Série e Quantidade',
    'Informe o número de série (ou "N/A") e a quantidade. Este número identificará o equipamento de forma única.',
  ],
  inventoryLocation: [
    '📍 Passo 5: Localização',
    'Indique onde fica guardado: Rack A, Zona Truss, Depósito 1, etc. Isso ajudará a encontrá-lo rápido.',
  ],
  inventoryStatus: [
    '✅ Passo 6: Status e Condição',
    'Marque a condição física (Excelente, Bom, Regular) e o status (Disponível, Alugado, Manutenção).',
  ],
  inventorySubmit: [
    '💾 Salvar Equipamento',
    'Clique aqui para salvar o equipamento no inventário. Pronto para usar nas suas ordens!',
  ],
  clients: ['👥 Clientes', 'Gerencie sua base de clientes. Aqui você registra para quem aluga seus equipamentos.'],
  addClient: [
    '➕ Adicionar Cliente',
    'Clique aqui para registrar um novo cliente. Você vai precisar de: nome completo, e-mail, telefone, empresa e endereço.',
  ],
  orders: [
    '📋 Ordens de Saída',
    'Aqui você cria as ordens de saída para seus eventos. Cada ordem fica registrada com seu PDF e QR.',
  ],
  createOrder: ['➕ Nova Ordem', 'Clique aqui para criar uma nova ordem. Vou mostrar o formulário passo a passo.'],
  openOrderModal: ['📝 Formulário de Nova Ordem', 'Agora vou mostrar como criar uma ordem de saída passo a passo.'],
  orderClient: [
    '👤 Cliente e Evento',
    'Selecione o cliente da lista (ou vá para Clientes se ele não estiver cadastrado). Depois informe o nome do evento.',
  ],
  orderDates: [
    '📅 Datas de Saída e Retorno',
    'Informe a data e a hora exatas de saída e a data prevista de retorno. Use "Usar hora atual" para agilizar.',
  ],
  orderItems: [
    '📦 Seleção de Equipamentos',
    'Busque equipamentos por marca ou modelo, clique para selecioná-los e ajuste a quantidade com os botões +/-.',
  ],
  orderReceiver: [
    '👥 Dados do Receptor',
    'Informe o nome completo, RG e telefone de quem vai receber os equipamentos no evento.',
  ],
  orderSubmit: [
    '💾 Gerar Ordem',
    'Clique aqui para gerar a ordem. O estoque é atualizado automaticamente e você poderá imprimir o PDF com QR.',
  ],
  quickCalculator: [
    '🧮 Calculadoras Rápidas',
    'Ferramentas profissionais para técnicos: soma de SPL, tempo/distância, frequência/comprimento de onda e códigos RGBW para luzes DMX.',
  ],
  ledCalculator: [
    '📺 Calculadora LED',
    'Calcule a quantidade de módulos, potência, peso e estrutura necessários para seu painel de LED. Gere fichas técnicas para riggers.',
  ],
  qrGenerator: [
    '🏷️ Gerador QR / Código de Barras',
    'Gere etiquetas para seus equipamentos. Escolha entre código QR, código de barras ou ambos. Compatível com impressoras térmicas.',
  ],
  quotes: [
    '💰 Cotações',
    'Crie cotações profissionais para seus clientes com seus serviços, preços e condições de pagamento.',
  ],
  quotesKanban: [
    '📋 Quadro Kanban',
    'Arraste ou use as setas para mover suas cotações entre Rascunho, Enviada, Aceita, Paga ou Rejeitada. O total de cada coluna é atualizado automaticamente.',
  ],
  pdfs: [
    '📄 PDFs Salvos',
    'Aqui ficam todos os PDFs que você gerar: ordens de saída, cotações e cálculos técnicos. Você pode baixá-los ou imprimi-los.',
  ],
  trash: [
    '🗑️ Lixeira',
    'Os itens excluídos vêm para cá. Você pode restaurá-los se mudar de ideia ou excluí-los permanentemente.',
  ],
  settings: [
    '⚙️ Configurações',
    'Deixe o Corvantis do seu jeito: nome da empresa, logo, moeda, idioma, aparência e a configuração dos seus PDFs.',
  ],
  replay: [
    '🎓 Tour concluído!',
    'Você acabou de conhecer as principais funções do Corvantis. Para rever este tutorial, vá em Configurações → Tutorial Interativo e clique em "Iniciar Tutorial". Bem-vindo a bordo!',
  ],
};

export const TOUR_TEXTS: Readonly<Record<'es' | 'en' | 'pt', TourTexts>> = {
  es: {
    nextBtnText: 'Siguiente',
    prevBtnText: 'Anterior',
    doneBtnText: '¡Entendido!',
    progressText: 'Paso {{current}} de {{total}}',
    snoozeBtnText: 'Ver más tarde',
    snoozeTooltip: 'Cierra el tour y vuelve a verlo mañana',
    skipBtnText: 'Saltar',
    skipTooltip: 'No volver a mostrar el tour automáticamente',
    steps: withPlacement(ES),
  },
  en: {
    nextBtnText: 'Next',
    prevBtnText: 'Previous',
    doneBtnText: 'Got it!',
    progressText: 'Step {{current}} of {{total}}',
    snoozeBtnText: 'Show later',
    snoozeTooltip: 'Close the tour and see it again tomorrow',
    skipBtnText: 'Skip',
    skipTooltip: "Don't show the tour automatically again",
    steps: withPlacement(EN),
  },
  pt: {
    nextBtnText: 'Próximo',
    prevBtnText: 'Anterior',
    doneBtnText: 'Entendido!',
    progressText: 'Passo {{current}} de {{total}}',
    snoozeBtnText: 'Ver mais tarde',
    snoozeTooltip: 'Feche o tour e veja novamente amanhã',
    skipBtnText: 'Pular',
    skipTooltip: 'Não mostrar o tour automaticamente novamente',
    steps: withPlacement(PT),
  },
};

/** Texts of a language; anything but es, en or pt takes Spanish. */
export function tourTextsFor(language: unknown): TourTexts {
  return language === 'en' || language === 'pt' ? TOUR_TEXTS[language] : TOUR_TEXTS.es;
}
