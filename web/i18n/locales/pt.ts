import type { TranslationTable } from './es';

export const pt: TranslationTable = {
  common: {
    yes: 'Sim',
    no: 'Não',
    confirm: 'Confirmar',
    cancel: 'Cancelar',
    save: 'Salvar',
    delete: 'Excluir',
    close: 'Fechar',
    edit: 'Editar',
    error: 'Erro',
    previous: 'Anterior',
    hide: 'Ocultar',
    show: 'Mostrar',
    search: 'Buscar',
  },
};
