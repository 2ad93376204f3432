// Spanish: the base table. Its shape is the key set; en and pt must match it exactly.
export const es = {
  common: {
    yes: 'Sí',
    no: 'No',
    confirm: 'Confirmar',
    cancel: 'Cancelar',
    save: 'Guardar',
    delete: 'Eliminar',
    close: 'Cerrar',
    edit: 'Editar',
    error: 'Error',
    previous: 'Anterior',
    hide: 'Ocultar',
    show: 'Mostrar',
    search: 'Buscar',
  },
};

export type TranslationTable = typeof es;
