import { fieldText } from './text';

/** What an item's QR code and barcode hold: its serial number, or its id when the serial is empty or "N/A". */
export function labelContent(item: unknown): string {
  const serial = fieldText(item, 'serialNumber');
  if (serial !== '' && serial !== 'N/A') return serial;
  return fieldText(item, 'id') || 'N/A';
}
