import type { TranslationTable } from './es';

export const en: TranslationTable = {
  common: {
    yes: 'Yes',
    no: 'No',
    confirm: 'Confirm',
    cancel: 'Cancel',
    save: 'Save',
    delete: 'Delete',
    close: 'Close',
    edit: 'Edit',
    error: 'Error',
    previous: 'Previous',
    hide: 'Hide',
    show: 'Show',
    search: 'Search',
  },
};
