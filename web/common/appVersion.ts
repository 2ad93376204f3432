/** The version the page shows; one place for it. */
export const APP_VERSION = '2.0.0';
